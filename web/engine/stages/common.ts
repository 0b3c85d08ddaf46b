// What every stage shares: the knowledge lookup it is handed, building items, and appending to a state
// without touching the one it was given. A state rebuilt from a stored or imported record may hold values
// of the wrong type; the stages read it with the model's tolerant readers (model/read).

import { findDomainRecord } from "../domains/registry";
import { decimalNumberText } from "../model/json";
import { listOf, textOf, viewItem } from "../model/read";
import type { DomainRecord } from "../knowledge/types";
import {
  bucketKeys,
  type ArchitectureNote,
  type BucketKey,
  type Decision,
  type ItemKind,
  type ItemStatus,
  type PipelineState,
  type RequirementItem,
} from "../model/types";

/** Finds the knowledge record of a domain id; the real registry unless a test hands in its own. */
export type DomainLookup = (id: string) => DomainRecord | undefined;

export const registryLookup: DomainLookup = findDomainRecord;

/** The record of the state's domain, or undefined when the domain names none (or is not a text). */
export function domainRecordOf(state: PipelineState, findDomain: DomainLookup): DomainRecord | undefined {
  return typeof state.domain === "string" ? findDomain(state.domain) : undefined;
}

// The last input lower-cased: every specialist of one compile asks for the same text, which can be 100 KB.
let lastLowered: { text: string; lower: string } | null = null;

/** The raw input, lower-cased once for the substring "mentions" tests. */
export function lowerInputOf(state: PipelineState): string {
  const text = textOf(state.rawInput);
  if (lastLowered?.text !== text) lastLowered = { text, lower: text.toLowerCase() };
  return lastLowered.lower;
}

/** The raw input mentions a word when its lower-cased form holds the lower-cased word anywhere. */
export function mentions(lowerInput: string, word: string): boolean {
  return lowerInput.includes(word.toLowerCase());
}

/** The identity of an item: its source, "::" and its text. */
export function keyOf(source: string, text: string): string {
  return `${source}::${text}`;
}

/** The keys of the items a state already holds; the repeat guards of the review stages read them. */
export function knownItemKeys(state: PipelineState): Set<string> {
  const keys = new Set<string>();
  for (const entry of listOf<unknown>(state.requirements)) {
    const view = viewItem(entry);
    if (view) keys.add(keyOf(view.source, view.text));
  }
  return keys;
}

/** A new item, keys in record order. */
export function makeItem(
  text: string,
  kind: ItemKind,
  source: string,
  confidence: number,
  evidence: string[],
  status: ItemStatus = "pending",
): RequirementItem {
  return { text, kind, source, confidence, evidence, status };
}

const bucketKeySet: ReadonlySet<string> = new Set(bucketKeys);

export function isBucketKey(value: unknown): value is BucketKey {
  return typeof value === "string" && bucketKeySet.has(value);
}

/** An item together with the bucket it is routed to. */
export interface Routed {
  readonly item: RequirementItem;
  readonly category: BucketKey;
}

export interface Additions {
  readonly requirements?: readonly Routed[];
  readonly ambiguities?: readonly RequirementItem[];
  readonly architectureNotes?: readonly ArchitectureNote[];
  readonly decisions?: readonly Decision[];
}

/**
 * A new state whose lists are the old ones followed by the additions, with the stage's name appended to
 * `stagesRun`. Lists without additions are shared, since no stage ever changes a list it was given.
 */
export function appendToState(state: PipelineState, stageName: string, additions: Additions = {}): PipelineState {
  const next: { -readonly [K in keyof PipelineState]: PipelineState[K] } = {
    ...state,
    stagesRun: [...listOf<string>(state.stagesRun), stageName],
  };
  const routed = additions.requirements ?? [];
  if (routed.length > 0) {
    next.requirements = [...listOf<RequirementItem>(state.requirements), ...routed.map((r) => r.item)];
    next.requirementCategories = [...listOf<BucketKey>(state.requirementCategories), ...routed.map((r) => r.category)];
  }
  if (additions.ambiguities && additions.ambiguities.length > 0) {
    next.ambiguities = [...listOf<RequirementItem>(state.ambiguities), ...additions.ambiguities];
  }
  if (additions.architectureNotes && additions.architectureNotes.length > 0) {
    next.architectureNotes = [...listOf<ArchitectureNote>(state.architectureNotes), ...additions.architectureNotes];
  }
  if (additions.decisions && additions.decisions.length > 0) {
    next.decisions = [...listOf<Decision>(state.decisions), ...additions.decisions];
  }
  return next;
}

/** Every match of a pattern, left to right, from a fresh global copy so no shared pattern keeps state. */
export function allMatches(pattern: RegExp, text: string): string[] {
  const flags = pattern.flags.includes("g") ? pattern.flags : `${pattern.flags}g`;
  return Array.from(text.matchAll(new RegExp(pattern.source, flags)), (m) => m[0]);
}

/** One search for a pattern anywhere in the text, leaving no state behind even if the pattern is global. */
export function testPattern(pattern: RegExp, text: string): boolean {
  if (pattern.global || pattern.sticky) {
    return new RegExp(pattern.source, pattern.flags.replace(/[gy]/g, "")).test(text);
  }
  return pattern.test(text);
}

/**
 * A number rounded to two places, halves away from zero: 0.6 gives "0.60", 1 gives "1.00". The double
 * itself is rounded, not a decimal reading of it, so 1.005 (really 1.00499999...) gives "1.00" and only an
 * exact half such as 0.125 rounds away from zero.
 */
export function formatTwoDecimals(value: number): string {
  if (!Number.isFinite(value)) return String(value);
  // toFixed rounds the exact value and breaks an exact tie towards the larger magnitude; past 1e21 it
  // switches to exponent form, but such a double is a whole number anyway.
  const text = Math.abs(value) < 1e21 ? Math.abs(value).toFixed(2) : `${decimalNumberText(Math.abs(value))}.00`;
  return value < 0 && /[1-9]/.test(text) ? `-${text}` : text;
}

/** A number in its shortest decimal form that reads back as the same number: 0.6, 0.55, 1. */
export function formatPlain(value: number): string {
  return decimalNumberText(value);
}
