import { describe, expect, it } from "vitest";
import { runInMode } from "./compileEngine";
import { createFakeEngine } from "./testing/fakeEngine";

describe("runInMode", () => {
  const onStage = () => undefined;

  it.each([
    ["quick", "quick", { forceDomain: "game", onStage }],
    ["architect", "architect", { forceDomain: "game", onStage }],
    ["master", "master", { forceDomain: "game", onStage, maxRounds: 3 }],
    ["an unknown mode", "architect", { forceDomain: "game", onStage }],
  ])("runs %s as %s, the round limit reaching MASTER alone", (mode, kind, options) => {
    const engine = createFakeEngine();
    runInMode(engine, mode, "text", { forceDomain: "game", onStage, maxRounds: 3 });
    expect(engine.runs).toEqual([{ kind, rawInput: "text", options }]);
  });
});
