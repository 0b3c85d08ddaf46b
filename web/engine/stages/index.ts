// The stages of the compile engine, each under its stage name, and the helpers the pipelines and the UI use.
// Every stage takes a state (and optional injected dependencies) and returns a new state; none changes
// the state it was given.

export { intentAnalysis, intentPatterns, verbIntents, taskTypeOf, type IntentDeps } from "./intent";
export {
  extractModalClauses,
  modalClausePatterns,
  clauseNegationPattern,
  fallbackClausePatterns,
  type ModalClause,
  type ModalName,
} from "./clauses";
export { requirementExtraction, defaultRequirementBuckets, type ExtractionDeps } from "./extraction";
export { requirementExpansion, type ExpansionDeps } from "./expansion";
export { ambiguityDetection, platformWords, fieldWordMaps, type AmbiguityDeps, type WordMap } from "./ambiguity";
export {
  architectSpecialistPass,
  technicalSpecialistPass,
  uxSpecialistPass,
  securitySpecialistPass,
  creativeSpecialistPass,
  qaSpecialistPass,
  constraintSpecialistPass,
  buildArchitectDecisions,
  buildConsiderationDecisions,
  buildConstraintDecisions,
  applySpecialistDecisions,
  considerationPasses,
  hardRequirementLanguage,
  type ConsiderationPass,
  type SpecialistOptions,
} from "./specialists";
export { critique, wordOverlapRatio, engineSources, CRITIQUE_THRESHOLD, NEAR_DUPLICATE_RATIO } from "./critique";
export { conflict } from "./conflict";
export { alternativeGeneration } from "./alternatives";
export { decisionScoring, SCORING_FLOOR } from "./scoring";
export { synthesis } from "./synthesis";
export { outputValidation, validatedCompiledPrompt } from "./validation";
export { formatTwoDecimals, formatPlain, registryLookup, type DomainLookup } from "./common";
export { nlpSentences, nlpFirstVerb, compromiseTagger, type Tagger, type VerbPhrase } from "../tagger";
