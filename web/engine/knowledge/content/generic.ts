import type { DomainContent } from "../types";
import { resolvedBy } from "../types";

const deliverableVerb = /\b(build|create|write|design|make|generate|draft|produce|develop|plan|compile)\b/i;

// A bare verb ("Write a poem") does not yet say what is wanted: the deliverable counts as named only
// when a verb of making comes with more than three words.
function deliverableNamed(rawInput: string): boolean {
  const trimmed = rawInput.trim();
  return deliverableVerb.test(rawInput) && trimmed !== "" && trimmed.split(/\s+/).length > 3;
}

export const content: DomainContent = {
  defaultRequirements: [
    {
      text: "State the concrete deliverable — what artifact, output, or outcome this produces",
      category: "functional",
    },
    { text: 'Define what "done" looks like — the acceptance/success condition', category: "functional" },
    {
      text: "Note any hard constraints (budget, timeline, platform, format) that bound the work",
      category: "constraint",
    },
  ],
  ambiguityChecklist: [
    {
      field: "deliverable type",
      description: "What concrete thing this produces (document, code, image, plan, other) is unclear",
      isResolved: deliverableNamed,
    },
    {
      field: "audience",
      description: "Who this is for (end user, reader, customer, internal team) is unspecified",
      isResolved: resolvedBy(/\b(for|audience|users?|readers?|customers?|team|myself|client)\b/i),
    },
    {
      field: "success criteria",
      description: "How to tell the result is correct/good/finished is unspecified",
      isResolved: resolvedBy(/\b(so that|so it|must|should|needs? to|goal|success|acceptance|done when)\b/i),
    },
    {
      field: "constraints",
      description: "No budget, timeline, platform, or format constraint was mentioned",
      isResolved: resolvedBy(
        /\b(budget|deadline|timeline|platform|format|by (?:tomorrow|next|end of)|under \$?\d+|within \d+)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "clarify scope",
      dependsOn: [],
      note: "Pin down exactly what deliverable is being produced and in what format",
    },
    {
      component: "plan approach",
      dependsOn: ["clarify scope"],
      note: "Decide the steps/method to get from the raw request to the deliverable",
    },
    { component: "produce", dependsOn: ["plan approach"], note: "Do the actual work of creating the deliverable" },
    {
      component: "review",
      dependsOn: ["produce"],
      note: "Check the result against the stated success criteria before calling it done",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "format",
      category: "functionalRequirements",
      note: "Specify the exact output format/file type expected (document, code, image, spreadsheet, etc.)",
    },
    {
      aspect: "tooling",
      category: "preferences",
      note: "Note any specific tool, platform, or technology this must be produced in or compatible with",
    },
    {
      aspect: "scale",
      category: "functionalRequirements",
      note: "Clarify the scale/scope (one item vs many, small vs large) so effort is calibrated correctly",
    },
  ],
  uxConsiderations: [
    {
      aspect: "audience fit",
      category: "functionalRequirements",
      note: "Consider who will actually use or read the result and what they need from it",
    },
    {
      aspect: "clarity",
      category: "preferences",
      note: "Prefer a result that is understandable on its own without extra explanation",
    },
  ],
  securityConsiderations: [
    {
      aspect: "sensitive content",
      category: "constraints",
      note: "Flag if the request involves personal, financial, or otherwise sensitive information that needs careful handling",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "tone",
      category: "preferences",
      note: "Consider what tone/voice fits the intended audience and purpose",
    },
  ],
  qaConsiderations: [
    {
      aspect: "contradiction check",
      category: "constraints",
      note: "Check the stated requirements for internal contradictions before finalizing",
    },
    {
      aspect: "missing requirement",
      category: "functionalRequirements",
      note: "Identify anything the request clearly implies but never states outright",
    },
    {
      aspect: "acceptance criteria",
      category: "functionalRequirements",
      note: "Define a concrete way to verify the result actually satisfies the request",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "scope vs timeline",
      category: "constraints",
      triggerA: /\b(everything|comprehensive|full|complete|entire|all of)\b/i,
      triggerB: /\b(by tomorrow|today|this hour|right now|asap|in \d+ min)\b/i,
      note: "An open-ended or large-sounding scope paired with an extremely short timeline is a common source of failed delivery — flag it rather than silently ignore it.",
    },
  ],
};
