import { resolvedBy, type DomainContent } from "../types";

const F = "functionalRequirements";
const C = "constraints";
const P = "preferences";

export const content: DomainContent = {
  defaultRequirements: [
    { text: "Define the data source(s) and format(s) to be ingested", category: "functional" },
    { text: "Specify the analysis method or statistical approach to be applied", category: "functional" },
    {
      text: "Handle missing, malformed, or outlier data explicitly rather than assuming clean input",
      category: "constraint",
    },
    {
      text: "Define how results/visualizations will be delivered (report, dashboard, export)",
      category: "preference",
    },
  ],
  ambiguityChecklist: [
    {
      field: "data source",
      description:
        "The data source and its format (CSV export, database, API, spreadsheet, data warehouse) is unspecified",
      isResolved: resolvedBy(
        /\b(csv|tsv|excel|xlsx|spreadsheets?|google sheets|json|parquet|sql|database|postgres(?:ql)?|mysql|bigquery|snowflake|redshift|data warehouse|data lake|api|s3|logs?|google analytics|salesforce|dataset|data set|data source)\b/i,
      ),
    },
    {
      field: "analysis method",
      description:
        "The analysis method (descriptive summary, regression, cohort, forecasting, clustering, A/B test) is unspecified",
      isResolved: resolvedBy(
        /\b(descriptive|summary statistics|regression|correlation|cohort|segmentation|cluster(?:ing)?|forecast(?:ing)?|time series|trend analysis|a\/b test|hypothesis test|t-test|anova|chi-square|classification|anomaly detection|funnel analysis|pivot|aggregat(?:e|ion))\b/i,
      ),
    },
    {
      field: "visualization needs",
      description: "How results are presented (charts, dashboard, tables, written report, slide) is unspecified",
      isResolved: resolvedBy(
        /\b(charts?|graphs?|plots?|dashboards?|visuali[sz](?:e|ation|ations)|tables?|heat ?maps?|histograms?|scatter|report|slides?|tableau|power bi|looker|metabase|grafana|matplotlib|no (?:charts|visuals))\b/i,
      ),
    },
    {
      field: "statistical rigor",
      description:
        "The required statistical rigor (significance level, confidence intervals, sample size, exploratory only) is unspecified",
      isResolved: resolvedBy(
        /\b(significan(?:t|ce)|p-?values?|confidence (?:intervals?|level)|sample size|statistical power|error bars|margin of error|rigor(?:ous)?|rigour|exploratory|rough estimate|ballpark|peer[- ]review)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "data ingestion",
      dependsOn: [],
      note: "Loads each source (files, database queries, API pulls) into a working dataset with recorded extraction time and row counts",
    },
    {
      component: "data cleaning",
      dependsOn: ["data ingestion"],
      note: "Type coercion, de-duplication, missing-value and outlier rules, each logged so its effect on row counts is visible",
    },
    {
      component: "analysis engine",
      dependsOn: ["data cleaning"],
      note: "The transformations, aggregations and statistical models that answer the question, kept in versioned scripts or notebooks",
    },
    {
      component: "visualization layer",
      dependsOn: ["analysis engine"],
      note: "Charts and tables chosen for the comparison each one makes, labelled with units, sources and time ranges",
    },
    {
      component: "reporting/export",
      dependsOn: ["visualization layer"],
      note: "Delivers findings as a report, dashboard or file export with a short summary of method, caveats and data freshness",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "data source integration",
      note: "Document each source's access method, refresh schedule, owner and schema, and pull it through a repeatable query or script rather than a one-off manual export",
      category: F,
    },
    {
      aspect: "data volume and performance",
      note: "Estimate row counts and growth: data that exceeds memory calls for chunked processing, a database engine (DuckDB, a warehouse) or sampling, decided before analysis starts",
      category: C,
    },
    {
      aspect: "schema and type validation",
      note: "Check column names, types, ranges and allowed values on load and fail loudly on drift, so a renamed column or text in a numeric field does not corrupt results",
      category: F,
    },
    {
      aspect: "statistical library/tooling choice",
      note: "Prefer well-established tools (pandas or polars, SQL, statsmodels, R) the audience can rerun, over bespoke code for standard statistical methods",
      category: P,
    },
    {
      aspect: "reproducibility",
      note: "Keep the pipeline in code with pinned dependencies, fixed random seeds and a record of the data snapshot, so anyone can rerun it and get the same numbers",
      category: P,
    },
  ],
  uxConsiderations: [
    {
      aspect: "chart legibility",
      note: "Pick chart types that fit the comparison (bars for categories, lines for time), start value axes at zero for bars, and label axes with units",
      category: F,
    },
    {
      aspect: "dashboard information density",
      note: "Lead with the three to five metrics that drive decisions and move supporting detail to drill-downs, rather than filling one screen with every chart",
      category: P,
    },
    {
      aspect: "filtering and drill-down",
      note: "Let viewers filter by the dimensions they reason in (date range, region, segment) and click through from a summary figure to the rows behind it",
      category: F,
    },
    {
      aspect: "empty and loading states",
      note: "Show clear messages when a filter returns no data or a query is still running, instead of blank charts that read as zero",
      category: P,
    },
    {
      aspect: "accessible color encoding",
      note: "Use colour-blind-safe palettes, do not rely on colour alone (add labels or patterns), and keep text and marks at sufficient contrast",
      category: C,
    },
  ],
  securityConsiderations: [
    {
      aspect: "data access control",
      note: "Grant analysts and dashboard viewers access only to the tables and rows their role covers, using row-level security where a dashboard is shared",
      category: C,
    },
    {
      aspect: "PII handling",
      note: "Remove or pseudonymise personal identifiers before analysis, aggregate small groups so individuals cannot be re-identified, and keep raw extracts out of shared folders",
      category: C,
    },
    {
      aspect: "query injection",
      note: "Build queries with parameter binding, never by pasting filter values or user input into SQL strings, including in dashboard filter code",
      category: F,
    },
    {
      aspect: "export/download controls",
      note: "Consider limiting raw-data downloads to authorised roles and logging exports, since a CSV download escapes every access control of the dashboard",
      category: P,
    },
    {
      aspect: "credential storage",
      note: "Keep database and API credentials in environment variables or a secrets manager, not in notebooks, scripts or dashboards committed to version control",
      category: C,
    },
  ],
  creativeConsiderations: [
    {
      aspect: "visual clarity over decoration",
      note: "Strip 3D effects, heavy gridlines and ornamental colour so the data carries the message; highlight the one series that matters and grey out the rest",
      category: P,
    },
    {
      aspect: "consistent visual language",
      note: "Use one colour per category and one number format across every chart and page, so a colour or unit means the same thing throughout the report",
      category: C,
    },
    {
      aspect: "narrative framing",
      note: "Open with the answer and its business implication, then the evidence, then method and caveats, rather than walking through charts in the order they were made",
      category: P,
    },
    {
      aspect: "annotation and context",
      note: "Annotate charts with targets, prior-period values and notable events (a launch, an outage) so readers can tell whether a change is meaningful",
      category: P,
    },
  ],
  qaConsiderations: [
    {
      aspect: "statistical validity check",
      note: "Check that the method's assumptions hold (sample size, independence, distribution), report effect sizes with confidence intervals, and correct for multiple comparisons",
      category: F,
    },
    {
      aspect: "contradiction check",
      note: "Check the request for contradictions (e.g. a causal claim from observational data, or a real-time dashboard fed by a monthly export)",
      category: C,
    },
    {
      aspect: "edge case: empty or sparse data",
      note: "Consider how every metric and chart behaves with zero rows, a single category or too few observations to be meaningful, and show a clear notice instead of misleading numbers",
      category: P,
    },
    {
      aspect: "edge case: outliers and duplicates",
      note: "Consider duplicate records, extreme values and test or bot traffic, and state whether each was removed, capped or kept, with its effect on the headline numbers",
      category: P,
    },
    {
      aspect: "acceptance criteria",
      note: "Define how results are verified (e.g. totals reconcile with the source system within 0.5%, and a second analyst reproduces the key figure independently)",
      category: F,
    },
  ],
  constraintConsiderations: [
    {
      aspect: "real-time vs static source",
      note: "A real-time or live dashboard stated alongside a static source (a one-off CSV or spreadsheet export, a monthly report) is a known-infeasible combination — a view can be no fresher than its data, so real time needs a live connection or streaming feed.",
      category: C,
      triggerA:
        /\b(real[- ]time|live (?:dashboard|data|updates?)|streaming|up[- ]to[- ]the[- ](?:minute|second)|instant(?:ly)? updat(?:e|ed|ing))\b/i,
      triggerB:
        /\b(csv|excel|xlsx|spreadsheets?|static (?:file|export|dataset)|one[- ]off export|monthly (?:export|report|extract)|manual (?:export|upload)|pdf reports?)\b/i,
    },
    {
      aspect: "timeline vs statistical rigor",
      note: "An extremely short timeline (hours or a day) alongside a demand for rigorous, significant or publication-grade results is high-risk — validating data, checking assumptions and running robust tests take time that a same-day turnaround does not leave.",
      category: C,
      triggerA:
        /\b(by tomorrow|today|this afternoon|in (?:an|one|a few) hours?|overnight|asap|right now|by end of day|eod)\b/i,
      triggerB:
        /\b(statistically significant|significance|rigor(?:ous)?|rigour|peer[- ]review(?:ed)?|publication[- ](?:grade|quality|ready)|causal (?:analysis|inference|effect)|randomi[sz]ed)\b/i,
    },
  ],
};
