// The UI imports only from the public entry: every name it relies on must be there.
import { describe, expect, it } from "vitest";
import * as engine from "./index";

describe("public entry", () => {
  it.each([
    "bucketKeys",
    "itemKey",
    "emptyCompiledPrompt",
    "initialPipelineState",
    "isCompiledPromptShape",
    "acceptImportedValue",
    "parseJson",
    "toCompactJson",
    "toExportJson",
    "readCompiledPrompt",
    "domainRegistry",
    "findDomainRecord",
    "domainDetection",
    "runQuickPipeline",
    "runArchitectPipeline",
    "runMasterPipeline",
    "applyAnswer",
    "isAnswered",
    "stateFromCompiled",
    "taskTypeFromObjective",
    "recompileWithAnswers",
    "quickStageNames",
    "architectStageNames",
    "wordOverlapRatio",
    "defaultSectionOrder",
    "normalizeSectionOrder",
    "outputSections",
    "targetProfiles",
    "renderMarkdown",
    "diffCompiles",
    "splitBatchInput",
    "computeWarnings",
    "computeStats",
    "intentAnalysis",
    "requirementExtraction",
    "requirementExpansion",
    "ambiguityDetection",
    "architectSpecialistPass",
    "technicalSpecialistPass",
    "uxSpecialistPass",
    "securitySpecialistPass",
    "creativeSpecialistPass",
    "qaSpecialistPass",
    "constraintSpecialistPass",
    "critique",
    "conflict",
    "alternativeGeneration",
    "decisionScoring",
    "synthesis",
    "outputValidation",
  ])("exports %s", (name) => {
    expect((engine as Record<string, unknown>)[name]).toBeDefined();
  });

  it("round-trips a compile through storage and export text", () => {
    const compiled = engine.runArchitectPipeline("Build a website with no login").compiled;
    const stored = engine.parseJson(engine.toCompactJson(compiled));
    expect(stored).toEqual(compiled);
    expect(engine.toExportJson(stored)).toBe(JSON.stringify(compiled, null, 2));
    expect(engine.renderMarkdown(stored, "claude")).toBe(engine.renderMarkdown(compiled, "claude"));
  });
});
