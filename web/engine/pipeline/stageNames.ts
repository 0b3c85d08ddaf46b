// Stage names as they are reported to the stage callback and kept in `stagesRun`.

export const specialistPassNames = [
  "architectSpecialistPass",
  "technicalSpecialistPass",
  "uxSpecialistPass",
  "securitySpecialistPass",
  "creativeSpecialistPass",
  "qaSpecialistPass",
  "constraintSpecialistPass",
] as const;

export const reviewStageNames = ["critique", "conflict", "alternativeGeneration", "decisionScoring"] as const;

export const stageNames = [
  "intentAnalysis",
  "domainDetection",
  "requirementExtraction",
  "requirementExpansion",
  "ambiguityDetection",
  ...specialistPassNames,
  ...reviewStageNames,
  "synthesis",
  "outputValidation",
] as const;

export type StageName = (typeof stageNames)[number];

/** The quick mode's stages; the compile flow labels its stage strip with them. */
export const quickStageNames: readonly StageName[] = Object.freeze([
  "intentAnalysis",
  "domainDetection",
  "requirementExtraction",
  "synthesis",
  "outputValidation",
]);

/** The architect mode's stages; a master run has no fixed list (its rounds vary). */
export const architectStageNames: readonly StageName[] = Object.freeze([
  "intentAnalysis",
  "domainDetection",
  "requirementExtraction",
  "ambiguityDetection",
  ...specialistPassNames,
  "critique",
  "conflict",
  "synthesis",
  "outputValidation",
]);

/** The name a stage is reported under: from the second review round on it carries " (round <r>)". */
export function reportedStageName(name: StageName, round?: number): string {
  return round !== undefined && round > 1 ? `${name} (round ${round})` : name;
}
