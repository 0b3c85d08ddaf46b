import { describe, expect, it } from "vitest";
import { item, stateWithItems } from "./fixtures";
import { decisionScoring } from "./scoring";

const scoredTexts = (...entries: Parameters<typeof stateWithItems>[0]) =>
  decisionScoring(stateWithItems(entries))
    .requirements.slice(entries.length)
    .map((i) => i.text);

describe("decisionScoring", () => {
  it("flags an open item below 0.55 with its own confidence and a high risk", () => {
    const next = decisionScoring(
      stateWithItems([
        [
          item("Backend", { source: "requirement-expansion", kind: "inferred", confidence: 0.5 }),
          "functionalRequirements",
        ],
      ]),
    );
    const flag = next.requirements[1];
    expect(flag).toEqual({
      text: 'High-risk unresolved decision flagged by scoring: "Backend" (confidence 0.50, source: requirement-expansion, status: pending)',
      kind: "recommendation",
      source: "decision-scoring",
      confidence: 0.5,
      evidence: [
        "scores-item:Backend",
        "scored-item-source:requirement-expansion",
        "scored-item-confidence:0.5",
        "floor:0.55",
      ],
      risk: "high",
      status: "pending",
    });
    expect(Object.keys(flag)).toEqual(["text", "kind", "source", "confidence", "evidence", "risk", "status"]);
    expect(next.requirementCategories[1]).toBe("assumptions");
  });

  it.each([
    ["at exactly 0.55", item("a", { confidence: 0.55 }), []],
    ["accepted", item("a", { confidence: 0.1, status: "accepted" }), []],
    ["from scoring itself", item("a", { confidence: 0.1, source: "decision-scoring" }), []],
    ["an alternative", item("a", { confidence: 0.1, source: "alternative-generation" }), []],
    [
      "at 0.3",
      item("a", { confidence: 0.3 }),
      [
        'High-risk unresolved decision flagged by scoring: "a" (confidence 0.30, source: technical-specialist, status: pending)',
      ],
    ],
  ])("an item %s", (_name, entry, expected) => {
    expect(scoredTexts([entry, "preferences"])).toEqual(expected);
  });

  it("scores two items of one text in one run, and nothing already scored in a later run", () => {
    const state = stateWithItems([
      [item("same", { confidence: 0.5 }), "preferences"],
      [item("same", { confidence: 0.4, source: "qa-specialist" }), "preferences"],
    ]);
    const once = decisionScoring(state);
    expect(once.requirements).toHaveLength(4);
    expect(decisionScoring(once).requirements).toEqual(once.requirements);
  });
});
