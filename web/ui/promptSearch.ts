// The sidebar's search over the library, made for 10,000 prompts: a keystroke walks plain arrays of
// lower-cased texts by position instead of looking every record up again, and a longer query only
// re-checks the positions the shorter one kept.
import type { Prompt } from "../bridge/records";
import { lowered } from "./lists";

/** One library list with its search texts, made once per list (the texts on the first search). */
export interface PromptIndex {
  readonly prompts: readonly Prompt[];
  titles: string[] | null;
  inputs: string[] | null;
}

export function promptIndex(prompts: readonly Prompt[]): PromptIndex {
  return { prompts, titles: null, inputs: null };
}

/** The lower-cased titles and raw inputs, in list order; shared per record through `lowered`. */
function searchTexts(index: PromptIndex): { titles: string[]; inputs: string[] } {
  if (index.titles === null || index.inputs === null) {
    index.titles = index.prompts.map((p) => lowered(p, "title"));
    index.inputs = index.prompts.map((p) => lowered(p, "raw_input"));
  }
  return { titles: index.titles, inputs: index.inputs };
}

/**
 * Positions of the prompts that are not set aside in `hidden` and whose title or raw input holds `query`
 * (already trimmed and lower-cased; "" keeps every prompt), in list order. With `within`, only those
 * positions are checked: the answer of a query that this one extends.
 */
export function matchingPositions(
  index: PromptIndex,
  query: string,
  hidden: ReadonlySet<string>,
  within?: readonly number[],
): number[] {
  const { prompts } = index;
  const count = within ? within.length : prompts.length;
  const out: number[] = [];
  const texts = query === "" ? null : searchTexts(index);
  const checkHidden = hidden.size > 0;
  for (let k = 0; k < count; k++) {
    const i = within ? within[k] : k;
    if (checkHidden && hidden.has(prompts[i].id)) continue;
    if (texts && !texts.titles[i].includes(query) && !texts.inputs[i].includes(query)) continue;
    out.push(i);
  }
  return out;
}

/** The trimmed, lower-cased form of what the user typed into the search. */
export const searchQuery = (search: string) => search.trim().toLowerCase();
