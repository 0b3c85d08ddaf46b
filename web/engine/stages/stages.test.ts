// The stages together: the seam the pipelines rely on, purity, and tolerance of malformed states.
import { describe, expect, it } from "vitest";
import { domainDetection } from "../domains";
import { initialPipelineState } from "../model/state";
import { itemKey, type PipelineState } from "../model/types";
import { stageNames as allStageNames, type StageName } from "../pipeline/stageNames";
import { deepFreeze, stateFor } from "./fixtures";
import * as stages from "./index";

// Every stage but domainDetection, which lives with the registry.
const stageNames = allStageNames.filter(
  (name): name is Exclude<StageName, "domainDetection"> => name !== "domainDetection",
);

type Stage = (state: PipelineState) => PipelineState;
const stage = (name: (typeof stageNames)[number]) => stages[name] as Stage;

function run(names: readonly (typeof stageNames)[number][] | readonly string[], state: PipelineState): PipelineState {
  return names.reduce(
    (s, name) => (name === "domainDetection" ? domainDetection(s) : stage(name as (typeof stageNames)[number])(s)),
    state,
  );
}

const architect = [
  "intentAnalysis",
  "domainDetection",
  "requirementExtraction",
  "ambiguityDetection",
  "architectSpecialistPass",
  "technicalSpecialistPass",
  "uxSpecialistPass",
  "securitySpecialistPass",
  "creativeSpecialistPass",
  "qaSpecialistPass",
  "constraintSpecialistPass",
  "critique",
  "conflict",
  "synthesis",
  "outputValidation",
];

describe("every stage", () => {
  const midway = deepFreeze(
    run(architect.slice(0, 13), initialPipelineState("Build a multiplayer horror game. It must not lag.")),
  );

  it.each(stageNames)("%s leaves its input alone, keeps the old entries first and appends its name", (name) => {
    const next = stage(name)(midway);
    expect(next.stagesRun).toEqual([...midway.stagesRun, name]);
    for (const list of [
      "requirements",
      "requirementCategories",
      "ambiguities",
      "architectureNotes",
      "decisions",
    ] as const) {
      expect(next[list].slice(0, midway[list].length)).toEqual(midway[list]);
    }
    expect(next.requirements).toHaveLength(next.requirementCategories.length);
  });

  const malformed = {
    ...stateFor("It must work. No login", "web"),
    taskType: "build",
    requirements: [
      null,
      5,
      "text",
      { text: 7, kind: "recommendation", confidence: "x", evidence: "no list" },
      { source: "qa-specialist" },
    ],
    requirementCategories: ["preferences", "preferences", "preferences", "preferences", "preferences"],
    ambiguities: [null, { kind: "unresolved" }],
    decisions: [null, { type: "requirement", item: null }, { type: "requirement" }],
    architectureNotes: [null],
    domainScores: null,
  } as unknown as PipelineState;

  it.each(stageNames)("%s does not fail on a state rebuilt from a malformed record", (name) => {
    expect(() => stage(name)(malformed)).not.toThrow();
  });

  it("turns a malformed state into a record of the minimum shape", () => {
    const compiled = run(["critique", "decisionScoring", "synthesis", "outputValidation"], malformed).compiled;
    for (const bucket of ["userRequirements", "preferences", "assumptions"] as const) {
      for (const entry of compiled[bucket]) {
        expect(typeof entry.source).toBe("string");
        expect(entry.source).not.toBe("");
        expect(Number.isNaN(entry.confidence)).toBe(false);
        expect(typeof entry.confidence).toBe("number");
      }
    }
  });
});

describe("an architect sequence with the real tagger and knowledge", () => {
  it("compiles a web request without login into one conflict finding", () => {
    const final = run(
      architect,
      initialPipelineState("Build a website for my bakery with no login. It must load fast."),
    );
    const compiled = final.compiled;
    expect(compiled.domain).toBe("web");
    expect(compiled.objective).toBe('build task in domain "web"');
    expect(compiled.userRequirements.map((i) => i.text)).toEqual(["must load fast"]);
    expect(compiled.constraints.filter((i) => i.source === "conflict-engine")).toHaveLength(1);
    expect(compiled.architecture?.map((n) => n.component)).toEqual(["frontend", "backend", "data layer", "deployment"]);
    expect(compiled.assumptions.at(-1)?.kind).toBe("unresolved");
    expect(final.stagesRun).toEqual(architect);
  });

  it("adds nothing in a second review round", () => {
    const passes = run(architect.slice(0, 11), initialPipelineState("A multiplayer horror game with a small team"));
    const review = ["critique", "conflict", "alternativeGeneration", "decisionScoring"];
    const first = run(review, passes);
    const second = run(review, first);
    expect(first.requirements.length).toBeGreaterThan(passes.requirements.length);
    expect(second.requirements.map(itemKey)).toEqual(first.requirements.map(itemKey));
    // the weak recommendation is flagged by critique, and that flag again by scoring
    expect(first.requirements.filter((i) => i.source === "decision-scoring").length).toBeGreaterThan(0);
    expect(first.requirements.filter((i) => i.source === "alternative-generation")).toHaveLength(1);
  });
});
