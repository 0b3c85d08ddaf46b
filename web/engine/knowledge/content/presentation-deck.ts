import { resolvedBy, type DomainContent } from "../types";

// Presentation / slide deck: a fixed time slot and a live audience bound how much the deck can carry.
export const content: DomainContent = {
  defaultRequirements: [
    {
      text: "Structure the deck around a clear narrative arc (problem, solution, proof, ask) appropriate to the audience and purpose",
      category: "functional",
    },
    {
      text: "Fit the slide count and pacing to the allotted presentation time budget (rule-of-thumb: roughly one slide per 1-2 minutes)",
      category: "constraint",
    },
    {
      text: "Apply a consistent template/brand system (color, type, layout grid) across every slide",
      category: "functional",
    },
    {
      text: "Write speaker notes separate from on-slide text so slides stay visually light while the presenter retains full talking points",
      category: "preference",
    },
    {
      text: "Deliver source files in an editable format (e.g. Keynote/PowerPoint/Google Slides/Figma) alongside a PDF export",
      category: "constraint",
    },
    {
      text: "Keep on-slide text minimal (headline + supporting visual) rather than dense paragraphs a presenter would read aloud",
      category: "preference",
    },
  ],
  ambiguityChecklist: [
    {
      field: "audience and purpose",
      description:
        "Audience and purpose (investors, executives, customers, conference attendees, internal team; pitch, update, training, keynote) is unspecified",
      isResolved: resolvedBy(
        /\b(?:investors?|vcs?|board|executives?|leadership|stakeholders?|clients?|customers?|prospects?|sales|conference|keynote|all[- ]hands|team|students?|class|lecture|training|workshop|webinar|pitch|fundrais\w*|quarterly|qbr|update|proposal|thesis|defen[cs]e|audience)\b/i,
      ),
    },
    {
      field: "slide count / time budget",
      description:
        "Slide count or speaking time (e.g. 10 slides, a 5-minute lightning talk, a 45-minute session) is unspecified",
      isResolved: resolvedBy(
        /\b\d{1,3}[- ]?(?:slides?|minutes?|mins?|hours?|hrs?)\b|\b(?:slide count|time (?:slot|limit|budget)|lightning talk|pecha kucha|ignite talk|half[- ]hour|an hour)\b/i,
      ),
    },
    {
      field: "speaker notes requirement",
      description: "Whether speaker notes are needed (full script, bullet talking points, none) is unspecified",
      isResolved: resolvedBy(
        /\b(?:speaker notes|presenter notes|talking points|script|notes|no notes|read[- ]ahead|send[- ]ahead|self[- ]running|leave[- ]behind)\b/i,
      ),
    },
    {
      field: "template/brand consistency",
      description:
        "Template and brand constraints (company master template, brand guidelines, or free design direction) are unspecified",
      isResolved: resolvedBy(
        /\b(?:templates?|master slides?|brand\w*|style guide|guidelines|corporate (?:look|identity)|company colou?rs|our colou?rs|logo|from scratch|no template)\b/i,
      ),
    },
    {
      field: "delivery format",
      description:
        "Delivery format and tool (PowerPoint, Keynote, Google Slides, Figma, PDF; presented live, remote or sent as a read-ahead) is unspecified",
      isResolved: resolvedBy(
        /\b(?:powerpoint|pptx?|keynote|google slides|figma|canva|pitch\.com|beautiful\.ai|pdf|zoom|teams|google meet|remote|virtual|hybrid|in[- ]person|on stage|live|projector|screen share|read[- ]ahead|emailed)\b/i,
      ),
    },
    {
      field: "data/chart sourcing",
      description:
        "Source of the data and charts (provided figures, spreadsheet, live dashboard, public research, no data) is unspecified",
      isResolved: resolvedBy(
        /\b(?:data|charts?|graphs?|figures|numbers|metrics|kpis?|spreadsheets?|excel|sheets|dashboards?|survey results|research|statistics|stats|financials|no data|qualitative)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "narrative outline",
      dependsOn: [],
      note: "The storyline in a few sentences: situation, problem, solution, proof and the specific ask or takeaway",
    },
    {
      component: "slide-by-slide content map",
      dependsOn: ["narrative outline"],
      note: "One line per slide stating its single message, headline and supporting visual or data",
    },
    {
      component: "template/master slide system",
      dependsOn: [],
      note: "Master layouts for title, section, content, chart, quote and closing slides with brand colors, type and grid",
    },
    {
      component: "data visualization set",
      dependsOn: ["slide-by-slide content map"],
      note: "Charts redrawn in the deck's style, each with a headline stating the insight and a cited source",
    },
    {
      component: "speaker notes",
      dependsOn: ["slide-by-slide content map"],
      note: "Talking points or a script per slide with transitions, timings and the numbers the presenter quotes",
    },
    {
      component: "appendix/backup slides",
      dependsOn: ["narrative outline"],
      note: "Detail, methodology and answers to likely questions held after the close rather than in the main flow",
    },
    {
      component: "timing/rehearsal plan",
      dependsOn: ["slide-by-slide content map", "speaker notes"],
      note: "Minutes per section against the time slot, rehearsal runs and where to cut if time runs short",
    },
    {
      component: "export/delivery package",
      dependsOn: ["template/master slide system", "data visualization set"],
      note: "Editable source, PDF export, embedded or packaged fonts and media, and an offline backup copy",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "target software compatibility",
      note: "Build in the tool the presenter will use; converting between Keynote, PowerPoint and Google Slides shifts fonts, animations and charts",
      category: "constraints",
    },
    {
      aspect: "font licensing/embedding",
      note: "Use fonts that are licensed for embedding or available on the presenting machine, or the deck falls back to substitutes that reflow text",
      category: "constraints",
    },
    {
      aspect: "live data vs static snapshot",
      note: "Decide whether charts link to live data or hold a dated snapshot, and label the as-of date so figures are not questioned mid-talk",
      category: "functionalRequirements",
    },
    {
      aspect: "aspect ratio and resolution",
      note: "Set the slide size (16:9 is standard, 4:3 for some venues) before designing, and use images sharp at the projector's resolution",
      category: "functionalRequirements",
    },
    {
      aspect: "file size and media weight",
      note: "Consider compressing images and linking or trimming video so the file opens, emails and syncs quickly",
      category: "preferences",
    },
    {
      aspect: "offline reliability",
      note: "Make the deck work without internet: embed media instead of streaming it, and carry a local PDF backup on another device",
      category: "constraints",
    },
    {
      aspect: "version control",
      note: "Consider dated file names or the tool's version history, with one owner of the master copy, to avoid presenting an outdated version",
      category: "preferences",
    },
  ],
  uxConsiderations: [
    {
      aspect: "one-idea-per-slide",
      note: "Consider giving each slide one message stated as a full-sentence headline, splitting slides that try to make two points",
      category: "preferences",
    },
    {
      aspect: "visual hierarchy",
      note: "Make the headline, key number or visual the first thing seen, with supporting detail clearly secondary in size and contrast",
      category: "functionalRequirements",
    },
    {
      aspect: "readability at distance",
      note: "Keep body text at 24 pt or larger and chart labels readable from the back row, with high contrast for washed-out projectors",
      category: "constraints",
    },
    {
      aspect: "pacing and transitions",
      note: "Consider section dividers and simple, consistent transitions that mark progress without distracting animation",
      category: "preferences",
    },
    {
      aspect: "accessible color contrast",
      note: "Meet at least 4.5:1 contrast for text and avoid encoding chart series by color alone, since projectors and color-blind viewers lose subtle differences",
      category: "constraints",
    },
    {
      aspect: "remote/hybrid presentation",
      note: "Consider remote viewers on small screens: larger text, fewer builds, and slides that still make sense if screen sharing lags",
      category: "preferences",
    },
  ],
  securityConsiderations: [
    {
      aspect: "confidential data exposure",
      note: "Remove or mask confidential figures, customer names and personal data from slides and charts intended for external or mixed audiences",
      category: "constraints",
    },
    {
      aspect: "metadata scrubbing",
      note: "Clear speaker notes, comments, hidden slides, cropped image areas and embedded spreadsheets before sharing the file externally",
      category: "constraints",
    },
    {
      aspect: "external sharing controls",
      note: "Share external copies as PDF or view-only links with expiry, not editable files with access to the whole folder",
      category: "constraints",
    },
    {
      aspect: "sensitive appendix content",
      note: "Consider keeping sensitive backup data in a separate internal appendix rather than hidden slides in the shared deck",
      category: "preferences",
    },
    {
      aspect: "source data provenance",
      note: "Consider citing the source and date of every figure, so claims can be traced and nothing comes from an unverifiable or restricted source",
      category: "preferences",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "brand/template consistency",
      note: "Apply the brand template's colors, type and layouts on every slide, without one-off styles that make the deck look assembled from parts",
      category: "constraints",
    },
    {
      aspect: "visual storytelling over bullet lists",
      note: "Consider replacing bullet lists with diagrams, images, before/after comparisons or a single big number that carry the point visually",
      category: "preferences",
    },
    {
      aspect: "tone match to audience",
      note: "Consider matching tone to the room: crisp and numbers-led for executives and investors, more narrative and visual for broad audiences",
      category: "preferences",
    },
    {
      aspect: "chart styling consistency",
      note: "Consider one chart style (colors, fonts, gridlines, highlight color for the key series) across every visualization",
      category: "preferences",
    },
    {
      aspect: "opening and closing slide impact",
      note: "Consider opening with a hook (question, striking number, story) and closing on the ask or takeaway, not a generic thank-you slide",
      category: "preferences",
    },
  ],
  qaConsiderations: [
    {
      aspect: "timing rehearsal",
      note: "Rehearse aloud with a timer at least once and adjust slides until the talk fits the slot with a few minutes to spare",
      category: "functionalRequirements",
    },
    {
      aspect: "data accuracy cross-check",
      note: "Check every number, chart and label against its source, and confirm totals, units and dates agree across slides",
      category: "constraints",
    },
    {
      aspect: "consistency pass",
      note: "Consider a pass for consistent headline case, punctuation, fonts, alignment, chart styles and slide numbering",
      category: "preferences",
    },
    {
      aspect: "cross-device rendering check",
      note: "Open the final file on the presenting machine or in the target tool and as PDF to check fonts, layouts, media and animations",
      category: "functionalRequirements",
    },
    {
      aspect: "speaker notes completeness",
      note: "Consider checking that every slide has notes covering its key point, figures to quote and the transition to the next slide",
      category: "preferences",
    },
    {
      aspect: "anticipated-question coverage",
      note: "Consider listing the likely tough questions and making sure each has an answer in the notes or a backup slide",
      category: "preferences",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "timeline vs slide count/data depth",
      note: "A long, data-heavy deck (dozens of slides, many custom charts or original analysis) needed within hours or a day is high-risk — gathering, checking and visualizing data takes far longer than laying out slides.",
      category: "constraints",
      triggerA:
        /\b(?:by tomorrow|tonight|today|in (?:an|one|two|2|a few) hours?|in \d{1,2} hours|overnight|asap|this afternoon|first thing tomorrow)\b/i,
      triggerB:
        /\b(?:[3-9]\d|\d{3}) slides\b|\b(?:data[- ]heavy|detailed (?:analysis|financials|charts)|(?:lots|dozens) of (?:charts|data|graphs)|full (?:analysis|financial model|market research)|every metric)\b/i,
    },
    {
      aspect: "strict time budget vs excessive slide count",
      note: "A short speaking slot stated alongside far more slides than it allows (e.g. 60 slides in 10 minutes) is a known-infeasible combination — at about one to two minutes per slide the presenter will rush, skip or overrun.",
      category: "constraints",
      triggerA:
        /\b(?:[1-9]|1\d|20)[- ]?(?:minutes?|mins?)\b|\b(?:lightning talk|elevator pitch|short slot|brief (?:talk|presentation))\b/i,
      triggerB: /\b(?:[4-9]\d|\d{3}) slides\b/i,
    },
    {
      aspect: "no budget vs custom illustration/animation",
      note: "Custom illustrations, bespoke icon sets or motion-graphics animation stated alongside no or minimal budget is a known-infeasible combination — illustrators and animators bill per piece or per second, which a zero budget cannot cover.",
      category: "constraints",
      triggerA:
        /\b(?:no|zero|shoestring|minimal|tight|small|limited|low) budget\b|\b(?:cheap|inexpensive|for free|unpaid)\b/i,
      triggerB:
        /\b(?:custom|bespoke|original|hand[- ]drawn) (?:illustrations?|icons?|artwork|animations?|graphics)\b|\b(?:motion graphics|animated (?:video|explainer|slides)|3d (?:renders?|animations?)|illustrator)\b/i,
    },
  ],
};
