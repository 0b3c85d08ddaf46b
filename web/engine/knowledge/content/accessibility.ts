import { resolvedBy, type DomainContent } from "../types";

// Accessibility: conformance is judged criterion by criterion, so most points are testable obligations.

// A conformance level is settled either by naming the level itself or by naming a standard that fixes one.
const conformanceLevelPattern = /\b(?:level\s)?a{2,3}\b|\blevel\sa\b|\bconformance level\b/i;
const conformanceStandardPattern =
  /\b(?:wcag\s?2(?:\.[0-2])?|section\s508|en\s301\s549|ada title (?:ii|iii)|aoda|eaa|european accessibility act)\b/i;

export const content: DomainContent = {
  defaultRequirements: [
    {
      text: "Meet a stated WCAG conformance level (2.1 or 2.2, Level A/AA/AAA) across all in-scope pages/screens",
      category: "functional",
    },
    {
      text: "All interactive elements must be operable via keyboard alone, with a visible focus indicator",
      category: "functional",
    },
    {
      text: "Provide programmatically-determinable accessible names/roles for all UI controls (semantic HTML or ARIA)",
      category: "functional",
    },
    {
      text: "Verify color contrast ratios meet the target conformance level for text and meaningful UI elements",
      category: "constraint",
    },
    {
      text: "Test with at least one screen reader (NVDA/JAWS on Windows, VoiceOver on macOS/iOS) before sign-off",
      category: "preference",
    },
    {
      text: "Produce a documented accessibility conformance report (e.g. VPAT) if required for procurement/legal purposes",
      category: "preference",
    },
  ],
  ambiguityChecklist: [
    {
      field: "conformance level",
      description: "Target conformance level (WCAG 2.1 or 2.2, Level A, AA or AAA) is unspecified",
      isResolved: (rawInput) => conformanceLevelPattern.test(rawInput) || conformanceStandardPattern.test(rawInput),
    },
    {
      field: "legal/regulatory driver",
      description:
        "Legal or regulatory driver (ADA, Section 508, European Accessibility Act, EN 301 549, AODA, procurement, none) is unspecified",
      isResolved: resolvedBy(
        /\b(?:ada|section 508|508|eaa|european accessibility act|en 301 549|aoda|equality act|lawsuits?|legal|demand letter|procurement|rfp|vpat|regulat\w*|compliance|voluntary|no legal)\b/i,
      ),
    },
    {
      field: "assistive technology scope",
      description:
        "Assistive technologies in scope (screen readers such as NVDA, JAWS, VoiceOver, TalkBack; magnifiers; voice control; switch access) are unspecified",
      isResolved: resolvedBy(
        /\b(?:screen ?readers?|nvda|jaws|voiceover|talkback|narrator|magnif\w*|zoomtext|voice control|dragon|switch (?:access|control)|braille|assistive tech\w*)\b/i,
      ),
    },
    {
      field: "audit vs remediation",
      description:
        "Whether the work is an audit only, remediation of known issues, or both (audit then fix) is unspecified",
      isResolved: resolvedBy(
        /\b(?:audit\w*|assess\w*|evaluat\w*|review|remediat\w*|fix(?:es|ing)?|repair|retrofit|vpat|conformance report)\b/i,
      ),
    },
    {
      field: "platform scope",
      description:
        "Platform scope (website, web app, iOS, Android, desktop app, PDFs and documents, kiosks) is unspecified",
      isResolved: resolvedBy(
        /\b(?:websites?|web ?apps?|web|ios|android|mobile apps?|desktop apps?|pdfs?|documents?|docx|kiosks?|emails?|e-?learning|video)\b/i,
      ),
    },
    {
      field: "existing baseline",
      description:
        "Existing accessibility baseline (prior audit results, known issues, design system status, starting from scratch) is unspecified",
      isResolved: resolvedBy(
        /\b(?:previous (?:audit|report|vpat)|prior audit|last audit|existing (?:audit|issues|report|vpat|baseline|design system)|known issues|baseline|from scratch|never (?:been )?(?:audited|tested)|greenfield|new build|lighthouse score|axe (?:report|results))\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "automated scan pass",
      dependsOn: [],
      note: "Run axe, WAVE or Lighthouse across representative pages to catch machine-detectable failures quickly",
    },
    {
      component: "manual keyboard-only pass",
      dependsOn: [],
      note: "Operate every flow with Tab, Shift+Tab, Enter, Space, Escape and arrow keys, checking focus order, visibility and traps",
    },
    {
      component: "screen reader pass",
      dependsOn: ["automated scan pass"],
      note: "Walk the key flows with NVDA, JAWS, VoiceOver or TalkBack to verify names, roles, states and announcements",
    },
    {
      component: "color contrast audit",
      dependsOn: [],
      note: "Measure text, icon, focus indicator and control boundary contrast against 4.5:1 and 3:1 thresholds",
    },
    {
      component: "semantic structure review",
      dependsOn: [],
      note: "Check headings, landmarks, lists, tables, labels and reading order in the markup rather than the visuals",
    },
    {
      component: "ARIA usage review",
      dependsOn: ["semantic structure review"],
      note: "Verify ARIA roles, states and properties are valid, necessary and kept in sync with the widget's behavior",
    },
    {
      component: "issue log / conformance matrix",
      dependsOn: ["automated scan pass", "manual keyboard-only pass", "screen reader pass", "color contrast audit"],
      note: "Every finding mapped to its WCAG success criterion, location, severity, reproduction steps and suggested fix",
    },
    {
      component: "remediation plan",
      dependsOn: ["issue log / conformance matrix"],
      note: "Prioritised fixes grouped by component and owner, with templates and shared components fixed first",
    },
    {
      component: "conformance report / VPAT",
      dependsOn: ["remediation plan"],
      note: "ACR/VPAT stating support per criterion (supports, partially supports, does not support) with remarks",
    },
    {
      component: "regression test hook",
      dependsOn: ["remediation plan"],
      note: "Automated accessibility checks in CI plus a manual checklist for releases so fixed issues stay fixed",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "semantic HTML first",
      note: "Use native elements (button, a, label, fieldset, headings, landmarks) before custom widgets; they bring keyboard support and roles for free",
      category: "functionalRequirements",
    },
    {
      aspect: "ARIA usage discipline",
      note: "Add ARIA only where native semantics fall short, follow the ARIA Authoring Practices patterns, and remove redundant or conflicting roles",
      category: "functionalRequirements",
    },
    {
      aspect: "focus management",
      note: "Move focus deliberately on dialogs, route changes and dynamic content, return it to the trigger on close, and avoid focus traps",
      category: "functionalRequirements",
    },
    {
      aspect: "automated tooling",
      note: "Automated scanners find only about a third of WCAG issues; treat a clean scan as a floor and plan manual testing for the rest",
      category: "constraints",
    },
    {
      aspect: "live region announcements",
      note: "Announce status messages, form errors and async updates through polite or assertive live regions without stealing focus",
      category: "functionalRequirements",
    },
    {
      aspect: "reduced motion support",
      note: "Consider honouring prefers-reduced-motion by disabling parallax, autoplay and large transitions, and offer a pause control for moving content",
      category: "preferences",
    },
    {
      aspect: "responsive reflow and zoom",
      note: "Content at 320 CSS px width and 200-400% zoom stays usable without horizontal scrolling or overlapping text (WCAG 1.4.4, 1.4.10)",
      category: "constraints",
    },
    {
      aspect: "document/PDF accessibility",
      note: "Tag PDFs with structure, reading order, alt text and language, or provide accessible HTML equivalents for documents in scope",
      category: "functionalRequirements",
    },
  ],
  uxConsiderations: [
    {
      aspect: "focus order",
      note: "Keep focus order logical and matching the visual layout, without positive tabindex values that jump around the page",
      category: "functionalRequirements",
    },
    {
      aspect: "visible focus indicator",
      note: "Give every focusable element a clearly visible focus style with at least 3:1 contrast, and never remove outlines without a replacement",
      category: "constraints",
    },
    {
      aspect: "error identification and recovery",
      note: "Identify errors in text next to the field, link to them from a summary, keep entered data, and suggest how to fix each one",
      category: "functionalRequirements",
    },
    {
      aspect: "skip navigation",
      note: "Consider a skip link to main content and proper landmarks so keyboard and screen reader users can bypass repeated navigation",
      category: "preferences",
    },
    {
      aspect: "target size",
      note: "Make touch and click targets at least 24x24 CSS px (WCAG 2.2 AA), preferably 44x44, with spacing between adjacent controls",
      category: "constraints",
    },
    {
      aspect: "plain language",
      note: "Consider short sentences, common words and explained jargon, which help people with cognitive disabilities and non-native readers",
      category: "preferences",
    },
    {
      aspect: "consistent navigation",
      note: "Consider keeping navigation, labels and help in the same place and order on every page so users can predict where things are",
      category: "preferences",
    },
  ],
  securityConsiderations: [
    {
      aspect: "accessible authentication",
      note: "Avoid cognitive function tests in login (puzzles, transcribing codes) without an alternative, and allow paste and password managers (WCAG 3.3.8)",
      category: "constraints",
    },
    {
      aspect: "session timeout warnings",
      note: "Warn users before a session times out and let them extend it, and preserve entered data so re-authentication does not lose their work",
      category: "functionalRequirements",
    },
    {
      aspect: "PII in accessible names",
      note: "Check that accessible names, alt text and live announcements do not read out personal data (full card numbers, passwords) that is masked on screen",
      category: "constraints",
    },
    {
      aspect: "third-party widget vetting",
      note: "Vet embedded widgets (chat, payment, CAPTCHA, maps) for accessibility and data handling, and avoid accessibility overlay scripts as a substitute for fixes",
      category: "constraints",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "inclusive visual design",
      note: "Convey meaning with more than color alone, using text, icons or patterns, so charts, states and errors work for color-blind users",
      category: "constraints",
    },
    {
      aspect: "contrast-conscious palette",
      note: "Consider building the palette with tested contrast pairs from the start, so the brand keeps its character while meeting 4.5:1 for text",
      category: "preferences",
    },
    {
      aspect: "meaningful imagery",
      note: "Write alt text that conveys the purpose of each image in context, mark decorative images as such, and describe charts in text",
      category: "functionalRequirements",
    },
    {
      aspect: "typography legibility",
      note: "Consider legible typefaces, a body size of at least 16px, generous line height and spacing that users can override without breaking layout",
      category: "preferences",
    },
    {
      aspect: "motion restraint",
      note: "Keep animation purposeful, avoid content that flashes more than three times per second, and let users pause anything that moves for over five seconds",
      category: "constraints",
    },
  ],
  qaConsiderations: [
    {
      aspect: "WCAG success criteria mapping",
      note: "Map each test and finding to the specific WCAG success criterion and level, so coverage of the target level is demonstrable",
      category: "functionalRequirements",
    },
    {
      aspect: "keyboard-only test pass",
      note: "Complete every key task with the keyboard alone, recording focus traps, invisible focus, unreachable controls and illogical order",
      category: "functionalRequirements",
    },
    {
      aspect: "screen reader test pass",
      note: "Run scripted tasks with at least one desktop and one mobile screen reader and record what is announced versus what is expected",
      category: "functionalRequirements",
    },
    {
      aspect: "automated-vs-manual gap",
      note: "Do not sign off on automated results alone; list which criteria were checked manually and which remain untested",
      category: "constraints",
    },
    {
      aspect: "severity triage",
      note: "Consider rating issues by user impact (blocker, serious, moderate, minor) and frequency, so remediation starts with what stops people completing tasks",
      category: "preferences",
    },
    {
      aspect: "regression prevention",
      note: "Consider adding linting, component tests and CI scans so new releases do not reintroduce fixed issues",
      category: "preferences",
    },
    {
      aspect: "zoom and reflow testing",
      note: "Test at 200% and 400% browser zoom, 320px width and with increased text spacing to find clipped, overlapping or hidden content",
      category: "functionalRequirements",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "AAA conformance vs unrestricted creative freedom",
      note: "Full WCAG AAA conformance stated alongside unrestricted visual or creative freedom is a known-infeasible combination — AAA fixes 7:1 contrast, restricts motion, timing and text presentation, and cannot be met for some content at all.",
      category: "constraints",
      triggerA: /\baaa\b/i,
      triggerB:
        /\b(?:unrestricted|complete|full|total) (?:creative|design|artistic|visual) (?:freedom|control|license)\b|\b(?:any colou?rs?|no (?:design|visual|creative) (?:constraints|restrictions|limits)|low[- ]contrast|light gr[ae]y text|autoplay\w*|animations? everywhere|parallax)\b/i,
    },
    {
      aspect: "timeline vs full audit + remediation scope",
      note: "A full audit plus remediation of a whole site or app on a timeline of days is high-risk — manual testing of every template and flow, fixing shared components and retesting typically takes weeks even for a mid-sized product.",
      category: "constraints",
      triggerA:
        /\b(?:by tomorrow|this week|next week|in (?:a|one|two|2|a few) days|in \d{1,2} days|asap|overnight|48 hours|72 hours)\b/i,
      triggerB:
        /\b(?:full|complete|entire|whole|comprehensive) (?:audit|site|website|app|application|platform|product|remediation)\b|\baudit and (?:fix|remediat\w*)\b/i,
    },
    {
      aspect: "legal deadline vs no existing baseline",
      note: "A fixed legal or regulatory deadline (lawsuit, demand letter, settlement, procurement date) stated alongside no prior audit or baseline is high-risk — the size of the gap is unknown, so the deadline may be missed before the scope is even measured.",
      category: "constraints",
      triggerA:
        /\b(?:lawsuit|demand letter|settlement|legal deadline|compliance deadline|court|doj|ocr complaint|deadline for (?:ada|508|eaa|compliance))\b/i,
      triggerB:
        /\b(?:no (?:existing |previous |prior )?(?:audit|baseline|testing|accessibility work)|never (?:been )?(?:audited|tested)|from scratch|don'?t know where we stand|no idea (?:where|how))\b/i,
    },
  ],
};
