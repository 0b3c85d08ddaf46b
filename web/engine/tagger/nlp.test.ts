import { describe, expect, it } from "vitest";
import { fakeTagger, failingTagger, phrase } from "../stages/fixtures";
import { nlpFirstPhraseNegated, nlpFirstVerb, nlpSentences } from "./nlp";
import { compromiseTagger } from "./tagger";

describe("nlpSentences", () => {
  it("gives nothing for blank text without asking the tagger", () => {
    const tagger = fakeTagger();
    expect(nlpSentences("", tagger)).toEqual([]);
    expect(nlpSentences(" \n\t ", tagger)).toEqual([]);
    expect(tagger.seen.sentences).toEqual([]);
  });

  it("drops blank sentences the tagger gives", () => {
    const tagger = { ...fakeTagger(), sentences: () => ["One.", "  ", "", "Two."] };
    expect(nlpSentences("One. Two.", tagger)).toEqual(["One.", "Two."]);
  });

  it("hands the tagger at most 5,000 UTF-16 code units", () => {
    const tagger = fakeTagger();
    nlpSentences("\u{1F600}".repeat(3000), tagger); // 6,000 code units
    expect(tagger.seen.sentences[0]).toHaveLength(5000);
  });

  it("absorbs a tagger failure as no sentences", () => {
    expect(nlpSentences("Build it.", failingTagger)).toEqual([]);
  });
});

describe("nlpFirstVerb", () => {
  it.each([
    ["the infinitive", { text: "Designed it", infinitive: "Design", verb: "Designed", negated: false }, "design"],
    [
      "the verb as written when no infinitive",
      { text: "Built it", infinitive: "", verb: "Built", negated: false },
      "built",
    ],
    ["the phrase text when neither", { text: "Ran Off", infinitive: "", verb: "", negated: false }, "ran off"],
    ["none when all are empty", { text: "", infinitive: "", verb: "", negated: false }, undefined],
  ])("takes %s, lower-cased", (_name, first, expected) => {
    expect(
      nlpFirstVerb(
        "some text",
        fakeTagger(() => [first, phrase("other")]),
      ),
    ).toBe(expected);
  });

  it("is none when there is no verb phrase, the text is blank, or the tagger fails", () => {
    expect(nlpFirstVerb("a cat", fakeTagger())).toBeUndefined();
    expect(
      nlpFirstVerb(
        "   ",
        fakeTagger(() => [phrase("x")]),
      ),
    ).toBeUndefined();
    expect(nlpFirstVerb("Build it", failingTagger)).toBeUndefined();
  });

  it("hands the tagger at most 1,000 code units", () => {
    const tagger = fakeTagger(() => [phrase("build")]);
    nlpFirstVerb("b".repeat(1500), tagger);
    expect(tagger.seen.verbPhrases[0]).toHaveLength(1000);
  });

  it("absorbs a failure that surfaces only when a phrase is read", () => {
    const broken = {
      text: "x",
      negated: false,
      verb: "x",
      get infinitive(): string {
        throw new Error("lazy failure");
      },
    };
    expect(
      nlpFirstVerb(
        "x",
        fakeTagger(() => [broken]),
      ),
    ).toBeUndefined();
  });
});

describe("nlpFirstPhraseNegated", () => {
  it("reads the first phrase only and is false on failure", () => {
    expect(
      nlpFirstPhraseNegated(
        "x",
        fakeTagger(() => [phrase("crash", true), phrase("go")]),
      ),
    ).toBe(true);
    expect(
      nlpFirstPhraseNegated(
        "x",
        fakeTagger(() => [phrase("go"), phrase("crash", true)]),
      ),
    ).toBe(false);
    expect(nlpFirstPhraseNegated("x", fakeTagger())).toBe(false);
    expect(nlpFirstPhraseNegated("x", failingTagger)).toBe(false);
  });
});

describe("the real tagger", () => {
  it("splits sentences, finds the first verb and sees negation", () => {
    expect(nlpSentences("Design a logo for my bakery. It must not crash!")).toEqual([
      "Design a logo for my bakery.",
      "It must not crash!",
    ]);
    expect(nlpFirstVerb("Design a logo for my bakery")).toBe("design");
    expect(nlpFirstPhraseNegated("It shouldn't crash")).toBe(true);
    expect(nlpFirstPhraseNegated("must load fast")).toBe(false);
    const [first] = compromiseTagger.verbPhrases("Users designed the logo", 1);
    expect(first.infinitive).toBe("design");
  });
});
