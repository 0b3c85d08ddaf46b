// intentAnalysis: the task type, from the first verb of the input, with a table of patterns as fallback.

import type { PipelineState, TaskType } from "../model/types";
import { compromiseTagger, nlpFirstVerb, nlpSentences, type Tagger } from "../tagger";
import { appendToState, testPattern } from "./common";
import { textOf } from "../model/read";

type KnownTaskType = Exclude<TaskType, "unknown">;

/** Tested in this order against the whole raw input; "design a" sits in the build row on purpose. */
export const intentPatterns: ReadonlyArray<{ readonly type: KnownTaskType; readonly regex: RegExp }> = [
  { type: "build", regex: /\b(build|create|make|develop|design a|construct)\b/i },
  { type: "fix", regex: /\b(fix|debug|repair|resolve|patch)\b/i },
  { type: "write", regex: /\b(write|draft|compose)\b/i },
  { type: "research", regex: /\b(research|investigate|analyze|find out)\b/i },
  { type: "design", regex: /\b(design|redesign|mockup|wireframe)\b/i },
];

/** Lower-cased verbs with a task type; a Map, so no inherited name ("constructor") ever counts as a verb. */
export const verbIntents: ReadonlyMap<string, KnownTaskType> = new Map<string, KnownTaskType>([
  ...["build", "create", "make", "develop", "construct"].map((v) => [v, "build"] as const),
  ...["fix", "debug", "repair", "resolve", "patch"].map((v) => [v, "fix"] as const),
  ...["write", "draft", "compose"].map((v) => [v, "write"] as const),
  ...["research", "investigate", "analyze"].map((v) => [v, "research"] as const),
  ...["design", "redesign"].map((v) => [v, "design"] as const),
]);

export interface IntentDeps {
  readonly tagger?: Tagger;
}

export function taskTypeOf(rawInput: string, tagger: Tagger = compromiseTagger): TaskType {
  let verb: string | undefined;
  try {
    const firstSentence = nlpSentences(rawInput, tagger)[0] ?? rawInput;
    verb = nlpFirstVerb(firstSentence, tagger);
  } catch {
    verb = undefined;
  }
  const byVerb = verb === undefined ? undefined : verbIntents.get(verb);
  if (byVerb) return byVerb;
  return intentPatterns.find((row) => testPattern(row.regex, rawInput))?.type ?? "unknown";
}

export function intentAnalysis(state: PipelineState, deps: IntentDeps = {}): PipelineState {
  const taskType = taskTypeOf(textOf(state.rawInput), deps.tagger);
  return { ...appendToState(state, "intentAnalysis"), taskType };
}
