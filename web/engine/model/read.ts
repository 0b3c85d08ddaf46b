// The engine's one set of tolerant readers: of compiled prompts that come from outside (stored, imported,
// synchronised) and of the states rebuilt from them. A record that passed the shape test may hold
// anything besides `domain` and `userRequirements`: a value of the wrong type reads as absent or empty, so
// no reader of a record can fail on it. The record itself is never changed; callers that write it back
// write the original.
import { bucketKeys, type ArchitectureNote, type BucketKey, type RequirementItem } from "./types";

/** True for a JSON object (not null, not a list) with a key `domain` and a list `userRequirements`. */
export function isCompiledPromptShape(value: unknown): boolean {
  if (typeof value !== "object" || value === null || Array.isArray(value)) return false;
  return Object.hasOwn(value, "domain") && Array.isArray((value as Record<string, unknown>).userRequirements);
}

/**
 * What an import takes from a parsed file: the value itself when it has the shape of a compiled prompt,
 * else its member `compiled` when that has it, else nothing (the file is refused).
 */
export function acceptImportedValue(value: unknown): Record<string, unknown> | undefined {
  if (isCompiledPromptShape(value)) return value as Record<string, unknown>;
  if (typeof value === "object" && value !== null && !Array.isArray(value) && Object.hasOwn(value, "compiled")) {
    const inner = (value as Record<string, unknown>).compiled;
    if (isCompiledPromptShape(inner)) return inner as Record<string, unknown>;
  }
  return undefined;
}

function member(record: unknown, key: string): unknown {
  if (typeof record !== "object" || record === null || Array.isArray(record)) return undefined;
  return Object.hasOwn(record, key) ? (record as Record<string, unknown>)[key] : undefined;
}

/** A JSON object: not null, not a list. */
export function isPlainObject(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

function textOr(value: unknown, fallback: string): string {
  return typeof value === "string" ? value : fallback;
}

/** A text, or the empty text for any other value. */
export function textOf(value: unknown): string {
  return textOr(value, "");
}

/** A list as it is, or the empty list for any other value. */
export function listOf<T>(value: unknown): readonly T[] {
  return Array.isArray(value) ? (value as T[]) : [];
}

/** A confidence as the engine reads it: a number that is not NaN, else 0. */
export function numberOf(value: unknown): number {
  return typeof value === "number" && !Number.isNaN(value) ? value : 0;
}

/** A non-empty text, or undefined. */
export function nonEmptyText(value: unknown): string | undefined {
  return typeof value === "string" && value !== "" ? value : undefined;
}

function textList(value: unknown): string[] {
  return Array.isArray(value) ? value.filter((entry): entry is string => typeof entry === "string") : [];
}

/**
 * One item as the engine may trust it: texts are texts, evidence a list of texts, a missing or empty
 * source reads "unknown", a confidence that is not a number (or is NaN) reads 0. An entry that is not an
 * object is no item.
 */
export function readItem(value: unknown): RequirementItem | undefined {
  if (!isPlainObject(value)) return undefined;
  const source = member(value, "source");
  const confidence = member(value, "confidence");
  const risk = member(value, "risk");
  const item: RequirementItem = {
    text: textOr(member(value, "text"), ""),
    kind: textOr(member(value, "kind"), "") as RequirementItem["kind"],
    source: typeof source === "string" && source !== "" ? source : "unknown",
    confidence: numberOf(confidence),
    evidence: textList(member(value, "evidence")),
    status: textOr(member(value, "status"), "") as RequirementItem["status"],
  };
  if (typeof risk === "string") {
    // `risk` stands between `evidence` and `status`.
    return {
      text: item.text,
      kind: item.kind,
      source: item.source,
      confidence: item.confidence,
      evidence: item.evidence,
      risk: risk as "high",
      status: item.status,
    };
  }
  return item;
}

/** An item of a state read tolerantly, beside the entry itself as it stands in the state. */
export interface ItemView {
  readonly item: RequirementItem;
  readonly text: string;
  readonly kind: string;
  readonly source: string;
  readonly confidence: number;
  readonly status: string;
  readonly evidence: readonly string[];
}

/** An entry of a state's item list read as `readItem` reads it; undefined for an entry that is not an object. */
export function viewItem(value: unknown): ItemView | undefined {
  const read = readItem(value);
  if (read === undefined) return undefined;
  return {
    item: value as RequirementItem,
    text: read.text,
    kind: read.kind,
    source: read.source,
    confidence: read.confidence,
    status: read.status,
    evidence: read.evidence,
  };
}

/** A list of items; a value that is not a list reads as empty, entries that are not objects are skipped. */
export function readItems(value: unknown): RequirementItem[] {
  if (!Array.isArray(value)) return [];
  const items: RequirementItem[] = [];
  for (const entry of value) {
    const item = readItem(entry);
    if (item !== undefined) items.push(item);
  }
  return items;
}

export function readNote(value: unknown): ArchitectureNote | undefined {
  if (!isPlainObject(value)) return undefined;
  return {
    component: textOr(member(value, "component"), ""),
    dependsOn: textList(member(value, "dependsOn")),
    note: textOr(member(value, "note"), ""),
    source: textOr(member(value, "source"), ""),
  };
}

export function readNotes(value: unknown): ArchitectureNote[] {
  if (!Array.isArray(value)) return [];
  const notes: ArchitectureNote[] = [];
  for (const entry of value) {
    const note = readNote(entry);
    if (note !== undefined) notes.push(note);
  }
  return notes;
}

/** A typed reading of any compiled prompt; for display, rendering, comparison and recompile. */
export interface CompiledPromptView {
  /** The domain id; "unknown" when the record has no text there. */
  readonly domain: string;
  readonly buckets: Readonly<Record<BucketKey, readonly RequirementItem[]>>;
  /** Present only when the record holds a number there. */
  readonly domainConfidence?: number;
  /** The score table in its own order; present only when it holds at least one numeric entry. */
  readonly domainScores?: ReadonlyArray<readonly [string, number]>;
  readonly architecture: readonly ArchitectureNote[];
  readonly objective?: string;
  readonly role?: string;
  readonly mission?: string;
  readonly context?: string;
  readonly outputFormat?: string;
}

function readScores(value: unknown): Array<[string, number]> | undefined {
  if (!isPlainObject(value)) return undefined;
  const entries: Array<[string, number]> = [];
  for (const [id, score] of Object.entries(value)) {
    if (typeof score === "number" && Number.isFinite(score)) entries.push([id, score]);
  }
  return entries.length > 0 ? entries : undefined;
}

export function readCompiledPrompt(record: unknown): CompiledPromptView {
  const buckets = {} as Record<BucketKey, RequirementItem[]>;
  for (const key of bucketKeys) buckets[key] = readItems(member(record, key));
  const confidence = member(record, "domainConfidence");
  const scores = readScores(member(record, "domainScores"));
  const view: {
    -readonly [K in keyof CompiledPromptView]: CompiledPromptView[K];
  } = {
    domain: textOr(member(record, "domain"), "unknown"),
    buckets,
    architecture: readNotes(member(record, "architecture")),
  };
  if (typeof confidence === "number" && !Number.isNaN(confidence)) view.domainConfidence = confidence;
  if (scores !== undefined) view.domainScores = scores;
  for (const key of ["objective", "role", "mission", "context", "outputFormat"] as const) {
    const text = nonEmptyText(member(record, key));
    if (text !== undefined) view[key] = text;
  }
  return view;
}
