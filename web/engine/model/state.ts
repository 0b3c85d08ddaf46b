// Fresh records: the placeholder compiled prompt and the state a pipeline starts from.
import { textOf } from "./read";
import type { CompiledPrompt, PipelineState } from "./types";

/** A compiled prompt with `domain` and the six buckets empty, keys in record order; nothing else. */
export function emptyCompiledPrompt(domain: string): CompiledPrompt {
  return {
    domain,
    userRequirements: [],
    nonNegotiables: [],
    preferences: [],
    constraints: [],
    assumptions: [],
    functionalRequirements: [],
  };
}

/** The state before the first stage. An absent raw input is the empty text; no forced domain, no key. */
export function initialPipelineState(rawInput?: string, forceDomain?: string): PipelineState {
  return {
    rawInput: textOf(rawInput),
    taskType: "unknown",
    domain: "unknown",
    domainConfidence: 0,
    domainScores: {},
    ...(forceDomain === undefined ? {} : { forceDomain }),
    requirements: [],
    requirementCategories: [],
    architectureNotes: [],
    ambiguities: [],
    decisions: [],
    compiled: emptyCompiledPrompt("unknown"),
    stagesRun: [],
  };
}
