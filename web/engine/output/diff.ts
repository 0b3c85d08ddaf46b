// The comparison of two compiles: which items, texts and architecture notes differ.
import { readCompiledPrompt } from "../model/read";
import {
  bucketKeys,
  type ArchitectureNote,
  type BucketKey,
  type CompiledPrompt,
  type RequirementItem,
} from "../model/types";

export type DiffField = "mission" | "context" | "objective" | "role" | "outputFormat";

export interface BucketDiff {
  readonly added: RequirementItem[];
  readonly removed: RequirementItem[];
}

export interface FieldChange {
  readonly field: DiffField;
  readonly from?: string;
  readonly to?: string;
}

export interface ArchitectureChange {
  readonly component: string;
  readonly from: ArchitectureNote;
  readonly to: ArchitectureNote;
}

export interface CompileDiff {
  readonly categories: Record<BucketKey, BucketDiff>;
  readonly fieldChanges: FieldChange[];
  readonly architecture: {
    readonly added: ArchitectureNote[];
    readonly removed: ArchitectureNote[];
    readonly changed: ArchitectureChange[];
  };
}

const diffFields: readonly DiffField[] = ["mission", "context", "objective", "role", "outputFormat"];

function notesDiffer(a: ArchitectureNote, b: ArchitectureNote): boolean {
  if (a.note !== b.note || a.source !== b.source) return true;
  if (a.dependsOn.length !== b.dependsOn.length) return true;
  return a.dependsOn.some((name, index) => name !== b.dependsOn[index]);
}

/** The later note of a component stands for it. */
function indexByComponent(notes: readonly ArchitectureNote[]): Map<string, ArchitectureNote> {
  const index = new Map<string, ArchitectureNote>();
  for (const note of notes) index.set(note.component, note);
  return index;
}

/**
 * Compares the From record with the To record. Items match by text alone, so a change of kind, source,
 * confidence or evidence shows nothing; domain and scores are not compared. Both records are read
 * tolerantly.
 */
export function diffCompiles(from: CompiledPrompt | unknown, to: CompiledPrompt | unknown): CompileDiff {
  const a = readCompiledPrompt(from);
  const b = readCompiledPrompt(to);

  const categories = {} as Record<BucketKey, BucketDiff>;
  for (const key of bucketKeys) {
    const fromTexts = new Set(a.buckets[key].map((item) => item.text));
    const toTexts = new Set(b.buckets[key].map((item) => item.text));
    categories[key] = {
      added: b.buckets[key].filter((item) => !fromTexts.has(item.text)),
      removed: a.buckets[key].filter((item) => !toTexts.has(item.text)),
    };
  }

  const fieldChanges: FieldChange[] = [];
  for (const field of diffFields) {
    if (a[field] !== b[field]) fieldChanges.push({ field, from: a[field], to: b[field] });
  }

  const fromIndex = indexByComponent(a.architecture);
  const toIndex = indexByComponent(b.architecture);
  const added: ArchitectureNote[] = [];
  const changed: ArchitectureChange[] = [];
  for (const note of b.architecture) {
    const old = fromIndex.get(note.component);
    if (old === undefined) added.push(note);
    else if (notesDiffer(old, note)) changed.push({ component: note.component, from: old, to: note });
  }
  const removed = a.architecture.filter((note) => !toIndex.has(note.component));

  return { categories, fieldChanges, architecture: { added, removed, changed } };
}
