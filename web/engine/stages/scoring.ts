// decisionScoring: every open item of low confidence is flagged once as a high-risk decision.

import type { PipelineState, RequirementItem } from "../model/types";
import { appendToState, formatPlain, formatTwoDecimals, type Routed } from "./common";
import { listOf, viewItem } from "../model/read";

export const SCORING_FLOOR = 0.55;

const SOURCE = "decision-scoring";
const KEY_PREFIX = "scores-item:";

export function decisionScoring(state: PipelineState): PipelineState {
  const views = listOf<unknown>(state.requirements).map(viewItem);
  // Items scored in an earlier round or compile, as received; the set does not grow during this run.
  const scored = new Set<string>();
  for (const v of views) {
    if (v?.source !== SOURCE) continue;
    for (const e of v.evidence) if (e.startsWith(KEY_PREFIX)) scored.add(e);
  }
  const findings: Routed[] = [];
  for (const v of views) {
    if (!v || v.source === SOURCE || v.source === "alternative-generation") continue;
    if (v.status !== "pending" || !(v.confidence < SCORING_FLOOR)) continue;
    const key = `${KEY_PREFIX}${v.text}`;
    if (scored.has(key)) continue;
    const item: RequirementItem = {
      text: `High-risk unresolved decision flagged by scoring: "${v.text}" (confidence ${formatTwoDecimals(v.confidence)}, source: ${v.source}, status: pending)`,
      kind: "recommendation",
      source: SOURCE,
      confidence: v.confidence,
      evidence: [
        key,
        `scored-item-source:${v.source}`,
        `scored-item-confidence:${formatPlain(v.confidence)}`,
        "floor:0.55",
      ],
      risk: "high",
      status: "pending",
    };
    findings.push({ item, category: "assumptions" });
  }
  return appendToState(state, "decisionScoring", { requirements: findings });
}
