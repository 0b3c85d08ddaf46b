// The seven specialist passes. Each builds a list of decisions from the domain's knowledge and files them
// into the state with one common step.

import type { Consideration, DomainContent } from "../knowledge/types";
import type { ArchitectureNote, Decision, PipelineState } from "../model/types";
import {
  appendToState,
  domainRecordOf,
  isBucketKey,
  lowerInputOf,
  makeItem,
  mentions,
  registryLookup,
  testPattern,
  type DomainLookup,
  type Routed,
} from "./common";
import { listOf, textOf, viewItem } from "../model/read";

export const hardRequirementLanguage =
  /\b(must|required|mandatory|non-negotiable|cannot|has to|no exceptions|need(?:s)? to)\b/i;

export interface SpecialistOptions {
  readonly findDomain?: DomainLookup;
}

/** How one consideration pass differs from the others. */
export interface ConsiderationPass {
  readonly list: keyof Pick<
    DomainContent,
    | "technicalConsiderations"
    | "uxConsiderations"
    | "securityConsiderations"
    | "creativeConsiderations"
    | "qaConsiderations"
  >;
  /** Opens the text of a mentioned aspect: "<Label> note on ...". */
  readonly label: string;
  /** Sits inside the text of an unmentioned aspect: "Consider <label> aspect ...". */
  readonly lowerLabel: string;
  /** Names the list in the evidence: "domain:<id> <word> considerations". */
  readonly word: string;
  readonly source: string;
}

export const considerationPasses = {
  technicalSpecialistPass: {
    list: "technicalConsiderations",
    label: "Technical",
    lowerLabel: "technical",
    word: "technical",
    source: "technical-specialist",
  },
  uxSpecialistPass: { list: "uxConsiderations", label: "UX", lowerLabel: "UX", word: "ux", source: "ux-specialist" },
  securitySpecialistPass: {
    list: "securityConsiderations",
    label: "Security",
    lowerLabel: "security",
    word: "security",
    source: "security-specialist",
  },
  creativeSpecialistPass: {
    list: "creativeConsiderations",
    label: "Creative",
    lowerLabel: "creative",
    word: "creative",
    source: "creative-specialist",
  },
  qaSpecialistPass: { list: "qaConsiderations", label: "QA", lowerLabel: "QA", word: "qa", source: "qa-specialist" },
} as const satisfies Record<string, ConsiderationPass>;

const ARCHITECT = "architect-specialist";
const CONSTRAINT = "constraint-specialist";

function requirement(routed: Routed): Decision {
  return { type: "requirement", category: routed.category, item: routed.item };
}

export function buildArchitectDecisions(state: PipelineState, findDomain: DomainLookup = registryLookup): Decision[] {
  const record = domainRecordOf(state, findDomain);
  if (!record) return [];
  const lowerInput = lowerInputOf(state);
  const template = listOf<(typeof record.architectureTemplate)[number]>(record.architectureTemplate);
  const decisions: Decision[] = [];
  for (const entry of template) {
    decisions.push({
      type: "architectureNote",
      note: {
        component: entry.component,
        dependsOn: [...listOf<string>(entry.dependsOn)],
        note: entry.note,
        source: ARCHITECT,
      },
    });
    if (!mentions(lowerInput, entry.component)) {
      decisions.push(
        requirement({
          item: makeItem(`Consider addressing "${entry.component}": ${entry.note}`, "recommendation", ARCHITECT, 0.6, [
            `domain:${record.id} architecture template`,
            `user input did not mention "${entry.component}"`,
          ]),
          category: "functionalRequirements",
        }),
      );
    }
  }
  decisions.push(
    requirement({
      item: makeItem(
        `Suggested implementation sequence: ${template.map((e) => e.component).join(" -> ")}`,
        "recommendation",
        ARCHITECT,
        0.7,
        [`domain:${record.id} architecture template dependency order`],
      ),
      category: "preferences",
    }),
  );
  return decisions;
}

export function buildConsiderationDecisions(
  state: PipelineState,
  pass: ConsiderationPass,
  findDomain: DomainLookup = registryLookup,
): Decision[] {
  const record = domainRecordOf(state, findDomain);
  if (!record) return [];
  const lowerInput = lowerInputOf(state);
  const decisions: Decision[] = [];
  for (const entry of listOf<Consideration>(record[pass.list])) {
    if (!isBucketKey(entry.category)) continue; // an entry with no bucket cannot be filed
    const evidence = `domain:${record.id} ${pass.word} considerations`;
    const item = mentions(lowerInput, entry.aspect)
      ? makeItem(`${pass.label} note on "${entry.aspect}": ${entry.note}`, "inferred", pass.source, 0.85, [
          evidence,
          `user input mentioned "${entry.aspect}"`,
        ])
      : makeItem(
          `Consider ${pass.lowerLabel} aspect "${entry.aspect}": ${entry.note}`,
          "recommendation",
          pass.source,
          0.6,
          [evidence, `user input did not mention "${entry.aspect}"`],
        );
    decisions.push(requirement({ item, category: entry.category }));
  }
  return decisions;
}

export function buildConstraintDecisions(state: PipelineState, findDomain: DomainLookup = registryLookup): Decision[] {
  const decisions: Decision[] = [];
  const record = domainRecordOf(state, findDomain);
  if (record) {
    const rawInput = textOf(state.rawInput);
    for (const entry of listOf<(typeof record.constraintConsiderations)[number]>(record.constraintConsiderations)) {
      if (!isBucketKey(entry.category)) continue;
      if (!testPattern(entry.triggerA, rawInput) || !testPattern(entry.triggerB, rawInput)) continue;
      decisions.push(
        requirement({
          item: makeItem(
            `Potential infeasible/high-risk combination ("${entry.aspect}"): ${entry.note}`,
            "recommendation",
            CONSTRAINT,
            0.7,
            [
              `domain:${record.id} constraint considerations`,
              `trigger: both signals for "${entry.aspect}" present in raw input`,
            ],
          ),
          category: entry.category,
        }),
      );
    }
  }
  const items = listOf<unknown>(state.requirements);
  const categories = listOf<unknown>(state.requirementCategories);
  for (let i = 0; i < items.length; i++) {
    if (categories[i] !== "preferences") continue;
    const view = viewItem(items[i]);
    if (!view || view.source === CONSTRAINT || !testPattern(hardRequirementLanguage, view.text)) continue;
    decisions.push(
      requirement({
        item: makeItem(
          `Item extracted as a preference reads like a non-negotiable and may need reclassification: "${view.text}"`,
          "recommendation",
          CONSTRAINT,
          0.65,
          [
            `references: ${view.source}: ${view.text}`,
            "trigger: preference-routed item text contains hard-requirement language",
          ],
        ),
        category: "nonNegotiables",
      }),
    );
  }
  return decisions;
}

/**
 * Files a pass's decisions into the state: requirement items with their buckets, notes into the outline,
 * every decision into `decisions`, and the stage's name into `stagesRun`.
 */
export function applySpecialistDecisions(
  state: PipelineState,
  decisions: readonly Decision[],
  stageName: string,
): PipelineState {
  const requirements: Routed[] = [];
  const notes: ArchitectureNote[] = [];
  for (const decision of decisions) {
    if (decision.type === "requirement") requirements.push({ item: decision.item, category: decision.category });
    else notes.push(decision.note);
  }
  return appendToState(state, stageName, { requirements, architectureNotes: notes, decisions });
}

export function architectSpecialistPass(state: PipelineState, options: SpecialistOptions = {}): PipelineState {
  return applySpecialistDecisions(state, buildArchitectDecisions(state, options.findDomain), "architectSpecialistPass");
}

function considerationStage(name: keyof typeof considerationPasses) {
  return (state: PipelineState, options: SpecialistOptions = {}): PipelineState =>
    applySpecialistDecisions(
      state,
      buildConsiderationDecisions(state, considerationPasses[name], options.findDomain),
      name,
    );
}

export const technicalSpecialistPass = considerationStage("technicalSpecialistPass");
export const uxSpecialistPass = considerationStage("uxSpecialistPass");
export const securitySpecialistPass = considerationStage("securitySpecialistPass");
export const creativeSpecialistPass = considerationStage("creativeSpecialistPass");
export const qaSpecialistPass = considerationStage("qaSpecialistPass");

export function constraintSpecialistPass(state: PipelineState, options: SpecialistOptions = {}): PipelineState {
  return applySpecialistDecisions(
    state,
    buildConstraintDecisions(state, options.findDomain),
    "constraintSpecialistPass",
  );
}
