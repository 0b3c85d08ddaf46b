// requirementExpansion: each component of the domain's architecture template that the raw input does not
// mention becomes an inferred functional requirement.

import type { PipelineState } from "../model/types";
import {
  appendToState,
  domainRecordOf,
  lowerInputOf,
  makeItem,
  mentions,
  registryLookup,
  type DomainLookup,
  type Routed,
} from "./common";
import { listOf } from "../model/read";

export interface ExpansionDeps {
  readonly findDomain?: DomainLookup;
}

export function requirementExpansion(state: PipelineState, deps: ExpansionDeps = {}): PipelineState {
  const record = domainRecordOf(state, deps.findDomain ?? registryLookup);
  if (!record) return appendToState(state, "requirementExpansion");
  const lowerInput = lowerInputOf(state);
  const routed: Routed[] = [];
  for (const entry of listOf<(typeof record.architectureTemplate)[number]>(record.architectureTemplate)) {
    if (mentions(lowerInput, entry.component)) continue;
    const dependsOn = listOf<string>(entry.dependsOn);
    routed.push({
      item: makeItem(
        `Adjacent requirement implied by domain "${record.id}": "${entry.component}" \u2014 ${entry.note}`,
        "inferred",
        "requirement-expansion",
        0.5,
        [
          `domain:${record.id} architecture-template component:${entry.component}`,
          dependsOn.length > 0 ? `dependsOn:${dependsOn.join(",")}` : "dependsOn:none",
          "not explicitly mentioned in raw input",
        ],
      ),
      category: "functionalRequirements",
    });
  }
  return appendToState(state, "requirementExpansion", { requirements: routed });
}
