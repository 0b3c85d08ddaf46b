import { resolvedBy, type DomainContent } from "../types";

// Resume / CV: read first by parsers, then for seconds by a recruiter, and every claim has to hold up.
export const content: DomainContent = {
  defaultRequirements: [
    {
      text: "Content must be truthful and verifiable — no fabricated titles, dates, or accomplishments",
      category: "constraint",
    },
    {
      text: "Format must parse cleanly through common ATS software (no tables, text boxes, or embedded graphics in the parsed body)",
      category: "constraint",
    },
    {
      text: "Keep to a length appropriate for career stage (typically one page for <10 years experience)",
      category: "preference",
    },
    {
      text: "Quantify accomplishments with measurable results where possible (metrics, percentages, dollar amounts)",
      category: "functional",
    },
    {
      text: "Tailor keywords and emphasis to the target role/industry rather than using a generic all-purpose draft",
      category: "preference",
    },
    {
      text: "Maintain consistent formatting (dates, tense, bullet style) throughout the document",
      category: "functional",
    },
  ],
  ambiguityChecklist: [
    {
      field: "target role/industry",
      description: "Target role and industry (job title, seniority, sector, or a specific job posting) is unspecified",
      isResolved: resolvedBy(
        /\b(?:role|position|job (?:title|posting|description|ad)|applying (?:for|to)|engineer\w*|developer|designer|manager|analyst|nurse|teacher|accountant|consultant|director|sales|marketing|finance|tech|healthcare|industry|sector|academi\w*|internship)\b/i,
      ),
    },
    {
      field: "format",
      description:
        "Document format (chronological, functional, hybrid, academic CV, Europass; Word, PDF, Google Docs) is unspecified",
      isResolved: resolvedBy(
        /\b(?:chronological|reverse[- ]chronological|functional|hybrid|combination|academic cv|europass|docx?|ms word|word (?:doc\w*|format|file)|in word|pdf|google docs?|latex|template|plain text|two[- ]column|single[- ]column)\b/i,
      ),
    },
    {
      field: "length",
      description: "Target length (one page, two pages, full academic CV without a page limit) is unspecified",
      isResolved: resolvedBy(
        /\b(?:one|two|three|1|2|3)[- ]pages?(?:r)?\b|\b(?:single page|page limit|length|short|concise|brief|long[- ]form|full cv|no page limit)\b/i,
      ),
    },
    {
      field: "ats compatibility",
      description:
        "Whether the resume has to pass applicant tracking systems (online applications vs direct handoff) is unspecified",
      isResolved: resolvedBy(
        /\b(?:ats|applicant tracking|parse\w*|online applications?|job portals?|workday|greenhouse|lever|taleo|icims|linkedin easy apply|hand(?:ed)? (?:it )?directly|referral|in person)\b/i,
      ),
    },
    {
      field: "career stage",
      description:
        "Career stage (student or graduate, early career, mid-level, senior or executive, career changer, returning to work) is unspecified",
      isResolved: resolvedBy(
        /\b(?:students?|graduat\w*|grad|entry[- ]level|junior|early[- ]career|intern\w*|mid[- ]level|mid[- ]career|senior|lead|principal|executive|c[- ]level|vp|director|career (?:change\w*|switch\w*|pivot)|returning|career gap|\d{1,2}\+? years?)\b/i,
      ),
    },
    {
      field: "cover letter inclusion",
      description: "Whether a cover letter is also needed (and for which application) is unspecified",
      isResolved: resolvedBy(
        /\b(?:cover letters?|covering letters?|motivation letters?|letter of (?:interest|motivation)|personal statement|no cover letter|resume only|cv only)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "header/contact block",
      dependsOn: [],
      note: "Name, target title, city and region, phone, professional email and LinkedIn or portfolio link in plain text",
    },
    {
      component: "professional summary",
      dependsOn: ["header/contact block"],
      note: "Two to four lines stating the role sought, years of experience, core strengths and a signature result",
    },
    {
      component: "work experience section",
      dependsOn: [],
      note: "Roles in reverse chronological order with employer, title, dates and results-led, quantified bullets",
    },
    {
      component: "skills section",
      dependsOn: [],
      note: "Hard skills, tools and certifications grouped and worded to match the target job posting",
    },
    {
      component: "education section",
      dependsOn: [],
      note: "Degrees, institutions, dates and relevant honours or coursework, placed by career stage",
    },
    {
      component: "ATS formatting pass",
      dependsOn: ["header/contact block", "work experience section", "skills section"],
      note: "Single-column layout, standard headings, real text with no tables or text boxes, and consistent date formats",
    },
    {
      component: "cover letter (if requested)",
      dependsOn: ["professional summary"],
      note: "One-page letter tying two or three relevant achievements to the specific employer and role",
    },
    {
      component: "export package",
      dependsOn: ["ATS formatting pass"],
      note: "Final PDF and DOCX with clear file names, clean metadata and a plain-text version for pasting into forms",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "ats parsing compatibility",
      note: "Use one column, standard section headings and real text; tables, text boxes, headers, footers and icons often scramble or vanish in ATS parsing",
      category: "constraints",
    },
    {
      aspect: "file format",
      note: "Deliver DOCX for ATS uploads and recruiters who edit, and PDF for email and direct sharing, unless the posting asks for a specific format",
      category: "functionalRequirements",
    },
    {
      aspect: "keyword matching",
      note: "Mirror the exact skill and title wording of the target posting (spelling out acronyms once) where it truthfully describes the candidate",
      category: "functionalRequirements",
    },
    {
      aspect: "font and layout constraints",
      note: "Consider a common system font at 10-12 pt, margins of about 0.5-1 in and consistent spacing, which survive conversion on any machine",
      category: "preferences",
    },
    {
      aspect: "section header naming",
      note: 'Use conventional headings (Experience, Education, Skills) that parsers recognise, rather than creative labels like "My Journey"',
      category: "functionalRequirements",
    },
    {
      aspect: "file naming convention",
      note: "Consider naming files like Firstname-Lastname-Resume-Role.pdf so recruiters can find them among hundreds of downloads",
      category: "preferences",
    },
  ],
  uxConsiderations: [
    {
      aspect: "scannability",
      note: "Structure for a 6-10 second first read: titles, employers and dates aligned, results at the start of bullets, and no dense paragraphs",
      category: "functionalRequirements",
    },
    {
      aspect: "visual hierarchy",
      note: "Consider making the name, section headings and job titles clearly distinct in weight and size, with dates and locations secondary",
      category: "preferences",
    },
    {
      aspect: "white space and density",
      note: "Consider enough white space between roles and sections to breathe; cramming with tiny margins reads as cluttered",
      category: "preferences",
    },
    {
      aspect: "accessibility of exported PDF",
      note: "Export a tagged PDF with real text, a logical reading order and a document title, so screen readers and text extraction work",
      category: "constraints",
    },
    {
      aspect: "reading order",
      note: "Keep the underlying text order identical to the visual order; sidebars and columns can make parsers and screen readers mix sections",
      category: "constraints",
    },
  ],
  securityConsiderations: [
    {
      aspect: "personal data exposure",
      note: "Leave out date of birth, full home address, ID numbers, marital status and photos unless local norms expect them; city and region suffice",
      category: "constraints",
    },
    {
      aspect: "metadata scrubbing",
      note: "Consider checking document properties for author names, old employers, tracked changes and comments before sending",
      category: "preferences",
    },
    {
      aspect: "reference contact consent",
      note: "List references only with their consent, or state that they are available on request, rather than publishing their contact details",
      category: "constraints",
    },
    {
      aspect: "unsafe assumptions",
      note: "Flag assumptions that padded titles, inflated numbers or unverifiable claims will go unchecked; background checks and interviews often surface them",
      category: "preferences",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "visual restraint vs distinction",
      note: "Consider a single accent color or refined typography for personality, keeping graphics and photos out of anything an ATS will parse",
      category: "preferences",
    },
    {
      aspect: "voice and framing",
      note: "Consider strong action verbs and a consistent implied first person, framing each role around outcomes rather than duties",
      category: "preferences",
    },
    {
      aspect: "narrative coherence",
      note: "Make the summary, role selection and bullets tell one consistent story of where the candidate is heading, and explain gaps or pivots briefly",
      category: "constraints",
    },
    {
      aspect: "industry-appropriate tone",
      note: "Consider matching the industry's norms: conservative for law and finance, more expressive for design and startups, formal and complete for academia",
      category: "preferences",
    },
  ],
  qaConsiderations: [
    {
      aspect: "ats parse testing",
      note: "Paste the text into a plain editor or run it through a parser preview to confirm sections, dates and contact details come out intact",
      category: "functionalRequirements",
    },
    {
      aspect: "consistency check",
      note: "Check date formats, tenses (past for previous roles), punctuation, bullet style and capitalisation are identical throughout",
      category: "constraints",
    },
    {
      aspect: "accuracy verification",
      note: "Verify titles, dates, employers, degrees and every number against the candidate's records, since any mismatch undermines trust",
      category: "constraints",
    },
    {
      aspect: "contradiction check",
      note: 'Check stated requirements for contradictions (e.g. "strictly one page" alongside "include every role and project from 20 years")',
      category: "constraints",
    },
    {
      aspect: "proofreading pass",
      note: "Proofread for typos, wrong company names and homophones, ideally read aloud or by a second person, since one error can end a screening",
      category: "functionalRequirements",
    },
    {
      aspect: "keyword coverage test",
      note: "Compare the resume against the target posting's required skills and titles and list which are covered, missing or worded differently",
      category: "functionalRequirements",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "one-page constraint vs extensive content",
      note: "A strict one-page limit stated alongside long experience (15+ years, many roles, publications or projects all included) is a known-infeasible combination — something has to be cut or condensed, so the selection criteria need deciding.",
      category: "constraints",
      triggerA: /\b(?:one|1|single)[- ]page(?:r)?\b|\bfit on (?:one|a single) page\b/i,
      triggerB:
        /\b(?:1[5-9]|[2-4]\d)\+? years\b|\b(?:all|every|each) (?:of my )?(?:roles?|jobs?|positions?|projects?|publications?|certifications?)\b|\b(?:extensive|decades? of|long career|many (?:roles|jobs|publications|projects))\b/i,
    },
    {
      aspect: "heavy visual design vs ats compatibility",
      note: "A graphics-heavy design (columns, icons, skill bars, photo, infographic layout) stated alongside passing applicant tracking systems is high-risk — parsers often drop or scramble such content, so key information may never reach a recruiter.",
      category: "constraints",
      triggerA:
        /\b(?:infographic|two[- ]column|multi[- ]column|columns|icons|skill (?:bars|ratings|charts)|progress bars|graphics?[- ]heavy|creative (?:layout|design)|photo(?:graph)?|headshot|canva|visual(?:ly)? (?:striking|heavy))\b/i,
      triggerB: /\b(?:ats|applicant tracking|parse\w*|online applications?|workday|taleo|greenhouse|icims)\b/i,
    },
    {
      aspect: "fabricated content request",
      note: "A request to invent or inflate jobs, titles, degrees, dates or results is a known-infeasible request to fulfil as stated — fabricated claims fail background checks and can lead to withdrawn offers or dismissal, so only truthful content can be written.",
      category: "constraints",
      triggerA:
        /\b(?:fake|faked|fabricat\w*|invent|invented|inventing|make up|made[- ]up|pretend|lie about|exaggerat\w*|inflate|inflated|inflating|embellish\w*)\b/i,
      triggerB:
        /\b(?:degrees?|diploma|titles?|job titles?|jobs?|employers?|companies|experience|dates|references?|certifications?|results|numbers|metrics|salary|achievements?)\b/i,
    },
  ],
};
