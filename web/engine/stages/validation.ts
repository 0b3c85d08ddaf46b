// outputValidation: the compiled prompt is given its minimum shape. It works on a copy, so the record that
// an earlier snapshot holds never changes; an item is copied before it is repaired.

import { bucketKeys, type CompiledPrompt, type PipelineState, type RequirementItem } from "../model/types";
import { isPlainObject, listOf } from "../model/read";
import { appendToState } from "./common";

function repairItem(item: Record<string, unknown>): Record<string, unknown> {
  const badSource = typeof item.source !== "string" || item.source === "";
  const badConfidence = typeof item.confidence !== "number" || Number.isNaN(item.confidence);
  if (!badSource && !badConfidence) return item;
  const copy = { ...item };
  if (badSource) copy.source = "unknown";
  if (badConfidence) copy.confidence = 0;
  return copy;
}

function repairBucket(value: unknown): RequirementItem[] {
  // An entry that is not an object is no item; it reads as absent, as everywhere else in the engine.
  return listOf<unknown>(value).filter(isPlainObject).map(repairItem) as unknown as RequirementItem[];
}

/** A repaired copy of a record; keys keep their order, a missing `domain` comes first, missing buckets last. */
export function validatedCompiledPrompt(record: unknown): CompiledPrompt {
  const source = isPlainObject(record) ? record : {};
  const out: Record<string, unknown> = {};
  // Own keys only: a parsed record may carry a key such as "__proto__", which plain assignment would not keep.
  const put = (key: string, value: unknown) =>
    Object.defineProperty(out, key, { value, enumerable: true, writable: true, configurable: true });
  if (typeof source.domain !== "string") put("domain", "unknown");
  for (const [key, value] of Object.entries(source)) {
    if (key === "domain" && typeof value !== "string") continue;
    put(key, (bucketKeys as readonly string[]).includes(key) ? repairBucket(value) : value);
  }
  for (const key of bucketKeys) if (!Object.hasOwn(out, key)) put(key, []);
  return out as CompiledPrompt;
}

export function outputValidation(state: PipelineState): PipelineState {
  return { ...appendToState(state, "outputValidation"), compiled: validatedCompiledPrompt(state.compiled) };
}
