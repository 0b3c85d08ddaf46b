import { resolvedBy, type DomainContent } from "../types";

const F = "functionalRequirements";
const C = "constraints";
const P = "preferences";

export const content: DomainContent = {
  defaultRequirements: [
    {
      text: "Application must not be presented as a substitute for professional medical advice, diagnosis, or treatment",
      category: "constraint",
    },
    {
      text: "Any storage or transmission of patient data must be HIPAA-compliant (or the equivalent regional regulation)",
      category: "constraint",
    },
    {
      text: "Clinical content must be reviewed for accuracy against current medical guidelines before release",
      category: "functional",
    },
    {
      text: "Audit logging of access to patient records for compliance and breach investigation",
      category: "functional",
    },
    { text: "Define escalation path for urgent/emergency symptoms surfaced by the product", category: "functional" },
    {
      text: "Accessible UI appropriate for patients with varying health literacy and ability levels",
      category: "preference",
    },
  ],
  ambiguityChecklist: [
    {
      field: "regulatory scope",
      description:
        "The health regulations in scope (HIPAA, GDPR health data, FDA/MDR medical-device rules, regional equivalents) are unspecified",
      isResolved: resolvedBy(
        /\b(hipaa|hitech|gdpr|phipa|pipeda|fda|samd|medical device|mdr|ce mark|510\(k\)|iso 13485|iec 62304|nhs|dsp toolkit|regulat(?:ed|ion|ions|ory)|complian(?:t|ce))\b/i,
      ),
    },
    {
      field: "covered entity status",
      description:
        "Whether the operator is a covered entity, a business associate (BAA) or outside HIPAA (consumer wellness app) is unspecified",
      isResolved: resolvedBy(
        /\b(covered entit(?:y|ies)|business associates?|baa|hospitals?|clinics?|health (?:system|plan)|insurers?|providers?|practices?|pharmac(?:y|ies)|wellness app|consumer app|direct[- ]to[- ]consumer)\b/i,
      ),
    },
    {
      field: "clinical validation",
      description:
        "How clinical content and any algorithm are validated (clinician review, guideline sources, clinical study) is unspecified",
      isResolved: resolvedBy(
        /\b(clinical(?:ly)? (?:validat(?:ed|ion)|review(?:ed)?|trials?|stud(?:y|ies)|evidence)|validat(?:ed|ion)|reviewed by (?:a )?(?:doctor|physician|clinician|nurse)|medical review|guidelines?|evidence[- ]based|peer[- ]reviewed|clinician sign[- ]off)\b/i,
      ),
    },
    {
      field: "user population",
      description: "Who uses the product (patients, caregivers, clinicians, administrators, minors) is unspecified",
      isResolved: resolvedBy(
        /\b(patients?|caregivers?|clinicians?|doctors?|physicians?|nurses?|therapists?|pharmacists?|staff|administrators?|admins?|children|minors|pediatric|paediatric|elderly|seniors|older adults|members)\b/i,
      ),
    },
    {
      field: "data integration",
      description: "Which systems the product exchanges data with (EHR, lab, pharmacy, wearables, none) is unspecified",
      isResolved: resolvedBy(
        /\b(ehr|emr|fhir|hl7|epic|cerner|oracle health|athena(?:health)?|lab(?:oratory)? (?:results|systems?)|pacs|dicom|e-?prescri(?:be|bing|ption)|pharmacy|wearables?|apple health|healthkit|google fit|standalone|no integration)\b/i,
      ),
    },
    {
      field: "emergency handling",
      description:
        "How the product responds to emergency or urgent symptoms (call emergency services, triage, escalate to a clinician) is unspecified",
      isResolved: resolvedBy(
        /\b(emergenc(?:y|ies)|urgent|911|999|112|escalat(?:e|ion)|triage|red[- ]flags?|crisis|suicid(?:e|al)|call (?:a )?(?:doctor|ambulance))\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "patient intake",
      dependsOn: [],
      note: "Registration, identity matching, demographics, history and symptom questionnaires, with consent captured at entry",
    },
    {
      component: "clinical data layer",
      dependsOn: ["patient intake"],
      note: "Encrypted store of patient records modelled on clinical standards (FHIR resources, coded diagnoses, medications, observations)",
    },
    {
      component: "EHR/FHIR integration layer",
      dependsOn: ["clinical data layer"],
      note: "Exchanges records with EHRs and labs through FHIR or HL7 v2 interfaces, with patient matching and error queues",
    },
    {
      component: "clinical decision support",
      dependsOn: ["clinical data layer"],
      note: "Rules or models that flag risks and suggest actions to clinicians, with sources shown and the final decision left to the clinician",
    },
    {
      component: "provider dashboard",
      dependsOn: ["clinical data layer"],
      note: "Clinician-facing views of patient lists, results, alerts and tasks, fitted to the care team's workflow",
    },
    {
      component: "patient portal",
      dependsOn: ["clinical data layer"],
      note: "Patient-facing access to records, messages, appointments and education material in plain language",
    },
    {
      component: "audit and compliance logging",
      dependsOn: ["clinical data layer"],
      note: "Tamper-evident logs of every read and change of patient data: who, what, when and from where",
    },
    {
      component: "consent management",
      dependsOn: ["patient intake"],
      note: "Records what each patient agreed to (treatment, data sharing, research, proxies) and enforces it on access",
    },
    {
      component: "notification/escalation service",
      dependsOn: ["clinical decision support"],
      note: "Routes urgent findings and symptoms to the right clinician or to emergency guidance, with acknowledgement tracking",
    },
    {
      component: "deployment",
      dependsOn: ["clinical data layer", "audit and compliance logging"],
      note: "Hosting on HIPAA-eligible infrastructure under a BAA, with encrypted backups, access controls and a tested recovery plan",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "HIPAA compliance",
      note: "Apply the HIPAA Privacy and Security Rules (or the regional equivalent): risk assessment, administrative, physical and technical safeguards, and BAAs with every vendor touching PHI",
      category: C,
    },
    {
      aspect: "interoperability standard",
      note: "Exchange data through FHIR R4 (with SMART on FHIR for app launch and auth) or HL7 v2 where the partner system only offers that",
      category: F,
    },
    {
      aspect: "terminology coding",
      note: "Code clinical data with standard terminologies (SNOMED CT, ICD-10, LOINC, RxNorm) rather than free text, so it can be exchanged, queried and reported",
      category: F,
    },
    {
      aspect: "encryption",
      note: "Encrypt PHI in transit (TLS 1.2 or later) and at rest (AES-256) including backups and device caches, with keys managed outside the application database",
      category: C,
    },
    {
      aspect: "data retention",
      note: "Keep medical records and audit logs for the legally set periods (often 6-10 years, longer for minors) and define secure deletion after that",
      category: C,
    },
    {
      aspect: "EHR integration",
      note: "Confirm which EHR vendors are targeted, their API programmes and approval steps (e.g. Epic, Oracle Health), and plan for test sandboxes and per-site onboarding",
      category: F,
    },
    {
      aspect: "uptime/reliability",
      note: "Set availability targets in line with clinical use (care-delivery tools higher than wellness content) and plan downtime procedures for clinicians",
      category: P,
    },
    {
      aspect: "de-identification",
      note: "For analytics and research, use data de-identified under HIPAA Safe Harbor or Expert Determination, and keep re-identification keys separate",
      category: P,
    },
  ],
  uxConsiderations: [
    {
      aspect: "health literacy",
      note: "Write patient-facing text at roughly a 6th-8th grade reading level, explain medical terms on first use, and use visuals for dosing and instructions",
      category: P,
    },
    {
      aspect: "accessibility",
      note: "Meet WCAG 2.1 AA, which US Section 504 rules now set for many HHS-funded providers: screen-reader support, large tap targets, captions and scalable text",
      category: C,
    },
    {
      aspect: "clinician workflow",
      note: "Fit into the clinician's existing workflow (inside the EHR, few clicks, no duplicate data entry), since tools that add documentation time are abandoned",
      category: F,
    },
    {
      aspect: "error tolerance for critical data",
      note: "Guard entry of doses, allergies and units with validation, confirmation of out-of-range values and clear units, and make critical values impossible to misread",
      category: F,
    },
    {
      aspect: "multilingual support",
      note: "Offer key patient content in the main languages of the served population, translated and reviewed by qualified medical translators",
      category: P,
    },
    {
      aspect: "anxiety-aware design",
      note: "Present results and risks calmly with context and next steps, and consider a clinician's explanation before showing alarming results to patients",
      category: P,
    },
    {
      aspect: "caregiver access",
      note: "Support proxy access for parents, guardians and caregivers with the patient's consent, scoped to what they are entitled to see",
      category: F,
    },
  ],
  securityConsiderations: [
    {
      aspect: "PHI access control",
      note: "Apply role-based, minimum-necessary access to PHI, with break-the-glass emergency access that is logged and reviewed",
      category: C,
    },
    {
      aspect: "audit logging",
      note: "Log every access and change to PHI with user, patient, action and time, keep logs tamper-evident and review them regularly for inappropriate access",
      category: C,
    },
    {
      aspect: "authentication strength",
      note: "Require multi-factor authentication for clinicians and admins, automatic session timeout on shared workstations, and strong patient login with secure recovery",
      category: C,
    },
    {
      aspect: "breach notification",
      note: "Define an incident response plan that meets breach-notification deadlines (HIPAA: individuals within 60 days; GDPR: regulator within 72 hours)",
      category: C,
    },
    {
      aspect: "third-party data sharing",
      note: "Share PHI only with vendors under a BAA or data processing agreement; tracking pixels and analytics SDKs on logged-in pages can be unlawful disclosures",
      category: C,
    },
    {
      aspect: "device security",
      note: "Protect PHI on phones and workstations: no PHI in push notifications or logs, encrypted local storage, remote wipe and screen lock",
      category: F,
    },
    {
      aspect: "minors and sensitive categories",
      note: "Apply stricter rules to minors' records and sensitive categories (mental health, substance use under 42 CFR Part 2, reproductive and HIV data), including restricted proxy access",
      category: C,
    },
  ],
  creativeConsiderations: [
    {
      aspect: "clinical trust signaling",
      note: "Show who reviewed the clinical content, its sources and last review date, and avoid hype, so patients and clinicians can judge credibility",
      category: P,
    },
    {
      aspect: "data visualization clarity",
      note: "Chart vitals and lab results against reference ranges with units and dates, marking out-of-range values by label as well as colour",
      category: F,
    },
    {
      aspect: "brand tone",
      note: "Aim for a calm, warm and competent tone, neither clinical and cold nor casually upbeat about serious conditions",
      category: P,
    },
    {
      aspect: "iconography accuracy",
      note: "Use anatomically and medically accurate icons and illustrations, and avoid symbols with misleading meanings (e.g. a red cross, which is a protected emblem)",
      category: P,
    },
    {
      aspect: "consistency across touchpoints",
      note: "Keep terminology, units and visual language the same across app, portal, emails and printed material so patients do not misread instructions",
      category: P,
    },
  ],
  qaConsiderations: [
    {
      aspect: "clinical accuracy review",
      note: "Have licensed clinicians review all clinical content, rules and thresholds against current guidelines, and record sign-off and the next review date",
      category: C,
    },
    {
      aspect: "not-medical-advice disclaimer",
      note: "Verify that a clear statement that the product does not replace professional medical advice appears where users act on health information",
      category: F,
    },
    {
      aspect: "edge case: emergency symptoms",
      note: "Test that entries signalling emergencies (chest pain, stroke signs, suicidal ideation) immediately show emergency guidance instead of routine flows",
      category: C,
    },
    {
      aspect: "contradiction check",
      note: 'Check stated requirements for contradictions (e.g. "no login" alongside storing patient records, or "not a medical device" alongside diagnostic claims)',
      category: C,
    },
    {
      aspect: "data validation",
      note: "Validate clinical inputs for ranges, units and formats (dose units, dates of birth, identifiers), and test unit-conversion paths explicitly",
      category: F,
    },
    {
      aspect: "access control testing",
      note: "Test that each role sees only the patients and fields it is entitled to, including proxies, revoked consent and terminated staff accounts",
      category: C,
    },
    {
      aspect: "acceptance criteria",
      note: 'Define testable acceptance criteria for key flows (e.g. "a clinician sees new critical lab results within 5 minutes, with acknowledgement logged")',
      category: P,
    },
  ],
  constraintConsiderations: [
    {
      aspect: "no compliance budget vs PHI handling",
      note: "A near-zero budget or a plan to skip compliance stated alongside storing or transmitting patient health information is a known-infeasible combination — HIPAA-grade hosting, BAAs, security controls and audits carry unavoidable cost.",
      category: C,
      triggerA:
        /\b(?:no|zero|minimal|tiny|shoestring|limited)\s+(?:compliance\s+)?budget\b|\b(skip|ignore|without|no) (?:hipaa|compliance)\b/i,
      triggerB:
        /\b(phi|patient (?:data|records?|information)|health records|medical records|ehr|emr|protected health|diagnos(?:is|es)|prescriptions?|lab results)\b/i,
    },
    {
      aspect: "diagnostic claims vs no clinical review",
      note: "A product that diagnoses, treats or recommends treatment stated without clinical review or validation is high-risk — such claims can make it a regulated medical device and expose patients to harm from unchecked advice.",
      category: C,
      triggerA:
        /\b(diagnos(?:e|es|is|ing|tic)|detects? (?:cancer|disease|conditions?)|treatment (?:plans?|recommendations?)|prescrib(?:e|es|ing)|dosing)\b/i,
      triggerB:
        /\b(no (?:clinical|medical|doctor|clinician) (?:review|input|oversight)|without (?:a )?(?:doctor|clinician|clinical review|medical review|validation)|no validation|unvalidated|skip (?:the )?(?:clinical|medical) review)\b/i,
    },
    {
      aspect: "rapid timeline vs EHR integration",
      note: "An extremely short timeline (days) alongside live EHR integration (Epic, Oracle Health, FHIR or HL7 interfaces) is high-risk — vendor app approval, sandbox testing and per-site security reviews usually take weeks to months.",
      category: C,
      triggerA: /\b(by tomorrow|today|this week|in (?:a|one|two|2|3) days?|overnight|asap|next week)\b/i,
      triggerB: /\b(ehr|emr|epic|cerner|oracle health|athena(?:health)?|fhir|hl7)\b/i,
    },
  ],
};
