// What the front end needs of the compile engine, handed to AppRoot as a value so tests can pass a fake.
// The page wires the real engine (see main.tsx); the shapes here are the engine's public ones. Also the one
// place that picks the pipeline for a mode.

export interface CompiledRecord {
  domain?: unknown;
  userRequirements?: unknown;
  [key: string]: unknown;
}

export interface RunState {
  readonly compiled: CompiledRecord;
  readonly stagesRun: readonly string[];
}

export type StageCallback = (name: string, index: number, state: RunState) => void;

export interface RunOptions {
  forceDomain?: string;
  onStage?: StageCallback;
  maxRounds?: number;
}

export interface DomainEntry {
  readonly id: string;
  readonly label: string;
}

export interface CompileEngine {
  runQuickPipeline(rawInput: string, options?: RunOptions): RunState;
  runArchitectPipeline(rawInput: string, options?: RunOptions): RunState;
  runMasterPipeline(rawInput: string, options?: RunOptions): RunState;
  recompileWithAnswers(
    compiled: CompiledRecord,
    rawInput: string,
    mode: string,
    options?: { onStage?: StageCallback; maxRounds?: number },
  ): RunState;
  /** The compact JSON text stored as a compile's `compiled_json`, keys in the record's own order. */
  toCompactJson(compiled: CompiledRecord): string;
  /** JSON reading that remembers each object's key order, so `toCompactJson` writes a read record back as it was. */
  parseJson(text: string): unknown;
  readonly quickStageNames: readonly string[];
  readonly architectStageNames: readonly string[];
  readonly domainRegistry: readonly DomainEntry[];
  readonly defaultSectionOrder: readonly string[];
  /** A stored section order made whole and valid; throws or gives undefined for something unusable. */
  normalizeSectionOrder(value: unknown): readonly string[] | undefined;
  /**
   * Does the set-up a first compile would otherwise pay for (the tagger library unpacks its word lists, about
   * half a second). Runs on the page's thread; a no-op once done; a compile before it does its own set-up.
   */
  prepare(): void;
}

/**
 * Runs the pipeline of `mode`; any other mode runs ARCHITECT's. Each caller passes its own options; the
 * round limit reaches MASTER alone, the one pipeline with rounds.
 */
export function runInMode(
  engine: Pick<CompileEngine, "runQuickPipeline" | "runArchitectPipeline" | "runMasterPipeline">,
  mode: string,
  rawInput: string,
  options: RunOptions = {},
): RunState {
  if (mode === "master") return engine.runMasterPipeline(rawInput, options);
  const { maxRounds: _rounds, ...oneRound } = options;
  return mode === "quick"
    ? engine.runQuickPipeline(rawInput, oneRound)
    : engine.runArchitectPipeline(rawInput, oneRound);
}
