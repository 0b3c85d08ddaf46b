import type { DomainContent } from "../types";
import { resolvedBy } from "../types";

export const content: DomainContent = {
  defaultRequirements: [
    { text: "Define the scope and boundaries of the research question", category: "functional" },
    {
      text: "State sourcing/citation requirements (source types, recency, minimum credibility)",
      category: "constraint",
    },
    { text: "Specify deliverable format (report, summary, slide deck, dataset)", category: "preference" },
    { text: "Note any deadline or turnaround-time constraint", category: "constraint" },
  ],
  ambiguityChecklist: [
    {
      field: "scope",
      description: "The scope of the research question (topic, period, region, population) is unspecified",
      isResolved: resolvedBy(
        /\b(research question|scope|focus(?:ed|ing)? on|limited to|between \d{4} and \d{4}|since \d{4}|in the (?:us|uk|eu)|in europe|hypothesis|specifically|only (?:covering|including))\b/i,
      ),
    },
    {
      field: "sourcing",
      description: "Which sources count (peer-reviewed, primary, official statistics, recency limits) is unspecified",
      isResolved: resolvedBy(
        /\b(sources?|peer[- ]reviewed|journals?|academic|primary|secondary|citations?|cite|references?|papers?|studies|official statistics|government data|reputable|scholarly|pubmed|arxiv)\b/i,
      ),
    },
    {
      field: "methodology",
      description:
        "Research method (literature review, survey, interviews, data analysis, meta-analysis) is unspecified",
      isResolved: resolvedBy(
        /\b(methodology|method|literature review|systematic review|meta-?analysis|surveys?|interviews?|focus groups?|case stud(?:y|ies)|experiments?|qualitative|quantitative|statistical|regression|desk research|comparative analysis)\b/i,
      ),
    },
    {
      field: "deliverable format",
      description: "Deliverable format (report, summary, slide deck, annotated bibliography, dataset) is unspecified",
      isResolved: resolvedBy(
        /\b(report|summary|brief|memo|white ?paper|slides?|slide deck|presentation|annotated bibliography|dataset|spreadsheet|table|paper|essay|executive summary|bullet points|\d+ pages?)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "scoping",
      dependsOn: [],
      note: "Research question, sub-questions, inclusion and exclusion criteria, and what a useful answer looks like",
    },
    {
      component: "source gathering",
      dependsOn: ["scoping"],
      note: "Searches of databases and primary sources, with the queries, dates and criteria used recorded for each",
    },
    {
      component: "analysis",
      dependsOn: ["source gathering"],
      note: "Reading, coding or analysing the evidence, weighing its quality and noting where sources agree or conflict",
    },
    {
      component: "citation management",
      dependsOn: ["source gathering"],
      note: "Reference manager library with full citations, notes and links, in the citation style of the deliverable",
    },
    {
      component: "deliverable authoring",
      dependsOn: ["analysis"],
      note: "Report or summary answering the question, with findings, evidence, limitations and cited sources",
    },
    {
      component: "review pass",
      dependsOn: ["deliverable authoring"],
      note: "Check of claims against sources, of the logic of conclusions, completeness and citations before delivery",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "sourcing strategy",
      category: "constraints",
      note: "Define where evidence comes from (databases, journals, official statistics, interviews) and the criteria for including a source",
    },
    {
      aspect: "methodology",
      category: "functionalRequirements",
      note: "Choose a method that fits the question, e.g. a systematic review to synthesize evidence, a survey or interviews to gather new data",
    },
    {
      aspect: "data collection tooling",
      category: "functionalRequirements",
      note: "Pick tools for search, extraction and analysis (database queries, a reference manager, spreadsheet or statistics software) and log their use",
    },
    {
      aspect: "citation format",
      category: "preferences",
      note: "Use one citation style (APA, MLA, Chicago, IEEE) consistently, generated from a reference manager to avoid errors",
    },
    {
      aspect: "reproducibility",
      category: "preferences",
      note: "Record search strings, dates, inclusion decisions and analysis steps so someone else could repeat the research",
    },
  ],
  uxConsiderations: [
    {
      aspect: "readability",
      category: "functionalRequirements",
      note: "Lead with the answer in an executive summary, then support it with evidence, in plain language suited to the reader",
    },
    {
      aspect: "audience calibration",
      category: "preferences",
      note: "Match depth and jargon to the reader: specialists want methods and caveats, decision-makers want findings and implications",
    },
    {
      aspect: "navigability",
      category: "preferences",
      note: "Use numbered headings, a table of contents and cross-references in longer reports so readers can jump to what they need",
    },
    {
      aspect: "visual summarization",
      category: "preferences",
      note: "Summarize key findings in tables, charts or a one-page overview wherever they are clearer than prose",
    },
  ],
  securityConsiderations: [
    {
      aspect: "source credibility",
      category: "constraints",
      note: "Assess each source's authority, method, funding and conflicts of interest, and prefer primary and peer-reviewed evidence",
    },
    {
      aspect: "data privacy",
      category: "constraints",
      note: "Protect personal data from surveys or interviews: informed consent, minimal collection, anonymization and secure storage",
    },
    {
      aspect: "confidentiality",
      category: "preferences",
      note: "Keep confidential or proprietary material out of shared drafts unless cleared, and mark restricted sections clearly",
    },
    {
      aspect: "bias disclosure",
      category: "preferences",
      note: "Disclose the researcher's or sponsor's interests and the study's known biases (selection, publication, confirmation)",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "narrative framing",
      category: "preferences",
      note: "Frame the findings as an answer to the research question with a clear storyline, rather than a source-by-source list of summaries",
    },
    {
      aspect: "data storytelling",
      category: "preferences",
      note: "Pair each key number with its context and meaning, and choose charts that make the comparison readers care about obvious",
    },
    {
      aspect: "clarity over jargon",
      category: "preferences",
      note: "Explain technical terms on first use, and prefer plain words wherever they lose no precision",
    },
  ],
  qaConsiderations: [
    {
      aspect: "claim verification",
      category: "constraints",
      note: "Check every factual claim against its cited source, confirming the source actually says what the text attributes to it",
    },
    {
      aspect: "contradiction check",
      category: "constraints",
      note: "Check for contradictions between findings, conclusions and evidence, and address conflicting sources openly",
    },
    {
      aspect: "completeness",
      category: "functionalRequirements",
      note: "Confirm every sub-question of the scope is answered, and state explicitly where evidence is missing or weak",
    },
    {
      aspect: "recency check",
      category: "preferences",
      note: "Check that sources are recent enough for the topic, and flag where newer data may have changed the picture",
    },
    {
      aspect: "sample/evidence strength",
      category: "preferences",
      note: "Note sample sizes, study designs and confidence levels so readers can judge how strong each finding is",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "timeline vs rigor",
      category: "constraints",
      triggerA: /\b(by tomorrow|tonight|today|overnight|in (?:a|one|two|2) days?|asap|in (?:an|one|1|a few) hours?)\b/i,
      triggerB:
        /\b(systematic review|meta-?analysis|exhaustive|original (?:survey|data|study)|longitudinal|every (?:study|source|paper))\b/i,
      note: "A systematic review, meta-analysis or original data collection within a day or two is a known-infeasible combination — screening, extraction and quality assessment alone take weeks, so a short deadline allows only a rapid, clearly caveated review.",
    },
    {
      aspect: "source restriction vs scope",
      category: "constraints",
      triggerA:
        /\b(only (?:one|a single|two|2|three|3) sources?|single source|only (?:wikipedia|this (?:article|book|paper))|no (?:external|other) sources)\b/i,
      triggerB:
        /\b(comprehensive|global|worldwide|all (?:countries|studies|research)|exhaustive|definitive|full picture|entire (?:field|industry|literature))\b/i,
      note: "Restricting research to one or two sources while expecting a comprehensive or global answer is a known contradiction — so narrow an evidence base cannot support conclusions that broad, so either the sources widen or the claims narrow.",
    },
  ],
};
