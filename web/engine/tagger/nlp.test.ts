import nlp from "compromise";
import { describe, expect, it } from "vitest";
import { InputGenerator } from "../pipeline/generatedInputs.testdata";
import { extractModalClauses } from "../stages/clauses";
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

describe("nlpFirstPhraseNegated", () => {
  it("leaves out the full analysis when the cheap pass rules negation out, and only then", () => {
    const negated = () => [phrase("crash", true)];
    const ruledOut = { ...fakeTagger(negated), mayNegate: () => false };
    expect(nlpFirstPhraseNegated("x", ruledOut)).toBe(false);
    expect(ruledOut.seen.verbPhrases).toEqual([]);
    expect(nlpFirstPhraseNegated("x", { ...fakeTagger(negated), mayNegate: () => true })).toBe(true);
    const failing = {
      ...fakeTagger(negated),
      mayNegate: (): boolean => {
        throw new Error("broken");
      },
    };
    expect(nlpFirstPhraseNegated("x", failing)).toBe(true);
  });
});

describe("the real tagger's cheap negation pass", () => {
  it.each([
    "It shouldn't crash",
    "It shouldn’t crash",
    "We ain't done",
    "It must aint",
    "It must dunno",
    "It must cannot",
    "It must dont stop",
    "It should isnt ok",
    "It must nöt fail",
    "It must NEVER stop",
    "It must #not stop",
    "It wont sync",
  ])("keeps %j for the full analysis, which finds it negated", (clause) => {
    expect(compromiseTagger.mayNegate?.(clause)).toBe(true);
    expect(compromiseTagger.verbPhrases(clause, 1)[0]?.negated).toBe(true);
  });

  it("rules out only clauses the full analysis finds not negated", () => {
    const generator = new InputGenerator(41);
    const clauses = extractModalClauses(generator.text(20_000, 0), fakeTagger()).map((clause) => clause.text);
    let ruledOut = 0;
    for (const clause of clauses) {
      if (compromiseTagger.mayNegate?.(clause) !== false) continue;
      ruledOut += 1;
      expect([clause, compromiseTagger.verbPhrases(clause, 1)[0]?.negated === true]).toEqual([clause, false]);
    }
    // The pass does spare work: most clauses of ordinary text hold no negation.
    expect(ruledOut).toBeGreaterThan(clauses.length / 4);
  }, 60_000);
});

describe("the real tagger's sentences", () => {
  it("are the tokenizer's sentences, trimmed", () => {
    const generator = new InputGenerator(43);
    const texts = [
      ...Array.from({ length: 60 }, (_, i) => generator.text(200 + i * 90, i % 51)),
      "  hello world. ",
      "Mr. Smith went. He left!",
      '"no sir. i will" he said. ok',
      "(what? no) fine. ok",
      "…",
      ". . .",
      "a 。b",
      "one\n\ntwo",
      "!!!",
      "x.  \n  y",
      "\n\nfirst line\nsecond",
      "a \t b.  c",
    ];
    for (const text of texts) {
      const tokenized = (
        nlp.tokenize(text.slice(0, 5000)).json({ terms: false } as object) as Array<{ text: string }>
      ).map((s) => s.text);
      expect(nlpSentences(text)).toEqual(tokenized.filter((s) => s.trim() !== ""));
    }
  }, 60_000);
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
