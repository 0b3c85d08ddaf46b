// The driver's mechanics with stand-in stages: order, names, indices, rounds and the recompile filter.
import { describe, expect, it } from "vitest";
import { emptyCompiledPrompt } from "../model/state";
import type { BucketKey, PipelineState, RequirementItem } from "../model/types";
import { createPipelines, type Stage, type StageSet } from "./engine";
import { architectStageNames, quickStageNames, stageNames, type StageName } from "./stageNames";

function finding(text: string, source = "critique-engine"): RequirementItem {
  return { text, kind: "recommendation", source, confidence: 0.5, evidence: [], status: "pending" };
}

function adding(state: PipelineState, name: string, items: RequirementItem[], category: BucketKey): PipelineState {
  return {
    ...state,
    requirements: [...state.requirements, ...items],
    requirementCategories: [...state.requirementCategories, ...items.map(() => category)],
    stagesRun: [...state.stagesRun, name],
  };
}

/** Stand-ins that only record their name, with some stages overridden. */
function fakeStages(overrides: Partial<Record<StageName, Stage>> = {}): StageSet {
  const stages = {} as Record<StageName, Stage>;
  for (const name of stageNames) {
    stages[name] = overrides[name] ?? ((state) => ({ ...state, stagesRun: [...state.stagesRun, name] }));
  }
  return stages;
}

/** A critique that adds its finding once, as the real repeat guard does. */
const guardedCritique: Stage = (state) =>
  adding(
    state,
    "critique",
    state.requirements.some((item) => item.text === "weak") ? [] : [finding("weak")],
    "assumptions",
  );

/** Runs with a callback that records every report and checks it comes with the stage's own result. */
function reportsOf(run: (onStage: (name: string, index: number, state: PipelineState) => void) => PipelineState) {
  const reports: Array<[string, number]> = [];
  const final = run((name, index, next) => {
    reports.push([name, index]);
    expect(next.stagesRun.at(-1)).toBe(name.replace(/ \(round \d+\)$/, ""));
  });
  return { reports, final };
}

describe("stage lists", () => {
  it("quick reports its 5 stages and architect its 15, with plain names and gapless indices", () => {
    const pipelines = createPipelines(fakeStages());
    const quick = reportsOf((onStage) => pipelines.runQuickPipeline("x", { onStage, maxRounds: 5 }));
    expect(quick.reports).toEqual(quickStageNames.map((name, index) => [name, index]));
    expect(quick.final.stagesRun).toEqual(quickStageNames);
    const architect = reportsOf((onStage) => pipelines.runArchitectPipeline("x", { onStage }));
    expect(architect.reports).toEqual(architectStageNames.map((name, index) => [name, index]));
    expect(architectStageNames).toHaveLength(15);
  });

  it.each([
    ["a first round that adds an item, limit 2", guardedCritique, 2, 22],
    ["a first round that adds an item, limit 5", guardedCritique, 5, 22],
    ["a first round that adds an item, limit 1", guardedCritique, 1, 18],
    ["a first round that adds nothing, limit 2", undefined, 2, 18],
    ["the limit absent", guardedCritique, undefined, 22],
    ["the limit 0", guardedCritique, 0, 14],
    ["a negative limit", guardedCritique, -3, 14],
  ])("master with %s reports %d stages", (_label, critique, maxRounds, count) => {
    const pipelines = createPipelines(fakeStages(critique ? { critique } : {}));
    const { reports, final } = reportsOf((onStage) => pipelines.runMasterPipeline("x", { onStage, maxRounds }));
    expect(reports).toHaveLength(count);
    expect(reports.map(([, index]) => index)).toEqual([...Array(count).keys()]);
    expect(final.stagesRun).toHaveLength(count);
    expect(reports.slice(-2).map(([name]) => name)).toEqual(["synthesis", "outputValidation"]);
  });

  it("names the stages of the second round with their round", () => {
    const pipelines = createPipelines(fakeStages({ critique: guardedCritique }));
    const { reports, final } = reportsOf((onStage) => pipelines.runMasterPipeline("x", { onStage }));
    expect(reports.slice(12, 20)).toEqual([
      ["critique", 12],
      ["conflict", 13],
      ["alternativeGeneration", 14],
      ["decisionScoring", 15],
      ["critique (round 2)", 16],
      ["conflict (round 2)", 17],
      ["alternativeGeneration (round 2)", 18],
      ["decisionScoring (round 2)", 19],
    ]);
    expect(final.stagesRun.filter((name) => name === "critique")).toHaveLength(2);
    expect(final.requirements.filter((item) => item.text === "weak")).toHaveLength(1);
  });

  it("keeps running rounds up to the limit while each round brings something new", () => {
    let counter = 0;
    const restless: Stage = (state) => adding(state, "critique", [finding(`new ${counter++}`)], "assumptions");
    const pipelines = createPipelines(fakeStages({ critique: restless }));
    expect(pipelines.runMasterPipeline("x", { maxRounds: 3 }).stagesRun).toHaveLength(12 + 4 * 3 + 2);
  });

  it("does not count open questions as something new", () => {
    const asking: Stage = (state) => ({
      ...state,
      ambiguities: [...state.ambiguities, { ...finding("open?"), kind: "unresolved" }],
      stagesRun: [...state.stagesRun, "critique"],
    });
    const pipelines = createPipelines(fakeStages({ critique: asking }));
    expect(pipelines.runMasterPipeline("x").stagesRun).toHaveLength(18);
  });

  it("passes an absent raw input as the empty text and only a non-empty forced domain", () => {
    const seen: PipelineState[] = [];
    const spy: Stage = (state) => {
      seen.push(state);
      return { ...state, stagesRun: [...state.stagesRun, "intentAnalysis"] };
    };
    const pipelines = createPipelines(fakeStages({ intentAnalysis: spy }));
    pipelines.runQuickPipeline(undefined, { forceDomain: "" });
    pipelines.runQuickPipeline("a", { forceDomain: "legal" });
    expect(seen[0].rawInput).toBe("");
    expect("forceDomain" in seen[0]).toBe(false);
    expect(seen[1].forceDomain).toBe("legal");
  });

  it("lets an exception of a stage reach the caller", () => {
    const failing: Stage = () => {
      throw new Error("stage broke");
    };
    const pipelines = createPipelines(fakeStages({ requirementExtraction: failing }));
    expect(() => pipelines.runArchitectPipeline("x")).toThrow("stage broke");
  });
});

describe("recompileWithAnswers mechanics", () => {
  const passItem = finding("Consider a CDN", "architect-specialist");
  const pass: Stage = (state) => ({
    ...adding(
      state,
      "architectSpecialistPass",
      [passItem, finding("Brand new idea", "architect-specialist")],
      "functionalRequirements",
    ),
    architectureNotes: [
      ...state.architectureNotes,
      { component: "frontend", dependsOn: [], note: "again", source: "architect-specialist" },
      { component: "cache", dependsOn: [], note: "new", source: "architect-specialist" },
    ],
    decisions: [...state.decisions, { type: "requirement", category: "functionalRequirements", item: passItem }],
  });
  const stored = {
    ...emptyCompiledPrompt("web"),
    functionalRequirements: [passItem],
    architecture: [{ component: "frontend", dependsOn: [], note: "old", source: "architect-specialist" }],
  };

  it.each([
    ["quick", ["synthesis", "outputValidation"]],
    ["architect", [...architectStageNames.slice(4, 11), "critique", "conflict", "synthesis", "outputValidation"]],
    ["unknown-mode", [...architectStageNames.slice(4, 11), "critique", "conflict", "synthesis", "outputValidation"]],
  ])("in mode %s runs %j", (mode, names) => {
    const pipelines = createPipelines(fakeStages());
    const { reports } = reportsOf((onStage) => pipelines.recompileWithAnswers(stored, "x", mode, { onStage }));
    expect(reports).toEqual(names.map((name, index) => [name, index]));
  });

  it("in master mode runs the rounds after the passes", () => {
    const pipelines = createPipelines(fakeStages({ critique: guardedCritique }));
    const final = pipelines.recompileWithAnswers(stored, "x", "master", { maxRounds: 4 });
    expect(final.stagesRun).toHaveLength(7 + 8 + 2);
  });

  it("adds no pass item or note twice but keeps every decision", () => {
    const pipelines = createPipelines(fakeStages({ architectSpecialistPass: pass }));
    const final = pipelines.recompileWithAnswers(stored, "x", "architect");
    expect(final.requirements.map((item) => item.text)).toEqual(["Consider a CDN", "Brand new idea"]);
    expect(final.requirementCategories).toEqual(["functionalRequirements", "functionalRequirements"]);
    expect(final.architectureNotes.map((note) => `${note.component}:${note.note}`)).toEqual([
      "frontend:old",
      "cache:new",
    ]);
    expect(final.decisions).toHaveLength(1);
  });
});
