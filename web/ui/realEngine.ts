// The page's compile engine: the engine's public entry seen through the front end's narrow interface.

import * as engine from "../engine/index";
import type { CompiledRecord, CompileEngine, RunOptions, RunState, StageCallback } from "./compileEngine";

type EngineCallback = NonNullable<engine.PipelineOptions["onStage"]>;
const onStageOf = (cb: StageCallback | undefined): EngineCallback | undefined =>
  cb ? (name, index, state) => cb(name, index, state as unknown as RunState) : undefined;
const optionsOf = (o: RunOptions | undefined): engine.PipelineOptions => ({
  forceDomain: o?.forceDomain,
  maxRounds: o?.maxRounds,
  onStage: onStageOf(o?.onStage),
});
const asState = (s: engine.PipelineState) => s as unknown as RunState;

export const realEngine: CompileEngine = {
  runQuickPipeline: (raw, o) => asState(engine.runQuickPipeline(raw, optionsOf(o))),
  runArchitectPipeline: (raw, o) => asState(engine.runArchitectPipeline(raw, optionsOf(o))),
  runMasterPipeline: (raw, o) => asState(engine.runMasterPipeline(raw, optionsOf(o))),
  recompileWithAnswers: (record, raw, mode, o) =>
    asState(
      engine.recompileWithAnswers(record as unknown as engine.CompiledPrompt, raw, mode, {
        maxRounds: o?.maxRounds,
        onStage: onStageOf(o?.onStage),
      }),
    ),
  toCompactJson: (record: CompiledRecord) => engine.toCompactJson(record),
  parseJson: (text: string) => engine.parseJson(text),
  quickStageNames: engine.quickStageNames,
  architectStageNames: engine.architectStageNames,
  domainRegistry: engine.domainRegistry,
  defaultSectionOrder: engine.defaultSectionOrder,
  normalizeSectionOrder: (value) => engine.normalizeSectionOrder(Array.isArray(value) ? value : null),
};
