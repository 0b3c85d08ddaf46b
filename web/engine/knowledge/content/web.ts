import type { DomainContent } from "../types";
import { resolvedBy } from "../types";

// The checklist patterns match inside longer words on purpose ("mobile" in "automobile").
export const content: DomainContent = {
  defaultRequirements: [
    { text: "Site must be responsive across common device sizes", category: "functional" },
    { text: "Define hosting/deployment target", category: "constraint" },
    { text: "Basic accessibility (semantic HTML, keyboard navigation)", category: "preference" },
  ],
  ambiguityChecklist: [
    {
      field: "platform",
      description: "Target platform (web only, or also mobile/responsive) is unspecified",
      isResolved: resolvedBy(/mobile|responsive|desktop|cross-platform|browser/i),
    },
    {
      field: "purpose",
      description: "The purpose of the site/app (e.g. marketing, e-commerce, internal tool) is unspecified",
      isResolved: resolvedBy(/(marketing|e-?commerce|shop|store|blog|portfolio|internal tool|dashboard|saas|landing)/i),
    },
    {
      field: "audience",
      description: "Target audience is unspecified",
      isResolved: resolvedBy(/(audience|users?|customers?|for (my|our|a))/i),
    },
  ],
  architectureTemplate: [
    { component: "frontend", dependsOn: [], note: "Client-side UI layer" },
    { component: "backend", dependsOn: ["frontend"], note: "Server-side logic / API layer" },
    { component: "data layer", dependsOn: ["backend"], note: "Persistence / database" },
    { component: "deployment", dependsOn: ["frontend", "backend"], note: "Hosting and CI/CD target" },
  ],
  technicalConsiderations: [
    {
      aspect: "hosting",
      category: "constraints",
      note: "Choose a hosting/deployment target (e.g. static host, serverless, VPS) suited to expected traffic",
    },
    {
      aspect: "framework",
      category: "functionalRequirements",
      note: "Select a frontend/backend framework consistent with team skillset and performance needs",
    },
    {
      aspect: "browser compatibility",
      category: "constraints",
      note: "Define target browser support matrix (evergreen only vs. legacy support)",
    },
    {
      aspect: "api",
      category: "functionalRequirements",
      note: "Define API contract/versioning strategy between frontend and backend",
    },
    {
      aspect: "performance budget",
      category: "preferences",
      note: "Set a page-load/performance budget appropriate to the audience",
    },
    {
      aspect: "scalability",
      category: "preferences",
      note: "Consider scaling strategy (horizontal scaling, caching, CDN) if traffic may grow",
    },
  ],
  uxConsiderations: [
    {
      aspect: "navigation",
      category: "functionalRequirements",
      note: "Define primary navigation/information architecture so users can find key pages within a few clicks",
    },
    {
      aspect: "onboarding",
      category: "preferences",
      note: "Design a first-visit / onboarding flow (signup, empty states, guided tour) appropriate to the audience",
    },
    {
      aspect: "accessibility",
      category: "constraints",
      note: "Meet WCAG-level accessibility: keyboard navigation, color contrast, screen-reader-friendly semantic markup",
    },
    {
      aspect: "responsive layout",
      category: "functionalRequirements",
      note: "Define interaction hierarchy and layout behavior across breakpoints (mobile, tablet, desktop)",
    },
    {
      aspect: "form validation",
      category: "preferences",
      note: "Provide clear inline validation and error recovery for any forms/input flows",
    },
    {
      aspect: "loading and error states",
      category: "preferences",
      note: "Handle edge cases: loading states, empty states, network/API error states, so the UI is never blank or stuck",
    },
  ],
  securityConsiderations: [
    {
      aspect: "authentication",
      category: "constraints",
      note: "Define how users are authenticated (if at all) and how credentials/sessions are stored and invalidated",
    },
    {
      aspect: "authorization",
      category: "constraints",
      note: "Define access-control rules for who can view/edit which resources, especially for multi-user or admin functionality",
    },
    {
      aspect: "data exposure",
      category: "constraints",
      note: "Audit which user/personal data is collected, stored, or transmitted, and ensure it is not exposed in client bundles, logs, or unauthenticated API responses",
    },
    {
      aspect: "transport security",
      category: "constraints",
      note: "Require HTTPS/TLS in transit and avoid sending sensitive data over unencrypted channels",
    },
    {
      aspect: "input validation",
      category: "functionalRequirements",
      note: "Validate and sanitize all user-supplied input server-side to prevent injection (SQL, XSS, command injection)",
    },
    {
      aspect: "unsafe assumptions",
      category: "preferences",
      note: 'Flag any implicit "no login required" or "trusted client" assumption that has not been explicitly confirmed as intentional',
    },
  ],
  creativeConsiderations: [
    {
      aspect: "visual direction",
      category: "preferences",
      note: "Establish a visual direction (color palette, typography, imagery style) consistent with the brand/audience before high-fidelity design begins",
    },
    {
      aspect: "originality",
      category: "preferences",
      note: "Differentiate the layout/visual language from generic template defaults so the site does not read as interchangeable with competitors",
    },
    {
      aspect: "design consistency",
      category: "constraints",
      note: "Define a component/style system (spacing, type scale, color tokens) so pages feel like one coherent product rather than assembled fragments",
    },
    {
      aspect: "composition and hierarchy",
      category: "functionalRequirements",
      note: "Use visual hierarchy (size, contrast, whitespace) on key pages so the primary action/message is unambiguous at a glance",
    },
    {
      aspect: "micro-interactions",
      category: "preferences",
      note: "Consider tasteful motion/micro-interactions (hover states, transitions) that reinforce usability without becoming decorative noise",
    },
    {
      aspect: "creative opportunity",
      category: "preferences",
      note: "Look for a signature visual moment (hero treatment, illustration, distinctive pattern) that makes the site memorable rather than purely functional",
    },
  ],
  qaConsiderations: [
    {
      aspect: "contradiction check",
      category: "constraints",
      note: 'Check stated requirements for contradictions (e.g. "no backend" alongside "user accounts with saved data")',
    },
    {
      aspect: "missing requirement",
      category: "functionalRequirements",
      note: "Identify requirements the spec implies but never states outright (e.g. a checkout flow implying payment error handling)",
    },
    {
      aspect: "acceptance criteria",
      category: "functionalRequirements",
      note: 'Define concrete, testable acceptance criteria for each core user flow (e.g. "a user can complete signup in under 3 steps")',
    },
    {
      aspect: "test cases",
      category: "preferences",
      note: "Generate test cases for key flows: happy path, invalid input, and empty/boundary states (empty cart, max-length field, no search results)",
    },
    {
      aspect: "failure states",
      category: "constraints",
      note: "Identify failure states the spec does not address: network timeout, API 5xx, session expiry mid-form, third-party service outage",
    },
    {
      aspect: "break the spec",
      category: "preferences",
      note: "Attempt to break the specification: what happens with a zero-item cart, a malformed URL, concurrent edits, or a double-submitted form",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "budget vs scope",
      category: "constraints",
      triggerA: /\b(no|zero|shoestring|minimal|very tight)\s+budget\b/i,
      triggerB: /\b(custom|enterprise|full[- ]scale|large[- ]scale)\s+(platform|system|application|marketplace)\b/i,
      note: "A near-zero/shoestring budget stated alongside a large-scale, custom, or enterprise system is a known-infeasible combination — custom platforms require proportional budget for design, engineering, and infrastructure.",
    },
    {
      aspect: "timeline vs complexity",
      category: "constraints",
      triggerA: /\b(by tomorrow|this week|in (?:a|one) day|overnight|asap)\b/i,
      triggerB: /\b(e-?commerce|marketplace|real-time|payment processing|multi-tenant|full[- ]stack)\b/i,
      note: "An extremely short delivery timeline (days or less) alongside a complex system (e-commerce, marketplace, real-time, multi-tenant) is high-risk — that scope typically requires weeks-to-months of work regardless of team size.",
    },
    {
      aspect: "platform vs feature availability",
      category: "constraints",
      triggerA: /\bstatic\s+(?:site|hosting|host)\b/i,
      triggerB: /\b(user accounts?|database|server-side|logins?|payments?)\b/i,
      note: "Static hosting cannot natively support server-side features like user accounts, databases, or payments without introducing additional backend infrastructure — stating both together is a common but infeasible-as-stated combination.",
    },
  ],
};
