import { resolvedBy, type DomainContent } from "../types";

const F = "functionalRequirements";
const C = "constraints";
const P = "preferences";

export const content: DomainContent = {
  defaultRequirements: [
    {
      text: "Output is not a substitute for advice from a licensed attorney and must be reviewed by qualified legal counsel before use",
      category: "constraint",
    },
    { text: "Specify the governing jurisdiction(s) whose law and procedural rules apply", category: "functional" },
    { text: "Use precise, unambiguous defined terms consistently throughout the document", category: "functional" },
    { text: "Identify all parties to the document by full legal name and capacity", category: "functional" },
    {
      text: "Flag any clause creating liability, indemnification, or waiver obligations for explicit user confirmation",
      category: "constraint",
    },
    {
      text: "Note applicable regulatory regimes (e.g. GDPR, CCPA, HIPAA) the document may need to satisfy",
      category: "preference",
    },
  ],
  ambiguityChecklist: [
    {
      field: "jurisdiction",
      description: "The governing jurisdiction (country and state or province) whose law applies is unspecified",
      isResolved: resolvedBy(
        /\b(jurisdictions?|governing law|governed by|laws? of|state of|u\.s\.|usa|united states|federal|california|new york|delaware|texas|florida|illinois|washington|england|english law|wales|scotland|ireland|uk|united kingdom|eu|european union|germany|france|netherlands|canada|ontario|quebec|australia|new zealand|india|singapore)\b/i,
      ),
    },
    {
      field: "document type",
      description:
        "The type of legal document (contract, NDA, terms of service, privacy policy, lease, demand letter) is unspecified",
      isResolved: resolvedBy(
        /\b(contracts?|agreements?|nda|non[- ]disclosure|terms of (?:service|use)|terms and conditions|privacy (?:policy|notice)|leases?|last will|testament|power of attorney|waivers?|release form|memo(?:randum)?|complaint|motion|bylaws|articles of|msa|sow|statement of work|offer letter|eula|license agreement|cease and desist|demand letter|policy)\b/i,
      ),
    },
    {
      field: "parties involved",
      description:
        "The identity and role of each party to the document (e.g. employer and employee, licensor and licensee) is unspecified",
      isResolved: resolvedBy(
        /\b(part(?:y|ies)|between|landlord|tenants?|employer|employees?|contractors?|freelancer|clients?|vendors?|suppliers?|buyers?|sellers?|licensor|licensee|lender|borrower|shareholders?|founders?|co-founders?|investors?|llc|inc|ltd|gmbh)\b/i,
      ),
    },
    {
      field: "review requirement",
      description:
        "Whether and by whom the output will be reviewed (licensed attorney, in-house counsel, none) is unspecified",
      isResolved: resolvedBy(
        /\b(attorneys?|lawyers?|counsel|solicitors?|legal (?:review|team|department)|reviewed by|review by|paralegal|law firm|notar(?:y|i[sz]ed))\b/i,
      ),
    },
    {
      field: "liability allocation",
      description:
        "How liability, indemnities, warranties and damage caps are allocated between the parties is unspecified",
      isResolved: resolvedBy(
        /\b(liabilit(?:y|ies)|liable|indemn(?:ity|ities|ify|ification)|hold harmless|warrant(?:y|ies)|damages|consequential loss|insurance|waivers?|risk allocation|as is)\b/i,
      ),
    },
    {
      field: "regulatory scope",
      description:
        "The regulatory scope the document has to satisfy (e.g. GDPR, CCPA, HIPAA, consumer or employment law) is unspecified",
      isResolved: resolvedBy(
        /\b(gdpr|uk gdpr|ccpa|cpra|hipaa|coppa|ferpa|sox|pci|glba|ada|fcra|tcpa|can-spam|regulat(?:ed|ion|ions|ory)|compliance|compliant|consumer protection|data protection|employment law|securities law|finra|export control)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "intake and fact-gathering",
      dependsOn: [],
      note: "Collects the facts the document depends on: parties, purpose, key terms, dates, amounts and the jurisdiction involved",
    },
    {
      component: "document classification",
      dependsOn: ["intake and fact-gathering"],
      note: "Identifies the document type and the legal framework it falls under, which decides the structure and mandatory content",
    },
    {
      component: "clause library selection",
      dependsOn: ["document classification"],
      note: "Chooses the standard clauses for this document type (term, termination, confidentiality, dispute resolution) and adapts them",
    },
    {
      component: "party and defined-terms schedule",
      dependsOn: ["intake and fact-gathering"],
      note: "Full legal names, capacities and addresses of the parties, plus a definitions section used consistently throughout",
    },
    {
      component: "risk allocation section",
      dependsOn: ["clause library selection"],
      note: "Warranties, indemnities, limitation of liability and insurance clauses, each flagged for the user's explicit confirmation",
    },
    {
      component: "compliance and regulatory annex",
      dependsOn: ["document classification"],
      note: "Clauses or schedules addressing the regulations in scope, e.g. a data processing addendum for GDPR",
    },
    {
      component: "execution and signature block",
      dependsOn: ["party and defined-terms schedule", "risk allocation section"],
      note: "Signature lines with names, titles and dates, witnessing or notarisation where the jurisdiction requires it",
    },
    {
      component: "attorney review checkpoint",
      dependsOn: ["execution and signature block", "compliance and regulatory annex"],
      note: "A stop before use where a licensed attorney in the governing jurisdiction reviews the complete draft",
    },
    {
      component: "version control and audit trail",
      dependsOn: ["document classification"],
      note: "Numbered drafts, a redline history and a record of who changed or approved what, and when",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "jurisdiction-specific drafting",
      note: "Draft to the rules of the governing jurisdiction: enforceability of clauses such as non-competes, penalty clauses and consumer waivers varies sharply between states and countries",
      category: C,
    },
    {
      aspect: "defined-terms consistency",
      note: "Define each key term once, capitalise it, and use exactly that term everywhere; a synonym for a defined term invites a dispute over whether it means the same thing",
      category: F,
    },
    {
      aspect: "clause interdependency",
      note: "Track cross-references between clauses (termination and survival, liability caps and indemnities) so a change to one clause is reflected in the others it affects",
      category: F,
    },
    {
      aspect: "version and amendment tracking",
      note: "Number drafts and keep a redline between versions; for signed documents, prefer formal amendments that reference the clause they change",
      category: P,
    },
    {
      aspect: "document format standards",
      note: "Use numbered sections and sub-clauses, a consistent heading hierarchy and a format the other side can redline (e.g. DOCX), with a PDF for execution",
      category: P,
    },
    {
      aspect: "template vs. bespoke drafting",
      note: "Decide whether a vetted standard template (e.g. a mutual NDA) is adapted or a bespoke document is drafted; bespoke terms carry more risk and more review time",
      category: F,
    },
    {
      aspect: "regulatory currency",
      note: "Check that cited laws, thresholds and regulatory requirements are current as of drafting, and note the date the draft was checked against them",
      category: C,
    },
    {
      aspect: "accessibility of legal text",
      note: "Keep sentences short, use headings and lists, and produce an accessible digital version (tagged PDF or HTML) so readers using assistive technology can follow it",
      category: P,
    },
  ],
  uxConsiderations: [
    {
      aspect: "plain-language summaries",
      note: "Consider a short plain-language summary of the key obligations, deadlines and risks at the top, clearly marked as non-binding",
      category: P,
    },
    {
      aspect: "clause navigability",
      note: "Give the document a table of contents, descriptive clause headings and consistent numbering so readers can find and cite a clause quickly",
      category: F,
    },
    {
      aspect: "review and redline workflow",
      note: "Plan how drafts move between parties (tracked changes, comment threads, an issues list) so negotiated changes are not lost between versions",
      category: P,
    },
    {
      aspect: "signature and execution flow",
      note: "Define how the document is signed (wet ink, e-signature platform, counterparts), in what order, and how fully executed copies reach every party",
      category: F,
    },
    {
      aspect: "consent clarity",
      note: "Where a person agrees to terms, present consent as an explicit, separate action for each purpose that requires it, not a pre-ticked box or buried sentence",
      category: C,
    },
    {
      aspect: "accessibility of disclosures",
      note: "Make statutory disclosures prominent, readable in size and contrast, and available in the languages of the people bound by them",
      category: P,
    },
  ],
  securityConsiderations: [
    {
      aspect: "not a substitute for legal advice",
      note: "State plainly that the output is a draft for information and is not legal advice, and that a licensed attorney in the relevant jurisdiction reviews it before anyone relies on it",
      category: C,
    },
    {
      aspect: "confidential information handling",
      note: "Keep deal terms, personal details and trade secrets shared for drafting in access-controlled storage, and avoid pasting them into tools that retain or train on input",
      category: C,
    },
    {
      aspect: "data privacy compliance",
      note: "Where the document governs personal data (privacy policy, DPA, employment), check it against the applicable privacy law's content rules (GDPR Art. 13/28, CCPA notices)",
      category: C,
    },
    {
      aspect: "unauthorized practice of law",
      note: "Keep the output general drafting support: do not tailor it into advice on the user's specific legal position, which only a licensed practitioner may give",
      category: C,
    },
    {
      aspect: "document authenticity and tamper-evidence",
      note: "Execute final versions through an e-signature service or sealed PDF that records signers and detects later changes, and keep a hash or certified copy",
      category: F,
    },
    {
      aspect: "privileged communication handling",
      note: "Consider keeping communications with counsel separate and labelled as privileged, since sharing them with third parties can waive privilege",
      category: P,
    },
  ],
  creativeConsiderations: [
    {
      aspect: "clarity over ornamentation",
      note: 'Prefer plain, exact wording over archaic legalese ("hereinafter", "witnesseth"), which adds length without adding legal force',
      category: P,
    },
    {
      aspect: "plain-language framing",
      note: 'Write obligations in active voice with a named actor ("The Supplier will deliver...") so it is clear who does what and by when',
      category: P,
    },
    {
      aspect: "document presentation",
      note: "Use a clean, consistent layout: readable font size, generous margins, clear clause numbering and a cover page with parties and date",
      category: P,
    },
    {
      aspect: "tone calibration",
      note: "Match tone to the relationship: firm but cooperative in commercial contracts, neutral in policies, measured in demand letters to avoid escalation",
      category: P,
    },
  ],
  qaConsiderations: [
    {
      aspect: "internal consistency check",
      note: "Check that defined terms, party names, amounts, dates and cross-references agree everywhere, and that no two clauses impose conflicting obligations",
      category: C,
    },
    {
      aspect: "missing standard clauses",
      note: "Check for clauses this document type normally carries (term and termination, governing law, dispute resolution, notices, severability, entire agreement)",
      category: F,
    },
    {
      aspect: "defined-term coverage",
      note: "Verify that every capitalised term is defined, every definition is used, and no term is defined twice with different meanings",
      category: F,
    },
    {
      aspect: "jurisdiction/venue alignment",
      note: "Confirm the governing-law clause, the dispute venue and the substantive rules used in the draft all point to the same jurisdiction",
      category: C,
    },
    {
      aspect: "attorney-review disclaimer presence",
      note: "Verify the output carries a visible statement that it is not legal advice and is to be reviewed by a licensed attorney before use",
      category: C,
    },
    {
      aspect: "edge-case scenario testing",
      note: "Walk the draft through scenarios such as early termination, non-payment, a party's insolvency, assignment to a buyer and a force majeure event",
      category: P,
    },
  ],
  constraintConsiderations: [
    {
      aspect: "AI-drafted document vs. immediate execution",
      note: "A generated legal draft that is to be signed, filed or relied on immediately without attorney review is high-risk — drafts can contain unenforceable or one-sided clauses that only a licensed attorney in the jurisdiction will reliably catch.",
      category: C,
      triggerA: /\b(draft|generate|write|create|prepare|ai[- ](?:drafted|generated|written))\b/i,
      triggerB:
        /\b(sign (?:it )?(?:today|tomorrow|immediately|right away|now)|ready to sign|ready to file|execute (?:it )?(?:today|immediately|right away|now)|immediate(?:ly)? (?:execution|signing|use)|without (?:a )?(?:lawyer|attorney|legal review)|no (?:lawyer|attorney|legal review))\b/i,
    },
    {
      aspect: "multi-jurisdiction conflict",
      note: "One document meant to be governed by, or fully compliant in, several jurisdictions at once is high-risk — rules on enforceability, consumer rights, employment and e-signatures conflict, so one governing law plus jurisdiction-specific riders is the workable form.",
      category: C,
      triggerA:
        /\b(?:multiple|several|many|all \d+|both)\s+(?:jurisdictions|countries|states)\b|\b(multi[- ]jurisdiction(?:al)?|worldwide|global(?:ly)?|every (?:country|state))\b/i,
      triggerB:
        /\b(governing law|governed by|enforceable|valid in|compl(?:y|iant) (?:with|in)|one (?:contract|agreement|document|template|policy)|single (?:contract|agreement|document|template|policy))\b/i,
    },
    {
      aspect: "no legal budget vs. complex multi-party deal",
      note: "A near-zero legal budget (no lawyer) alongside a complex multi-party transaction (joint venture, acquisition, investment round, cross-border deal) is a known-infeasible combination — such deals need negotiated, jurisdiction-checked terms and professional review.",
      category: C,
      triggerA:
        /\b(?:no|zero|minimal|tiny|limited|shoestring)\s+(?:legal )?budget\b|\b(?:can't|cannot|can not) afford (?:a )?(?:lawyer|attorney)\b|\bwithout (?:a )?(?:lawyer|attorney)\b/i,
      triggerB:
        /\b(multi[- ]party|joint venture|merger|acquisition|m&a|shareholders'? agreement|investment round|financing round|cross[- ]border|tripartite|three[- ]party|multiple parties|several parties)\b/i,
    },
  ],
};
