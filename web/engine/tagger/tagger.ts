// The English part-of-speech tagger behind one small interface, so the stages can be handed a fake and so
// the library is reached in exactly one place. The caps bound the tagger's work per compile; every method
// may throw, and the callers absorb that.

import nlp from "compromise";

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
}

// The library skips building per-term records when asked; its typings do not list `false` for that.
const WITHOUT_TERMS: object = { terms: false };

function textOf(value: unknown): string {
  return typeof value === "string" ? value : "";
}

/**
 * The real tagger. Sentence splitting needs only the tokenizer, which splits exactly as the full analysis
 * does at a fraction of the cost. A verb phrase's details are read only when asked for: the negation is a
 * cheap tag test, while the infinitive needs the library's full verb parse, which only the first-verb
 * lookup wants.
 */
export const compromiseTagger: Tagger = {
  sentences(text) {
    const doc = nlp.tokenize(text.slice(0, SENTENCE_CAP));
    return (doc.json(WITHOUT_TERMS) as Array<{ text?: unknown }>).map((s) => textOf(s.text));
  },
  verbPhrases(text, limit) {
    const verbs = nlp(text.slice(0, VERB_PHRASE_CAP)).verbs();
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
};
