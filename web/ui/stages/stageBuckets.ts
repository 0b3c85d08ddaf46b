// Pure parts of the Compile tab's progress displays: which bucket a stage falls into, the state of each
// bucket and each stage dot, and what one stage added over the one before it.

export type StageBucket =
  | "input"
  | "analysis"
  | "decomposition"
  | "specialistPasses"
  | "conflictCheck"
  | "structuralRebuild"
  | "qualityControl"
  | "finalPrompt";

export type ProgressState = "done" | "active" | "idle";

export const stageBuckets: readonly { key: StageBucket; label: string }[] = [
  { key: "input", label: "Input" },
  { key: "analysis", label: "Analysis" },
  { key: "decomposition", label: "Decomposition" },
  { key: "specialistPasses", label: "Specialist Passes" },
  { key: "conflictCheck", label: "Conflict Check" },
  { key: "structuralRebuild", label: "Structural Rebuild" },
  { key: "qualityControl", label: "Quality Control" },
  { key: "finalPrompt", label: "Final Prompt" },
];

const bucketByStage: ReadonlyMap<string, StageBucket> = new Map([
  ["intentAnalysis", "analysis"],
  ["domainDetection", "analysis"],
  ["requirementExtraction", "decomposition"],
  ["requirementExpansion", "decomposition"],
  ["ambiguityDetection", "decomposition"],
  ["architectSpecialistPass", "specialistPasses"],
  ["technicalSpecialistPass", "specialistPasses"],
  ["uxSpecialistPass", "specialistPasses"],
  ["securitySpecialistPass", "specialistPasses"],
  ["creativeSpecialistPass", "specialistPasses"],
  ["qaSpecialistPass", "specialistPasses"],
  ["constraintSpecialistPass", "specialistPasses"],
  ["critique", "conflictCheck"],
  ["conflict", "conflictCheck"],
  ["alternativeGeneration", "conflictCheck"],
  ["decisionScoring", "conflictCheck"],
  ["synthesis", "structuralRebuild"],
  ["outputValidation", "qualityControl"],
]);

export function bucketLabel(bucket: string): string {
  return stageBuckets.find((b) => b.key === bucket)?.label ?? bucket;
}

/** A stage name without a master round's " (round N)" suffix. */
export const plainStageName = (name: string) => name.replace(/ \(round \d+\)$/, "");

/** The bucket of a stage name, a master round's " (round N)" suffix ignored; unknown names decompose. */
export function stageBucketOf(name: string): StageBucket {
  return bucketByStage.get(plainStageName(name)) ?? "decomposition";
}

/**
 * Whether a snapshot is the state after the named stage. The names shown follow the current mode while the
 * snapshots belong to the last run, so after a mode switch or a recompile the two can differ; a snapshot is
 * only described under the stage that made it (the last entry of its `stagesRun`).
 */
export function snapshotOfStage(snapshot: unknown, name: string): boolean {
  const run = listOf(snapshot, "stagesRun");
  return run.length > 0 && run[run.length - 1] === plainStageName(name);
}

/**
 * The run index of the snapshot that stage `i` of the shown names made, or -1 when the last run has none.
 * The names may be another list than the run's (a recompile runs fewer stages than its mode's names), so
 * the n-th listing of a stage pairs with the n-th snapshot made by that stage; when the names are the
 * run's own, that is snapshot i.
 */
export function runIndexOfStage(stageNames: readonly string[], i: number, snapshots: readonly unknown[]): number {
  const plain = plainStageName(stageNames[i]);
  let wanted = 0;
  for (let k = 0; k <= i; k++) if (plainStageName(stageNames[k]) === plain) wanted += 1;
  for (let j = 0; j < snapshots.length; j++) {
    if (snapshotOfStage(snapshots[j], plain) && --wanted === 0) return j;
  }
  return -1;
}

/** Indices of the stages that fall into the bucket, in run order. */
export function stagesOfBucket(stageNames: readonly string[], bucket: string): number[] {
  const out: number[] = [];
  stageNames.forEach((name, i) => {
    if (stageBucketOf(name) === bucket) out.push(i);
  });
  return out;
}

export interface BucketProgress {
  stageNames: readonly string[];
  activeIndex: number;
  running: boolean;
  hasCompiled: boolean;
}

/** The state of every bucket, in bucket order. */
export function bucketStates({
  stageNames,
  activeIndex,
  running,
  hasCompiled,
}: BucketProgress): Record<StageBucket, ProgressState> {
  const p = running ? activeIndex : hasCompiled ? stageNames.length : -1;
  const states = {} as Record<StageBucket, ProgressState>;
  for (const { key } of stageBuckets) {
    if (key === "input") {
      states[key] = p >= 0 ? "done" : "idle";
    } else if (key === "finalPrompt") {
      states[key] = !running && hasCompiled ? "done" : "idle";
    } else {
      const indices = stagesOfBucket(stageNames, key);
      if (indices.length === 0) states[key] = "idle";
      else if (running && indices.includes(activeIndex)) states[key] = "active";
      else if (indices.every((i) => i < p)) states[key] = "done";
      else states[key] = "idle";
    }
  }
  return states;
}

/** Whether a bucket's button can be clicked: not the two ends, and some stage of the run falls into it. */
export function bucketSelectable(stageNames: readonly string[], bucket: StageBucket): boolean {
  return bucket !== "input" && bucket !== "finalPrompt" && stagesOfBucket(stageNames, bucket).length > 0;
}

/**
 * The state of stage i's dot. Outside a run the index is -1 or the length of the last run, which ended;
 * that run may be shorter than the list shown (a recompile under its mode's names), and it still leaves
 * every stage done.
 */
export function stepState(i: number, activeIndex: number, running: boolean): ProgressState {
  if (running && i === activeIndex) return "active";
  if (i < activeIndex || (!running && activeIndex >= 0)) return "done";
  return "idle";
}

export interface StageDelta {
  addedRequirements: { kind: string; text: string }[];
  addedNotes: { component: string; note: string }[];
  ambiguityChange: number;
}

const listOf = (state: unknown, key: string): unknown[] => {
  if (state === null || typeof state !== "object") return [];
  const value = (state as Record<string, unknown>)[key];
  return Array.isArray(value) ? value : [];
};
const textOf = (entry: unknown, key: string): string => {
  if (entry === null || typeof entry !== "object") return "";
  const value = (entry as Record<string, unknown>)[key];
  return typeof value === "string" ? value : "";
};

/** What a stage's snapshot holds beyond the previous stage's (all of it for the first stage). Stages only
 * append to the state's lists, so the tail past the previous length is exactly what the stage added. */
export function stageDelta(snapshot: unknown, previous: unknown | undefined): StageDelta {
  const tail = (key: string) => listOf(snapshot, key).slice(previous === undefined ? 0 : listOf(previous, key).length);
  return {
    addedRequirements: tail("requirements").map((r) => ({ kind: textOf(r, "kind"), text: textOf(r, "text") })),
    addedNotes: tail("architectureNotes").map((n) => ({ component: textOf(n, "component"), note: textOf(n, "note") })),
    ambiguityChange:
      listOf(snapshot, "ambiguities").length - (previous === undefined ? 0 : listOf(previous, "ambiguities").length),
  };
}

/** The inspector's summary line of one stage. */
export function deltaSummary(delta: StageDelta): string {
  const r = delta.addedRequirements.length;
  const n = delta.addedNotes.length;
  let line = `+${r} requirement${r === 1 ? "" : "s"} · +${n} architecture note${n === 1 ? "" : "s"}`;
  const a = delta.ambiguityChange;
  if (a !== 0) line += ` · ${a > 0 ? "+" : ""}${a} ambiguit${Math.abs(a) === 1 ? "y" : "ies"}`;
  return line;
}
