// requirementExtraction: the user's modal clauses as user requirements (a negated one as a constraint),
// then the default requirements of the detected domain.

import type { DefaultRequirementCategory } from "../knowledge/types";
import type { BucketKey, PipelineState } from "../model/types";
import { compromiseTagger, type Tagger } from "../tagger";
import {
  allMatches,
  appendToState,
  domainRecordOf,
  makeItem,
  registryLookup,
  type DomainLookup,
  type Routed,
} from "./common";
import { listOf, textOf } from "../model/read";
import { extractModalClauses, fallbackClausePatterns, type ModalClause } from "./clauses";

export const defaultRequirementBuckets: ReadonlyMap<DefaultRequirementCategory, BucketKey> = new Map([
  ["functional", "functionalRequirements"],
  ["constraint", "constraints"],
  ["preference", "preferences"],
] as const);

export interface ExtractionDeps {
  readonly findDomain?: DomainLookup;
  readonly tagger?: Tagger;
  /** The clause extraction; replaceable so the fallback path can be exercised. */
  readonly extractClauses?: (text: string, tagger: Tagger) => ModalClause[];
}

function clauseItems(rawInput: string, deps: ExtractionDeps): Routed[] {
  const extract = deps.extractClauses ?? extractModalClauses;
  const taken = new Set<string>();
  const routed: Routed[] = [];
  let clauses: ModalClause[];
  try {
    clauses = extract(rawInput, deps.tagger ?? compromiseTagger);
  } catch {
    for (const pattern of fallbackClausePatterns) {
      for (const match of allMatches(pattern, rawInput)) {
        const text = match.trim();
        const lower = text.toLowerCase();
        if (text === "" || taken.has(lower)) continue;
        taken.add(lower);
        routed.push({
          item: makeItem(
            text,
            "user",
            "user-input",
            1,
            ["matched explicit requirement phrase in raw input (fallback path)"],
            "accepted",
          ),
          category: "userRequirements",
        });
      }
    }
    return routed;
  }
  for (const clause of clauses) {
    const lower = clause.text.toLowerCase();
    if (taken.has(lower)) continue;
    taken.add(lower);
    routed.push({
      item: makeItem(
        clause.text,
        "user",
        "user-input",
        1,
        [
          `matched explicit ${clause.modal} requirement phrase in raw input`,
          clause.negated ? "negated:true (this clause excludes the stated item)" : "negated:false",
        ],
        "accepted",
      ),
      category: clause.negated ? "constraints" : "userRequirements",
    });
  }
  return routed;
}

export function requirementExtraction(state: PipelineState, deps: ExtractionDeps = {}): PipelineState {
  const routed = clauseItems(textOf(state.rawInput), deps);
  const record = domainRecordOf(state, deps.findDomain ?? registryLookup);
  if (record) {
    for (const entry of listOf<(typeof record.defaultRequirements)[number]>(record.defaultRequirements)) {
      const category = defaultRequirementBuckets.get(entry.category);
      if (!category) continue; // a default with no known bucket cannot be routed
      routed.push({
        item: makeItem(entry.text, "default", `domain:${record.id}`, 0.6, [
          `domain:${record.id} default requirement category:${entry.category}`,
        ]),
        category,
      });
    }
  }
  return appendToState(state, "requirementExtraction", { requirements: routed });
}
