// The English part-of-speech tagger behind one small interface, so the stages can be handed a fake and so
// the library is reached in exactly one place. The caps bound the tagger's work per compile; every method
// may throw, and the callers absorb that.

import { textOf } from "../model/read";
import { loadTaggerLibrary, type TaggerLibrary } from "./library";
import { memoizedParse } from "./patternMemo";

/** At most this many UTF-16 code units go to sentence splitting. */
export const SENTENCE_CAP = 5000;
/** At most this many UTF-16 code units go to verb-phrase analysis. */
export const VERB_PHRASE_CAP = 1000;

/** One verb phrase as the tagger sees it. */
export interface VerbPhrase {
  /** The whole phrase as written ("should not have"). */
  readonly text: string;
  /** Infinitive of the main verb ("have"); may be empty. */
  readonly infinitive: string;
  /** The main verb as written in the text; may be empty. */
  readonly verb: string;
  /** The phrase is negated ("not", "never", "n't", ...). */
  readonly negated: boolean;
}

export interface Tagger {
  /** The sentences of a text, in order, each as its own text. May throw. */
  sentences(text: string): string[];
  /**
   * The first `limit` verb phrases of a text, in order (all of them when no limit). May throw, also when a
   * member of a phrase is read.
   */
  verbPhrases(text: string, limit?: number): VerbPhrase[];
  /**
   * False when no word of the text can be read as a negation, so none of its verb phrases is negated;
   * a cheap pass that spares the full analysis. True when unsure. May throw; optional for stand-ins.
   */
  mayNegate?(text: string): boolean;
}

// The library skips building per-term records when asked; its typings do not list `false` for that.
const WITHOUT_TERMS: object = { terms: false };

function entriesOf(table: unknown): Array<[string, unknown]> {
  return typeof table === "object" && table !== null ? Object.entries(table) : [];
}

interface TokenTerm {
  readonly text?: unknown;
  readonly normal?: unknown;
  readonly machine?: unknown;
  readonly implicit?: unknown;
  readonly alias?: unknown;
}

/** The library and the tables derived from its own, built on first use (the library unpacks then too). */
interface Library {
  readonly nlp: TaggerLibrary;
  readonly negationForms: ReadonlySet<string>;
  readonly screenedWords: ReadonlySet<string>;
  readonly negatingAliases: readonly string[];
  readonly world: object;
  readonly splitSentences: ((text: string, world: object) => unknown) | undefined;
}

let library: Library | undefined;

function libraryTables(): Library {
  return (library ??= readLibrary());
}

/** Whether the library has been unpacked in this page (or process). */
export function taggerLibraryUnpacked(): boolean {
  return library !== undefined;
}

function readLibrary(): Library {
  const nlp = loadTaggerLibrary();
  keepPatternParses(nlp);
  const model = nlp.model() as {
    one?: { lexicon?: unknown; contractions?: unknown; aliases?: unknown };
  };

  // The library tags a word negative only when one of its forms is a word its lexicon tags so ("not",
  // "never", "non") or "no" (two of its rules), or when the full analysis splits "n't" or "ain't" into a
  // "not".
  const negationForms: ReadonlySet<string> = new Set([
    ...entriesOf(model.one?.lexicon)
      .filter(([, tags]) => tags === "Negative" || (Array.isArray(tags) && tags.includes("Negative")))
      .map(([word]) => word),
    "no",
  ]);

  // Before the tokenizer, a plain-ASCII text without an apostrophe is screened word by word. The
  // tokenizer's forms of such a word are its letters lower-cased, at most without dots (an acronym,
  // "n.o.t") or a dash (a joined word); a contraction it expands ("dont", "dunno") is a word of its table.
  // So when no run of letters, with dots and dashes read as breaks or left out, is one of these words,
  // nothing is negated.
  const contractionTable = model.one?.contractions;
  const negatingContractions = (Array.isArray(contractionTable) ? contractionTable : []).flatMap((entry) => {
    const word: unknown = entry?.word;
    const out: unknown = entry?.out;
    const negating = Array.isArray(out) && out.some((form) => negationForms.has(String(form)));
    return negating && typeof word === "string" ? [word] : [];
  });
  const screenedWords: ReadonlySet<string> = new Set([...negationForms, ...negatingContractions, "aint"]);
  // Known aliases ("&" reads "and") that would read as a negation; none today, looked for as they are.
  const negatingAliases = entriesOf(model.one?.aliases)
    .filter(([, form]) => negationForms.has(String(form)))
    .map(([word]) => word);

  // The tokenizer's own sentence splitter: the sentences the tokenizer gives, trimmed, without the work of
  // splitting them into words.
  const world = nlp.world();
  const tokenizeMethods = (nlp.methods() as { one?: { tokenize?: { splitSentences?: unknown } } }).one?.tokenize;
  const splitSentences =
    typeof tokenizeMethods?.splitSentences === "function"
      ? (tokenizeMethods.splitSentences as (text: string, world: object) => unknown)
      : undefined;
  return { nlp, negationForms, screenedWords, negatingAliases, world, splitSentences };
}

/** Every match of the library, its own and ours, parses its pattern text through this one method. */
function keepPatternParses(nlp: TaggerLibrary): void {
  const one = (nlp.methods() as { one?: { parseMatch?: unknown } }).one;
  const parse = one?.parseMatch;
  if (one && typeof parse === "function") one.parseMatch = memoizedParse(parse as Parameters<typeof memoizedParse>[0]);
}

const unscreenable = /[^\x00-\x7f]|'/;
const nonLetters = /[^a-z]+/;

function screenedFree(text: string, { negatingAliases, screenedWords }: Library): boolean {
  if (unscreenable.test(text)) return false;
  const lower = text.toLowerCase();
  if (negatingAliases.some((alias) => lower.includes(alias))) return false;
  for (const variant of [lower, lower.replaceAll(".", "").replaceAll("-", "")]) {
    if (variant.split(nonLetters).some((word) => screenedWords.has(word))) return false;
  }
  return true;
}

function mayBeNegation(term: TokenTerm, negationForms: ReadonlySet<string>): boolean {
  for (const form of [term.text, term.normal, term.machine, term.implicit]) {
    if (typeof form === "string" && negationForms.has(form.toLowerCase())) return true;
  }
  if (Array.isArray(term.alias) && term.alias.some((form) => negationForms.has(String(form).toLowerCase()))) {
    return true;
  }
  const normal = textOf(term.normal);
  return normal === "aint" || normal.split("'")[1] === "t";
}

/**
 * The real tagger. Sentence splitting needs only the tokenizer's splitter, which splits exactly as the full
 * analysis does at a fraction of the cost. A verb phrase's details are read only when asked for: the negation is a
 * cheap tag test, while the infinitive needs the library's full verb parse, which only the first-verb
 * lookup wants. Whether a text may hold a negation at all is read from the tokenizer's forms of its words,
 * the very forms the full analysis tags from.
 */
export const compromiseTagger: Tagger = {
  sentences(text) {
    const { nlp, splitSentences, world } = libraryTables();
    const capped = text.slice(0, SENTENCE_CAP);
    if (splitSentences === undefined) {
      const doc = nlp.tokenize(capped);
      return (doc.json(WITHOUT_TERMS) as Array<{ text?: unknown }>).map((s) => textOf(s.text));
    }
    const sentences: unknown = splitSentences(capped, world);
    return Array.isArray(sentences) ? sentences.map((s) => textOf(s).trim()) : [];
  },
  verbPhrases(text, limit) {
    const verbs = libraryTables().nlp(text.slice(0, VERB_PHRASE_CAP)).verbs();
    const count = limit === undefined ? verbs.length : Math.min(limit, verbs.length);
    const phrases: VerbPhrase[] = [];
    for (let i = 0; i < count; i++) {
      const phrase = verbs.eq(i);
      let parsed: Record<string, unknown> | undefined;
      const details = (): Record<string, unknown> => {
        if (!parsed) {
          const json = (phrase.json(WITHOUT_TERMS) as Array<{ verb?: Record<string, unknown> }>)[0];
          parsed = json?.verb ?? {};
        }
        return parsed;
      };
      phrases.push({
        get text() {
          return phrase.text();
        },
        get infinitive() {
          return textOf(details().infinitive);
        },
        get verb() {
          return textOf(details().root);
        },
        get negated() {
          return phrase.has("#Negative");
        },
      });
    }
    return phrases;
  },
  mayNegate(text) {
    const tables = libraryTables();
    if (screenedFree(text.slice(0, VERB_PHRASE_CAP), tables)) return false;
    const terms = tables.nlp.tokenize(text.slice(0, VERB_PHRASE_CAP)).docs as unknown as TokenTerm[][];
    return terms.some((sentence) => sentence.some((term) => mayBeNegation(term, tables.negationForms)));
  },
};
