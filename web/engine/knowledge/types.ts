// The shapes of a domain's knowledge. Every list is read in order: the order of the entries is the order
// of the items the stages produce from them.

export type DefaultRequirementCategory = "functional" | "constraint" | "preference";

/** A requirement that holds for every request of the domain unless the user says otherwise. */
export interface DefaultRequirement {
  readonly text: string;
  readonly category: DefaultRequirementCategory;
}

/** A fact the domain needs that a request may leave open. */
export interface ChecklistEntry {
  readonly field: string;
  readonly description: string;
  /** True when the raw input already settles the fact. Pure; never throws. */
  readonly isResolved: (rawInput: string) => boolean;
}

/** One building block of a typical solution; `dependsOn` names earlier components only. */
export interface TemplateComponent {
  readonly component: string;
  readonly dependsOn: readonly string[];
  readonly note: string;
}

export type ConsiderationCategory = "functionalRequirements" | "constraints" | "preferences";

/** One point of a specialist's view. */
export interface Consideration {
  readonly aspect: string;
  readonly note: string;
  readonly category: ConsiderationCategory;
}

/** A known infeasible or high-risk combination; applies only when both triggers match. */
export interface ConstraintConsideration {
  readonly aspect: string;
  readonly note: string;
  readonly category: "constraints";
  readonly triggerA: RegExp;
  readonly triggerB: RegExp;
}

/** The nine content lists of a domain, in member order. */
export interface DomainContent {
  readonly defaultRequirements: readonly DefaultRequirement[];
  readonly ambiguityChecklist: readonly ChecklistEntry[];
  readonly architectureTemplate: readonly TemplateComponent[];
  readonly technicalConsiderations: readonly Consideration[];
  readonly uxConsiderations: readonly Consideration[];
  readonly securityConsiderations: readonly Consideration[];
  readonly creativeConsiderations: readonly Consideration[];
  readonly qaConsiderations: readonly Consideration[];
  readonly constraintConsiderations: readonly ConstraintConsideration[];
}

/** One knowledge domain: identity, keyword score and content. Built once at load; never changed. */
export interface DomainRecord extends DomainContent {
  readonly id: string;
  readonly label: string;
  /** The record's keyword score of a raw input: a whole number of at least 0. Pure; never fails. */
  readonly score: (rawInput: string) => number;
}

/** Shorthand used by the content files: a checklist entry settled by one pattern. */
export function resolvedBy(pattern: RegExp): (rawInput: string) => boolean {
  if (pattern.global || pattern.sticky) throw new Error("checklist patterns must not keep state");
  return (rawInput) => pattern.test(rawInput);
}

/** A domain with nothing in any list: what a record without content carries. */
export const emptyDomainContent: DomainContent = Object.freeze({
  defaultRequirements: [],
  ambiguityChecklist: [],
  architectureTemplate: [],
  technicalConsiderations: [],
  uxConsiderations: [],
  securityConsiderations: [],
  creativeConsiderations: [],
  qaConsiderations: [],
  constraintConsiderations: [],
});
