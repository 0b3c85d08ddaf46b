// The stage that decides which knowledge domain a raw input belongs to.
import { textOf } from "../model/read";
import type { PipelineState } from "../model/types";
import { domainRegistry } from "./registry";

/**
 * Scores the raw input against every record in registry order. The highest score wins and a tie keeps the
 * earlier record; with no keyword hit anywhere the domain is "generic". A forced domain (a non-empty
 * text) is taken as is, whatever it scored and even when it names no record.
 */
export function domainDetection(state: PipelineState): PipelineState {
  const rawInput = textOf(state.rawInput);
  const domainScores: Record<string, number> = {};
  let leaderId = "generic";
  let leaderScore = -1;
  let total = 0;
  for (const record of domainRegistry) {
    const score = record.score(rawInput);
    domainScores[record.id] = score;
    total += score;
    if (score > leaderScore) {
      leaderId = record.id;
      leaderScore = score;
    }
  }

  let domain: string;
  let domainConfidence: number;
  const forced = state.forceDomain;
  if (typeof forced === "string" && forced !== "") {
    // Own keys only: a forced id such as "constructor" must not find anything on the prototype.
    const forcedScore = Object.hasOwn(domainScores, forced) ? domainScores[forced] : 0;
    domain = forced;
    domainConfidence = total > 0 ? forcedScore / total : 0;
  } else if (leaderScore < 1) {
    domain = "generic";
    domainConfidence = 0;
  } else {
    domain = leaderId;
    domainConfidence = leaderScore / total;
  }

  return {
    ...state,
    domain,
    domainConfidence,
    domainScores,
    stagesRun: [...state.stagesRun, "domainDetection"],
  };
}
