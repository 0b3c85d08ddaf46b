import { describe, expect, it } from "vitest";
import { allMatches, appendToState, formatPlain, formatTwoDecimals, testPattern } from "./common";
import { deepFreeze, item, stateFor } from "./fixtures";

describe("formatTwoDecimals", () => {
  it.each([
    [0.6, "0.60"],
    [1, "1.00"],
    [0, "0.00"],
    [0.5, "0.50"],
    [0.125, "0.13"],
    // The double is rounded: 1.005 is really 1.00499999..., 0.825 (33 of 40 words) 0.82499999...
    [1.005, "1.00"],
    [0.825, "0.82"],
    [33 / 40, "0.82"],
    [0.975, "0.97"],
    [0.005, "0.01"],
    [0.375, "0.38"],
    [0.0049, "0.00"],
    [0.555, "0.56"],
    [2 / 3, "0.67"],
    [0.3333333333333333, "0.33"],
    [0.995, "0.99"],
    [0.9951, "1.00"],
    [1e-7, "0.00"],
    [-0.125, "-0.13"],
    [-0.001, "0.00"],
    [12.345, "12.35"], // 12.3450000000000006...
    [1e21, "1000000000000000000000.00"],
  ])("%d gives %s", (value, expected) => {
    expect(formatTwoDecimals(value)).toBe(expected);
  });
});

describe("formatPlain", () => {
  it.each([
    [0.6, "0.6"],
    [0.55, "0.55"],
    [1, "1"],
    [-0, "0"],
    [1e-7, "0.0000001"],
    [2.5e-7, "0.00000025"],
    [1e21, "1000000000000000000000"],
  ])("%d gives %s", (value, expected) => {
    expect(formatPlain(value)).toBe(expected);
  });
});

describe("patterns", () => {
  it("leave no position behind, even when a shared pattern is global", () => {
    const shared = /ab/g;
    expect(testPattern(shared, "xab")).toBe(true);
    expect(testPattern(shared, "xab")).toBe(true);
    shared.lastIndex = 2;
    expect(allMatches(shared, "ab ab")).toEqual(["ab", "ab"]);
    expect(allMatches(/ab/i, "AB ab")).toEqual(["AB", "ab"]);
  });
});

describe("appendToState", () => {
  it("returns a new state with the old lists followed by the additions, leaving the given one alone", () => {
    const before = deepFreeze(
      stateFor("x", "web", { requirements: [item("a")], requirementCategories: ["preferences"] }),
    );
    const after = appendToState(before, "critique", {
      requirements: [{ item: item("b"), category: "assumptions" }],
      ambiguities: [item("q", { kind: "unresolved" })],
    });
    expect(after.requirements.map((i) => i.text)).toEqual(["a", "b"]);
    expect(after.requirementCategories).toEqual(["preferences", "assumptions"]);
    expect(after.ambiguities).toHaveLength(1);
    expect(after.stagesRun).toEqual(["critique"]);
    expect(before.requirements).toHaveLength(1);
    expect(before.stagesRun).toEqual([]);
  });
});
