import { describe, expect, it } from "vitest";
import { architectStageNames, quickStageNames, runArchitectPipeline } from "../../engine/index";
import { sectionItemCount } from "./sectionItemCount";
import {
  bucketSelectable,
  bucketStates,
  deltaSummary,
  snapshotOfStage,
  stageBucketOf,
  stageDelta,
  stepState,
} from "./stageBuckets";

describe("stageBucketOf", () => {
  it.each([
    ["intentAnalysis", "analysis"],
    ["domainDetection", "analysis"],
    ["ambiguityDetection", "decomposition"],
    ["qaSpecialistPass", "specialistPasses"],
    ["critique (round 2)", "conflictCheck"],
    ["decisionScoring (round 12)", "conflictCheck"],
    ["synthesis", "structuralRebuild"],
    ["outputValidation", "qualityControl"],
    ["somethingNew", "decomposition"],
    ["critique (round x)", "decomposition"],
    ["critique(round 2)", "decomposition"],
    ["toString", "decomposition"],
  ])("%s falls into %s", (name, bucket) => expect(stageBucketOf(name)).toBe(bucket));
});

describe("snapshotOfStage", () => {
  it.each([
    [{ stagesRun: ["intentAnalysis", "critique"] }, "critique (round 2)", true],
    [{ stagesRun: ["intentAnalysis", "critique"] }, "critique", true],
    [{ stagesRun: ["critique", "conflict"] }, "critique", false],
    [{ stagesRun: [] }, "critique", false],
    [{}, "critique", false],
    [null, "critique", false],
  ])("%j is the state after %s: %s", (snapshot, name, expected) => {
    expect(snapshotOfStage(snapshot, name)).toBe(expected);
  });
});

describe("bucketStates", () => {
  const names = architectStageNames; // 15 stages: analysis 0-1, decomposition 2-3, passes 4-10, review 11-12, 13, 14
  it.each([
    [
      "nothing shown",
      { activeIndex: -1, running: false, hasCompiled: false },
      {
        input: "idle",
        analysis: "idle",
        decomposition: "idle",
        specialistPasses: "idle",
        conflictCheck: "idle",
        structuralRebuild: "idle",
        qualityControl: "idle",
        finalPrompt: "idle",
      },
    ],
    [
      "running at the first pass",
      { activeIndex: 4, running: true, hasCompiled: false },
      {
        input: "done",
        analysis: "done",
        decomposition: "done",
        specialistPasses: "active",
        conflictCheck: "idle",
        structuralRebuild: "idle",
        qualityControl: "idle",
        finalPrompt: "idle",
      },
    ],
    [
      "running, nothing reported yet",
      { activeIndex: -1, running: true, hasCompiled: true },
      {
        input: "idle",
        analysis: "idle",
        decomposition: "idle",
        specialistPasses: "idle",
        conflictCheck: "idle",
        structuralRebuild: "idle",
        qualityControl: "idle",
        finalPrompt: "idle",
      },
    ],
    [
      "a stored compile opened (no run)",
      { activeIndex: -1, running: false, hasCompiled: true },
      {
        input: "done",
        analysis: "done",
        decomposition: "done",
        specialistPasses: "done",
        conflictCheck: "done",
        structuralRebuild: "done",
        qualityControl: "done",
        finalPrompt: "done",
      },
    ],
  ])("%s", (_label, progress, expected) => {
    expect(bucketStates({ stageNames: names, ...progress })).toEqual(expected);
  });

  it("leaves buckets without stages idle and unselectable", () => {
    const states = bucketStates({ stageNames: quickStageNames, activeIndex: 5, running: false, hasCompiled: true });
    expect(states.specialistPasses).toBe("idle");
    expect(states.conflictCheck).toBe("idle");
    expect(states.structuralRebuild).toBe("done");
    expect(bucketSelectable(quickStageNames, "specialistPasses")).toBe(false);
    expect(bucketSelectable(quickStageNames, "analysis")).toBe(true);
    expect(bucketSelectable(quickStageNames, "input")).toBe(false);
    expect(bucketSelectable(quickStageNames, "finalPrompt")).toBe(false);
  });
});

describe("stepState", () => {
  it.each([
    [0, 3, true, "done"],
    [3, 3, true, "active"],
    [4, 3, true, "idle"],
    [4, 15, false, "done"],
    [14, 15, false, "done"],
    [0, -1, false, "idle"],
    [14, -1, false, "idle"],
    // A finished run shorter than the list shown (an architect recompile runs 11 stages under the
    // architect names; a quick run's end seen in architect mode): every stage is done.
    [11, 11, false, "done"],
    [14, 11, false, "done"],
    [14, 2, false, "done"],
    [5, 5, false, "done"],
  ])("stage %i with index %i (running %s) is %s", (i, active, running, state) => {
    expect(stepState(i, active, running)).toBe(state);
  });
});

describe("stageDelta and its summary", () => {
  const req = (text: string) => ({ text, kind: "default" });
  it.each([
    [{ requirements: [req("a"), req("b")] }, undefined, "+2 requirements · +0 architecture notes"],
    [
      {
        requirements: [req("a"), req("b")],
        architectureNotes: [{ component: "c", note: "n" }],
        ambiguities: [1, 2, 3],
      },
      { requirements: [req("a")] },
      "+1 requirement · +1 architecture note · +3 ambiguities",
    ],
    [{ ambiguities: [1] }, { ambiguities: [1, 2] }, "+0 requirements · +0 architecture notes · -1 ambiguity"],
    [{ ambiguities: [1] }, {}, "+0 requirements · +0 architecture notes · +1 ambiguity"],
    [null, undefined, "+0 requirements · +0 architecture notes"],
  ])("%j over %j reads %s", (snapshot, previous, line) => {
    expect(deltaSummary(stageDelta(snapshot, previous))).toBe(line);
  });

  it("lists exactly what a real stage appended", () => {
    const states: unknown[] = [];
    runArchitectPipeline("Build a portfolio site", { onStage: (_n, i, s) => (states[i] = s) });
    const first = stageDelta(states[0], undefined);
    expect(first.addedRequirements).toEqual([]);
    const architect = architectStageNames.indexOf("architectSpecialistPass");
    const delta = stageDelta(states[architect], states[architect - 1]);
    expect(delta.addedNotes.length).toBeGreaterThan(0);
    expect(delta.ambiguityChange).toBe(0);
  });
});

describe("sectionItemCount", () => {
  const record = {
    domain: "web",
    userRequirements: [{ text: "a" }],
    nonNegotiables: [{ text: "b" }],
    preferences: [{ text: "c" }, { text: "d" }],
    constraints: [{ text: "e" }],
    assumptions: [{ text: "f" }],
    functionalRequirements: [],
    architecture: [{ component: "x" }, { component: "y" }],
    objective: "o",
    mission: "m",
    context: "",
    role: 4,
    outputFormat: "json",
  };
  it.each([
    ["objective", 1],
    ["role", 0],
    ["context", 1],
    ["constraints", 2],
    ["process", 2],
    ["requirements", 4],
    ["outputFormat", 1],
    ["examples", 0],
    ["evaluation", 0],
    ["nonsense", 0],
  ])("%s counts %i", (key, count) => expect(sectionItemCount(record, key)).toBe(count));

  it("counts 0 without a record and for a quick compile's process", () => {
    expect(sectionItemCount(null, "requirements")).toBe(0);
    expect(sectionItemCount({ domain: "web", userRequirements: [] }, "process")).toBe(0);
  });
});
