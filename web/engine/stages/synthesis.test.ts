import { describe, expect, it } from "vitest";
import type { PipelineState } from "../model/types";
import { deepFreeze, item, stateFor, stateWithItems } from "./fixtures";
import { synthesis } from "./synthesis";
import { outputValidation } from "./validation";

describe("synthesis", () => {
  it("files every item in its bucket, open questions last, keys in record order", () => {
    const question = item("Open?", { kind: "unresolved" });
    const state: PipelineState = {
      ...stateWithItems(
        [
          [item("assume"), "assumptions"],
          [item("pref"), "preferences"],
          [item("user", { kind: "user" }), "userRequirements"],
        ],
        { ambiguities: [question] },
      ),
      taskType: "build",
      domainConfidence: 0.75,
      domainScores: { web: 3, "data-analysis": 1 },
      architectureNotes: [{ component: "frontend", dependsOn: [], note: "UI", source: "architect-specialist" }],
    };
    const next = synthesis(deepFreeze(state));
    const compiled = next.compiled;
    expect(Object.keys(compiled)).toEqual([
      "domain",
      "userRequirements",
      "nonNegotiables",
      "preferences",
      "constraints",
      "assumptions",
      "functionalRequirements",
      "domainConfidence",
      "domainScores",
      "architecture",
      "objective",
    ]);
    expect(compiled.assumptions.map((i) => i.text)).toEqual(["assume", "Open?"]);
    expect(compiled.preferences[0]).toBe(state.requirements[1]);
    expect(compiled.domainScores).toEqual({ web: 3, "data-analysis": 1 });
    expect(compiled.domainScores).not.toBe(state.domainScores);
    expect(compiled.architecture).not.toBe(state.architectureNotes);
    expect(compiled.objective).toBe('build task in domain "web"');
    expect(next.stagesRun).toEqual(["synthesis"]);
  });

  it("leaves out scores, outline and objective when the state has none", () => {
    const compiled = synthesis(stateFor("", "generic")).compiled;
    expect(Object.keys(compiled)).toEqual([
      "domain",
      "userRequirements",
      "nonNegotiables",
      "preferences",
      "constraints",
      "assumptions",
      "functionalRequirements",
    ]);
  });

  it("skips a pair whose item or category is missing", () => {
    const state = {
      ...stateFor("", "web"),
      requirements: [item("a"), null, item("c"), item("d")],
      requirementCategories: ["preferences", "preferences", "nope"],
    } as unknown as PipelineState;
    expect(synthesis(state).compiled.preferences.map((i) => i.text)).toEqual(["a"]);
  });
});

describe("outputValidation", () => {
  it("repairs a copy, so the record of an earlier snapshot never changes", () => {
    const broken = {
      userRequirements: [
        { text: "x", kind: "user", source: "", confidence: "high", evidence: [], status: "accepted" },
        7,
        null,
      ],
      nonNegotiables: "oops",
      preferences: [{ text: "y", kind: "default", confidence: Number.NaN, evidence: [], status: "pending" }],
      extra: { kept: true },
    };
    const snapshot = deepFreeze({ ...stateFor("", "web"), compiled: broken } as unknown as PipelineState);
    const next = outputValidation(snapshot);
    expect(Object.keys(next.compiled)).toEqual([
      "domain",
      "userRequirements",
      "nonNegotiables",
      "preferences",
      "extra",
      "constraints",
      "assumptions",
      "functionalRequirements",
    ]);
    expect(next.compiled.domain).toBe("unknown");
    expect(next.compiled.userRequirements).toEqual([
      { text: "x", kind: "user", source: "unknown", confidence: 0, evidence: [], status: "accepted" },
    ]);
    expect(next.compiled.nonNegotiables).toEqual([]);
    expect(next.compiled.preferences[0]).toMatchObject({ source: "unknown", confidence: 0 });
    expect(next.compiled.extra).toEqual({ kept: true });
    expect(broken.userRequirements[0]).toMatchObject({ source: "", confidence: "high" });
    expect(snapshot.compiled).toBe(broken);
    expect(next.stagesRun).toEqual(["outputValidation"]);
  });

  it("keeps a sound record's items as they are", () => {
    const compiled = synthesis(stateWithItems([[item("a"), "preferences"]])).compiled;
    const next = outputValidation({ ...stateFor("", "web"), compiled });
    expect(next.compiled).toEqual(compiled);
    expect(next.compiled.preferences[0]).toBe(compiled.preferences[0]);
  });

  it("keeps an own key that plain assignment would lose", () => {
    const compiled = JSON.parse('{"domain":"web","userRequirements":[],"__proto__":{"x":1}}');
    const next = outputValidation({ ...stateFor("", "web"), compiled });
    expect(Object.keys(next.compiled)).toContain("__proto__");
    expect(Object.getPrototypeOf(next.compiled)).toBe(Object.prototype);
  });
});
