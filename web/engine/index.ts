// The compile engine's public entry. Pure TypeScript: no DOM, runs in the page and in Node alike.
export * from "./model/index";
export type {
  ChecklistEntry,
  Consideration,
  ConstraintConsideration,
  DefaultRequirement,
  DomainContent,
  DomainRecord,
  TemplateComponent,
} from "./knowledge/types";
export {
  buildKeywordPattern,
  domainDetection,
  domainIdentities,
  domainRegistry,
  findDomainRecord,
} from "./domains/index";
export * from "./pipeline/index";
export { prepareTagger } from "./tagger/index";
export * from "./output/index";
export {
  intentAnalysis,
  requirementExtraction,
  requirementExpansion,
  ambiguityDetection,
  architectSpecialistPass,
  technicalSpecialistPass,
  uxSpecialistPass,
  securitySpecialistPass,
  creativeSpecialistPass,
  qaSpecialistPass,
  constraintSpecialistPass,
  critique,
  conflict,
  alternativeGeneration,
  decisionScoring,
  synthesis,
  outputValidation,
  wordOverlapRatio,
  formatTwoDecimals,
  formatPlain,
} from "./stages/index";
