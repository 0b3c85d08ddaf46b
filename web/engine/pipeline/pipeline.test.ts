// The pipelines over the engine's own stages and knowledge.
import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { parseJson, toCompactJson } from "../model/json";
import type { CompiledPrompt, PipelineState } from "../model/types";
import { itemKey } from "../model/types";
import {
  applyAnswer,
  architectStageNames,
  isAnswered,
  quickStageNames,
  recompileWithAnswers,
  reviewStageNames,
  runArchitectPipeline,
  runMasterPipeline,
  runQuickPipeline,
} from "./index";

const golden = (name: string) => readFileSync(new URL(`./golden/${name}`, import.meta.url), "utf8");

function reported(run: (onStage: (name: string, index: number, state: PipelineState) => void) => PipelineState) {
  const names: string[] = [];
  const snapshots: PipelineState[] = [];
  run((name, index, state) => {
    expect(index).toBe(names.length);
    names.push(name);
    snapshots.push(state);
  });
  return { names, snapshots };
}

const gameInput = "Make a multiplayer horror-themed game in Unity";

describe("stage reports", () => {
  it("quick and architect report their fixed lists", () => {
    expect(reported((onStage) => runQuickPipeline("Build a website", { onStage })).names).toEqual(quickStageNames);
    expect(reported((onStage) => runArchitectPipeline("Build a website", { onStage })).names).toEqual(
      architectStageNames,
    );
  });

  it.each([
    [undefined, 22],
    [2, 22],
    [5, 22],
    [1, 18],
    [0, 14],
  ])("master with limit %s reports %d stages", (maxRounds, count) => {
    const { names } = reported((onStage) => runMasterPipeline(gameInput, { onStage, maxRounds }));
    expect(names).toHaveLength(count);
    if (count === 22) {
      expect(names.slice(16, 20)).toEqual(reviewStageNames.map((name) => `${name} (round 2)`));
    }
  });

  it("holds each finding once in a master result, with a limit of 1 or 2", () => {
    const keysOf = (record: CompiledPrompt) =>
      [...record.assumptions, ...record.constraints]
        .map(itemKey)
        .filter((key) => /^(critique|conflict)-engine|^alternative|^decision/.test(key));
    const one = keysOf(runMasterPipeline(gameInput, { maxRounds: 1 }).compiled);
    const two = keysOf(runMasterPipeline(gameInput, { maxRounds: 2 }).compiled);
    expect(one.length).toBeGreaterThan(0);
    expect(new Set(two).size).toBe(two.length);
    expect(two).toEqual(one);
  });

  it("never changes a snapshot after handing it out", () => {
    const frozen: string[] = [];
    const { snapshots } = reported((onStage) =>
      runMasterPipeline(gameInput, {
        onStage: (name, index, state) => {
          frozen.push(JSON.stringify(state));
          onStage(name, index, state);
        },
      }),
    );
    runMasterPipeline(gameInput);
    expect(snapshots.map((state) => JSON.stringify(state))).toEqual(frozen);
    for (let i = 1; i < snapshots.length; i += 1) {
      expect(snapshots[i].requirements.slice(0, snapshots[i - 1].requirements.length)).toEqual(
        snapshots[i - 1].requirements,
      );
    }
  });
});

describe("compiled records", () => {
  it("writes the quick compile of hello world as the golden compact JSON", () => {
    expect(toCompactJson(runQuickPipeline("hello world").compiled)).toBe(golden("hello-world.quick.json"));
    expect(toCompactJson(runQuickPipeline("").compiled)).toBe(golden("hello-world.quick.json"));
  });

  it("orders the keys of a fresh architect compile", () => {
    expect(Object.keys(runArchitectPipeline("Build a website").compiled)).toEqual([
      "domain",
      "userRequirements",
      "nonNegotiables",
      "preferences",
      "constraints",
      "assumptions",
      "functionalRequirements",
      "domainConfidence",
      "domainScores",
      "architecture",
      "objective",
    ]);
    expect("architecture" in runQuickPipeline("Build a website").compiled).toBe(false);
  });

  it("takes a forced domain", () => {
    const compiled = runQuickPipeline("Build a website", { forceDomain: "legal" }).compiled;
    expect(compiled.domain).toBe("legal");
    expect(compiled.domainConfidence).toBe(0);
    expect(Object.keys(compiled.domainScores ?? {})).toHaveLength(51);
  });
});

describe("answers and recompile", () => {
  const base = runArchitectPipeline("Build a website for my bakery").compiled;
  const [first, second] = base.assumptions.filter((item) => item.kind === "unresolved");

  it("recompiles quick: the answered question is gone, the open one last, nothing else changes", () => {
    expect(second).toBeDefined();
    const answered = applyAnswer(base, first, "  Local families  ");
    expect(isAnswered(first, answered.userRequirements)).toBe(true);
    const result = recompileWithAnswers(answered, "Build a website for my bakery", "quick").compiled;
    const { domainConfidence: _c, domainScores: _s, ...rest } = answered;
    const expected = {
      ...rest,
      assumptions: [
        ...answered.assumptions.filter((item) => item.kind !== "unresolved"),
        second,
        ...answered.assumptions.filter((item) => item.kind === "unresolved").slice(2),
      ],
    };
    expect(result).toEqual(expected);
    expect(result.userRequirements.at(-1)?.text).toBe("Local families");
    expect("domainConfidence" in result || "domainScores" in result).toBe(false);
  });

  it("recompiles architect with the same text without doubling any specialist item or note", () => {
    const result = recompileWithAnswers(base, "Build a website for my bakery", "architect").compiled;
    const keys = (record: CompiledPrompt) =>
      (
        [
          "userRequirements",
          "nonNegotiables",
          "preferences",
          "constraints",
          "assumptions",
          "functionalRequirements",
        ] as const
      ).flatMap((bucket) => record[bucket].filter((item) => item.source.endsWith("-specialist")).map(itemKey));
    // Review findings may differ (the rebuilt state lists items bucket by bucket); pass items may not.
    expect(keys(base).length).toBeGreaterThan(10);
    expect(keys(result)).toEqual(keys(base));
    expect(result.architecture).toEqual(base.architecture);
    expect(result.objective).toBe(base.objective);
  });

  it("loses an objective it cannot parse, and keeps unknown keys out of the result", () => {
    const imported = parseJson(
      toCompactJson({ ...base, objective: 'Build task in domain "web"', "7": "extra", role: "Chef" }),
    ) as CompiledPrompt;
    const result = recompileWithAnswers(imported, "Build a website for my bakery", "master").compiled;
    expect("objective" in result).toBe(false);
    expect("7" in result || "role" in result).toBe(false);
  });

  it.each([
    ["only domain and userRequirements", { domain: "web", userRequirements: [] }],
    [
      "hostile members",
      { domain: 3, userRequirements: [null, 7, { text: 5, confidence: "x" }], assumptions: "x", architecture: [null] },
    ],
  ])("recompiles a record with %s in every mode without failing", (_label, record) => {
    for (const mode of ["quick", "architect", "master"]) {
      const result = recompileWithAnswers(record as unknown as CompiledPrompt, "Build a website", mode).compiled;
      expect(Array.isArray(result.userRequirements)).toBe(true);
      expect(typeof result.domain).toBe("string");
    }
  });
});
