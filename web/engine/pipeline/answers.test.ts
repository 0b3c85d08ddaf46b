import { describe, expect, it } from "vitest";
import { parseJson, toCompactJson } from "../model/json";
import { emptyCompiledPrompt } from "../model/state";
import type { CompiledPrompt, RequirementItem } from "../model/types";
import { applyAnswer, isAnswered, stateFromCompiled, taskTypeFromObjective } from "./answers";

function item(text: string, kind: RequirementItem["kind"], source: string): RequirementItem {
  return { text, kind, source, confidence: 0.5, evidence: [], status: kind === "user" ? "accepted" : "pending" };
}

const audience = item("Target audience is unspecified", "unresolved", "domain:web:ambiguity-checklist:audience");
const platform = item("Platform is unspecified", "unresolved", "domain:web:ambiguity-checklist:platform");

describe("applyAnswer", () => {
  it("appends the trimmed answer, keeps the question and every other key in place", () => {
    const record = { ...emptyCompiledPrompt("web"), assumptions: [audience], objective: 'build task in domain "web"' };
    const answered = applyAnswer(record, audience, "  \tSmall bakeries\n ");
    expect(answered.userRequirements).toEqual([
      {
        text: "Small bakeries",
        kind: "user",
        source: "user-answered-question",
        confidence: 1,
        evidence: ["Target audience is unspecified"],
        status: "accepted",
      },
    ]);
    expect(Object.keys(answered.userRequirements[0])).toEqual([
      "text",
      "kind",
      "source",
      "confidence",
      "evidence",
      "status",
    ]);
    expect(answered.assumptions).toEqual([audience]);
    expect(Object.keys(answered)).toEqual(Object.keys(record));
    expect(record.userRequirements).toEqual([]);
    expect(isAnswered(audience, answered.userRequirements)).toBe(true);
    expect(isAnswered(platform, answered.userRequirements)).toBe(false);
  });

  it("keeps unknown and integer-like keys of an imported record in their order", () => {
    const text = '{"domain":"web","7":1,"userRequirements":[],"extra":{"2":"b","1":"a"},"assumptions":[]}';
    const answered = applyAnswer(parseJson(text) as CompiledPrompt, audience, "yes");
    expect(toCompactJson(answered)).toBe(
      text.replace('"userRequirements":[]', `"userRequirements":[${toCompactJson(answered.userRequirements[0])}]`),
    );
  });
});

describe("isAnswered", () => {
  it.each([
    [
      "an answer naming the question",
      [{ ...item("A", "user", "user-answered-question"), evidence: ["x", audience.text] }],
      true,
    ],
    [
      "a user clause with the same evidence",
      [{ ...item("A", "user", "user-input"), evidence: [audience.text] }],
      false,
    ],
    ["no items", [], false],
    ["items that are not a list", "nonsense", false],
    ["items that are not objects", [null, 3, "text"], false],
  ])("with %s gives %s", (_label, items, expected) => {
    expect(isAnswered(audience, items as RequirementItem[])).toBe(expected);
  });
});

describe("taskTypeFromObjective", () => {
  it.each([
    ['build task in domain "web"', "build"],
    ['fix task in domain "x"', "fix"],
    ['Build task in domain "web"', "unknown"],
    ['plan task in domain "web"', "unknown"],
    ["build task", "unknown"],
    [" build task in domain", "unknown"],
    ["", "unknown"],
    [undefined, "unknown"],
    [42, "unknown"],
  ])("%j gives %s", (objective, expected) => {
    expect(taskTypeFromObjective(objective)).toBe(expected);
  });
});

describe("stateFromCompiled", () => {
  it("drops answered questions, reopens the others, keeps items with their buckets", () => {
    const answer = { ...item("Bakeries", "user", "user-answered-question"), evidence: [audience.text] };
    const clause = item("Add a map", "user", "user-input");
    const def = item("Use HTTPS", "default", "domain:web");
    const record: CompiledPrompt = {
      ...emptyCompiledPrompt("web"),
      userRequirements: [clause, answer],
      constraints: [def],
      assumptions: [audience, platform],
      domainConfidence: 0.7,
      architecture: [{ component: "frontend", dependsOn: [], note: "UI", source: "architect-specialist" }],
      objective: 'design task in domain "web"',
    };
    const state = stateFromCompiled(record, "text now");
    expect(state.requirements).toEqual([clause, answer, def]);
    expect(state.requirementCategories).toEqual(["userRequirements", "userRequirements", "constraints"]);
    expect(state.ambiguities).toEqual([platform]);
    expect(state).toMatchObject({ rawInput: "text now", taskType: "design", domain: "web", domainConfidence: 1 });
    expect(state.domainScores).toEqual({});
    expect(state.architectureNotes).toEqual(record.architecture);
    expect(state.architectureNotes).not.toBe(record.architecture);
    expect(state.decisions).toEqual([]);
    expect(state.stagesRun).toEqual([]);
    expect(state.compiled).toBe(record);
    expect("forceDomain" in state).toBe(false);
  });

  it.each([
    ["only domain and userRequirements", { domain: "web", userRequirements: [] }],
    ["buckets that are not lists", { domain: 5, userRequirements: {}, constraints: "x", assumptions: 3 }],
    ["items that are not objects", { domain: "web", userRequirements: [null, 1, "a", []], architecture: [null, 2] }],
    [
      "wrong-typed item members",
      {
        domain: "web",
        userRequirements: [{ text: 1, kind: null, source: "", confidence: "high", evidence: "no", status: 4 }],
        architecture: "x",
        objective: {},
      },
    ],
    ["null", null],
    ["a list", []],
  ])("reads a record with %s without failing", (_label, record) => {
    const state = stateFromCompiled(record as unknown as CompiledPrompt, "raw");
    for (const entry of [...state.requirements, ...state.ambiguities]) {
      expect(typeof entry.text).toBe("string");
      expect(typeof entry.source).toBe("string");
      expect(entry.source).not.toBe("");
      expect(Number.isNaN(entry.confidence)).toBe(false);
      expect(Array.isArray(entry.evidence)).toBe(true);
    }
    expect(state.requirements).toHaveLength(state.requirementCategories.length);
    expect(typeof state.domain).toBe("string");
    expect(state.taskType).toBe("unknown");
  });
});
