// Answers to open questions, and the rebuilding of a pipeline state from a stored record.
import { replaceMember } from "../model/json";
import { listOf, readCompiledPrompt, readItem, readItems } from "../model/read";
import { initialPipelineState } from "../model/state";
import {
  bucketKeys,
  type BucketKey,
  type CompiledPrompt,
  type PipelineState,
  type RequirementItem,
  type TaskType,
} from "../model/types";

const answerSource = "user-answered-question";

function questionText(question: unknown): string {
  const item = readItem(question);
  return item === undefined ? "" : item.text;
}

/** The question texts that some answer among `items` names in its evidence. */
function answeredTexts(items: unknown): Set<string> {
  const texts = new Set<string>();
  for (const item of readItems(items)) {
    if (item.source === answerSource) for (const line of item.evidence) texts.add(line);
  }
  return texts;
}

/** True when one of `items` answers `question`: its source is an answer and its evidence holds the question. */
export function isAnswered(question: RequirementItem, items: readonly RequirementItem[] | unknown): boolean {
  return answeredTexts(items).has(questionText(question));
}

/**
 * The record with the answer appended to `userRequirements`. Every other key keeps its value and its
 * place; the question stays where it is and counts as answered from now on.
 */
export function applyAnswer(record: CompiledPrompt, question: RequirementItem, answer: string): CompiledPrompt {
  const previous = (record as Record<string, unknown>).userRequirements;
  const answerItem: RequirementItem = {
    text: String(answer).trim(),
    kind: "user",
    source: answerSource,
    confidence: 1,
    evidence: [questionText(question)],
    status: "accepted",
  };
  const list = [...listOf(previous), answerItem];
  return replaceMember(record, "userRequirements", list);
}

const taskWords = new Set<TaskType>(["build", "research", "write", "design", "fix"]);

/** The task type an objective was made from; "unknown" unless it reads `<word> task in domain...`. */
export function taskTypeFromObjective(objective: unknown): TaskType {
  if (typeof objective !== "string" || objective === "") return "unknown";
  const match = /^([A-Za-z0-9_]+) task in domain/.exec(objective);
  if (match === null) return "unknown";
  const word = match[1] as TaskType;
  return taskWords.has(word) ? word : "unknown";
}

/**
 * The state a recompile starts from: answered questions dropped, unanswered ones back among the open
 * questions, every other item with its bucket. The record is read tolerantly and kept as `compiled`.
 */
export function stateFromCompiled(record: CompiledPrompt | unknown, rawInput?: string): PipelineState {
  const view = readCompiledPrompt(record);
  const answered = answeredTexts(view.buckets.userRequirements);
  const requirements: RequirementItem[] = [];
  const requirementCategories: BucketKey[] = [];
  const ambiguities: RequirementItem[] = [];
  for (const key of bucketKeys) {
    for (const item of view.buckets[key]) {
      if (item.kind === "unresolved") {
        if (!answered.has(item.text)) ambiguities.push(item);
      } else {
        requirements.push(item);
        requirementCategories.push(key);
      }
    }
  }
  const objective =
    typeof record === "object" && record !== null ? (record as Record<string, unknown>).objective : undefined;
  return {
    ...initialPipelineState(rawInput),
    taskType: taskTypeFromObjective(objective),
    domain: view.domain,
    domainConfidence: 1,
    domainScores: {},
    requirements,
    requirementCategories,
    architectureNotes: [...view.architecture],
    ambiguities,
    compiled: record as CompiledPrompt,
  };
}
