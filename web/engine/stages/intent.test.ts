import { describe, expect, it } from "vitest";
import { initialPipelineState } from "../model/state";
import { fakeTagger, failingTagger, phrase } from "./fixtures";
import { intentAnalysis, taskTypeOf } from "./intent";

describe("taskTypeOf", () => {
  it.each([
    ["the tagger's verb decides", "Design a logo for my bakery", ["design"], "design"],
    ["no verb: the patterns decide, build first", "Design a logo for my bakery", [], "build"],
    ["a verb without an entry: the patterns decide", "Design a logo for my bakery", ["want"], "build"],
    ["verb fix", "Please debug my script", ["debug"], "fix"],
    ["verb write", "Compose a song", ["compose"], "write"],
    ["verb research", "Investigate churn", ["investigate"], "research"],
    ["pattern research", "find out why sales drop", [], "research"],
    ["pattern design", "a wireframe of my app", [], "design"],
    ["pattern write", "a draft please", [], "write"],
    ["pattern fix", "patch the leak", [], "fix"],
    ["nothing matches", "hello world", [], "unknown"],
    ["an inherited name is no verb", "hello", ["constructor"], "unknown"],
  ])("%s", (_name, input, verbs, expected) => {
    expect(
      taskTypeOf(
        input,
        fakeTagger(() => verbs.map((v) => phrase(v))),
      ),
    ).toBe(expected);
  });

  it("looks for the verb in the first sentence only", () => {
    const tagger = fakeTagger(() => []);
    taskTypeOf("Hello there. Build a site.", tagger);
    expect(tagger.seen.verbPhrases).toEqual(["Hello there."]);
  });

  it("falls back to the patterns when the tagger fails", () => {
    expect(taskTypeOf("Write a poem", failingTagger)).toBe("write");
  });
});

describe("intentAnalysis", () => {
  it("sets the task type and appends its name", () => {
    const state = initialPipelineState("");
    const next = intentAnalysis(state, { tagger: fakeTagger() });
    expect(next.taskType).toBe("unknown");
    expect(next.stagesRun).toEqual(["intentAnalysis"]);
    expect(intentAnalysis(initialPipelineState("Fix the login bug")).taskType).toBe("fix");
  });
});
