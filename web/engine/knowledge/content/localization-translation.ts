import { resolvedBy, type DomainContent } from "../types";

// Localization / translation: meaning, markup and layout have to survive the trip into every locale.
export const content: DomainContent = {
  defaultRequirements: [
    {
      text: "Maintain a translation memory (TM) and glossary/termbase for consistency across all target languages",
      category: "functional",
    },
    {
      text: "Preserve source string placeholders, variables, and formatting tags exactly through translation",
      category: "constraint",
    },
    { text: "Support Unicode (UTF-8) text and locale-aware date/number/currency formatting", category: "functional" },
    {
      text: "Flag strings requiring transcreation or cultural adaptation rather than literal translation",
      category: "preference",
    },
    {
      text: "Have translations reviewed by a native-speaking linguist before release (in-country review)",
      category: "constraint",
    },
    {
      text: "Design UI layouts to tolerate text expansion/contraction and RTL mirroring without breaking",
      category: "constraint",
    },
  ],
  ambiguityChecklist: [
    {
      field: "target languages/locales",
      description: "Target languages and locales (e.g. es-MX vs es-ES, fr-CA, zh-Hans vs zh-Hant, ar) are unspecified",
      isResolved: resolvedBy(
        /\b(?:spanish|french|german|italian|portuguese|brazilian|dutch|polish|russian|ukrainian|turkish|arabic|hebrew|persian|farsi|urdu|hindi|bengali|chinese|mandarin|cantonese|japanese|korean|vietnamese|thai|indonesian|malay|swahili|greek|swedish|norwegian|danish|finnish|czech|romanian|hungarian|(?:en|es|fr|de|pt|it|nl|zh|ja|ko|ar|he|ru|pl|tr)[-_][a-z]{2,4}|\d{1,3} (?:languages|locales))\b/i,
      ),
    },
    {
      field: "translation method",
      description:
        "Translation method (professional human translation, machine translation with post-editing, raw MT, transcreation) is unspecified",
      isResolved: resolvedBy(
        /\b(?:human translat\w*|professional translat\w*|translators?|machine translat\w*|mt|mtpe|post[- ]edit\w*|deepl|google translate|llm|ai translat\w*|transcreat\w*|raw mt|in[- ]house linguists?)\b/i,
      ),
    },
    {
      field: "RTL/text-expansion handling",
      description:
        "Handling of right-to-left scripts and text expansion (mirroring, flexible layouts, truncation rules) is unspecified",
      isResolved: resolvedBy(
        /\b(?:rtl|right[- ]to[- ]left|bidi\w*|mirror\w*|text expansion|expansion|truncat\w*|flexible layouts?|no rtl|ltr only)\b/i,
      ),
    },
    {
      field: "translation memory/glossary source",
      description:
        "Source of the translation memory and glossary (existing TMX/TBX assets, vendor TM, build from scratch) is unspecified",
      isResolved: resolvedBy(
        /\b(?:translation memory|tm|tmx|tbx|glossar\w*|termbase|terminology|style ?guides?|existing translations?|from scratch)\b/i,
      ),
    },
    {
      field: "content type and format",
      description:
        "Content type and file format (UI strings in JSON/XLIFF/.po, documentation, marketing copy, subtitles, legal text) is unspecified",
      isResolved: resolvedBy(
        /\b(?:json|xliff|xlf|\.?po|gettext|resx|\.strings|strings\.xml|arb|yaml|csv|html|markdown|docx|idml|srt|vtt|subtitles?|ui strings|app strings|documentation|docs|marketing|website|legal|contracts?|e-?learning|software|app)\b/i,
      ),
    },
    {
      field: "review/QA workflow",
      description:
        "Review and QA workflow (in-country reviewer, LQA scoring, second-linguist edit, client sign-off) is unspecified",
      isResolved: resolvedBy(
        /\b(?:review\w*|lqa|qa|quality assurance|proofread\w*|second linguist|edit(?:ing|or)|sign[- ]off|tep|mqm|in[- ]country)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "source content extraction",
      dependsOn: [],
      note: "Pulls translatable text from code, CMS and documents, leaving out code, keys and non-translatable content",
    },
    {
      component: "string catalog / resource files",
      dependsOn: ["source content extraction"],
      note: "Keyed source strings with context notes, character limits and plural forms in a standard format (XLIFF, JSON, .po)",
    },
    {
      component: "translation memory (TM) store",
      dependsOn: [],
      note: "Database of approved source-target segment pairs reused for consistency and cost savings on repeated text",
    },
    {
      component: "glossary/termbase",
      dependsOn: [],
      note: "Approved translations of product names, key terms and do-not-translate words per language",
    },
    {
      component: "CAT tool / TMS pipeline",
      dependsOn: ["string catalog / resource files", "translation memory (TM) store", "glossary/termbase"],
      note: "Translation management system that routes files to linguists with TM matches, glossary checks and QA rules",
    },
    {
      component: "machine translation / MTPE layer",
      dependsOn: ["CAT tool / TMS pipeline"],
      note: "MT engine pre-translation where suitable, followed by human post-editing at an agreed quality level",
    },
    {
      component: "in-country linguistic review",
      dependsOn: ["CAT tool / TMS pipeline"],
      note: "Native-speaker review in the target market for accuracy, terminology, tone and cultural fit",
    },
    {
      component: "locale build & injection",
      dependsOn: ["CAT tool / TMS pipeline", "in-country linguistic review"],
      note: "Merges approved translations back into resource files and builds each locale with its formats and fonts",
    },
    {
      component: "RTL/layout QA pass",
      dependsOn: ["locale build & injection"],
      note: "Visual check of each locale build for truncation, overlap, mirroring, broken fonts and untranslated text",
    },
    {
      component: "continuous localization sync",
      dependsOn: ["source content extraction", "CAT tool / TMS pipeline"],
      note: "Automated round-trip that sends new or changed source strings for translation and pulls finished ones each release",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "string externalization",
      note: "Move every user-visible string into resource files with stable keys; hard-coded and concatenated strings cannot be translated with correct grammar",
      category: "constraints",
    },
    {
      aspect: "ICU message format / pluralization",
      note: "Use ICU MessageFormat or equivalent for plurals, gender and select cases, since languages have from one to six plural forms",
      category: "functionalRequirements",
    },
    {
      aspect: "placeholder and tag preservation",
      note: "Protect placeholders ({name}, %s), HTML tags and markup in the CAT tool and validate that every translation keeps them intact and in a valid order",
      category: "constraints",
    },
    {
      aspect: "encoding",
      note: "Use UTF-8 end to end (files, database, APIs, fonts) and test with non-Latin scripts, emoji and combining characters to catch mojibake",
      category: "constraints",
    },
    {
      aspect: "locale-aware formatting",
      note: "Format dates, times, numbers, currencies, units and sorting with a locale library (ICU, Intl) instead of hand-written patterns",
      category: "functionalRequirements",
    },
    {
      aspect: "TMS/CAT tool integration",
      note: "Connect the repository or CMS to the TMS through its API or connector so files move automatically with context and screenshots attached",
      category: "functionalRequirements",
    },
    {
      aspect: "file format compatibility",
      note: "Confirm the TMS and vendors handle the source formats (XLIFF 1.2/2.0, JSON, .po, IDML, subtitles) without breaking structure or escaping",
      category: "functionalRequirements",
    },
    {
      aspect: "translation memory leverage",
      note: "Consider segmenting consistently and reusing legacy translations through TM alignment to raise match rates and lower cost on updates",
      category: "preferences",
    },
    {
      aspect: "continuous localization",
      note: "Consider syncing strings on every merge or release so translation runs alongside development rather than as a big batch before launch",
      category: "preferences",
    },
  ],
  uxConsiderations: [
    {
      aspect: "text expansion tolerance",
      note: "Allow 30-40% expansion for European languages and more for short labels, and avoid fixed-width buttons and text baked into images",
      category: "constraints",
    },
    {
      aspect: "RTL layout mirroring",
      note: "Mirror layout, navigation and directional icons for Arabic, Hebrew and Persian using logical CSS properties, while keeping media controls and numbers correct",
      category: "functionalRequirements",
    },
    {
      aspect: "font and script support",
      note: "Choose fonts that cover every target script (CJK, Arabic, Devanagari, Thai) with fallbacks, and check line height for tall and stacked glyphs",
      category: "constraints",
    },
    {
      aspect: "locale switcher discoverability",
      note: "Consider placing the language switcher where users expect it, listing languages in their own names, and remembering the choice without relying on flags",
      category: "preferences",
    },
    {
      aspect: "culturally appropriate imagery",
      note: "Consider reviewing photos, icons, gestures and colors per market, since some carry unintended meanings or feel foreign to local users",
      category: "preferences",
    },
    {
      aspect: "in-context translation review",
      note: "Consider letting translators and reviewers see strings in the real UI (screenshots, in-context editor) to catch ambiguity and length issues early",
      category: "preferences",
    },
    {
      aspect: "date/number locale formatting",
      note: "Show dates, numbers, currency and addresses in each locale's conventions (day-month order, decimal separators, name order)",
      category: "functionalRequirements",
    },
  ],
  securityConsiderations: [
    {
      aspect: "third-party MT data handling",
      note: "Check whether the MT provider stores or trains on submitted text, and keep confidential or personal content out of public engines",
      category: "constraints",
    },
    {
      aspect: "translator/vendor access control",
      note: "Give vendors and freelancers access only to their assigned projects and languages, and remove it when the engagement ends",
      category: "constraints",
    },
    {
      aspect: "PII in translatable strings",
      note: "Keep personal data out of source strings and sample content sent for translation, and scrub it from TM before sharing with vendors",
      category: "constraints",
    },
    {
      aspect: "regulatory content requirements",
      note: "Identify content with legal language requirements (labels, instructions for use, consumer terms) that needs certified or approved translations per market",
      category: "constraints",
    },
    {
      aspect: "TMS credential management",
      note: "Store TMS, repository and MT API keys in a secrets manager with narrow scopes, not in connector configs or shared spreadsheets",
      category: "constraints",
    },
    {
      aspect: "supply-chain trust for translators",
      note: "Consider NDAs, vetted vendors and limited pre-release content for unannounced products, since translation pipelines are a common leak point",
      category: "preferences",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "tone and voice adaptation",
      note: "Consider adapting formality (tu/vous, du/Sie, keigo) and voice per market so the brand sounds natural rather than translated",
      category: "preferences",
    },
    {
      aspect: "transcreation for marketing copy",
      note: "Consider briefing slogans, headlines and campaigns for transcreation with intent and constraints, and expect several options per market",
      category: "preferences",
    },
    {
      aspect: "cultural symbolism review",
      note: "Review colors, numbers, animals, hand gestures and religious or political references per market to avoid offensive or unlucky associations",
      category: "constraints",
    },
    {
      aspect: "localized visual assets",
      note: "Consider localizing screenshots, videos, images with text and voiceover so visuals match the translated interface and local context",
      category: "preferences",
    },
    {
      aspect: "humor and idiom handling",
      note: "Flag jokes, puns and idioms in the source for adaptation with an explanation of intent, since literal translation usually falls flat",
      category: "preferences",
    },
    {
      aspect: "consistent brand terminology",
      note: "Lock product names, feature names and taglines in the glossary with do-not-translate rules, and check every release against it",
      category: "constraints",
    },
  ],
  qaConsiderations: [
    {
      aspect: "linguistic QA (LQA)",
      note: "Score samples per language with an error typology (accuracy, fluency, terminology, style, e.g. MQM) against an agreed pass threshold",
      category: "functionalRequirements",
    },
    {
      aspect: "pseudo-localization testing",
      note: "Consider running pseudo-locales with accented, expanded and bracketed text to find hard-coded strings and layout breakage before real translation",
      category: "preferences",
    },
    {
      aspect: "back-translation spot checks",
      note: "Back-translate high-risk content (medical, legal, safety instructions) independently and compare meaning with the source",
      category: "constraints",
    },
    {
      aspect: "visual/layout QA per locale",
      note: "Check every screen or page of each locale build for clipping, overlap, wrong fonts, mirrored layout errors and untranslated strings",
      category: "functionalRequirements",
    },
    {
      aspect: "placeholder/variable integrity testing",
      note: "Run automated checks that each translation has the same placeholders, tags and ICU structure as its source, failing the build on mismatch",
      category: "constraints",
    },
    {
      aspect: "missing/untranslated string detection",
      note: "Detect missing keys, fallback-to-source strings and stale translations per locale in CI, with a report before each release",
      category: "functionalRequirements",
    },
    {
      aspect: "consistency check against TM/glossary",
      note: "Consider automated terminology and consistency checks that flag deviations from the glossary and conflicting translations of identical segments",
      category: "preferences",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "timeline vs number of target languages",
      note: "Many target languages (ten or more) on a timeline of days is high-risk — each language needs translation, review and layout QA, and qualified linguists for less common languages are often booked days or weeks ahead.",
      category: "constraints",
      triggerA:
        /\b(?:by tomorrow|this week|next week|in (?:a|one|two|2) days?|in \d{1,2} days|asap|overnight|24 hours|48 hours)\b/i,
      triggerB:
        /\b(?:[1-9]\d|1\d\d) (?:languages|locales|markets|countries)\b|\b(?:ten|twenty|thirty|forty|fifty|dozens of|all|every) (?:languages|locales|markets)\b/i,
    },
    {
      aspect: "machine-translation-only vs regulated/legal content",
      note: "Publishing raw machine translation without human review for legal, medical, financial or safety content is high-risk — mistranslations can change obligations or dosages, and many regulators expect qualified or certified translation.",
      category: "constraints",
      triggerA:
        /\b(?:machine[- ]translation[- ]only|mt[- ]only|raw mt|only (?:machine translation|google translate|deepl|ai)|just (?:use )?(?:google translate|deepl|machine translation|ai)|no human (?:review|translators?))\b/i,
      triggerB:
        /\b(?:legal|contracts?|terms of service|privacy polic\w*|medical|clinical|pharma\w*|patient|dosage|regulatory|regulated|financial disclosures?|safety instructions|instructions for use|compliance)\b/i,
    },
    {
      aspect: "no budget vs full human translation at scale",
      note: "Full professional human translation of a large volume (hundreds of thousands of words or many languages) stated alongside no or minimal budget is a known-infeasible combination — per-word rates multiply quickly with volume and languages.",
      category: "constraints",
      triggerA:
        /\b(?:no|zero|shoestring|minimal|tight|small|limited|low) budget\b|\b(?:free|for free|unpaid|volunteer translators?)\b/i,
      triggerB:
        /\b(?:professional|human|certified|native) translat\w*\b[^.\n]{0,60}\b(?:\d{3}[\d,]{0,9} words|\d{2,3}k words|million words|\d{2} languages|all (?:content|languages|locales)|at scale|entire (?:site|catalog|product))\b|\b(?:million words|\d{3},?\d{3} words)\b/i,
    },
  ],
};
