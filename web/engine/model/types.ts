// The records of the compile engine: the compiled prompt, its items and notes, the decisions a specialist
// pass emits, and the state every stage receives and returns.

/** The six buckets, in the one order every walk over them uses. */
export const bucketKeys = [
  "userRequirements",
  "nonNegotiables",
  "preferences",
  "constraints",
  "assumptions",
  "functionalRequirements",
] as const;

export type BucketKey = (typeof bucketKeys)[number];

export type ItemKind = "user" | "default" | "recommendation" | "inferred" | "unresolved";
export type ItemStatus = "accepted" | "pending";
export type TaskType = "build" | "fix" | "write" | "research" | "design" | "unknown";

/** One entry of a bucket. Keys are written in this order; `risk` only on decision-scoring items. */
export interface RequirementItem {
  text: string;
  kind: ItemKind;
  source: string;
  confidence: number;
  evidence: string[];
  risk?: "high";
  status: ItemStatus;
}

/** One step of the architecture outline. */
export interface ArchitectureNote {
  component: string;
  dependsOn: string[];
  note: string;
  source: string;
}

/** What a specialist pass emits; kept in the state, never stored. */
export type Decision =
  | { type: "requirement"; category: BucketKey; item: RequirementItem }
  | { type: "architectureNote"; note: ArchitectureNote };

/**
 * The result of a compile. An open JSON object: records read from outside keep unknown keys and their
 * order (see the model's JSON reader), so code that copies a record must copy every key, not just these.
 */
export interface CompiledPrompt {
  domain: string;
  userRequirements: RequirementItem[];
  nonNegotiables: RequirementItem[];
  preferences: RequirementItem[];
  constraints: RequirementItem[];
  assumptions: RequirementItem[];
  functionalRequirements: RequirementItem[];
  domainConfidence?: number;
  domainScores?: Record<string, number>;
  architecture?: ArchitectureNote[];
  objective?: string;
  role?: string;
  mission?: string;
  context?: string;
  outputFormat?: string;
  [key: string]: unknown;
}

/** What every stage receives and returns. Lists only grow; a stage never changes what it was given. */
export interface PipelineState {
  readonly rawInput: string;
  readonly taskType: TaskType;
  readonly domain: string;
  readonly domainConfidence: number;
  readonly domainScores: Readonly<Record<string, number>>;
  readonly forceDomain?: string;
  readonly requirements: readonly RequirementItem[];
  readonly requirementCategories: readonly BucketKey[];
  readonly architectureNotes: readonly ArchitectureNote[];
  readonly ambiguities: readonly RequirementItem[];
  readonly decisions: readonly Decision[];
  readonly compiled: CompiledPrompt;
  readonly stagesRun: readonly string[];
}

/** An item's identity: its source, "::" and its text. */
export function itemKey(item: Pick<RequirementItem, "source" | "text">): string {
  return `${item.source}::${item.text}`;
}
