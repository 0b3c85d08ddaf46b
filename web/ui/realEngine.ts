// The page's compile engine: the engine's public entry seen through the front end's narrow interface.

import * as engine from "../engine/index";
import type { CompiledRecord, CompileEngine } from "./compileEngine";

export const realEngine: CompileEngine = {
  runQuickPipeline: (raw, o) => engine.runQuickPipeline(raw, o),
  runArchitectPipeline: (raw, o) => engine.runArchitectPipeline(raw, o),
  runMasterPipeline: (raw, o) => engine.runMasterPipeline(raw, o),
  recompileWithAnswers: (record, raw, mode, o) =>
    engine.recompileWithAnswers(record as unknown as engine.CompiledPrompt, raw, mode, o),
  toCompactJson: (record: CompiledRecord) => engine.toCompactJson(record),
  parseJson: (text: string) => engine.parseJson(text),
  quickStageNames: engine.quickStageNames,
  architectStageNames: engine.architectStageNames,
  domainRegistry: engine.domainRegistry,
  defaultSectionOrder: engine.defaultSectionOrder,
  normalizeSectionOrder: (value) => engine.normalizeSectionOrder(Array.isArray(value) ? value : null),
  prepare: () => {
    const start = performance.now();
    engine.prepareTagger();
    // Profilers and the first-compile benchmark see when the set-up ran and how long it held the page.
    if (typeof performance.measure === "function") {
      performance.measure("korvanta-engine-prepare", { start, end: performance.now() });
    }
  },
};
