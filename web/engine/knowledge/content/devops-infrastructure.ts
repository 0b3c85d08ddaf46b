import { resolvedBy, type DomainContent } from "../types";

const F = "functionalRequirements";
const C = "constraints";
const P = "preferences";

export const content: DomainContent = {
  defaultRequirements: [
    {
      text: "Infrastructure must be defined as code and version-controlled, not provisioned via manual console clicks",
      category: "constraint",
    },
    {
      text: "Pipeline must fail closed: a failed test/build/security-scan stage blocks deployment rather than warning-and-continuing",
      category: "constraint",
    },
    {
      text: "Every deployment must have a documented, tested rollback path before it reaches production",
      category: "functional",
    },
    {
      text: "Secrets and credentials must be stored in a secrets manager/vault, never committed to the repo or baked into images",
      category: "constraint",
    },
    {
      text: "Production changes should be observable: logs, metrics, and alerts must exist before the system is considered production-ready",
      category: "functional",
    },
    {
      text: "Prefer immutable infrastructure (replace instances/containers) over in-place mutation of running servers",
      category: "preference",
    },
  ],
  ambiguityChecklist: [
    {
      field: "deployment target",
      description:
        "Where the system runs (AWS, GCP, Azure, Kubernetes, VMs, on-premises, serverless, edge) is unspecified",
      isResolved: resolvedBy(
        /\b(aws|amazon web services|gcp|google cloud|azure|kubernetes|k8s|eks|gke|aks|openshift|ecs|fargate|lambda|serverless|cloud run|vms?|virtual machines?|ec2|bare[- ]metal|on[- ]prem(?:ises)?|data ?cent(?:er|re)|heroku|fly\.io|vercel|netlify|digitalocean|hetzner|nomad|docker swarm)\b/i,
      ),
    },
    {
      field: "scaling model",
      description:
        "How the system scales under load (fixed capacity, horizontal autoscaling, vertical scaling, scale to zero) is unspecified",
      isResolved: resolvedBy(
        /\b(autoscal(?:e|ing)|auto[- ]scal(?:e|ing)|hpa|horizontal(?:ly)? scal(?:e|ing)|vertical(?:ly)? scal(?:e|ing)|scale to zero|fixed capacity|single (?:server|instance|node)|requests per second|rps|qps|concurrent users|peak (?:load|traffic))\b/i,
      ),
    },
    {
      field: "monitoring/observability requirements",
      description: "What is monitored and how (metrics, logs, traces, dashboards, alert routing, SLOs) is unspecified",
      isResolved: resolvedBy(
        /\b(monitor(?:ing)?|observability|metrics|logging|logs|tracing|traces|opentelemetry|prometheus|grafana|datadog|new relic|cloudwatch|elk|loki|splunk|dashboards?|alerts?|alerting|slos?|slis?|pagerduty|opsgenie)\b/i,
      ),
    },
    {
      field: "rollback strategy",
      description:
        "How a bad release is reverted (redeploy previous image, blue-green switch, canary abort, feature flag, database rollback) is unspecified",
      isResolved: resolvedBy(
        /\b(roll ?backs?|rolling back|revert(?:ing)?|blue[- ]green|canary|feature flags?|previous (?:version|release|image)|undo (?:a )?deploy(?:ment)?|down migrations?)\b/i,
      ),
    },
    {
      field: "environment topology",
      description:
        "The environment layout (dev, staging, production; regions, accounts, clusters, networks) is unspecified",
      isResolved: resolvedBy(
        /\b(environments?|dev(?:elopment)?|staging|stage|production|prod|qa|uat|preview environments?|sandbox|multi[- ]region|single region|regions?|availability zones?|multi[- ]az|vpcs?|clusters?|accounts? per)\b/i,
      ),
    },
    {
      field: "compliance/uptime target",
      description:
        "The uptime target or SLA (e.g. 99.9%) and compliance regime (SOC 2, ISO 27001, HIPAA, PCI DSS) are unspecified",
      isResolved: resolvedBy(
        /(\b99(?:\.\d+)?\s?%|\b(sla|slo|uptime|availability target|nines|rto|rpo|soc ?2|iso ?27001|hipaa|pci(?: dss)?|fedramp|gdpr|complian(?:t|ce)|best effort)\b)/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "source control + branch strategy",
      dependsOn: [],
      note: "Repository layout, trunk-based or short-lived branches, protected main and required reviews before merge",
    },
    {
      component: "CI build/test stage",
      dependsOn: ["source control + branch strategy"],
      note: "Builds, lints, tests and scans every change, failing the pipeline on any failed step",
    },
    {
      component: "container image build + registry",
      dependsOn: ["CI build/test stage"],
      note: "Reproducible, minimal images tagged by commit, scanned and signed, pushed to a private registry",
    },
    {
      component: "infrastructure-as-code layer",
      dependsOn: [],
      note: "Networks, clusters, databases and IAM declared in Terraform, OpenTofu, Pulumi or similar, with reviewed plans and remote state",
    },
    {
      component: "secrets management",
      dependsOn: ["infrastructure-as-code layer"],
      note: "A vault or cloud secrets manager that injects credentials at runtime, with rotation and per-service access",
    },
    {
      component: "deployment orchestration",
      dependsOn: ["container image build + registry", "infrastructure-as-code layer"],
      note: "Rolls out images to each environment (Kubernetes manifests, Helm, Argo CD or a cloud deploy service) with health checks",
    },
    {
      component: "load balancer / ingress",
      dependsOn: ["deployment orchestration"],
      note: "Routes external traffic to healthy instances, terminates TLS and supports traffic shifting for canary or blue-green releases",
    },
    {
      component: "observability stack",
      dependsOn: ["deployment orchestration"],
      note: "Metrics, structured logs and traces collected from every service into dashboards, with retention per environment",
    },
    {
      component: "alerting + on-call",
      dependsOn: ["observability stack"],
      note: "SLO-based alerts routed to an on-call rotation with escalation, each alert linked to its runbook",
    },
    {
      component: "rollback/disaster-recovery mechanism",
      dependsOn: ["deployment orchestration"],
      note: "One-step rollback to the previous release plus backups and restore procedures that meet the stated RTO and RPO",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "infrastructure as code",
      note: "Declare all infrastructure in code with remote, locked state and review every plan before apply; console changes are drift to be imported or reverted",
      category: C,
    },
    {
      aspect: "CI/CD pipeline design",
      note: "Order stages so fast checks fail first (lint, unit tests), promote one immutable artefact through environments, and gate production on passing checks",
      category: F,
    },
    {
      aspect: "container image hygiene",
      note: "Use small pinned base images, multi-stage builds, non-root users and no secrets in layers, and rebuild regularly to pick up patches",
      category: C,
    },
    {
      aspect: "deployment strategy",
      note: "Choose rolling, blue-green or canary per service based on risk, with automated health checks that halt and roll back a bad release",
      category: F,
    },
    {
      aspect: "autoscaling configuration",
      note: "Consider scaling on a signal that tracks load (CPU, queue depth, request rate), with sane min/max bounds and resource requests set from real usage",
      category: P,
    },
    {
      aspect: "state management for stateful services",
      note: "Keep databases and queues on managed services or dedicated stateful sets with backups, and plan schema migrations that work with old and new code",
      category: F,
    },
    {
      aspect: "idempotent provisioning",
      note: "Running provisioning twice has to converge to the same state without duplicating resources, so reruns after failures are safe",
      category: C,
    },
    {
      aspect: "multi-environment parity",
      note: "Keep staging close to production in versions, configuration and topology (smaller in size), built from the same modules with per-environment variables",
      category: P,
    },
    {
      aspect: "cost visibility",
      note: "Tag resources by team, service and environment, set budgets and alerts, and review idle or oversized resources regularly",
      category: P,
    },
  ],
  uxConsiderations: [
    {
      aspect: "deployment feedback for engineers",
      note: "Report pipeline status, failing step and logs back to the pull request or chat within minutes, so engineers can fix problems while the context is fresh",
      category: P,
    },
    {
      aspect: "self-service environments",
      note: "Let developers create preview or test environments from templates without filing tickets, with automatic clean-up to control cost",
      category: P,
    },
    {
      aspect: "incident status communication",
      note: "Define how incidents are announced (status page, incident channel, stakeholder updates at a set cadence) and who owns communication",
      category: F,
    },
    {
      aspect: "runbook discoverability",
      note: "Link a runbook from every alert and dashboard, kept next to the service's code, so on-call engineers find the fix steps within seconds",
      category: F,
    },
    {
      aspect: "dashboard signal-to-noise",
      note: "Lead dashboards with the golden signals (latency, traffic, errors, saturation) per service and move deep-dive panels to linked views",
      category: P,
    },
    {
      aspect: "change approval friction",
      note: "Prefer automated checks and peer review over manual change boards for routine changes, keeping formal approval for high-risk ones",
      category: P,
    },
  ],
  securityConsiderations: [
    {
      aspect: "secrets handling",
      note: "Keep secrets in a vault or cloud secrets manager, inject them at runtime, rotate them, scan repositories and images for leaks, and mask them in CI logs",
      category: C,
    },
    {
      aspect: "least-privilege IAM",
      note: "Give each service and pipeline its own role with the minimum permissions, prefer short-lived federated credentials (OIDC) over long-lived keys",
      category: C,
    },
    {
      aspect: "supply chain security",
      note: "Pin dependencies and actions by digest, generate SBOMs, sign images (e.g. Sigstore/cosign) and verify signatures at deploy time",
      category: C,
    },
    {
      aspect: "network segmentation",
      note: "Keep databases and internal services in private subnets, restrict traffic with security groups or network policies, and expose only the ingress",
      category: C,
    },
    {
      aspect: "image vulnerability scanning",
      note: "Scan images and dependencies in CI and continuously in the registry, failing builds on critical findings with a documented exception process",
      category: F,
    },
    {
      aspect: "audit logging",
      note: "Enable cloud audit logs (e.g. CloudTrail), Kubernetes audit logs and pipeline logs, shipped to tamper-resistant storage with retention",
      category: F,
    },
    {
      aspect: "TLS everywhere",
      note: "Encrypt traffic at the edge and between services (TLS or a service mesh with mTLS), with automated certificate issuance and renewal",
      category: C,
    },
  ],
  creativeConsiderations: [
    {
      aspect: "naming conventions",
      note: "Adopt one naming scheme for resources, e.g. <team>-<service>-<env>-<region>, so ownership and purpose are readable from the name alone",
      category: P,
    },
    {
      aspect: "dashboard clarity",
      note: "Use consistent layouts, units and colours across service dashboards, with SLO targets drawn as reference lines",
      category: P,
    },
    {
      aspect: "documentation as a first-class artifact",
      note: "Treat architecture diagrams, runbooks and onboarding guides as code: versioned with the infrastructure and reviewed in the same pull requests",
      category: P,
    },
    {
      aspect: "developer experience polish",
      note: "Wrap common tasks (deploy, logs, rollback, new service) in one CLI or make targets with helpful errors, so the platform feels easy to use",
      category: P,
    },
  ],
  qaConsiderations: [
    {
      aspect: "pipeline failure testing",
      note: "Verify that failing tests, scans or policy checks block deployment, by deliberately introducing each failure in a test branch",
      category: F,
    },
    {
      aspect: "rollback drill",
      note: "Practise rolling back a release in staging and production-like conditions, and time it against the target recovery time",
      category: F,
    },
    {
      aspect: "chaos/failure injection",
      note: "Kill instances, add latency and break dependencies in a controlled environment to confirm health checks, retries and failover work",
      category: F,
    },
    {
      aspect: "load/scaling testing",
      note: "Load-test to expected peak and beyond, confirming autoscaling reacts in time and finding the first bottleneck (database, connection pool, quotas)",
      category: F,
    },
    {
      aspect: "disaster recovery testing",
      note: "Restore backups into a clean environment on a schedule and prove the stated RTO and RPO can be met, not just that backups exist",
      category: C,
    },
    {
      aspect: "alert accuracy",
      note: "Review alerts for false positives and missed incidents, and check each one fires on a simulated failure and reaches the on-call person",
      category: F,
    },
    {
      aspect: "config drift detection",
      note: "Consider scheduled plan runs or drift detection that report resources changed outside code, with a route to reconcile them",
      category: P,
    },
  ],
  constraintConsiderations: [
    {
      aspect: "timeline vs full observability buildout",
      note: "An extremely short timeline (days) alongside a full observability buildout (metrics, logs, tracing, SLOs, dashboards and on-call alerting) is high-risk — instrumenting services and tuning alerts to be trustworthy takes weeks of iteration.",
      category: C,
      triggerA: /\b(by tomorrow|today|this week|in (?:a|one|two|2|3) days?|overnight|asap|next week)\b/i,
      triggerB:
        /\b(full (?:observability|monitoring)|observability (?:stack|platform)|distributed tracing|opentelemetry|slos?|on[- ]call (?:rotation|alerting)|metrics,? logs,? (?:and )?traces)\b/i,
    },
    {
      aspect: "no budget vs multi-region high availability",
      note: "A near-zero budget alongside multi-region, high-availability infrastructure is a known-infeasible combination — redundant regions at least double compute, storage and data-transfer costs, and need replication and failover tooling.",
      category: C,
      triggerA: /\b(?:no|zero|shoestring|minimal|tiny|very small|very tight|limited)\s+budget\b|\bfree tier\b/i,
      triggerB:
        /\b(multi[- ]region|active[- ]active|geo[- ]redundan(?:t|cy)|high availability|99\.99|five nines|zero downtime|global failover)\b/i,
    },
    {
      aspect: "manual deployment vs zero-downtime claim",
      note: "Manual deployments (SSH, copying files, clicking through a console) stated alongside a zero-downtime guarantee is a known-infeasible combination — zero downtime depends on automated, health-checked rolling or blue-green releases that manual steps cannot reproduce reliably.",
      category: C,
      triggerA:
        /\b(manual(?:ly)? deploy(?:s|ed|ing|ment|ments)?|deploy(?:ed|ing)? (?:by hand|manually)|ssh (?:in|into)|ftp|scp|copy(?:ing)? files (?:to|onto) (?:the )?server|through the console)\b/i,
      triggerB: /\b(zero[- ]downtime|no downtime|without downtime|100% uptime|always (?:up|available))\b/i,
    },
    {
      aspect: "solo maintainer vs enterprise compliance regime",
      note: "A single maintainer stated alongside an enterprise compliance regime (SOC 2, ISO 27001, HIPAA, PCI DSS, FedRAMP) is high-risk — those regimes expect separation of duties, reviewed changes, on-call coverage and audit evidence one person cannot provide alone.",
      category: C,
      triggerA:
        /\b(solo|one[- ]person|single (?:maintainer|engineer|developer|person)|just me|only me|by myself|on my own|one engineer|one developer)\b/i,
      triggerB: /\b(soc ?2|iso ?27001|hipaa|pci(?: dss)?|fedramp|sox|enterprise compliance|audit(?:ed|ors?)?)\b/i,
    },
  ],
};
