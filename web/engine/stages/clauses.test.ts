import { describe, expect, it } from "vitest";
import { extractModalClauses } from "./clauses";
import { fakeTagger, failingTagger, phrase } from "./fixtures";

// A tagger that never sees a verb, so only the patterns decide.
const silent = fakeTagger();

describe("extractModalClauses", () => {
  it.each([
    [
      "a full stop ends a clause, even inside a number",
      "The page must load in 2.5 seconds",
      [["must", false, "must load in 2"]],
    ],
    ["a repeat in another letter case is dropped", "Must be fast. MUST BE FAST.", [["must", false, "Must be fast"]]],
    [
      "a match runs over a second modal of its own row",
      "It must work offline and must sync later",
      [["must", false, "must work offline and must sync later"]],
    ],
    [
      "rows are listed in order, and overlapping clauses of different rows both stay",
      "The report requires sources and must fit on 2 pages",
      [
        ["must", false, "must fit on 2 pages"],
        ["requires", false, "requires sources and must fit on 2 pages"],
      ],
    ],
    ["a negation word negates", "Users should have no ads", [["should", true, "should have no ads"]]],
    ["negation needs the whole word", "It should notify me", [["should", false, "should notify me"]]],
    ["need and to may be split by any white space", "It needs \t to scale", [["need to", false, "needs \t to scale"]]],
    [
      "required and requirement do not count",
      "It is required. A requirement. It require speed",
      [["requires", false, "require speed"]],
    ],
    ["a line feed ends a clause, a carriage return does not", "must a\r b\nrest", [["must", false, "must a\r b"]]],
    ["mustn't is not the word must", "You mustn't", []],
    ["empty text", "", []],
  ])("%s", (_name, text, expected) => {
    expect(extractModalClauses(text, silent).map((c) => [c.modal, c.negated, c.text])).toEqual(expected);
  });

  it("stops a clause 200 characters past the modal word", () => {
    const [clause] = extractModalClauses(`must ${"x".repeat(300)}`, silent);
    expect(clause.text).toBe(`must ${"x".repeat(199)}`); // the blank and 199 letters
  });

  it("takes the tagger's negation of the clause's first verb phrase", () => {
    const tagger = fakeTagger((text) => (text.startsWith("should") ? [phrase("crash", true)] : [phrase("load")]));
    const clauses = extractModalClauses("It must load. It should crash.", tagger);
    expect(clauses.map((c) => c.negated)).toEqual([false, true]);
    expect(tagger.seen.verbPhrases).toEqual(["must load", "should crash"]);
  });

  it("keeps the pattern's verdict when the tagger fails", () => {
    expect(extractModalClauses("must not fail. should pass", failingTagger).map((c) => c.negated)).toEqual([
      true,
      false,
    ]);
  });

  it("gives the same answer on every call", () => {
    const text = "must a. must b. should c";
    expect(extractModalClauses(text, silent)).toEqual(extractModalClauses(text, silent));
  });
});
