// The rules the stage lists keep, rather than the lists again: names are unique, every mode runs its
// stages in the one dependency order, and the counts and endings the modes are known by.
import { describe, expect, it } from "vitest";
import { engineStages } from "./index";
import {
  architectStageNames,
  quickStageNames,
  reportedStageName,
  reviewStageNames,
  specialistPassNames,
  stageNames,
} from "./stageNames";

/** True when `part` is `whole` with some names left out, the rest in the same order. */
function inOrderWithin(part: readonly string[], whole: readonly string[]): boolean {
  let at = 0;
  for (const name of part) {
    at = whole.indexOf(name, at);
    if (at < 0) return false;
    at += 1;
  }
  return true;
}

describe("stage names", () => {
  it("are unique, and each names a stage of the engine", () => {
    expect(new Set(stageNames).size).toBe(stageNames.length);
    expect(Object.keys(engineStages).sort()).toEqual([...stageNames].sort());
  });

  it.each([
    ["quick", quickStageNames, 5],
    ["architect", architectStageNames, 15],
    ["the specialist passes", specialistPassNames, 7],
    ["a review round", reviewStageNames, 4],
  ])("%s runs its stages in the one order, %i of them", (_mode, names, count) => {
    expect(inOrderWithin(names, stageNames)).toBe(true);
    expect(new Set(names).size).toBe(names.length);
    expect(names).toHaveLength(count);
  });

  it("opens every mode with the input analysis and closes it with synthesis and validation", () => {
    for (const names of [quickStageNames, architectStageNames]) {
      expect(names.slice(0, 3)).toEqual(stageNames.slice(0, 3));
      expect(names.slice(-2)).toEqual(stageNames.slice(-2));
    }
    expect(inOrderWithin(quickStageNames, architectStageNames)).toBe(true);
  });

  it("reports a stage from the second round on with the round at its end", () => {
    for (const name of reviewStageNames) {
      expect(reportedStageName(name)).toBe(name);
      expect(reportedStageName(name, 1)).toBe(name);
      expect(reportedStageName(name, 3)).toBe(`${name} (round 3)`);
    }
  });
});
