// conflict: two fixed rules that recognise a known clash between two specialists' advice.

import type { Decision, PipelineState } from "../model/types";
import { appendToState, keyOf, knownItemKeys, makeItem, testPattern, type Routed } from "./common";
import { listOf, textOf } from "../model/read";

export const noLoginPattern =
  /\bno\s+(?:login|signup|sign-up|account)\b|\bwithout\s+(?:an?\s+)?(?:login|signup|sign-up|account)\b/i;
export const multiplayerPattern = /\bmultiplayer\b/i;
export const horrorPattern = /\bhorror\b/i;

const SOURCE = "conflict-engine";

/** The text of the first requirement decision of a source whose lower-cased text contains `needle`. */
function firstDecisionText(decisions: readonly unknown[], source: string, needle: string): string | undefined {
  for (const entry of decisions) {
    const decision = entry as Decision | null;
    if (decision?.type !== "requirement" || typeof decision.item !== "object" || decision.item === null) continue;
    const text = textOf(decision.item.text);
    if (decision.item.source === source && text.toLowerCase().includes(needle)) return text;
  }
  return undefined;
}

export function conflict(state: PipelineState): PipelineState {
  const rawInput = textOf(state.rawInput);
  const decisions = listOf<unknown>(state.decisions);
  const candidates: Array<{ text: string; evidence: string[] }> = [];

  if (state.domain === "web" && testPattern(noLoginPattern, rawInput)) {
    const security = firstDecisionText(decisions, "security-specialist", "unsafe assumptions");
    const ux = firstDecisionText(decisions, "ux-specialist", '"onboarding"');
    if (security !== undefined && ux !== undefined) {
      candidates.push({
        text: `Potential conflict: the stated "no login required" intent conflicts with SECURITY's unsafe-assumptions flag on unconfirmed no-auth/trusted-client assumptions, while UX is separately recommending a frictionless first-visit onboarding flow. Needs an explicit resolution (confirm no-auth is intentional and scope what stays public vs. gated, or add lightweight auth) \u2014 not silently picked for you.`,
        evidence: [
          `security-specialist: ${security}`,
          `ux-specialist: ${ux}`,
          "trigger: raw input explicitly states no login/signup/account required",
        ],
      });
    }
  }

  if (state.domain === "game" && testPattern(multiplayerPattern, rawInput) && testPattern(horrorPattern, rawInput)) {
    const technical = firstDecisionText(decisions, "technical-specialist", "multiplayer networking");
    const ux = firstDecisionText(decisions, "ux-specialist", "pacing and tension curve");
    if (technical !== undefined && ux !== undefined) {
      candidates.push({
        text: `Potential conflict: TECHNICAL's multiplayer networking consideration structurally tensions with UX's authored horror pacing/tension curve \u2014 a networked multiplayer session is hard to reconcile with a single scripted tension curve (other players can break authored pacing, and netcode/latency tradeoffs compete with authored beat timing). Needs an explicit resolution (e.g. per-mode pacing design, or scoping multiplayer out of the scripted horror path) \u2014 not silently picked for you.`,
        evidence: [
          `technical-specialist: ${technical}`,
          `ux-specialist: ${ux}`,
          'trigger: raw input mentions both "multiplayer" and "horror"',
        ],
      });
    }
  }

  const known = knownItemKeys(state);
  const findings: Routed[] = candidates
    .filter((c) => !known.has(keyOf(SOURCE, c.text)))
    .map((c) => ({ item: makeItem(c.text, "recommendation", SOURCE, 0.6, c.evidence), category: "constraints" }));
  return appendToState(state, "conflict", { requirements: findings });
}
