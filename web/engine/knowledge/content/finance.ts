import { resolvedBy, type DomainContent } from "../types";

const F = "functionalRequirements";
const C = "constraints";
const P = "preferences";

export const content: DomainContent = {
  defaultRequirements: [
    {
      text: "System must maintain an immutable, append-only audit trail for all financial transactions",
      category: "functional",
    },
    {
      text: "Define applicable regulatory regime (e.g. PCI DSS, SOX, GLBA, SEC/FINRA, regional banking regulator)",
      category: "constraint",
    },
    {
      text: "All monetary values must use fixed-point/decimal arithmetic, never floating point",
      category: "constraint",
    },
    {
      text: "KYC/AML identity verification and transaction monitoring must be defined before onboarding real users",
      category: "functional",
    },
    {
      text: "Reconciliation process between internal ledger and external processor/bank records",
      category: "functional",
    },
  ],
  ambiguityChecklist: [
    {
      field: "regulatory scope",
      description:
        "The regulatory regime in scope (PCI DSS, SOX, GLBA, SEC/FINRA, PSD2, money-transmitter or banking licences) is unspecified",
      isResolved: resolvedBy(
        /\b(pci(?: dss)?|sox|sarbanes|glba|sec|finra|fca|psd2|mica|cfpb|occ|fincen|bafin|mas|money transmitter|emi licen[cs]e|banking licen[cs]e|regulat(?:ed|ion|ions|ory|or)|complian(?:t|ce))\b/i,
      ),
    },
    {
      field: "money movement model",
      description:
        "How money moves (card payments, ACH/SEPA transfers, wallets, custody of customer funds, read-only tracking) is unspecified",
      isResolved: resolvedBy(
        /\b(card payments?|credit cards?|debit cards?|ach|sepa|wire transfers?|swift|faster payments|rtp|fednow|wallets?|payouts?|transfers?|remittances?|custody|escrow|stripe|adyen|plaid|read[- ]only|budget(?:ing)? tracker|no money movement|lending|loans?)\b/i,
      ),
    },
    {
      field: "kyc/aml tier",
      description:
        "The identity-verification and anti-money-laundering tier (none, basic KYC, full CDD/EDD with sanctions screening) is unspecified",
      isResolved: resolvedBy(
        /\b(kyc|kyb|aml|cdd|edd|know your customer|anti[- ]money laundering|identity verification|id verification|sanctions screening|ofac|pep screening|onfido|persona|jumio)\b/i,
      ),
    },
    {
      field: "data classification",
      description:
        "Which financial data is handled and how sensitive it is (cardholder data, account numbers, tax IDs, aggregates only) is unspecified",
      isResolved: resolvedBy(
        /\b(cardholder data|card numbers?|pan|account numbers?|routing numbers?|iban|ssn|social security|tax ids?|tin|bank statements?|transaction history|pii|personal data|anonymi[sz]ed|aggregated? (?:data|only)|data classification)\b/i,
      ),
    },
    {
      field: "audit and reporting",
      description:
        "The audit and regulatory reporting obligations (audit trail retention, SAR/CTR filing, financial statements, tax forms) are unspecified",
      isResolved: resolvedBy(
        /\b(audit(?:s|or|ors|ing)?|audit trail|sars?|ctrs?|suspicious activity|regulatory reports?|reporting|1099s?|tax forms?|financial statements|soc ?2|general ledger export|retention)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "ledger service",
      dependsOn: [],
      note: "Double-entry, append-only ledger of every movement of value in integer minor units, the system's source of truth for balances",
    },
    {
      component: "payment gateway integration",
      dependsOn: ["ledger service"],
      note: "Connects to card processors and bank rails with idempotent requests, webhook handling and status mapping to ledger entries",
    },
    {
      component: "kyc/aml service",
      dependsOn: [],
      note: "Identity verification, sanctions and PEP screening at onboarding, plus ongoing transaction monitoring and case handling",
    },
    {
      component: "reconciliation engine",
      dependsOn: ["ledger service", "payment gateway integration"],
      note: "Matches ledger entries daily against processor and bank settlement files and queues every break for investigation",
    },
    {
      component: "fraud detection",
      dependsOn: ["ledger service"],
      note: "Rules and scoring on transactions and account events (velocity, device, geography) that block, hold or flag for review",
    },
    {
      component: "reporting and audit trail",
      dependsOn: ["ledger service"],
      note: "Immutable audit log of actions and approvals, plus regulatory, tax and management reports generated from the ledger",
    },
    {
      component: "core banking / account service",
      dependsOn: ["ledger service"],
      note: "Customer accounts, balances, limits, holds and statements built on top of the ledger",
    },
    {
      component: "encryption and key management",
      dependsOn: [],
      note: "KMS or HSM-backed keys for encrypting sensitive fields and tokenising card and account numbers, with rotation",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "arithmetic precision",
      note: "Store amounts as integer minor units or fixed-point decimals with an explicit currency, define rounding rules (e.g. banker's rounding) and never use binary floating point",
      category: C,
    },
    {
      aspect: "idempotency",
      note: "Give every payment and transfer request an idempotency key, so retries after timeouts can never charge or pay out twice",
      category: F,
    },
    {
      aspect: "double-entry ledger",
      note: "Record every movement as balanced debit and credit entries that are never edited; corrections are new reversing entries",
      category: F,
    },
    {
      aspect: "processor integration",
      note: "Work within the processor's or bank's API, settlement schedule and webhook semantics, and handle asynchronous status changes (pending, settled, returned, charged back)",
      category: C,
    },
    {
      aspect: "settlement timing",
      note: "Model the gap between authorisation, capture and settlement (T+1/T+2, ACH returns up to 60 days) and track available versus pending balances",
      category: F,
    },
    {
      aspect: "reconciliation",
      note: "Reconcile the ledger with processor and bank reports at least daily, with automated matching and a tracked exception queue owned by a named team",
      category: F,
    },
    {
      aspect: "high availability",
      note: "Consider redundancy across availability zones for payment paths, with graceful degradation (queue and retry) rather than lost transactions during outages",
      category: P,
    },
    {
      aspect: "sandbox vs production",
      note: "Keep sandbox and production credentials, data and endpoints strictly separate, and gate the switch to live money behind explicit review",
      category: C,
    },
  ],
  uxConsiderations: [
    {
      aspect: "transaction transparency",
      note: "Show every fee, exchange rate and the exact amount the recipient gets before confirmation, and the status and expected arrival time afterwards",
      category: F,
    },
    {
      aspect: "error and decline messaging",
      note: "Explain declines and failures in plain language with a next step (try another card, contact your bank), without revealing fraud-rule details",
      category: P,
    },
    {
      aspect: "onboarding friction",
      note: "Ask for identity documents only when a feature actually calls for them (tiered KYC), and show why each item is requested and how long checks take",
      category: P,
    },
    {
      aspect: "trust signals",
      note: "Display licensing, deposit protection or safeguarding status and security practices plainly, without overstated guarantees",
      category: P,
    },
    {
      aspect: "confirmation flows",
      note: "Require an explicit review-and-confirm step for payments and transfers, with step-up authentication for high-value or new-payee actions",
      category: F,
    },
    {
      aspect: "statements and history",
      note: "Provide searchable transaction history and downloadable statements (PDF, CSV) that match the ledger exactly, including pending and reversed items",
      category: F,
    },
    {
      aspect: "accessibility of numbers",
      note: "Format amounts with currency symbols, grouping and signs in the user's locale, and make figures readable by screen readers (not images)",
      category: P,
    },
  ],
  securityConsiderations: [
    {
      aspect: "pci dss scope",
      note: "Keep raw card data out of your systems by using the processor's hosted fields or tokenisation, which shrinks PCI DSS scope to SAQ A or A-EP",
      category: C,
    },
    {
      aspect: "kyc/aml controls",
      note: "Verify identities and screen against sanctions lists at onboarding, monitor transactions for suspicious patterns and file reports as the regulator requires",
      category: C,
    },
    {
      aspect: "encryption",
      note: "Encrypt financial data in transit (TLS 1.2+) and at rest, with field-level encryption or tokenisation for account numbers and tax IDs",
      category: C,
    },
    {
      aspect: "access control",
      note: "Enforce least privilege, separation of duties and dual approval for money movement and ledger adjustments, with MFA for all staff access",
      category: C,
    },
    {
      aspect: "audit logging",
      note: "Log every financial action and admin change with actor, time and before/after values to write-once storage kept for the regulated retention period",
      category: C,
    },
    {
      aspect: "fraud detection",
      note: "Score transactions and account events in real time (velocity, device fingerprint, geography, new payee) and hold risky ones for review",
      category: F,
    },
    {
      aspect: "secrets management",
      note: "Keep processor API keys and signing secrets in a vault or KMS with rotation, never in code, config files or CI logs",
      category: C,
    },
    {
      aspect: "third-party risk",
      note: "Assess processors, banking partners and data aggregators (SOC 2 reports, contracts, outage history) and plan for the failure of each",
      category: C,
    },
  ],
  creativeConsiderations: [
    {
      aspect: "trust-driven visual design",
      note: "Favour a calm, precise visual style with restrained colour and generous spacing, so the product feels reliable rather than flashy",
      category: P,
    },
    {
      aspect: "data visualization clarity",
      note: "Chart balances, spending and returns with honest axes, clear periods and labelled currency, and distinguish projections from actual figures",
      category: F,
    },
    {
      aspect: "brand differentiation",
      note: "Find a point of view (radical fee transparency, plain-spoken guidance) that sets the product apart in a category where everyone looks alike",
      category: P,
    },
    {
      aspect: "iconography consistency",
      note: "Use one consistent icon set for transaction types and statuses (pending, completed, failed, refunded), paired with text labels",
      category: P,
    },
    {
      aspect: "tone of voice",
      note: "Keep the voice clear, respectful and non-judgemental about money, avoiding jargon and hype about returns",
      category: P,
    },
    {
      aspect: "empty and zero states",
      note: "Design first-use, zero-balance and no-transactions states that explain what comes next instead of showing an empty table",
      category: P,
    },
  ],
  qaConsiderations: [
    {
      aspect: "rounding and precision tests",
      note: "Test currency conversion, interest, fee splits and pro-rating with amounts that do not divide evenly, and check totals always add up to the cent",
      category: F,
    },
    {
      aspect: "idempotency verification",
      note: "Replay payment requests and webhooks, including concurrent duplicates, and verify the ledger records each transaction exactly once",
      category: C,
    },
    {
      aspect: "reconciliation mismatch",
      note: "Test missing, duplicated, partially settled and reversed items in processor reports and confirm each break is detected and queued",
      category: C,
    },
    {
      aspect: "regulatory edge cases",
      note: "Test limits and holds, sanctions hits, chargebacks, refunds after settlement, dormant accounts and closures against the applicable rules",
      category: C,
    },
    {
      aspect: "failure and rollback states",
      note: "Test processor timeouts, partial failures in multi-step transfers and crashes mid-transaction, confirming no money is created, lost or left in limbo",
      category: C,
    },
    {
      aspect: "contradiction check",
      note: 'Check stated requirements for contradictions (e.g. "no KYC" alongside holding customer funds, or instant payouts alongside a rail that settles in days)',
      category: C,
    },
    {
      aspect: "acceptance criteria",
      note: 'Define testable criteria (e.g. "the ledger balances to zero daily and reconciles with bank statements with no unexplained breaks over 30 days")',
      category: F,
    },
    {
      aspect: "audit trail completeness",
      note: "Consider sampling transactions and admin actions and tracing each from request to ledger entry to audit record, looking for gaps",
      category: P,
    },
  ],
  constraintConsiderations: [
    {
      aspect: "no compliance vs real money movement",
      note: "Moving or holding real customer money while skipping compliance (no KYC/AML, no licence, no PCI) is a known-infeasible combination — money transmission without the required licences or controls is unlawful in most jurisdictions.",
      category: C,
      triggerA:
        /\b(no|skip|without|ignore)\s+(?:the\s+)?(?:compliance|kyc|aml|licen[cs]e|licensing|pci|regulation|regulatory approval)\b/i,
      triggerB:
        /\b(real money|customer (?:funds|money|deposits)|payouts?|money transfers?|transfer money|send money|remittances?|deposits?|wallets?|lending|loans?|card payments?|hold(?:ing)? funds)\b/i,
    },
    {
      aspect: "budget vs licensing/compliance scope",
      note: "A near-zero budget alongside a regulated financial product (a bank, money transmitter, lender, broker or card issuer) is a known-infeasible combination — licences, capital requirements, audits and compliance staff cost far more than a minimal budget.",
      category: C,
      triggerA:
        /\b(?:no|zero|shoestring|minimal|tiny|very small|very tight|limited)\s+budget\b|\bbootstrap(?:ped|ping)?\b/i,
      triggerB:
        /\b(neobank|bank(?:ing)? licen[cs]e|money transmitter|lending platform|lender|broker[- ]dealer|brokerage|card issu(?:er|ing)|crypto exchange|payment institution|e-money)\b/i,
    },
    {
      aspect: "timeline vs regulatory approval",
      note: "An extremely short launch timeline (days or weeks) alongside a product that needs regulatory approval or licensing is high-risk — licence applications, sponsor-bank due diligence and audits routinely take months.",
      category: C,
      triggerA: /\b(by tomorrow|today|this week|next week|in (?:a|one|two|2) (?:days?|weeks?)|overnight|asap)\b/i,
      triggerB:
        /\b(licen[cs]e|licensed|licensing|regulatory approval|sponsor bank|bank partner|charter|registration with|fca|sec|finra|money transmitter)\b/i,
    },
  ],
};
