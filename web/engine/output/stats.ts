// Warnings and statistics of a compiled prompt.
import { readCompiledPrompt } from "../model/read";
import { bucketKeys, type BucketKey, type CompiledPrompt } from "../model/types";

/** A domain confidence below this (strictly) is low. */
export const lowConfidenceBound = 0.5;

export interface CompileWarnings {
  readonly unresolvedCount: number;
  readonly lowDomainConfidence: boolean;
  readonly hasWarnings: boolean;
}

export interface CompileStats {
  readonly categoryCounts: Record<BucketKey, number>;
  readonly totalRequirements: number;
  readonly architectureNoteCount: number;
  readonly hasArchitectureNotes: boolean;
  readonly critiqueConflictFindingCount: number;
  readonly hasCritiqueConflictFindings: boolean;
  readonly unresolvedCount: number;
}

/** Open questions among the assumptions, and a domain confidence below the bound (when there is one). */
export function computeWarnings(record: CompiledPrompt | unknown): CompileWarnings {
  const view = readCompiledPrompt(record);
  const unresolvedCount = view.buckets.assumptions.filter((item) => item.kind === "unresolved").length;
  const lowDomainConfidence = view.domainConfidence !== undefined && view.domainConfidence < lowConfidenceBound;
  return { unresolvedCount, lowDomainConfidence, hasWarnings: unresolvedCount > 0 || lowDomainConfidence };
}

const reviewFindingSources = new Set(["critique-engine", "conflict-engine"]);

export function computeStats(record: CompiledPrompt | unknown): CompileStats {
  const view = readCompiledPrompt(record);
  const categoryCounts = {} as Record<BucketKey, number>;
  let totalRequirements = 0;
  let critiqueConflictFindingCount = 0;
  let unresolvedCount = 0;
  for (const key of bucketKeys) {
    const items = view.buckets[key];
    categoryCounts[key] = items.length;
    totalRequirements += items.length;
    for (const item of items) {
      if (reviewFindingSources.has(item.source)) critiqueConflictFindingCount += 1;
      if (item.kind === "unresolved") unresolvedCount += 1;
    }
  }
  const architectureNoteCount = view.architecture.length;
  return {
    categoryCounts,
    totalRequirements,
    architectureNoteCount,
    hasArchitectureNotes: architectureNoteCount > 0,
    critiqueConflictFindingCount,
    hasCritiqueConflictFindings: critiqueConflictFindingCount > 0,
    unresolvedCount,
  };
}
