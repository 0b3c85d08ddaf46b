import { resolvedBy, type DomainContent } from "../types";

// Nonprofit / civic tech: public trust, donor money and public-records duties, built on small budgets.
export const content: DomainContent = {
  defaultRequirements: [
    { text: "Meet WCAG 2.1 AA accessibility standards across all public-facing pages", category: "constraint" },
    { text: "Provide donor/volunteer data export in a portable, non-proprietary format", category: "functional" },
    {
      text: "Support recurring and one-time donation/contribution workflows with tax-receipt generation",
      category: "functional",
    },
    {
      text: "Maintain an audit trail for financial transactions and record changes (donations, grants, disbursements)",
      category: "constraint",
    },
    {
      text: "Define data retention and public-records disclosure policy for any government-adjacent data",
      category: "constraint",
    },
    {
      text: "Support role-based access for staff, board members, and volunteers with differing permission levels",
      category: "preference",
    },
  ],
  ambiguityChecklist: [
    {
      field: "organization type",
      description:
        "Organization type (registered charity, 501(c)(3), community group, government agency, civic-tech volunteer project) is unspecified",
      isResolved: resolvedBy(
        /\b(?:charit\w*|501\(?c\)?\(?3\)?|nonprofit|non-profit|not[- ]for[- ]profit|ngo|foundation|community (?:group|organi[sz]ation)|mutual aid|church|congregation|government|agency|municipal\w*|city council|county|civic[- ]tech|volunteer[- ]run|association|trust)\b/i,
      ),
    },
    {
      field: "payment processor",
      description:
        "Donation payment processor (Stripe, PayPal, a donation platform such as Givebutter or Donorbox, none) is unspecified",
      isResolved: resolvedBy(
        /\b(?:stripe|paypal|square|braintree|givebutter|donorbox|classy|blackbaud|bloomerang|every\.org|justgiving|gofundme|payment processor|no (?:online )?(?:payments|donations))\b/i,
      ),
    },
    {
      field: "accessibility standard",
      description: "Accessibility standard to meet (WCAG 2.1 AA, WCAG 2.2, Section 508, EN 301 549) is unspecified",
      isResolved: resolvedBy(
        /\b(?:wcag|section 508|508 complian\w*|en 301 549|ada|aoda|accessibility standard|level aa?a?)\b/i,
      ),
    },
    {
      field: "data sensitivity",
      description:
        "Sensitivity of the data handled (donor PII, beneficiary or case records, minors, health, immigration status) is unspecified",
      isResolved: resolvedBy(
        /\b(?:pii|personal data|sensitive|confidential|donor (?:data|records|information)|beneficiar\w*|case (?:records|management|files)|minors|children|youth|health|medical|immigration|refugees?|survivors?|anonymous|public data only|no personal data)\b/i,
      ),
    },
    {
      field: "procurement pathway",
      description:
        "Procurement or funding pathway (grant-funded, RFP or formal tender, donated or pro bono work, internal build) is unspecified",
      isResolved: resolvedBy(
        /\b(?:procurement|rfp|rfq|tender|bid|grant[- ]funded|grants?|pro bono|donated|in[- ]kind|volunteers? (?:build|developers?)|internal (?:team|build)|contract\w*|purchase order|sole source)\b/i,
      ),
    },
    {
      field: "scale and reach",
      description:
        "Scale and reach (number of donors, volunteers or constituents, geographic coverage, peak giving events) is unspecified",
      isResolved: resolvedBy(
        /\b\d[\d,.]{0,10}k? (?:donors|volunteers|members|constituents|residents|users|people|supporters)\b|\b(?:local|neighbo(?:u)?rhood|citywide|city[- ]wide|statewide|regional|national(?:ly)?|international(?:ly)?|global(?:ly)?|giving tuesday|small (?:team|org\w*))\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "donor/constituent database (CRM)",
      dependsOn: [],
      note: "Central record of donors, volunteers and constituents with contact history, consent and giving records",
    },
    {
      component: "donation/payment processing layer",
      dependsOn: ["donor/constituent database (CRM)"],
      note: "One-time and recurring gifts through a PCI-compliant processor, with receipts, refunds and failed-payment retries",
    },
    {
      component: "volunteer management module",
      dependsOn: ["donor/constituent database (CRM)"],
      note: "Sign-ups, shifts, hours, skills and required checks for volunteers, linked to their constituent record",
    },
    {
      component: "grant/fund tracking system",
      dependsOn: ["donor/constituent database (CRM)"],
      note: "Grants, restricted funds, budgets, deadlines and spending against each award for funder reporting",
    },
    {
      component: "accessibility-compliant public frontend",
      dependsOn: [],
      note: "Public website and forms built to the target WCAG level, working on low bandwidth and assistive technology",
    },
    {
      component: "reporting and compliance dashboard",
      dependsOn: ["donor/constituent database (CRM)", "grant/fund tracking system"],
      note: "Board, funder and regulatory reports (giving totals, restricted fund use, annual filings) from one source",
    },
    {
      component: "communications/email module",
      dependsOn: ["donor/constituent database (CRM)"],
      note: "Newsletters, appeals, acknowledgements and segments that honour opt-in status and unsubscribe requests",
    },
    {
      component: "role-based admin panel",
      dependsOn: ["donor/constituent database (CRM)"],
      note: "Staff, board and volunteer roles with scoped views and permissions over records and money",
    },
    {
      component: "audit logging layer",
      dependsOn: ["donation/payment processing layer", "grant/fund tracking system"],
      note: "Append-only log of financial transactions and record changes with who, what and when for audits",
    },
    {
      component: "public records / FOIA response tooling",
      dependsOn: ["audit logging layer"],
      note: "Search, export and redaction tools to answer public-records requests within statutory deadlines",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "CRM/database selection",
      note: "Weigh nonprofit CRMs (discounted commercial, open-source, spreadsheet-based) on total cost, data export and the staff skills available to maintain them",
      category: "functionalRequirements",
    },
    {
      aspect: "payment processor fees",
      note: "Compare processing fees, nonprofit discounts and payout timing, and decide whether to offer donors the option to cover fees, since fees directly reduce mission funds",
      category: "constraints",
    },
    {
      aspect: "recurring donation handling",
      note: "Handle card expiry, failed charges and dunning for monthly gifts, let donors change or cancel themselves, and issue annual giving statements",
      category: "functionalRequirements",
    },
    {
      aspect: "data migration from legacy systems",
      note: "Plan migration from spreadsheets or legacy databases with deduplication, field mapping and a verified count of donors and gift totals before cutover",
      category: "constraints",
    },
    {
      aspect: "integration with government systems",
      note: "Identify required exchanges with government systems (benefit eligibility, open data portals, identity services) and their formats, approvals and test environments",
      category: "functionalRequirements",
    },
    {
      aspect: "low-bandwidth/legacy device support",
      note: "Keep public pages light and functional on old phones, slow connections and without JavaScript-heavy features, since constituents often have limited access",
      category: "constraints",
    },
    {
      aspect: "multi-language support",
      note: "Consider the languages spoken in the community served and plan translated content, language switching and right-to-left scripts where relevant",
      category: "preferences",
    },
    {
      aspect: "reporting export formats",
      note: "Export reports in CSV, XLSX and PDF and in the formats funders and regulators ask for (e.g. grant report templates, annual return schedules)",
      category: "functionalRequirements",
    },
  ],
  uxConsiderations: [
    {
      aspect: "donation flow friction",
      note: "Keep giving to one page with preset amounts, wallet payments, an optional monthly toggle and no forced account creation",
      category: "functionalRequirements",
    },
    {
      aspect: "accessibility-first design",
      note: "Design for screen readers, keyboard use, zoom and plain language from the start; public-sector and many funded projects are legally bound to accessibility",
      category: "constraints",
    },
    {
      aspect: "plain-language content",
      note: "Consider writing at about a 6th-8th grade reading level with short sentences and clear next steps, especially for forms and eligibility information",
      category: "preferences",
    },
    {
      aspect: "volunteer signup simplicity",
      note: "Let volunteers see open shifts and sign up in a few steps, asking for extra details (skills, checks) only when a role actually needs them",
      category: "functionalRequirements",
    },
    {
      aspect: "trust signals",
      note: "Consider showing registration numbers, financial transparency, impact figures and secure-payment cues near the donate button to reassure donors",
      category: "preferences",
    },
    {
      aspect: "mobile-first constituent access",
      note: "Build services for phone use first, since many constituents rely on a smartphone as their only internet access",
      category: "functionalRequirements",
    },
    {
      aspect: "error recovery in forms",
      note: "Consider preserving entered data on errors, explaining problems in plain words next to the field, and allowing long forms to be saved and resumed",
      category: "preferences",
    },
  ],
  securityConsiderations: [
    {
      aspect: "PCI DSS compliance",
      note: "Use a hosted or embedded processor form so card data never touches the organization's servers, keeping PCI DSS scope to a self-assessment questionnaire",
      category: "constraints",
    },
    {
      aspect: "donor PII protection",
      note: "Encrypt donor records, restrict exports to named staff, and never share or sell donor lists without explicit consent",
      category: "constraints",
    },
    {
      aspect: "public records vs. privacy tension",
      note: "Decide which records are disclosable under public-records law and which are exempt (personal data, beneficiaries), and design redaction into storage",
      category: "constraints",
    },
    {
      aspect: "consent and opt-in tracking",
      note: "Record how, when and for what each person consented to contact, and apply opt-outs across every channel and tool promptly",
      category: "functionalRequirements",
    },
    {
      aspect: "volunteer background-check data",
      note: "Keep background-check results separate from general volunteer records, visible only to designated staff, and delete them on a defined schedule",
      category: "constraints",
    },
    {
      aspect: "account takeover protection",
      note: "Require MFA for staff and admin accounts, since phished nonprofit accounts are used to redirect donations and leak donor lists",
      category: "constraints",
    },
    {
      aspect: "third-party integration scope",
      note: "Grant each connected tool (email, forms, volunteer apps) the minimum data and permissions it needs, and review integrations when staff or vendors change",
      category: "constraints",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "mission-driven visual identity",
      note: "Let the mission shape the visual identity (colors, imagery, tone) so the organization is recognisable and not mistaken for a generic template site",
      category: "preferences",
    },
    {
      aspect: "emotional storytelling",
      note: "Tell specific stories of people and places helped, with their consent and dignity intact, rather than relying on pity or anonymous statistics",
      category: "preferences",
    },
    {
      aspect: "impact visualization",
      note: "Show concrete impact (meals served, trees planted, cases resolved) tied to donation amounts, using figures the organization can substantiate",
      category: "functionalRequirements",
    },
    {
      aspect: "government/civic visual restraint",
      note: "For government and civic services, follow the relevant design system (e.g. USWDS, GOV.UK) and keep visuals neutral, clear and free of promotional flourish",
      category: "constraints",
    },
    {
      aspect: "brand consistency across channels",
      note: "Keep logo, colors and voice consistent across website, email, social media and printed appeals so supporters recognise every touchpoint",
      category: "preferences",
    },
    {
      aspect: "inclusive imagery",
      note: "Consider imagery that reflects the community's real diversity of age, ability, ethnicity and circumstance, chosen with the people shown",
      category: "preferences",
    },
  ],
  qaConsiderations: [
    {
      aspect: "accessibility audit",
      note: "Audit public pages and donation forms with automated tools, keyboard-only use and a screen reader against the target WCAG level before launch",
      category: "constraints",
    },
    {
      aspect: "donation flow testing",
      note: "Test one-time and recurring gifts, declined cards, 3-D Secure challenges, refunds and receipt emails end to end in the processor's test mode",
      category: "functionalRequirements",
    },
    {
      aspect: "tax-receipt accuracy",
      note: "Verify receipts carry the legal wording, registration number, eligible amount (minus any goods received) and correct tax year for each jurisdiction",
      category: "functionalRequirements",
    },
    {
      aspect: "data reconciliation testing",
      note: "Reconcile donations in the CRM against processor payouts and bank deposits, including fees, refunds and chargebacks, for a sample month",
      category: "constraints",
    },
    {
      aspect: "permission boundary testing",
      note: "Test that each role (volunteer, staff, board, admin) can see and change only what it is allowed to, including exports and reports",
      category: "constraints",
    },
    {
      aspect: "contradiction check",
      note: 'Check stated requirements for contradictions (e.g. "fully anonymous giving" alongside "personalised tax receipts for every donor")',
      category: "constraints",
    },
    {
      aspect: "load testing for giving events",
      note: "Consider load tests at several times normal traffic ahead of giving days, matching campaigns and emergency appeals, when most donations arrive",
      category: "preferences",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "no budget vs custom CRM build",
      note: "A custom-built CRM or donor database stated alongside no or minimal budget is a known-infeasible combination — building, securing and maintaining a CRM costs far more than adopting a discounted or open-source nonprofit CRM.",
      category: "constraints",
      triggerA:
        /\b(?:no|zero|shoestring|minimal|tight|small|limited|low) budget\b|\b(?:unfunded|volunteer[- ]only|free of charge)\b/i,
      triggerB:
        /\b(?:custom|bespoke|from scratch|our own|build (?:a|an|our)) (?:crm|donor (?:database|management)|database|constituent (?:database|management))\b|\bcustom[- ]built crm\b/i,
    },
    {
      aspect: "anonymous donations vs tax receipts",
      note: "Fully anonymous donations stated alongside issuing tax receipts is a known-infeasible combination — a valid receipt names the donor, so the organization has to record identity even if it hides the name publicly.",
      category: "constraints",
      triggerA: /\banonymous(?:ly)?\b|\bno (?:names|donor (?:names|details|information))\b/i,
      triggerB:
        /\b(?:tax[- ]receipts?|donation receipts?|tax[- ]deductib\w*|gift aid|receipts? for tax|year[- ]end statements?)\b/i,
    },
    {
      aspect: "short timeline vs formal procurement",
      note: "A launch within days or a few weeks stated alongside a formal RFP, tender or government procurement is high-risk — solicitation, evaluation, award and contracting periods alone often take months before work can start.",
      category: "constraints",
      triggerA:
        /\b(?:by tomorrow|this week|next week|in (?:a|one|two|2) weeks?|in \d{1,2} days|asap|overnight|this month)\b/i,
      triggerB:
        /\b(?:rfp|rfq|tender|formal procurement|procurement process|government contract|public procurement|competitive bid\w*)\b/i,
    },
  ],
};
