import { resolvedBy, type DomainContent } from "../types";

const F = "functionalRequirements";
const C = "constraints";
const P = "preferences";

export const content: DomainContent = {
  defaultRequirements: [
    {
      text: "All offensive testing (penetration testing, scanning, exploitation) must be explicitly authorized in writing before any activity begins",
      category: "constraint",
    },
    {
      text: "Define and document the exact scope (IP ranges, hosts, applications, accounts) that testing is permitted to touch, and exclude everything else",
      category: "constraint",
    },
    {
      text: "Findings must be reported through a responsible/coordinated disclosure process with a defined remediation timeline",
      category: "functional",
    },
    {
      text: "Sensitive findings (credentials, PII, exploit details) must be handled and stored per an agreed confidentiality/data-handling standard",
      category: "constraint",
    },
    {
      text: "Maintain an audit trail/log of all testing activity performed (what, when, by whom) for accountability",
      category: "functional",
    },
    {
      text: "Distinguish clearly between defensive (hardening, detection) and offensive (exploitation, red-team) work in scope and deliverables",
      category: "preference",
    },
  ],
  ambiguityChecklist: [
    {
      field: "authorization scope",
      description:
        "Who authorised the work and what it may touch (signed authorisation, rules of engagement, in-scope and excluded assets) is unspecified",
      isResolved: resolvedBy(
        /\b(authori[sz](?:ed|ation)|permission|rules of engagement|roe|signed (?:scope|contract|agreement)|scope (?:document|letter)|in[- ]scope|out[- ]of[- ]scope|bug bounty|our own (?:systems|network|servers|app|application)|we own|my own (?:systems|network|server|app|lab)|home ?lab|ctf)\b/i,
      ),
    },
    {
      field: "engagement type",
      description:
        "The type of engagement (penetration test, vulnerability assessment, red team, security audit, hardening, incident response) is unspecified",
      isResolved: resolvedBy(
        /\b(pen(?:etration)? ?test(?:ing)?|pentest(?:ing)?|vulnerability (?:assessment|scan(?:ning)?)|red[- ]team(?:ing)?|purple[- ]team(?:ing)?|blue[- ]team|security (?:audit|review|assessment)|code review|threat model(?:ing|ling)?|hardening|incident response|forensics|detection engineering|phishing simulation|tabletop)\b/i,
      ),
    },
    {
      field: "target environment",
      description:
        "The target environment (web app, API, internal network, cloud account, mobile app, OT/ICS, production or staging) is unspecified",
      isResolved: resolvedBy(
        /\b(web ?apps?|web applications?|apis?|internal network|external network|network|active directory|cloud|aws|azure|gcp|kubernetes|mobile apps?|ios|android|iot|ot|ics|scada|production|staging|test environment|endpoints?|wi-?fi)\b/i,
      ),
    },
    {
      field: "disclosure process",
      description:
        "How findings are disclosed and to whom (client report, coordinated disclosure, vendor notification, remediation deadlines) is unspecified",
      isResolved: resolvedBy(
        /\b(disclos(?:e|ure)|coordinated|responsible disclosure|report(?:ing)? to|notify (?:the )?(?:vendor|client|owner)|vendor notification|security\.txt|cve request|90[- ]day|remediation (?:deadline|timeline|window))\b/i,
      ),
    },
    {
      field: "compliance framework",
      description:
        "The framework the work maps to (PCI DSS, SOC 2, ISO 27001, NIST CSF, HIPAA, OWASP ASVS, none) is unspecified",
      isResolved: resolvedBy(
        /\b(pci(?: dss)?|soc ?2|iso ?27001|nist|csf|800-53|hipaa|gdpr|owasp|asvs|cis (?:benchmarks?|controls)|mitre|att&ck|fedramp|cmmc|dora|nis2|no (?:framework|compliance))\b/i,
      ),
    },
    {
      field: "data sensitivity handling",
      description:
        "How sensitive data met during testing (credentials, PII, payment data) is handled, stored and destroyed is unspecified",
      isResolved: resolvedBy(
        /\b(data handling|sensitive data|pii|credentials|phi|cardholder data|encrypt(?:ed|ion)? (?:evidence|findings|reports?)|destroy(?:ed)? after|data retention|nda|confidential(?:ity)?|redact(?:ed|ion)?)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "rules of engagement document",
      dependsOn: [],
      note: "Signed authorisation with in-scope and excluded assets, testing windows, allowed techniques, contacts and stop conditions",
    },
    {
      component: "reconnaissance / asset discovery",
      dependsOn: ["rules of engagement document"],
      note: "Enumerates in-scope hosts, services, domains and applications, checking each against the authorised scope",
    },
    {
      component: "vulnerability scanning layer",
      dependsOn: ["reconnaissance / asset discovery"],
      note: "Authenticated and unauthenticated scans of in-scope assets, rate-limited to the agreed windows",
    },
    {
      component: "manual testing / exploitation layer",
      dependsOn: ["vulnerability scanning layer"],
      note: "Manual verification and controlled exploitation of findings within the rules of engagement, avoiding destructive actions",
    },
    {
      component: "evidence and logging repository",
      dependsOn: ["manual testing / exploitation layer"],
      note: "Encrypted store of screenshots, requests, logs and tester activity records, with restricted access and a destruction date",
    },
    {
      component: "findings and risk-scoring report",
      dependsOn: ["evidence and logging repository"],
      note: "Findings with CVSS or risk ratings, reproduction steps, business impact and remediation advice, plus an executive summary",
    },
    {
      component: "remediation tracking",
      dependsOn: ["findings and risk-scoring report"],
      note: "Tracks each finding's owner, fix deadline by severity, status and re-test result",
    },
    {
      component: "detection and monitoring integration",
      dependsOn: [],
      note: "Feeds test activity and findings into the SIEM or SOC to check and improve detection of the techniques used",
    },
    {
      component: "disclosure and stakeholder communication",
      dependsOn: ["findings and risk-scoring report"],
      note: "Delivers findings to the right people through secure channels, with coordinated disclosure to third-party vendors where needed",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "scope enforcement",
      note: "Configure tools with explicit allow-lists of in-scope targets and verify each IP and domain's ownership before testing, so nothing outside the authorisation is touched",
      category: C,
    },
    {
      aspect: "tooling selection",
      note: "Choose established, well-understood tools for the engagement type (e.g. Nmap, Burp Suite, OWASP ZAP, Nessus/OpenVAS) and record versions and configurations used",
      category: F,
    },
    {
      aspect: "CVSS scoring",
      note: "Score findings with CVSS v3.1 or v4.0 including the vector string, and adjust priority for environmental context such as exposure and data sensitivity",
      category: F,
    },
    {
      aspect: "false positive triage",
      note: "Consider verifying scanner findings manually before reporting them, and mark unverified items as such so teams do not waste time on noise",
      category: P,
    },
    {
      aspect: "evidence integrity",
      note: "Capture evidence with timestamps and hashes, store it encrypted with access logging, and keep chain of custody where findings may have legal use",
      category: C,
    },
    {
      aspect: "safe exploitation practices",
      note: "Use non-destructive proofs of concept, avoid denial-of-service and data modification unless explicitly authorised, and stop and report if critical systems degrade",
      category: C,
    },
    {
      aspect: "network segmentation awareness",
      note: "Map segmentation boundaries before testing, and treat pivots into segments outside scope (e.g. payment or OT networks) as a stop-and-ask point",
      category: C,
    },
    {
      aspect: "patch/CVE tracking",
      note: "Match discovered software versions against CVE and known-exploited-vulnerability catalogues (e.g. CISA KEV) and track patch status per asset",
      category: F,
    },
  ],
  uxConsiderations: [
    {
      aspect: "report readability for non-technical stakeholders",
      note: "Open the report with a one-page executive summary in business terms (risk, impact, top fixes) before the technical detail",
      category: P,
    },
    {
      aspect: "severity communication",
      note: "Explain what each severity level means in practice and why a finding got it, so readers do not equate scanner labels with real risk",
      category: P,
    },
    {
      aspect: "remediation guidance clarity",
      note: "Give each finding concrete, actionable fix steps (configuration, code change, patch version) with references, tailored to the client's stack",
      category: F,
    },
    {
      aspect: "alert fatigue in SOC tooling",
      note: "Consider tuning new detections for precision and grouping related alerts, so analysts are not buried in low-value notifications",
      category: P,
    },
    {
      aspect: "stakeholder communication cadence",
      note: "Agree daily or weekly check-ins during the engagement and an immediate-notification path for critical findings",
      category: P,
    },
  ],
  securityConsiderations: [
    {
      aspect: "authorization boundary",
      note: "Test only with written authorisation from someone entitled to grant it for each asset; third-party hosted assets (cloud, SaaS) may need the provider's permission too",
      category: C,
    },
    {
      aspect: "defensive vs offensive framing",
      note: "State whether the work is defensive (hardening, detection) or offensive (exploitation) and keep offensive techniques tied to an authorised engagement",
      category: C,
    },
    {
      aspect: "responsible disclosure timeline",
      note: "Agree remediation deadlines by severity and follow coordinated disclosure norms (e.g. 90 days) for vulnerabilities in third-party products",
      category: C,
    },
    {
      aspect: "sensitive data minimization",
      note: "Access only the data needed to prove a finding, avoid copying real records (use counts or redacted samples) and destroy retained data after the engagement",
      category: C,
    },
    {
      aspect: "credential and secrets handling",
      note: "Store any credentials found or issued for testing in an encrypted vault, never in reports or chat, and have them rotated after the engagement",
      category: C,
    },
    {
      aspect: "third-party impact",
      note: "Avoid actions that affect shared infrastructure, other tenants or upstream providers, and coordinate with them where testing could reach their systems",
      category: C,
    },
    {
      aspect: "legal and regulatory exposure",
      note: "Check computer-misuse laws (e.g. CFAA, Computer Misuse Act), contracts and privacy rules that apply to the engagement before testing begins",
      category: C,
    },
    {
      aspect: "insider/social engineering ethics",
      note: "Run phishing or social-engineering tests only with explicit approval, avoid causing employees harm or embarrassment, and report results in aggregate",
      category: C,
    },
  ],
  creativeConsiderations: [
    {
      aspect: "report presentation design",
      note: "Use a clean, consistent report template with a findings summary table, severity colours backed by labels, and readable code and request samples",
      category: P,
    },
    {
      aspect: "attack narrative framing",
      note: "Consider telling chained findings as an attack path (initial access to impact) so readers understand how small issues combine into serious risk",
      category: P,
    },
    {
      aspect: "dashboard visualization",
      note: "Show open findings by severity, age and owner, and trends over time, so progress on remediation is visible at a glance",
      category: P,
    },
    {
      aspect: "brand-appropriate tone",
      note: "Keep the tone factual, calm and non-blaming: findings describe system weaknesses, not individual failures",
      category: P,
    },
  ],
  qaConsiderations: [
    {
      aspect: "scope boundary verification",
      note: "Cross-check every tested target in tool logs against the authorised scope before the report is issued, and disclose any accidental out-of-scope contact",
      category: C,
    },
    {
      aspect: "finding reproducibility",
      note: "Give each finding exact reproduction steps and evidence so the client's team can confirm it independently",
      category: F,
    },
    {
      aspect: "remediation re-test",
      note: "Re-test fixed findings and record the result, checking that the fix addresses the root cause rather than a single payload",
      category: F,
    },
    {
      aspect: "false negative risk",
      note: "Consider stating coverage limits (time-boxed testing, untested components, excluded techniques) so a clean report is not read as proof of security",
      category: P,
    },
    {
      aspect: "compliance mapping accuracy",
      note: "Verify each finding's mapping to framework controls (PCI DSS, ISO 27001, NIST) with a reviewer familiar with that framework",
      category: C,
    },
    {
      aspect: "incident response drill validation",
      note: "Consider checking whether the SOC detected and responded to test activity, and record detection times as a result in their own right",
      category: P,
    },
    {
      aspect: "contradiction check",
      note: "Check the request for contradictions (e.g. a full red-team exercise with no social engineering allowed, or production testing with no risk of disruption)",
      category: C,
    },
  ],
  constraintConsiderations: [
    {
      aspect: "exploitation without authorization",
      note: "Exploiting, scanning or attacking systems without the owner's written authorisation is a known-infeasible request — it is a crime under computer-misuse laws (e.g. CFAA, Computer Misuse Act); only authorised targets or your own lab may be tested.",
      category: C,
      triggerA:
        /\b(exploit(?:s|ed|ing)?|hack(?:s|ed|ing)?|break into|pen(?:etration)? ?test(?:ing)?|pentest(?:ing)?|scan(?:ning)?|brute[- ]?forc(?:e|ing)|ddos|crack(?:ing)? (?:passwords?|wifi))\b/i,
      triggerB:
        /\b(without (?:their |the owner's |any )?(?:permission|authori[sz]ation|consent)|no (?:permission|authori[sz]ation)|unauthori[sz]ed|my (?:ex|neighbou?r|competitor|school|boss)(?:'s)?|someone else's|without them knowing)\b/i,
    },
    {
      aspect: "timeline vs assessment depth",
      note: "An extremely short timeline (a day or less) alongside a full, in-depth assessment (complete pentest, red team, full audit of a large estate) is high-risk — thorough testing and reporting of a non-trivial scope takes days to weeks.",
      category: C,
      triggerA: /\b(by tomorrow|today|tonight|in (?:a|one) day|overnight|asap|in (?:a few|\d+) hours)\b/i,
      triggerB:
        /\b(full (?:pentest|penetration test|audit|assessment)|comprehensive|complete (?:audit|assessment|pentest)|red[- ]team|entire (?:network|infrastructure|organi[sz]ation|estate)|all (?:systems|hosts|applications))\b/i,
    },
    {
      aspect: "production testing vs zero downtime",
      note: "Active testing of production systems (exploitation, load or fuzzing) stated alongside a guarantee of zero disruption is high-risk — even careful tests can crash fragile services, so testing windows, backups and a rollback plan are the realistic terms.",
      category: C,
      triggerA: /\b(production|prod|live (?:systems?|environment|site)|in[- ]production)\b/i,
      triggerB:
        /\b(zero downtime|no downtime|no disruption|without (?:any )?(?:downtime|disruption|impact)|zero (?:risk|impact))\b/i,
    },
    {
      aspect: "compliance certification claim vs scope",
      note: "Expecting a compliance certification or attestation (SOC 2, ISO 27001, PCI DSS) from a narrow test or a single scan is a known-infeasible combination — certification needs an accredited auditor assessing controls across the whole in-scope organisation over time.",
      category: C,
      triggerA:
        /\b(certif(?:y|ied|ication)|attestation|compliant|pass (?:the )?audit|get (?:us )?(?:soc ?2|iso ?27001|pci))\b/i,
      triggerB:
        /\b(single scan|one scan|quick scan|vulnerability scan|one[- ]day (?:test|assessment)|just (?:a |one )?(?:scan|pentest|test)|only (?:a |one )?(?:scan|pentest|test))\b/i,
    },
  ],
};
