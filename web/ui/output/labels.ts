// Pure helpers of the compiled view and the decisions panel: how sources and confidences read, and which
// items of a record the decisions panel lists where. Records are read tolerantly (see the engine's reader),
// so nothing here fails on an imported or synchronised record of odd shape.

import {
  bucketKeys,
  isAnswered,
  keyOrderOf,
  readCompiledPrompt,
  type ArchitectureNote,
  type CompiledPromptView,
  type RequirementItem,
} from "../../engine/index";

const fixedLabels: Readonly<Record<string, string>> = {
  "architect-specialist": "Architect",
  "technical-specialist": "Technical",
  "ux-specialist": "UX",
  "security-specialist": "Security",
  "creative-specialist": "Creative",
  "qa-specialist": "QA",
  "critique-engine": "Critique",
  "conflict-engine": "Conflict",
  "user-input": "User Input",
  "ambiguity-checklist": "Ambiguity Checklist",
};

/** The display label of a source id: a fixed label, else the hyphen-split pieces capitalised. */
export function sourceLabel(source: string): string {
  if (Object.hasOwn(fixedLabels, source)) return fixedLabels[source];
  return source
    .split("-")
    .map((piece) => piece.charAt(0).toUpperCase() + piece.slice(1))
    .join(" ");
}

export interface SourceGroup<T> {
  source: string;
  items: T[];
}

/** One group per distinct source, in order of first occurrence; items keep their list order. */
export function groupBySource<T extends { source: string }>(items: readonly T[]): SourceGroup<T>[] {
  const groups = new Map<string, SourceGroup<T>>();
  for (const item of items) {
    let group = groups.get(item.source);
    if (!group) {
      group = { source: item.source, items: [] };
      groups.set(item.source, group);
    }
    group.items.push(item);
  }
  return [...groups.values()];
}

/** A confidence as a whole percentage, halves rounded upwards. */
export function percent(confidence: number): string {
  return `${Math.round(confidence * 100)}%`;
}

export interface DecisionSets {
  inferred: RequirementItem[];
  unanswered: RequirementItem[];
  answered: RequirementItem[];
  conflicts: RequirementItem[];
  decisions: RequirementItem[];
  /** Distinct "-specialist" sources among the inferred items, in order of first occurrence. */
  specialists: string[];
  notes: ArchitectureNote[];
}

/** What the decisions panel lists, formed from the record in the fixed bucket order. */
export function decisionSets(record: unknown): DecisionSets {
  const view = readCompiledPrompt(record);
  const inferred: RequirementItem[] = [];
  for (const key of bucketKeys) for (const item of view.buckets[key]) if (item.kind !== "user") inferred.push(item);
  const answers = view.buckets.userRequirements;
  const sets: DecisionSets = {
    inferred,
    unanswered: [],
    answered: [],
    conflicts: [],
    decisions: [],
    specialists: [],
    notes: [...view.architecture],
  };
  for (const item of inferred) {
    if (item.kind === "unresolved") {
      (isAnswered(item, answers) ? sets.answered : sets.unanswered).push(item);
    } else if (item.source === "conflict-engine") {
      sets.conflicts.push(item);
    } else {
      sets.decisions.push(item);
    }
    if (item.source.endsWith("-specialist") && !sets.specialists.includes(item.source)) {
      sets.specialists.push(item.source);
    }
  }
  return sets;
}

/**
 * The lines of the domain-score tip: at most six, highest score first, ties in the table's own order. That
 * order is the one the record was read in (`record`), which a plain object loses for ids like "10".
 */
export function scoreTipLines(view: CompiledPromptView, record?: unknown): string[] {
  const scores = [...(view.domainScores ?? [])];
  const table =
    record !== null && typeof record === "object" && Object.hasOwn(record, "domainScores")
      ? (record as Record<string, unknown>).domainScores
      : undefined;
  if (table !== null && typeof table === "object" && !Array.isArray(table)) {
    const place = new Map(keyOrderOf(table).map((key, i) => [key, i]));
    scores.sort((a, b) => (place.get(a[0]) ?? 0) - (place.get(b[0]) ?? 0));
  }
  return scores
    .sort((a, b) => b[1] - a[1])
    .slice(0, 6)
    .map(([id, score]) => `${id === view.domain ? "→ " : "   "}${id}: ${score}`);
}

/** The tip's trigger: the domain confidence as a percentage, or "why?" when the record has none. */
export function scoreTipTrigger(view: CompiledPromptView): string {
  return view.domainConfidence !== undefined ? percent(view.domainConfidence) : "why?";
}
