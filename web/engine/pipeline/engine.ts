// The compile driver: runs the stages of a mode over one state and reports each stage as it completes.
// The stages are handed in, so the driver's mechanics can be exercised with stand-ins.
import { nonEmptyText, textOf } from "../model/read";
import { initialPipelineState } from "../model/state";
import {
  itemKey,
  type ArchitectureNote,
  type BucketKey,
  type CompiledPrompt,
  type PipelineState,
  type RequirementItem,
} from "../model/types";
import { stateFromCompiled } from "./answers";
import {
  quickStageNames,
  architectStageNames,
  reportedStageName,
  reviewStageNames,
  specialistPassNames,
  type StageName,
} from "./stageNames";

export type Stage = (state: PipelineState) => PipelineState;
export type StageSet = Readonly<Record<StageName, Stage>>;

/** Called after every stage with its reported name, its index in the run (0, 1, 2 ...) and its result. */
export type StageCallback = (name: string, index: number, state: PipelineState) => void;

export type CompileMode = "quick" | "architect" | "master";

export interface PipelineOptions {
  /** A domain id that detection takes instead of the winner; only a non-empty text counts. */
  readonly forceDomain?: string;
  readonly onStage?: StageCallback;
  /** Master mode: the highest review round to run; 2 when absent. */
  readonly maxRounds?: number;
}

export interface RecompileOptions {
  readonly onStage?: StageCallback;
  readonly maxRounds?: number;
}

export interface Pipelines {
  runQuickPipeline(rawInput?: string, options?: PipelineOptions): PipelineState;
  runArchitectPipeline(rawInput?: string, options?: PipelineOptions): PipelineState;
  runMasterPipeline(rawInput?: string, options?: PipelineOptions): PipelineState;
  /** The pipeline of `mode`; an unknown mode runs the architect pipeline. */
  runPipeline(mode: CompileMode | string, rawInput?: string, options?: PipelineOptions): PipelineState;
  recompileWithAnswers(
    record: CompiledPrompt,
    rawInput: string | undefined,
    mode: CompileMode | string,
    options?: RecompileOptions,
  ): PipelineState;
}

const defaultMaxRounds = 2;

function roundLimit(maxRounds: unknown): number {
  return typeof maxRounds === "number" && !Number.isNaN(maxRounds) ? maxRounds : defaultMaxRounds;
}

function startState(rawInput: unknown, options: PipelineOptions | undefined): PipelineState {
  const forced = options?.forceDomain;
  return initialPipelineState(textOf(rawInput), nonEmptyText(forced));
}

/** One run: the stage index counter and the callback. Exceptions of a stage reach the caller untouched. */
class Run {
  private index = 0;
  constructor(
    private readonly stages: StageSet,
    private readonly onStage: StageCallback | undefined,
  ) {}

  step(
    state: PipelineState,
    name: StageName,
    round?: number,
    filter?: (before: PipelineState, after: PipelineState) => PipelineState,
  ): PipelineState {
    let next = this.stages[name](state);
    if (filter !== undefined) next = filter(state, next);
    this.onStage?.(reportedStageName(name, round), this.index, next);
    this.index += 1;
    return next;
  }

  steps(state: PipelineState, names: readonly StageName[]): PipelineState {
    let current = state;
    for (const name of names) current = this.step(current, name);
    return current;
  }

  /**
   * Review rounds until one adds no item not seen before, or the limit is reached. Open questions take
   * no part in the known keys.
   */
  rounds(state: PipelineState, maxRounds: unknown): PipelineState {
    const limit = roundLimit(maxRounds);
    const known = new Set(state.requirements.map(itemKey));
    let current = state;
    for (let round = 1; round <= limit; round += 1) {
      for (const name of reviewStageNames) current = this.step(current, name, round);
      let broughtNew = false;
      for (const item of current.requirements) {
        const key = itemKey(item);
        if (!known.has(key)) {
          known.add(key);
          broughtNew = true;
        }
      }
      if (!broughtNew) break;
    }
    return current;
  }
}

/**
 * Keeps a recompile from doubling what the stored record already holds: a pass's requirement that is
 * already in the state (by item key) is dropped with its category, and so is a note for a component that
 * already has one. Its decisions all stay, since the conflict rules read them.
 */
function withoutRepeats(before: PipelineState, after: PipelineState): PipelineState {
  const keys = new Set(before.requirements.map(itemKey));
  const requirements: RequirementItem[] = [...before.requirements];
  const requirementCategories: BucketKey[] = [...before.requirementCategories];
  for (let i = before.requirements.length; i < after.requirements.length; i += 1) {
    const item = after.requirements[i];
    const key = itemKey(item);
    if (keys.has(key)) continue;
    keys.add(key);
    requirements.push(item);
    requirementCategories.push(after.requirementCategories[i]);
  }
  const components = new Set(before.architectureNotes.map((note) => note.component));
  const architectureNotes: ArchitectureNote[] = [...before.architectureNotes];
  for (const note of after.architectureNotes.slice(before.architectureNotes.length)) {
    if (components.has(note.component)) continue;
    components.add(note.component);
    architectureNotes.push(note);
  }
  return { ...after, requirements, requirementCategories, architectureNotes };
}

const masterOpening: readonly StageName[] = [
  "intentAnalysis",
  "domainDetection",
  "requirementExtraction",
  "requirementExpansion",
  "ambiguityDetection",
  ...specialistPassNames,
];

const closing: readonly StageName[] = ["synthesis", "outputValidation"];

export function createPipelines(stages: StageSet): Pipelines {
  const runQuickPipeline = (rawInput?: string, options?: PipelineOptions): PipelineState =>
    new Run(stages, options?.onStage).steps(startState(rawInput, options), quickStageNames);

  const runArchitectPipeline = (rawInput?: string, options?: PipelineOptions): PipelineState =>
    new Run(stages, options?.onStage).steps(startState(rawInput, options), architectStageNames);

  const runMasterPipeline = (rawInput?: string, options?: PipelineOptions): PipelineState => {
    const run = new Run(stages, options?.onStage);
    let state = run.steps(startState(rawInput, options), masterOpening);
    state = run.rounds(state, options?.maxRounds);
    return run.steps(state, closing);
  };

  const runPipeline = (mode: CompileMode | string, rawInput?: string, options?: PipelineOptions): PipelineState => {
    if (mode === "quick") return runQuickPipeline(rawInput, options);
    if (mode === "master") return runMasterPipeline(rawInput, options);
    return runArchitectPipeline(rawInput, options);
  };

  const recompileWithAnswers = (
    record: CompiledPrompt,
    rawInput: string | undefined,
    mode: CompileMode | string,
    options?: RecompileOptions,
  ): PipelineState => {
    const run = new Run(stages, options?.onStage);
    let state = stateFromCompiled(record, textOf(rawInput));
    if (mode !== "quick") {
      for (const name of specialistPassNames) state = run.step(state, name, undefined, withoutRepeats);
      state = mode === "master" ? run.rounds(state, options?.maxRounds) : run.steps(state, ["critique", "conflict"]);
    }
    return run.steps(state, closing);
  };

  return { runQuickPipeline, runArchitectPipeline, runMasterPipeline, runPipeline, recompileWithAnswers };
}
