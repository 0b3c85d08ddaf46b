// critique: flags weak specialist recommendations, near-duplicates across specialists, and open questions
// that no pass settled.

import type { PipelineState } from "../model/types";
import { appendToState, formatPlain, formatTwoDecimals, keyOf, knownItemKeys, makeItem, type Routed } from "./common";
import { listOf, viewItem, type ItemView } from "../model/read";

/** Sources of the review stages themselves; critique never flags or compares their findings. */
export const engineSources: ReadonlySet<string> = new Set([
  "critique-engine",
  "conflict-engine",
  "alternative-generation",
  "decision-scoring",
]);

export const CRITIQUE_THRESHOLD = 0.65;
export const NEAR_DUPLICATE_RATIO = 0.75;

const SOURCE = "critique-engine";

/** The distinct lower-cased words of a text longer than two characters, punctuation treated as space. */
function wordsOf(text: string): Set<string> {
  const words = text
    .toLowerCase()
    .replace(/[^a-z0-9\s]/g, " ")
    .split(/\s+/)
    .filter((w) => w.length > 2);
  return new Set(words);
}

function overlapOfSets(a: ReadonlySet<string>, b: ReadonlySet<string>): number {
  if (a.size === 0 || b.size === 0) return 0;
  let common = 0;
  for (const word of a) if (b.has(word)) common++;
  return common / Math.min(a.size, b.size);
}

/** Shared words of two texts divided by the word count of the text with fewer words; 0 when either has none. */
export function wordOverlapRatio(a: string, b: string): number {
  return overlapOfSets(wordsOf(a), wordsOf(b));
}

export function critique(state: PipelineState): PipelineState {
  const known = knownItemKeys(state);
  const findings: Routed[] = [];
  const add = (text: string, confidence: number, evidence: string[]) => {
    if (!known.has(keyOf(SOURCE, text))) {
      findings.push({ item: makeItem(text, "recommendation", SOURCE, confidence, evidence), category: "assumptions" });
    }
  };

  const items = listOf<unknown>(state.requirements)
    .map(viewItem)
    .filter((v): v is ItemView => v !== undefined && !engineSources.has(v.source));

  for (const v of items) {
    if (v.kind !== "recommendation" || !(v.confidence < CRITIQUE_THRESHOLD) || v.status === "accepted") continue;
    add(
      `Low-confidence recommendation flagged for review: "${v.text}" (confidence ${formatTwoDecimals(v.confidence)}, source: ${v.source})`,
      0.5,
      [`flagged-item-source:${v.source}`, `flagged-item-confidence:${formatPlain(v.confidence)}`, "threshold:0.65"],
    );
  }

  // Every pair is compared, but each candidate's words are collected once.
  const candidates = items.filter((v) => v.kind === "recommendation").map((v) => ({ v, words: wordsOf(v.text) }));
  for (let i = 0; i < candidates.length; i++) {
    const a = candidates[i];
    for (let j = i + 1; j < candidates.length; j++) {
      const b = candidates[j];
      if (a.v.source === b.v.source) continue;
      const ratio = overlapOfSets(a.words, b.words);
      if (ratio < NEAR_DUPLICATE_RATIO) continue;
      add(
        `Near-duplicate recommendations detected across specialists: "${a.v.text}" (${a.v.source}) closely overlaps "${b.v.text}" (${b.v.source})`,
        0.55,
        [
          `duplicate-a:${a.v.source}:${a.v.text}`,
          `duplicate-b:${b.v.source}:${b.v.text}`,
          `word-overlap-ratio:${formatTwoDecimals(ratio)}`,
        ],
      );
    }
  }

  for (const entry of listOf<unknown>(state.ambiguities)) {
    const v = viewItem(entry);
    if (!v || v.kind !== "unresolved") continue;
    add(`Unresolved ambiguity survived all specialist passes: ${v.text}`, 0.55, [
      `unresolved-field-source:${v.source}`,
      `unresolved-field-text:${v.text}`,
    ]);
  }

  return appendToState(state, "critique", { requirements: findings });
}
