import { resolvedBy, type DomainContent } from "../types";

const F = "functionalRequirements";
const C = "constraints";
const P = "preferences";

export const content: DomainContent = {
  defaultRequirements: [
    { text: "Define target user segment(s) and their primary goals", category: "functional" },
    {
      text: "Deliverables must include reviewable prototypes/artifacts (wireframes, flows, or clickable prototype)",
      category: "functional",
    },
    { text: "Design decisions should be traceable to research findings or stated assumptions", category: "preference" },
    { text: "Plan a usability validation step before final handoff", category: "constraint" },
  ],
  ambiguityChecklist: [
    {
      field: "fidelity",
      description:
        "The expected fidelity (sketches, low-fi wireframes, high-fi mockups, clickable prototype) is unspecified",
      isResolved: resolvedBy(
        /\b(fidelity|low[- ]fi|hi[- ]fi|high[- ]fi|lo[- ]fi|sketch(?:es)?|wireframes?|mockups?|mock-ups?|clickable|interactive prototype|pixel[- ]perfect|storyboards?)\b/i,
      ),
    },
    {
      field: "research method",
      description:
        "How user needs will be researched or validated (interviews, surveys, usability tests, analytics) is unspecified",
      isResolved: resolvedBy(
        /\b(interviews?|surveys?|usability (?:tests?|testing|study)|user testing|a\/b tests?|card sort(?:ing)?|tree test(?:ing)?|diary stud(?:y|ies)|field stud(?:y|ies)|contextual inquiry|analytics|heuristic|focus groups?|research)\b/i,
      ),
    },
    {
      field: "target users",
      description: "The target users and their primary goals or jobs to be done are unspecified",
      isResolved: resolvedBy(
        /\b(users?|personas?|customers?|audience|patients|nurses|doctors|clinicians|students|teachers|admins?|operators|shoppers|drivers|developers|employees|staff|managers|seniors|kids|beginners|jobs to be done|jtbd|for (?:my|our|a|an|the))\b/i,
      ),
    },
    {
      field: "existing design system",
      description:
        "Whether an existing design system or brand guidelines apply (or one is to be created) is unspecified",
      isResolved: resolvedBy(
        /\b(design system|component library|style ?guide|brand guidelines?|ui kit|material design|human interface|fluent|carbon|tailwind|from scratch|existing (?:brand|components|patterns))\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "research plan",
      dependsOn: [],
      note: "Research questions, methods, participant criteria and schedule, tied to the decisions the research has to inform",
    },
    {
      component: "user research",
      dependsOn: ["research plan"],
      note: "Interviews, observation or data analysis synthesised into findings, personas or jobs to be done and prioritised problems",
    },
    {
      component: "wireframes",
      dependsOn: ["user research"],
      note: "Low-fidelity screens and flows that settle structure, content priority and navigation before visual design",
    },
    {
      component: "prototype",
      dependsOn: ["wireframes"],
      note: "A clickable prototype of the key flows at the fidelity the test questions call for",
    },
    {
      component: "design system",
      dependsOn: [],
      note: "Reusable components, tokens (colour, type, spacing) and usage rules that keep screens consistent and speed up handoff",
    },
    {
      component: "usability testing",
      dependsOn: ["prototype"],
      note: "Task-based sessions with representative users, with findings ranked by severity and fed back into the design",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "design tooling",
      note: "Work in the tool the team and developers already use (e.g. Figma, Sketch, Penpot) so files, comments and components stay in one shared place",
      category: C,
    },
    {
      aspect: "handoff format",
      note: "Define what developers receive: annotated specs, component names matching code, exported assets, interaction notes and redlines for edge cases",
      category: F,
    },
    {
      aspect: "design system integration",
      note: "Build from the existing design system's components and tokens, and list every new component or variant the design adds so it can be reviewed and built once",
      category: C,
    },
    {
      aspect: "prototype fidelity vs effort",
      note: "Match prototype fidelity to the question being tested: paper or grey boxes for flow and structure, high fidelity only for visual, copy or micro-interaction questions",
      category: P,
    },
    {
      aspect: "data for testing",
      note: "Fill prototypes with realistic content (long names, empty lists, real prices) so test participants react to the real experience, not placeholder text",
      category: F,
    },
  ],
  uxConsiderations: [
    {
      aspect: "user flows",
      note: "Diagram each primary task end to end, including entry points, decision points, errors and the success state, before drawing screens",
      category: F,
    },
    {
      aspect: "information architecture",
      note: "Organise content and navigation around users' mental models (validated with card sorting or tree testing) rather than the organisation's internal structure",
      category: F,
    },
    {
      aspect: "accessibility in design",
      note: "Design to WCAG 2.2 AA from the start: contrast ratios, focus order, target sizes, text alternatives and states not conveyed by colour alone",
      category: C,
    },
    {
      aspect: "edge-case states",
      note: "Draw the empty, loading, error, partial-data and permission-denied states of each screen, not just the ideal populated one",
      category: P,
    },
    {
      aspect: "consistency",
      note: "Reuse the same pattern for the same job across screens (one way to filter, one way to confirm a destructive action) to reduce learning effort",
      category: P,
    },
  ],
  securityConsiderations: [
    {
      aspect: "sensitive data in mockups",
      note: "Use synthetic data in designs and prototypes; real customer names, emails or records in a shared design file are a data leak",
      category: C,
    },
    {
      aspect: "research data handling",
      note: "Store recordings, notes and participant details in access-controlled locations, anonymise them in reports and delete them after the agreed retention period",
      category: C,
    },
    {
      aspect: "prototype access control",
      note: "Share unreleased prototypes through invite-only or password-protected links and expire them after testing, so designs do not leak early",
      category: P,
    },
    {
      aspect: "consent",
      note: "Obtain informed consent from research participants for recording and use of their data, and honour withdrawal requests",
      category: C,
    },
  ],
  creativeConsiderations: [
    {
      aspect: "visual language",
      note: "Establish type, colour, iconography and imagery choices that express the product's personality while staying within brand and accessibility limits",
      category: P,
    },
    {
      aspect: "differentiation",
      note: "Look for one interaction or visual signature that makes the product recognisable, instead of a default component-library look",
      category: P,
    },
    {
      aspect: "narrative flow",
      note: "Sequence screens so each step explains why the next one matters, giving users a sense of progress toward their goal",
      category: F,
    },
    {
      aspect: "hierarchy",
      note: "Make the primary action and key information on each screen dominant through size, contrast and position, with secondary actions visibly quieter",
      category: F,
    },
  ],
  qaConsiderations: [
    {
      aspect: "research-to-design traceability",
      note: "Link each major design decision to a research finding, metric or explicitly stated assumption, and flag decisions that rest on opinion alone",
      category: C,
    },
    {
      aspect: "missing flows",
      note: "Check for flows the brief implies but does not show (e.g. sign-up implying password reset, or sharing implying permission management)",
      category: F,
    },
    {
      aspect: "usability test plan",
      note: "Write task scenarios, success criteria and measures (completion rate, time on task, errors) for each key flow, with 5 or more participants per segment",
      category: F,
    },
    {
      aspect: "contradiction check",
      note: 'Check stated requirements for contradictions (e.g. "minimal steps" alongside a long mandatory profile, or a new visual style alongside a strict existing design system)',
      category: C,
    },
    {
      aspect: "accessibility audit",
      note: "Before handoff, review designs against WCAG checklists: contrast, focus order, labels, touch targets and motion, and annotate fixes for developers",
      category: P,
    },
  ],
  constraintConsiderations: [
    {
      aspect: "timeline vs research depth",
      note: "An extremely short timeline (days) alongside in-depth user research (interviews, diary studies, multi-round usability testing) is high-risk — recruiting participants, running sessions and synthesising findings typically takes weeks.",
      category: C,
      triggerA: /\b(by tomorrow|today|this week|in (?:a|one|two|2|3) days?|overnight|asap|next week)\b/i,
      triggerB:
        /\b(user interviews|in-depth research|diary stud(?:y|ies)|ethnograph(?:y|ic)|field stud(?:y|ies)|multiple rounds of (?:usability )?testing|usability stud(?:y|ies)|research program(?:me)?)\b/i,
    },
    {
      aspect: "no budget vs custom design system",
      note: "A near-zero budget alongside a bespoke, fully documented design system is a known-infeasible combination — a custom system needs sustained design and engineering time to build, document and maintain, so a small budget is better served by adapting an open-source system.",
      category: C,
      triggerA: /\b(?:no|zero|shoestring|minimal|tiny|very small|very tight|limited)\s+budget\b/i,
      triggerB: /\b(custom|bespoke|full|complete|comprehensive|new|own)\s+design system\b/i,
    },
  ],
};
