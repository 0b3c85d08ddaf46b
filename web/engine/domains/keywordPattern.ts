// Keyword and proximity patterns of domain detection. Patterns carry no g/y flag, so a pattern keeps no
// state from one test to the next and can be shared freely.

const wordChar = /[A-Za-z0-9_]/;
const metaChars = /[.*+?^${}()|[\]\\]/g;

function escapeLiteral(text: string): string {
  return text.replace(metaChars, "\\$&");
}

/**
 * The pattern source of one phrase: literal characters (a space matches exactly one space), with a
 * whole-word test only at an end whose character is an ASCII word character. That keeps "501(c)(3)" and
 * "résumé" findable: their last character is no word character, so no boundary is demanded there.
 */
function phraseSource(phrase: string, body: string = escapeLiteral(phrase)): string {
  const first = phrase.charAt(0);
  const last = phrase.charAt(phrase.length - 1);
  const head = wordChar.test(first) ? "\\b" : "";
  const tail = wordChar.test(last) ? "\\b" : "";
  return `${head}${body}${tail}`;
}

/** The search pattern of one keyword: whole words, case ignored, every character literal. */
export function buildKeywordPattern(keyword: string): RegExp {
  return new RegExp(phraseSource(keyword), "i");
}

/** Words of a proximity list; "coffee shop" and "food truck" may be written with any white space or none. */
const looseSpacedWords = new Set(["coffee shop", "food truck"]);

function listSource(words: readonly string[]): string {
  const parts = words.map((word) => {
    if (looseSpacedWords.has(word)) {
      return phraseSource(word, word.split(" ").map(escapeLiteral).join("\\s*"));
    }
    return phraseSource(word);
  });
  return `(?:${parts.join("|")})`;
}

/**
 * "A word of `first`, then a word of `second`, at most `maxGap` characters apart with no sentence end
 * (. ! ?) between them". The gap is bounded, so the search stays linear in the input length.
 */
export function buildProximityPattern(first: readonly string[], second: readonly string[], maxGap: number): RegExp {
  return new RegExp(`${listSource(first)}[^.!?]{0,${maxGap}}${listSource(second)}`, "i");
}
