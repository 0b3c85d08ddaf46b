// alternativeGeneration: two ways out of each open conflict, offered once per conflict.

import type { PipelineState } from "../model/types";
import { appendToState, makeItem, type Routed } from "./common";
import { listOf, viewItem } from "../model/read";

const SOURCE = "alternative-generation";
const KEY_PREFIX = "addresses-conflict:";

export function alternativeGeneration(state: PipelineState): PipelineState {
  const views = listOf<unknown>(state.requirements).map(viewItem);
  // Conflicts already answered in an earlier round or compile, as received; the set does not grow here.
  const handled = new Set<string>();
  for (const v of views) {
    if (v?.source !== SOURCE) continue;
    for (const e of v.evidence) if (e.startsWith(KEY_PREFIX)) handled.add(e);
  }
  const findings: Routed[] = [];
  for (const v of views) {
    if (!v || v.source !== "conflict-engine" || v.status !== "pending") continue;
    const key = `${KEY_PREFIX}${v.text}`;
    if (handled.has(key)) continue;
    const sides = v.evidence.filter((e) => e.includes(": ") && !e.startsWith("trigger:"));
    const label =
      sides.length > 0 ? sides.map((s) => s.slice(0, s.indexOf(":"))).join(" vs. ") : "the conflicting specialists";
    findings.push({
      item: makeItem(
        `Alternative resolution for conflict (${label}): either (a) scope one side out explicitly (pick which concern takes priority and document the tradeoff), or (b) make both sides conditional/configurable so they coexist without contradiction. Neither option is applied automatically \u2014 this conflict still requires an explicit decision.`,
        "recommendation",
        SOURCE,
        0.55,
        [key, ...sides],
      ),
      category: "constraints",
    });
  }
  return appendToState(state, "alternativeGeneration", { requirements: findings });
}
