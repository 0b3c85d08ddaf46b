// The two tagger operations the stages use. Both absorb every failure of the tagger: a text the tagger
// cannot handle simply has no sentences or no verb.

import { compromiseTagger, SENTENCE_CAP, taggerLibraryUnpacked, VERB_PHRASE_CAP, type Tagger } from "./tagger";

/** The sentences of a text (its first 5,000 code units), blank ones left out; empty when the tagger fails. */
export function nlpSentences(text: string, tagger: Tagger = compromiseTagger): string[] {
  if (typeof text !== "string" || text.trim() === "") return [];
  try {
    const sentences = tagger.sentences(text.slice(0, SENTENCE_CAP));
    if (!Array.isArray(sentences)) return [];
    return sentences.filter((s): s is string => typeof s === "string" && s.trim() !== "");
  } catch {
    return [];
  }
}

/**
 * The main verb of the first verb phrase of a text (its first 1,000 code units), lower-cased: its
 * infinitive, else the verb as written, else the phrase's text. Undefined when there is none or the
 * tagger fails.
 */
export function nlpFirstVerb(text: string, tagger: Tagger = compromiseTagger): string | undefined {
  if (typeof text !== "string" || text.trim() === "") return undefined;
  try {
    const first = tagger.verbPhrases(text.slice(0, VERB_PHRASE_CAP), 1)[0];
    if (!first) return undefined;
    const word = first.infinitive || first.verb || first.text;
    return typeof word === "string" && word !== "" ? word.toLowerCase() : undefined;
  } catch {
    return undefined;
  }
}

/**
 * Whether the first verb phrase of a text (its first 1,000 code units) is negated; false when the tagger
 * fails. A text the tagger's cheap pass finds free of negation is not analysed in full.
 */
export function nlpFirstPhraseNegated(text: string, tagger: Tagger = compromiseTagger): boolean {
  try {
    const capped = text.slice(0, VERB_PHRASE_CAP);
    if (!mayNegate(capped, tagger)) return false;
    const first = tagger.verbPhrases(capped, 1)[0];
    return first?.negated === true;
  } catch {
    return false;
  }
}

/** The cheap pass's answer; when the tagger has none or it fails, the full analysis decides. */
function mayNegate(text: string, tagger: Tagger): boolean {
  try {
    return tagger.mayNegate?.(text) !== false;
  } catch {
    return true;
  }
}

// A short text that takes the library through all a compile asks of it: sentences, a verb's parse and a
// negation.
const PREPARATION_TEXT = "Build a small shop. It must not stop working when the network drops.";

/**
 * Unpacks the tagger library and runs the three operations above once over a short text, so the first
 * compile pays for neither. Does nothing once the library is in use; a compile that comes first unpacks the
 * library itself.
 */
export function prepareTagger(): void {
  if (taggerLibraryUnpacked()) return;
  nlpSentences(PREPARATION_TEXT);
  nlpFirstVerb(PREPARATION_TEXT);
  nlpFirstPhraseNegated(PREPARATION_TEXT);
}
