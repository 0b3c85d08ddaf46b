// A small deterministic compile engine for component and flow tests: it reports the real stage counts of
// each mode (5, 15, 12 + 4 per round + 2) and builds a record from the raw input, so a test can tell which
// run produced what. `failWith` makes the next runs throw.

import { parseJson, replaceMember, toCompactJson } from "../../engine/index";
import type { CompiledRecord, CompileEngine, RunOptions, RunState } from "../compileEngine";

export interface FakeEngine extends CompileEngine {
  runs: { kind: string; rawInput: string; options?: RunOptions; mode?: string }[];
  failWith: Error | null;
  /** How often `prepare` was called. */
  preparations: number;
}

const quick = ["intentAnalysis", "domainDetection", "requirementExtraction", "synthesis", "outputValidation"];
const passes = [
  "architectSpecialistPass",
  "technicalSpecialistPass",
  "uxSpecialistPass",
  "securitySpecialistPass",
  "creativeSpecialistPass",
  "qaSpecialistPass",
  "constraintSpecialistPass",
];
const architect = [
  "intentAnalysis",
  "domainDetection",
  "requirementExtraction",
  "ambiguityDetection",
  ...passes,
  "critique",
  "conflict",
  "synthesis",
  "outputValidation",
];
const review = ["critique", "conflict", "alternativeGeneration", "decisionScoring"];

function masterNames(rounds: number): { reported: string[]; plain: string[] } {
  const head = [
    "intentAnalysis",
    "domainDetection",
    "requirementExtraction",
    "requirementExpansion",
    "ambiguityDetection",
    ...passes,
  ];
  const reported = [...head];
  const plain = [...head];
  for (let r = 1; r <= rounds; r++) {
    for (const s of review) {
      reported.push(r === 1 ? s : `${s} (round ${r})`);
      plain.push(s);
    }
  }
  return {
    reported: [...reported, "synthesis", "outputValidation"],
    plain: [...plain, "synthesis", "outputValidation"],
  };
}

export function recordFor(rawInput: string, mode: string, domain = "web"): CompiledRecord {
  return {
    domain,
    userRequirements: [
      { text: rawInput, kind: "user", source: "user-input", confidence: 1, evidence: [], status: "accepted" },
    ],
    nonNegotiables: [],
    preferences: [],
    constraints: [],
    assumptions: [],
    functionalRequirements: [],
    objective: `build task in domain "${domain}" via ${mode}`,
  };
}

export function createFakeEngine(): FakeEngine {
  const run = (names: string[], plain: string[], compiled: CompiledRecord, options?: RunOptions): RunState => {
    let state: RunState = { compiled: recordFor("", "none", "unknown"), stagesRun: [] };
    names.forEach((name, i) => {
      state = { compiled: i === names.length - 1 ? compiled : state.compiled, stagesRun: plain.slice(0, i + 1) };
      options?.onStage?.(name, i, state);
    });
    return state;
  };
  const engine: FakeEngine = {
    runs: [],
    failWith: null,
    preparations: 0,
    prepare() {
      engine.preparations += 1;
    },
    runQuickPipeline(rawInput, options) {
      engine.runs.push({ kind: "quick", rawInput, options });
      if (engine.failWith) throw engine.failWith;
      return run(quick, quick, recordFor(rawInput, "quick", options?.forceDomain), options);
    },
    runArchitectPipeline(rawInput, options) {
      engine.runs.push({ kind: "architect", rawInput, options });
      if (engine.failWith) throw engine.failWith;
      return run(architect, architect, recordFor(rawInput, "architect", options?.forceDomain), options);
    },
    runMasterPipeline(rawInput, options) {
      engine.runs.push({ kind: "master", rawInput, options });
      if (engine.failWith) throw engine.failWith;
      const rounds = Math.min(options?.maxRounds ?? 2, 2);
      const { reported, plain } = masterNames(rounds);
      return run(reported, plain, recordFor(rawInput, "master", options?.forceDomain), options);
    },
    recompileWithAnswers(compiled, rawInput, mode, options) {
      engine.runs.push({ kind: "recompile", rawInput, mode });
      if (engine.failWith) throw engine.failWith;
      const names =
        mode === "quick"
          ? ["synthesis", "outputValidation"]
          : [...passes, "critique", "conflict", "synthesis", "outputValidation"];
      const next = replaceMember(compiled, "recompiled", true);
      return run(names, names, next, options);
    },
    // The engine's own JSON pair: pure, and what keeps a stored record's key order.
    toCompactJson,
    parseJson,
    quickStageNames: quick,
    architectStageNames: architect,
    domainRegistry: [
      { id: "web", label: "Web" },
      { id: "game", label: "Game" },
      { id: "generic", label: "General" },
    ],
    defaultSectionOrder: ["objective", "requirements", "architecture"],
    normalizeSectionOrder: (value) =>
      Array.isArray(value) && value.every((v) => typeof v === "string") ? (value as string[]) : undefined,
  };
  return engine;
}
