import { describe, expect, it } from "vitest";
import type { Prompt } from "../bridge/records";
import { matchingPositions, promptIndex, searchQuery } from "./promptSearch";

const list = [
  { id: "a", title: "Robot arm", raw_input: "pick and place" },
  { id: "b", title: "Garden", raw_input: "ROBOT mower" },
  { id: "c", title: "Shop", raw_input: "cart" },
  { id: "d", title: "robotics club", raw_input: "site" },
] as Prompt[];

describe("matchingPositions", () => {
  it.each([
    ["", [], [0, 1, 2, 3]],
    ["robot", [], [0, 1, 3]],
    ["robot", ["b"], [0, 3]],
    ["robotics", [], [3]],
    ["mower", [], [1]],
    ["zzz", [], []],
  ])("%j with %j set aside keeps %j", (query, hidden, positions) =>
    expect(matchingPositions(promptIndex(list), query, new Set(hidden))).toEqual(positions),
  );

  it("narrows a shorter query's answer to the same positions a fresh search finds", () => {
    const index = promptIndex(list);
    const none = new Set<string>();
    const shorter = matchingPositions(index, "ro", none);
    for (const query of ["rob", "robot", "robotic", "rower"]) {
      expect(matchingPositions(index, query, none, shorter)).toEqual(matchingPositions(promptIndex(list), query, none));
    }
  });

  it("compares the trimmed, lower-cased query", () => {
    expect(searchQuery("  RoBoT ")).toBe("robot");
  });
});
