// synthesis: the state turned into the compiled prompt, every item in the bucket its category names and
// the open questions last among the assumptions.

import { emptyCompiledPrompt } from "../model/state";
import type { ArchitectureNote, CompiledPrompt, PipelineState, RequirementItem } from "../model/types";
import { appendToState, isBucketKey } from "./common";
import { isPlainObject, listOf, textOf } from "../model/read";

export function synthesis(state: PipelineState): PipelineState {
  const domain = textOf(state.domain);
  const compiled: CompiledPrompt = emptyCompiledPrompt(domain);
  const scores = isPlainObject(state.domainScores) ? (state.domainScores as Record<string, number>) : {};
  if (Object.keys(scores).length > 0) {
    compiled.domainConfidence = state.domainConfidence;
    compiled.domainScores = { ...scores };
  }
  const items = listOf<unknown>(state.requirements);
  const categories = listOf<unknown>(state.requirementCategories);
  for (let n = 0; n < items.length; n++) {
    const item = items[n];
    const category = categories[n];
    if (!isPlainObject(item) || !isBucketKey(category)) continue; // a pair with a part missing is left out
    compiled[category].push(item as unknown as RequirementItem);
  }
  for (const question of listOf<unknown>(state.ambiguities)) {
    if (isPlainObject(question)) compiled.assumptions.push(question as unknown as RequirementItem);
  }
  const notes = listOf<ArchitectureNote>(state.architectureNotes);
  if (notes.length > 0) compiled.architecture = [...notes];
  if (typeof state.taskType === "string" && state.taskType !== "unknown") {
    compiled.objective = `${state.taskType} task in domain "${domain}"`;
  }
  return { ...appendToState(state, "synthesis"), compiled };
}
