import { describe, expect, it } from "vitest";
import { parseJson } from "./json";
import { acceptImportedValue, isCompiledPromptShape, readCompiledPrompt, readItem } from "./read";

describe("isCompiledPromptShape and import acceptance", () => {
  const record = { domain: "web", userRequirements: [] };

  it.each([
    ["a minimal record", record, true, record],
    ["a domain of any type", { domain: null, userRequirements: [] }, true, "self"],
    ["a wrapper with a member compiled", { compiled: record, name: "x" }, false, record],
    ["a wrapper whose member compiled is no record", { compiled: { domain: "web" } }, false, undefined],
    ["a top-level list", [record], false, undefined],
    ["null", null, false, undefined],
    ["a text", "web", false, undefined],
    ["an object without domain", { userRequirements: [] }, false, undefined],
    ["userRequirements that is not a list", { domain: "web", userRequirements: {} }, false, undefined],
    [
      "domain only on the prototype",
      Object.create({ domain: "web" }, { userRequirements: { value: [], enumerable: true } }),
      false,
      undefined,
    ],
  ])("%s", (_label, value, shape, accepted) => {
    expect(isCompiledPromptShape(value)).toBe(shape);
    expect(acceptImportedValue(value)).toEqual(accepted === "self" ? value : accepted);
  });

  it("accepts an imported record unchanged, the very value read", () => {
    const value = parseJson('{"compiled":{"domain":"web","userRequirements":[],"x":1}}') as { compiled: unknown };
    expect(acceptImportedValue(value)).toBe(value.compiled);
  });
});

describe("readItem", () => {
  it.each([
    [
      "a well-formed item",
      { text: "A", kind: "user", source: "user-input", confidence: 1, evidence: ["e"], status: "accepted" },
      { text: "A", kind: "user", source: "user-input", confidence: 1, evidence: ["e"], status: "accepted" },
    ],
    [
      "wrong types everywhere",
      { text: 1, kind: {}, source: 2, confidence: "0.9", evidence: "e", status: null },
      { text: "", kind: "", source: "unknown", confidence: 0, evidence: [], status: "" },
    ],
    [
      "an empty source and NaN",
      { text: "A", source: "", confidence: Number.NaN, evidence: ["a", 3, null, "b"] },
      { text: "A", kind: "", source: "unknown", confidence: 0, evidence: ["a", "b"], status: "" },
    ],
  ])("reads %s", (_label, value, expected) => {
    expect(readItem(value)).toEqual(expected);
  });

  it("keeps risk between evidence and status", () => {
    const item = readItem({
      status: "pending",
      risk: "high",
      text: "t",
      kind: "recommendation",
      source: "decision-scoring",
      confidence: 0.5,
      evidence: [],
    });
    expect(Object.keys(item ?? {})).toEqual(["text", "kind", "source", "confidence", "evidence", "risk", "status"]);
  });

  it.each([null, 3, "text", [], undefined])("reads %j as no item", (value) => {
    expect(readItem(value)).toBeUndefined();
  });
});

describe("readCompiledPrompt", () => {
  it("reads a bare record with the other buckets empty and no optional members", () => {
    const view = readCompiledPrompt({ domain: "web", userRequirements: [{ text: "A" }] });
    expect(view.buckets.userRequirements).toHaveLength(1);
    expect(view.buckets.constraints).toEqual([]);
    expect(view.architecture).toEqual([]);
    expect(
      ["domainConfidence", "domainScores", "objective", "role", "mission", "context", "outputFormat"].filter(
        (key) => key in view,
      ),
    ).toEqual([]);
  });

  it("counts texts only when they are non-empty texts and scores only when there is one", () => {
    const view = readCompiledPrompt({
      domain: ["web"],
      userRequirements: [],
      objective: "",
      role: 4,
      mission: "M",
      context: null,
      outputFormat: "F",
      domainConfidence: 0.4,
      domainScores: {},
      architecture: [{ component: "c", dependsOn: ["a", 1], note: 2 }],
    });
    expect(view.domain).toBe("unknown");
    expect(view).toMatchObject({ mission: "M", outputFormat: "F", domainConfidence: 0.4 });
    expect("objective" in view || "role" in view || "context" in view || "domainScores" in view).toBe(false);
    expect(view.architecture).toEqual([{ component: "c", dependsOn: ["a"], note: "", source: "" }]);
    expect(
      readCompiledPrompt({ domain: "web", userRequirements: [], domainScores: { web: 2, x: "1" } }).domainScores,
    ).toEqual([["web", 2]]);
  });
});
