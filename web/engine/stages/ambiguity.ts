// ambiguityDetection: each fact of the domain's checklist that the raw input does not settle becomes an
// open question.

import type { PipelineState, RequirementItem } from "../model/types";
import { appendToState, domainRecordOf, makeItem, registryLookup, type DomainLookup } from "./common";
import { listOf, textOf } from "../model/read";

/** Words that name a platform; any of them, even inside a longer word, settles a "platform" field. */
export const platformWords = {
  mobile: ["iphone", "ipad", "android", "smartphone", "phone", "tablet", "ios", "mobile"],
  desktop: ["desktop", "pc", "windows", "macos", "mac", "laptop"],
  console: ["playstation", "ps5", "ps4", "xbox", "switch", "console"],
} as const satisfies Record<string, readonly string[]>;

export type WordMap = Readonly<Record<string, readonly string[]>>;

/** Checklist fields that the raw input also settles by naming any word of a word map. */
export const fieldWordMaps: ReadonlyMap<string, WordMap> = new Map([["platform", platformWords]]);

export interface AmbiguityDeps {
  readonly findDomain?: DomainLookup;
}

function settledByWords(field: string, lowerInput: string): boolean {
  const map = fieldWordMaps.get(field);
  if (!map) return false;
  return Object.values(map).some((words) => words.some((word) => lowerInput.includes(word)));
}

function settledByTest(isResolved: unknown, rawInput: string): boolean {
  if (typeof isResolved !== "function") return false;
  try {
    return isResolved(rawInput) === true;
  } catch {
    return false; // a test that cannot decide leaves the question open
  }
}

export function ambiguityDetection(state: PipelineState, deps: AmbiguityDeps = {}): PipelineState {
  const record = domainRecordOf(state, deps.findDomain ?? registryLookup);
  if (!record) return appendToState(state, "ambiguityDetection");
  const rawInput = textOf(state.rawInput);
  const lowerInput = rawInput.toLowerCase();
  const open: RequirementItem[] = [];
  for (const entry of listOf<(typeof record.ambiguityChecklist)[number]>(record.ambiguityChecklist)) {
    if (settledByTest(entry.isResolved, rawInput) || settledByWords(entry.field, lowerInput)) continue;
    open.push(
      makeItem(entry.description, "unresolved", `domain:${record.id}:ambiguity-checklist:${entry.field}`, 0.5, [
        `required field "${entry.field}" not detected in raw input`,
      ]),
    );
  }
  return appendToState(state, "ambiguityDetection", { ambiguities: open });
}
