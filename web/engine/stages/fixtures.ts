// Small hand-made inputs for the stage tests: a tiny domain record, states, and a tagger whose answers the
// test decides, so that outcomes never hang on the real tagger's lexicon.

import { emptyDomainContent, type DomainContent, type DomainRecord } from "../knowledge/types";
import { initialPipelineState } from "../model/state";
import type { BucketKey, PipelineState, RequirementItem } from "../model/types";
import type { Tagger, VerbPhrase } from "../tagger";
import type { DomainLookup } from "./common";

export function sampleRecord(id: string, content: Partial<DomainContent> = {}): DomainRecord {
  return {
    id,
    label: id,
    score: () => 0,
    ...emptyDomainContent,
    ...content,
  };
}

export function lookupOf(...records: DomainRecord[]): DomainLookup {
  return (id) => records.find((r) => r.id === id);
}

/** A state as the stages after domain detection see it. */
export function stateFor(rawInput: string, domain: string, extra: Partial<PipelineState> = {}): PipelineState {
  return { ...initialPipelineState(rawInput), domain, ...extra };
}

export function item(text: string, extra: Partial<RequirementItem> = {}): RequirementItem {
  return {
    text,
    kind: "recommendation",
    source: "technical-specialist",
    confidence: 0.6,
    evidence: [],
    status: "pending",
    ...extra,
  };
}

/** A state holding the given items in the given buckets. */
export function stateWithItems(
  entries: Array<[RequirementItem, BucketKey]>,
  extra: Partial<PipelineState> = {},
): PipelineState {
  return stateFor("", "web", {
    requirements: entries.map(([i]) => i),
    requirementCategories: entries.map(([, c]) => c),
    ...extra,
  });
}

export interface FakeTagger extends Tagger {
  readonly seen: { sentences: string[]; verbPhrases: string[] };
}

/** A tagger that splits at full stops and answers verb phrases from a table keyed by the text it gets. */
export function fakeTagger(phrases: (text: string) => VerbPhrase[] = () => []): FakeTagger {
  const seen = { sentences: [] as string[], verbPhrases: [] as string[] };
  return {
    seen,
    sentences(text) {
      seen.sentences.push(text);
      return text.split(/(?<=\.)\s*/);
    },
    verbPhrases(text, limit) {
      seen.verbPhrases.push(text);
      return phrases(text).slice(0, limit);
    },
  };
}

export const failingTagger: Tagger = {
  sentences() {
    throw new Error("tagger down");
  },
  verbPhrases() {
    throw new Error("tagger down");
  },
};

export function phrase(verb: string, negated = false): VerbPhrase {
  return { text: verb, infinitive: verb, verb, negated };
}

/** Freezes a value and everything reachable from it, so any change a stage attempts throws. */
export function deepFreeze<T>(value: T): T {
  if (typeof value === "object" && value !== null && !Object.isFrozen(value)) {
    Object.freeze(value);
    for (const v of Object.values(value)) deepFreeze(v);
  }
  return value;
}
