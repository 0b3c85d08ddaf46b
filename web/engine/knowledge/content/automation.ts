import { resolvedBy, type DomainContent } from "../types";

const F = "functionalRequirements";
const C = "constraints";
const P = "preferences";

export const content: DomainContent = {
  defaultRequirements: [
    { text: "Define the trigger condition(s) that start the workflow", category: "functional" },
    { text: "Define behavior on failure (retry, alert, skip, dead-letter)", category: "constraint" },
    { text: "Specify monitoring/alerting for silent failures", category: "preference" },
  ],
  ambiguityChecklist: [
    {
      field: "trigger",
      description: "What starts the workflow (schedule, webhook, new file, new record, manual run) is unspecified",
      isResolved: resolvedBy(
        /\b(triggers?|triggered|cron|schedul(?:e|ed)|every (?:day|hour|morning|night|week|monday|\d+ (?:minutes|hours))|daily|hourly|nightly|weekly|webhooks?|when(?:ever)? (?:a|an|new|someone)|on (?:new|each|every)|new (?:file|row|record|email|order|message)|manual(?:ly)? run|on demand|event[- ]driven)\b/i,
      ),
    },
    {
      field: "integration points",
      description: "The systems the workflow reads from and writes to (apps, APIs, databases, files) are unspecified",
      isResolved: resolvedBy(
        /\b(api|apis|rest|graphql|slack|gmail|email|google (?:sheets|drive)|sheets|excel|salesforce|hubspot|jira|github|gitlab|notion|airtable|stripe|shopify|zapier|make\.com|n8n|database|postgres|mysql|s3|sftp|crm|erp|teams|trello|asana)\b/i,
      ),
    },
    {
      field: "error handling",
      description:
        "What happens when a step fails (retry with backoff, alert, skip, dead-letter queue, halt) is unspecified",
      isResolved: resolvedBy(
        /\b(errors?|fail(?:s|ed|ure|ures)?|retr(?:y|ies)|backoff|dead[- ]letter|fallback|rollback|halt|skip (?:it|the|failed)|exceptions?|timeouts?)\b/i,
      ),
    },
    {
      field: "monitoring",
      description: "How runs are monitored and who is alerted when the workflow fails or stalls is unspecified",
      isResolved: resolvedBy(
        /\b(monitor(?:ing|ed)?|alert(?:s|ing)?|notif(?:y|ication|ications)|pager(?:duty)?|on[- ]call|dashboard|logs?|logging|observability|heartbeat|status page|report (?:on|of) runs)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "trigger source",
      dependsOn: [],
      note: "The schedule, webhook, queue message or watched resource that starts a run, with the payload it delivers",
    },
    {
      component: "orchestration engine",
      dependsOn: ["trigger source"],
      note: "Runs the steps in order, passes data between them and records each run's state (e.g. a workflow tool, queue worker or scheduler job)",
    },
    {
      component: "integration connectors",
      dependsOn: ["orchestration engine"],
      note: "Clients for each external system the workflow reads or writes, handling auth, pagination and rate limits",
    },
    {
      component: "error handling layer",
      dependsOn: ["orchestration engine"],
      note: "Retries with backoff for transient errors, a dead-letter store for items that keep failing, and a clear stop for fatal ones",
    },
    {
      component: "monitoring/alerting",
      dependsOn: ["orchestration engine"],
      note: "Run history, success and failure counts, and alerts to a named owner when runs fail, stall or stop arriving",
    },
    {
      component: "credential store",
      dependsOn: ["integration connectors"],
      note: "Holds API keys and OAuth tokens for the connectors in a secrets manager, with rotation and per-integration scope",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "trigger mechanism",
      note: "Prefer push triggers (webhooks, event subscriptions) where the source offers them and polling with a stored cursor where it does not; state the expected latency",
      category: F,
    },
    {
      aspect: "idempotency",
      note: "Design each step so a retry or duplicate trigger does not create a second record, email or payment: use idempotency keys, upserts or a processed-ID log",
      category: C,
    },
    {
      aspect: "rate limits",
      note: "Check each integrated API's rate and quota limits, batch or throttle calls to stay under them, and honour Retry-After responses",
      category: C,
    },
    {
      aspect: "state persistence",
      note: "Store run state and cursors (last processed ID or timestamp) durably, so a crash or redeploy resumes where it stopped instead of reprocessing or skipping items",
      category: F,
    },
    {
      aspect: "orchestration tooling",
      note: "Pick the lightest tool that fits: a no-code platform (Zapier, Make, n8n) for simple app-to-app flows, a workflow engine or queue workers for branching, volume or long runs",
      category: P,
    },
    {
      aspect: "execution timeout",
      note: "Set a timeout for every external call and for the whole run, and know the platform's own limits (e.g. serverless functions stopping after a few minutes)",
      category: C,
    },
  ],
  uxConsiderations: [
    {
      aspect: "run visibility",
      note: "Give owners a run history showing when each run started, what it processed, which step failed and why, without digging through raw logs",
      category: F,
    },
    {
      aspect: "manual override",
      note: "Offer a way to pause the workflow, rerun a failed item or run it by hand, so operators can recover without editing code",
      category: P,
    },
    {
      aspect: "configuration clarity",
      note: "Keep schedules, recipients, thresholds and field mappings in one readable configuration rather than scattered through code, with comments on why each value was chosen",
      category: P,
    },
    {
      aspect: "notification fatigue",
      note: "Alert on failures and anomalies rather than every success, group repeated errors, and send digests for low-priority events so real alerts keep their weight",
      category: P,
    },
  ],
  securityConsiderations: [
    {
      aspect: "credential storage",
      note: "Keep API keys and tokens in a secrets manager or the platform's encrypted credential store, never in scripts, workflow exports or shared documents",
      category: C,
    },
    {
      aspect: "least privilege",
      note: "Give each integration a dedicated service account with only the scopes it uses (read-only where possible), not a personal admin account",
      category: C,
    },
    {
      aspect: "webhook verification",
      note: "Verify incoming webhook signatures or shared secrets and reject replays by timestamp, so outsiders cannot trigger the workflow with forged events",
      category: C,
    },
    {
      aspect: "audit trail",
      note: "Log what each run read, changed and sent, with timestamps and the identity it acted as, so actions taken by the automation can be traced later",
      category: F,
    },
    {
      aspect: "data exposure",
      note: "Avoid copying personal or confidential data into logs, chat alerts or intermediate spreadsheets, and mask it where a message has to reference a record",
      category: C,
    },
  ],
  creativeConsiderations: [
    {
      aspect: "workflow naming",
      note: 'Name workflows and steps by what they do and for whom (e.g. "Invoice paid -> notify sales"), so a list of automations reads like documentation',
      category: P,
    },
    {
      aspect: "notification tone",
      note: "Write alerts and automated messages that say what happened, what it affects and what to do next, in plain language rather than raw error dumps",
      category: P,
    },
    {
      aspect: "dashboard presentation",
      note: "Present run health as a simple status view (green, delayed, failing) with trends over time, so non-technical owners can judge it at a glance",
      category: P,
    },
  ],
  qaConsiderations: [
    {
      aspect: "failure injection",
      note: "Test with each dependency failing in turn (timeouts, 401s, 429s, 5xx, malformed payloads) and confirm retries, alerts and dead-lettering behave as designed",
      category: C,
    },
    {
      aspect: "duplicate trigger handling",
      note: "Fire the same trigger twice and concurrently, and verify the workflow produces exactly one set of side effects",
      category: F,
    },
    {
      aspect: "partial failure",
      note: "Decide and test what happens when step three of five fails after steps one and two already wrote data: compensate, resume from the failed step, or flag for manual repair",
      category: C,
    },
    {
      aspect: "acceptance criteria",
      note: 'Define measurable acceptance (e.g. "every new order reaches the ERP within 5 minutes, and failures alert the owner within 15 minutes")',
      category: F,
    },
    {
      aspect: "contradiction check",
      note: 'Check the request for contradictions (e.g. "instant" processing from a source that can only be polled hourly, or "no human in the loop" for approvals that legally need sign-off)',
      category: C,
    },
  ],
  constraintConsiderations: [
    {
      aspect: "no monitoring vs critical process",
      note: "Running a business-critical process (payments, payroll, orders, production data) unattended with no monitoring or alerts is high-risk — automations fail silently when an API or credential changes, and nobody notices until the damage is done.",
      category: C,
      triggerA:
        /\b(no (?:monitoring|alerts?|alerting|logging|oversight)|without (?:monitoring|alerts?|alerting|logging|oversight)|set (?:it )?and forget|fire and forget|unattended)\b/i,
      triggerB:
        /\b(payments?|payroll|invoic(?:e|es|ing)|billing|orders?|financial|production (?:data|database|systems?)|customer data|compliance|critical|mission[- ]critical)\b/i,
    },
    {
      aspect: "real-time trigger vs polling-only tooling",
      note: "A real-time or instant reaction stated alongside a source or tool that can only poll on a schedule (hourly checks, spreadsheet watching, free-tier no-code plans) is a known-infeasible combination — latency is bounded by the polling interval, not by the workflow.",
      category: C,
      triggerA: /\b(real[- ]time|instant(?:ly)?|immediately|within seconds|the moment)\b/i,
      triggerB:
        /\b(poll(?:s|ing)?|every (?:\d+ )?(?:minutes?|hours?)|hourly|daily|cron|scheduled (?:check|job|run)|google sheets|spreadsheet|free (?:plan|tier))\b/i,
    },
    {
      aspect: "timeline vs multi-system orchestration",
      note: "An extremely short timeline (a day or less) alongside orchestration across many systems (an ERP, CRM and several APIs with branching and data mapping) is high-risk — access approvals, field mapping and failure testing per integration usually take weeks.",
      category: C,
      triggerA: /\b(by tomorrow|today|this week|in (?:a|one) day|overnight|asap|right now)\b/i,
      triggerB:
        /\b(erp|sap|netsuite|multiple (?:systems|apis|apps|integrations)|several (?:systems|apis|apps|integrations)|end[- ]to[- ]end|\d+ (?:systems|apis|apps|integrations))\b/i,
    },
  ],
};
