import { describe, expect, it } from "vitest";
import { critique, wordOverlapRatio } from "./critique";
import { item, stateWithItems } from "./fixtures";

const flagsOf = (...entries: Parameters<typeof stateWithItems>[0]) =>
  critique(stateWithItems(entries)).requirements.filter((i) => i.text.startsWith("Low-confidence"));

describe("wordOverlapRatio", () => {
  it.each([
    ["Consider caching of API responses", "Consider caching API responses early", 1],
    ["alpha beta gamma delta", "alpha beta zeta theta", 0.5],
    ["Alpha, BETA! gamma", "alpha beta gamma", 1],
    ["an ox is up", "an ox is up", 0], // no word longer than two characters
    ["", "anything here", 0],
    ["one one one two", "one two three four", 1], // each word counts once
    ["café menu", "caf menu", 1], // the accented letter becomes a space
  ])("%j vs %j is %d", (a, b, ratio) => {
    expect(wordOverlapRatio(a, b)).toBe(ratio);
  });
});

describe("critique: low-confidence flags", () => {
  it("flags a pending specialist recommendation below 0.65 with the exact wording", () => {
    const [flag] = flagsOf([item("Consider X", { confidence: 0.6 }), "preferences"]);
    expect(flag).toEqual({
      text: 'Low-confidence recommendation flagged for review: "Consider X" (confidence 0.60, source: technical-specialist)',
      kind: "recommendation",
      source: "critique-engine",
      confidence: 0.5,
      evidence: ["flagged-item-source:technical-specialist", "flagged-item-confidence:0.6", "threshold:0.65"],
      status: "pending",
    });
  });

  it.each([
    ["at 0.65", item("a", { confidence: 0.65 })],
    ["accepted", item("a", { confidence: 0.1, status: "accepted" })],
    ["of kind default", item("a", { kind: "default" })],
    ["of kind inferred", item("a", { kind: "inferred", confidence: 0.5 })],
    ["from an engine source", item("a", { source: "decision-scoring", confidence: 0.3 })],
  ])("does not flag an item %s", (_name, entry) => {
    expect(flagsOf([entry, "preferences"])).toEqual([]);
  });
});

describe("critique: near-duplicates", () => {
  const a = item("Consider caching of API responses", { source: "technical-specialist", confidence: 0.9 });
  const b = item("Consider caching API responses early", { source: "qa-specialist", confidence: 0.9 });

  it("reports two specialists' overlapping recommendations", () => {
    const pairs = critique(
      stateWithItems([
        [a, "preferences"],
        [b, "constraints"],
      ]),
    ).requirements.filter((i) => i.text.startsWith("Near-duplicate"));
    expect(pairs).toEqual([
      {
        text: 'Near-duplicate recommendations detected across specialists: "Consider caching of API responses" (technical-specialist) closely overlaps "Consider caching API responses early" (qa-specialist)',
        kind: "recommendation",
        source: "critique-engine",
        confidence: 0.55,
        evidence: [
          "duplicate-a:technical-specialist:Consider caching of API responses",
          "duplicate-b:qa-specialist:Consider caching API responses early",
          "word-overlap-ratio:1.00",
        ],
        status: "pending",
      },
    ]);
  });

  it("never pairs two recommendations of one source, nor ones below the ratio", () => {
    const same = { ...b, source: a.source };
    const far = item("Completely different advice here", { source: "ux-specialist", confidence: 0.9 });
    const findings = critique(
      stateWithItems([
        [a, "preferences"],
        [same, "preferences"],
        [far, "preferences"],
      ]),
    ).requirements;
    expect(findings.filter((i) => i.source === "critique-engine")).toEqual([]);
  });
});

describe("critique: survivors and the repeat guard", () => {
  const question = item("Target audience is unspecified", {
    kind: "unresolved",
    source: "domain:web:ambiguity-checklist:audience",
    confidence: 0.5,
  });

  it("reports each open question that survived the passes", () => {
    const next = critique(stateWithItems([], { ambiguities: [question] }));
    expect(next.requirements).toEqual([
      {
        text: "Unresolved ambiguity survived all specialist passes: Target audience is unspecified",
        kind: "recommendation",
        source: "critique-engine",
        confidence: 0.55,
        evidence: [
          "unresolved-field-source:domain:web:ambiguity-checklist:audience",
          "unresolved-field-text:Target audience is unspecified",
        ],
        status: "pending",
      },
    ]);
    expect(next.requirementCategories).toEqual(["assumptions"]);
  });

  it("orders flags, then pairs, then survivors, and adds nothing a second time", () => {
    const state = stateWithItems(
      [
        [item("Consider caching of API responses", { source: "technical-specialist" }), "preferences"],
        [item("Consider caching API responses early", { source: "qa-specialist", confidence: 0.9 }), "preferences"],
      ],
      { ambiguities: [question] },
    );
    const once = critique(state);
    expect(once.requirements.slice(2).map((i) => i.text.split(":")[0])).toEqual([
      "Low-confidence recommendation flagged for review",
      "Near-duplicate recommendations detected across specialists",
      "Unresolved ambiguity survived all specialist passes",
    ]);
    const twice = critique(once);
    expect(twice.requirements).toEqual(once.requirements);
    expect(twice.stagesRun).toEqual(["critique", "critique"]);
  });
});
