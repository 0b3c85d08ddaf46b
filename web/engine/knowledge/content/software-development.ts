import type { DomainContent } from "../types";
import { resolvedBy } from "../types";

export const content: DomainContent = {
  defaultRequirements: [
    { text: "Define the target runtime/environment (OS, language version, deployment host)", category: "constraint" },
    { text: "Include automated tests covering core logic paths", category: "functional" },
    { text: "Provide structured logging/error handling for failure diagnosis", category: "functional" },
    { text: "Document setup, build, and usage instructions", category: "preference" },
  ],
  ambiguityChecklist: [
    {
      field: "language/runtime",
      description: "The programming language/runtime (e.g. Python, TypeScript/Node, Go, Java) is unspecified",
      isResolved: resolvedBy(
        /\b(python|javascript|typescript|node(?:\.?js)?|deno|java|kotlin|scala|golang|rust|ruby|php|swift|elixir|haskell|clojure|lua|perl|dart|zig|jvm|dotnet|go (?:service|program|binary|module|backend|cli))\b|\bc(?:\+\+|#)|\.net\b/i,
      ),
    },
    {
      field: "interface type",
      description: "How the software is used (CLI, library/SDK, REST API, GUI, background service) is unspecified",
      isResolved: resolvedBy(
        /\b(cli|command[- ]line|terminal|library|sdk|api|rest|graphql|grpc|gui|user interface|web app|desktop app|daemon|service|worker|cron|script|bot|plugin|extension)\b/i,
      ),
    },
    {
      field: "persistence",
      description: "How data is persisted (none, files, SQL/NoSQL database, cache) is unspecified",
      isResolved: resolvedBy(
        /\b(databases?|db|sql|sqlite|postgres(?:ql)?|mysql|mariadb|mongo(?:db)?|redis|dynamodb|cassandra|elasticsearch|files?|file ?system|csv|s3|blob storage|stateless|in[- ]memory|persist(?:s|ed|ence)?)\b/i,
      ),
    },
    {
      field: "deployment target",
      description:
        "Where the software runs once shipped (local machine, server/VM, container, serverless, cloud) is unspecified",
      isResolved: resolvedBy(
        /\b(docker|containers?|kubernetes|k8s|serverless|lambda|aws|azure|gcp|google cloud|heroku|vercel|netlify|vps|vms?|on[- ]prem(?:ise|ises)?|bare metal|raspberry pi|locally|local machine|deploy(?:ed|ment)?|self-hosted|hosted)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "core logic module",
      dependsOn: [],
      note: "Domain logic as pure, testable functions and types with no I/O: the part every other layer calls",
    },
    {
      component: "interface layer",
      dependsOn: ["core logic module"],
      note: "The entry point callers touch (CLI, HTTP API, UI or library API) that validates input and calls the core logic",
    },
    {
      component: "persistence layer",
      dependsOn: ["core logic module"],
      note: "Storage access behind a small repository interface, with schema and migrations kept in version control",
    },
    {
      component: "test suite",
      dependsOn: ["core logic module", "interface layer"],
      note: "Unit tests of the core logic plus integration tests through the interface layer, runnable with one command",
    },
    {
      component: "build/packaging",
      dependsOn: ["core logic module", "interface layer"],
      note: "Reproducible build with locked dependency versions that produces the release artifact (package, binary or image)",
    },
    {
      component: "CI/CD pipeline",
      dependsOn: ["build/packaging", "test suite"],
      note: "Automated pipeline that builds, runs the tests and publishes or deploys the artifact on every merge",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "language/runtime",
      category: "constraints",
      note: "Pin the language and runtime versions (e.g. a toolchain file or engines field) so builds and behavior match across machines and CI",
    },
    {
      aspect: "dependency management",
      category: "functionalRequirements",
      note: "Use the ecosystem's lock file and a small set of well-maintained dependencies; update them on a schedule rather than ad hoc",
    },
    {
      aspect: "error handling",
      category: "functionalRequirements",
      note: "Define how errors propagate: typed errors or results in the core, and one place that turns them into user-facing messages or exit codes",
    },
    {
      aspect: "concurrency model",
      category: "preferences",
      note: "Choose the concurrency model (async I/O, threads, worker pool, single-threaded) from the workload, and keep shared mutable state small",
    },
    {
      aspect: "versioning",
      category: "preferences",
      note: "Adopt semantic versioning and a changelog for released artifacts, so consumers can tell breaking changes from fixes",
    },
    {
      aspect: "observability",
      category: "constraints",
      note: "Emit structured logs with levels and request identifiers, and expose health checks and basic metrics for anything that runs unattended",
    },
  ],
  uxConsiderations: [
    {
      aspect: "developer experience",
      category: "functionalRequirements",
      note: "Make setup one documented command and keep the build, test and run loop fast, so a new contributor is productive within minutes",
    },
    {
      aspect: "documentation",
      category: "preferences",
      note: "Ship a README with purpose, setup, usage examples and configuration, plus reference docs for any public API",
    },
    {
      aspect: "error messages",
      category: "preferences",
      note: "Word error messages so they say what failed, why, and what the user can do next, without dumping stack traces by default",
    },
    {
      aspect: "configuration",
      category: "preferences",
      note: "Keep configuration in one documented place (file or environment variables) with sensible defaults and validation at startup",
    },
  ],
  securityConsiderations: [
    {
      aspect: "input validation",
      category: "constraints",
      note: "Validate every external input (arguments, request bodies, files, environment) at the boundary against an explicit schema before it reaches core logic",
    },
    {
      aspect: "secrets management",
      category: "constraints",
      note: "Keep secrets out of source control and logs; read them from the environment or a secrets manager, and rotate any that leak",
    },
    {
      aspect: "dependency risk",
      category: "constraints",
      note: "Scan dependencies for known vulnerabilities in CI, pin versions with a lock file, and vet new packages before adding them",
    },
    {
      aspect: "least privilege",
      category: "constraints",
      note: "Run the software with the minimum permissions it needs: file system scope, database grants, network access and cloud roles",
    },
    {
      aspect: "injection risk",
      category: "functionalRequirements",
      note: "Use parameterized queries and argument arrays instead of string-built SQL or shell commands, so outside input never becomes code",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "API ergonomics",
      category: "preferences",
      note: "Design public APIs around the caller's tasks, with consistent naming, sensible defaults and short parameter lists",
    },
    {
      aspect: "naming and clarity",
      category: "preferences",
      note: "Name modules, functions and variables for what they mean in the domain, so the code reads as a description of the problem",
    },
    {
      aspect: "extensibility",
      category: "preferences",
      note: "Leave clear extension points (interfaces, plugins, configuration) where change is likely, without speculative abstractions elsewhere",
    },
  ],
  qaConsiderations: [
    {
      aspect: "contradiction check",
      category: "constraints",
      note: 'Check the requirements for contradictions (e.g. "no external dependencies" alongside "use an ORM and a web framework")',
    },
    {
      aspect: "missing requirement",
      category: "functionalRequirements",
      note: "Identify requirements the request implies but never states (e.g. a multi-user service implying authentication and concurrent-write handling)",
    },
    {
      aspect: "test coverage",
      category: "functionalRequirements",
      note: "Cover the core logic paths, error branches and boundary values with automated tests, and run them in CI on every change",
    },
    {
      aspect: "edge cases",
      category: "preferences",
      note: "Test empty and very large input, unicode, invalid encodings, time zones and concurrent calls, where simple implementations usually break",
    },
    {
      aspect: "failure states",
      category: "constraints",
      note: "Identify failure states the spec does not address: disk full, network timeout, dependency outage, partial writes, a process killed mid-operation",
    },
    {
      aspect: "backward compatibility",
      category: "preferences",
      note: "Decide what compatibility promise releases keep (API, data formats, configuration) and test upgrades from the previous version",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "timeline vs system complexity",
      category: "constraints",
      triggerA: /\b(by tomorrow|tonight|overnight|in (?:a|one|two|2) days?|in (?:an|one|1) hours?|asap|this week)\b/i,
      triggerB:
        /\b(distributed|microservices?|real-time|multi-tenant|high[- ]availability|compiler|operating system|database engine|full[- ]stack|from scratch)\b/i,
      note: "An extremely short timeline (hours to a few days) for a distributed, real-time, multi-tenant or from-scratch system is high-risk — such systems need design, integration and failure testing that typically takes weeks, so the result would ship untested and fragile.",
    },
    {
      aspect: "no tests requested vs production use",
      category: "constraints",
      triggerA: /\b(no tests?|without (?:any )?tests?|skip (?:the )?tests|no testing|don'?t (?:need|write) tests)\b/i,
      triggerB: /\b(production|prod|live users|paying customers|mission[- ]critical|payments?|enterprise)\b/i,
      note: "Code meant for production or paying customers with no tests at all is high-risk — regressions then surface as outages or corrupted data in front of users instead of in CI, and every later change becomes risky to make.",
    },
  ],
};
