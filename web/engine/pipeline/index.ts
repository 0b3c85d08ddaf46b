// The pipelines over the engine's own stages.
import { domainDetection } from "../domains/detection";
import * as stageModule from "../stages/index";
import { createPipelines, type StageSet } from "./engine";

/** Every stage under its name. The pipelines call each with the state alone. */
export const engineStages: StageSet = Object.freeze({
  intentAnalysis: (state) => stageModule.intentAnalysis(state),
  domainDetection: (state) => domainDetection(state),
  requirementExtraction: (state) => stageModule.requirementExtraction(state),
  requirementExpansion: (state) => stageModule.requirementExpansion(state),
  ambiguityDetection: (state) => stageModule.ambiguityDetection(state),
  architectSpecialistPass: (state) => stageModule.architectSpecialistPass(state),
  technicalSpecialistPass: (state) => stageModule.technicalSpecialistPass(state),
  uxSpecialistPass: (state) => stageModule.uxSpecialistPass(state),
  securitySpecialistPass: (state) => stageModule.securitySpecialistPass(state),
  creativeSpecialistPass: (state) => stageModule.creativeSpecialistPass(state),
  qaSpecialistPass: (state) => stageModule.qaSpecialistPass(state),
  constraintSpecialistPass: (state) => stageModule.constraintSpecialistPass(state),
  critique: (state) => stageModule.critique(state),
  conflict: (state) => stageModule.conflict(state),
  alternativeGeneration: (state) => stageModule.alternativeGeneration(state),
  decisionScoring: (state) => stageModule.decisionScoring(state),
  synthesis: (state) => stageModule.synthesis(state),
  outputValidation: (state) => stageModule.outputValidation(state),
});

export const { runQuickPipeline, runArchitectPipeline, runMasterPipeline, runPipeline, recompileWithAnswers } =
  createPipelines(engineStages);

export { applyAnswer, isAnswered, stateFromCompiled, taskTypeFromObjective } from "./answers";
export { createPipelines } from "./engine";
export type {
  CompileMode,
  PipelineOptions,
  Pipelines,
  RecompileOptions,
  Stage,
  StageCallback,
  StageSet,
} from "./engine";
export {
  architectStageNames,
  quickStageNames,
  reportedStageName,
  reviewStageNames,
  specialistPassNames,
  stageNames,
  type StageName,
} from "./stageNames";
