import { resolvedBy, type DomainContent } from "../types";

// Greeting cards and stationery: a small folded object that has to fit its envelope, its occasion and its print run.
export const content: DomainContent = {
  defaultRequirements: [
    {
      text: "Specify occasion and desired tone (e.g. heartfelt, humorous, formal) to guide wording and visual style",
      category: "functional",
    },
    {
      text: "Confirm print quantity: one-off/single card versus a batch print run for a card line",
      category: "functional",
    },
    {
      text: "Provide print-ready files at correct trim size with bleed for the chosen card format (flat, folded, panel)",
      category: "constraint",
    },
    { text: "Include space for a personalized message or insert where applicable", category: "functional" },
    {
      text: "Confirm paper stock/finish (matte, textured, uncoated) appropriate to the occasion",
      category: "preference",
    },
    {
      text: "Ensure envelope size and color are specified and compatible with the finished card dimensions",
      category: "constraint",
    },
  ],
  ambiguityChecklist: [
    {
      field: "occasion/tone",
      description:
        "Occasion and tone (birthday, holiday, sympathy, thank-you, congratulations; heartfelt, humorous, formal) is unspecified",
      isResolved: resolvedBy(
        /\b(?:birthday|christmas|holiday|hanukkah|diwali|eid|lunar new year|new year|valentine\w*|mother'?s day|father'?s day|easter|anniversary|wedding|baby|sympathy|condolence\w*|get well|thank[- ]you|thanks|congratulations|graduation|retirement|farewell|heartfelt|humou?rous|funny|formal|sentimental|playful|tone)\b/i,
      ),
    },
    {
      field: "print quantity",
      description:
        "Print quantity (a single one-off card, a small batch, or a production run for a card line) is unspecified",
      isResolved: resolvedBy(
        /\b\d[\d,]{0,7} (?:cards|copies|prints|pieces|units|sets|packs)\b|\b(?:one[- ]off|single card|just one|a few cards|small batch|print run|bulk|wholesale|quantity)\b/i,
      ),
    },
    {
      field: "personalization elements",
      description:
        "Personalization elements (recipient names, custom message, photo, signature, variable data per card, none) are unspecified",
      isResolved: resolvedBy(
        /\b(?:personali[sz]\w*|custom (?:message|names?|text)|recipient'?s? names?|names? on|photo card|with (?:a|our|my) photos?|signatures?|monogram\w*|variable data|mail merge|blank inside|no personali[sz]ation)\b/i,
      ),
    },
    {
      field: "card format",
      description:
        "Card format and size (flat card, folded A2/A6/5x7, tri-fold, postcard, pop-up, notecard set) is unspecified",
      isResolved: resolvedBy(
        /\b(?:flat|folded|fold(?:ing)?|bi[- ]?fold|tri[- ]?fold|gatefold|panel|postcards?|pop[- ]up|notecards?|note cards?|a[1-9]|a7|5\s?x\s?7|4\s?x\s?6|4\.25\s?x\s?5\.5|square card|tent card|size)\b/i,
      ),
    },
    {
      field: "envelope specification",
      description:
        "Envelope specification (size such as A7 or C6, color, liner, printed return address, closure) is unspecified",
      isResolved: resolvedBy(
        /\b(?:envelopes?|a2 envelope|a7 envelope|c6|c5|dl|euro flap|square flap|liners?|return address|kraft envelope|no envelope)\b/i,
      ),
    },
    {
      field: "distribution channel",
      description:
        "Distribution channel (personal mailing, hand delivery, retail stores, online shop such as Etsy, corporate send-outs) is unspecified",
      isResolved: resolvedBy(
        /\b(?:mail\w*|post(?:ed|al)?|hand[- ]deliver\w*|hand out|in person|retail|stores?|shops?|boutiques?|etsy|online shop|wholesale|craft fairs?|markets?|clients|customers|employees|corporate|send[- ]outs?|fulfil\w*|drop[- ]ship\w*)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "concept and occasion brief",
      dependsOn: [],
      note: "Occasion, recipient, tone, quantity, format and budget summarised before any design or writing starts",
    },
    {
      component: "card copy/verse",
      dependsOn: ["concept and occasion brief"],
      note: "Front line and inside message or verse in the chosen tone, sized to the space available on each panel",
    },
    {
      component: "visual design (front panel)",
      dependsOn: ["concept and occasion brief"],
      note: "Front artwork (illustration, photo, lettering) that signals the occasion at a glance",
    },
    {
      component: "layout and fold structure",
      dependsOn: ["visual design (front panel)"],
      note: "Panel order, fold lines, score positions and imposition so artwork and text land on the right faces",
    },
    {
      component: "personalization system",
      dependsOn: ["card copy/verse"],
      note: "Fields for names, messages or photos, with rules for length and placement and a data source for batch runs",
    },
    {
      component: "print production spec",
      dependsOn: ["layout and fold structure"],
      note: "Trim size, bleed, stock, finish, print method, quantity with spares and the vendor's file requirements",
    },
    {
      component: "envelope pairing",
      dependsOn: ["print production spec"],
      note: "Envelope size, color, liner and printing matched to the finished card with comfortable clearance",
    },
    {
      component: "proof and approval step",
      dependsOn: ["print production spec", "envelope pairing"],
      note: "Digital and physical proofs of card and envelope checked for text, color, folds and fit, then signed off",
    },
    {
      component: "distribution/fulfillment plan",
      dependsOn: ["proof and approval step"],
      note: "How cards reach recipients or shelves: mailing, postage, packaging, retail sleeves or order fulfilment",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "trim size and bleed",
      note: "Set the document to the exact trim size with 0.125 in (3 mm) bleed and keep text inside a safe margin, following the printer's template",
      category: "constraints",
    },
    {
      aspect: "fold structure setup",
      note: "Lay out panels in print order with fold and score lines on a separate non-printing layer, allowing for creep on thick stock",
      category: "functionalRequirements",
    },
    {
      aspect: "color mode",
      note: "Prepare print artwork in CMYK with the printer's profile, or specify spot colors for foil, letterpress and exact brand colors",
      category: "constraints",
    },
    {
      aspect: "paper stock and finish",
      note: "Specify weight and finish (e.g. 100-130 lb cover, uncoated for writing on, textured or cotton for premium cards) that fold cleanly",
      category: "functionalRequirements",
    },
    {
      aspect: "personalization/variable data",
      note: "Set up variable fields with a data merge from a checked spreadsheet, testing the longest names and messages for fit",
      category: "functionalRequirements",
    },
    {
      aspect: "envelope compatibility",
      note: "Match the card to a standard envelope size (e.g. A7 for 5x7, A2 for 4.25x5.5) with about 1/8 in clearance each side, and check postage size rules",
      category: "constraints",
    },
    {
      aspect: "print vendor selection",
      note: "Consider vendors by method (digital for short runs, offset or letterpress for quality and volume), minimum quantities and proofing options",
      category: "preferences",
    },
    {
      aspect: "file delivery format",
      note: "Consider delivering PDF/X files with embedded fonts and crop marks, plus the layered source for reprints and seasonal variants",
      category: "preferences",
    },
  ],
  uxConsiderations: [
    {
      aspect: "sentiment clarity",
      note: "Make the occasion and feeling obvious from the front at a glance, with inside copy that completes the sentiment rather than repeating it",
      category: "functionalRequirements",
    },
    {
      aspect: "legible message space",
      note: "Consider leaving enough blank, light-toned space inside for a handwritten note, on a stock that takes ink without smudging",
      category: "preferences",
    },
    {
      aspect: "reading order on fold",
      note: "Arrange content so the card reads naturally as it opens: front, then inside left and right, with the back for credits or logo",
      category: "functionalRequirements",
    },
    {
      aspect: "recipient-first design",
      note: "Consider what the recipient will feel and keep, favouring designs they would display over ones that mainly promote the sender",
      category: "preferences",
    },
    {
      aspect: "consistent line identity",
      note: "Consider shared type, palette, logo placement and back-panel layout across a card line so the range is recognisable on a shelf",
      category: "preferences",
    },
  ],
  securityConsiderations: [
    {
      aspect: "recipient personal data handling",
      note: "Share recipient names and addresses only with the printer or mailing service that needs them, over a private channel, and delete them afterwards",
      category: "constraints",
    },
    {
      aspect: "proof link access",
      note: "Consider expiring or private proof links, since proofs can carry personal messages, photos and addresses",
      category: "preferences",
    },
    {
      aspect: "unsafe assumptions",
      note: "Flag any assumption that artwork, photos, quotes or verses found online are free to print and sell without checking their licence",
      category: "preferences",
    },
    {
      aspect: "ip and licensing exposure",
      note: "License illustrations, fonts, quotes and character or brand imagery for commercial print, especially for cards sold at retail",
      category: "constraints",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "occasion-appropriate visual language",
      note: "Consider imagery, palette and type that fit the occasion (quiet and restrained for sympathy, bright and loose for birthdays)",
      category: "preferences",
    },
    {
      aspect: "typography and verse pairing",
      note: "Consider pairing the verse's rhythm and tone with lettering that suits it, such as script for sentimental lines or bold sans for jokes",
      category: "preferences",
    },
    {
      aspect: "originality",
      note: "Look for an idea, illustration or turn of phrase that sets the card apart from generic rack cards for the same occasion",
      category: "preferences",
    },
    {
      aspect: "seasonal/collection cohesion",
      note: "Keep a seasonal or collection range visually related in palette, style and format so the cards work as a set and display together",
      category: "constraints",
    },
    {
      aspect: "print finish as design element",
      note: "Consider foil, letterpress, embossing, deckled edges or die-cut windows as part of the concept rather than decoration added at the end",
      category: "preferences",
    },
  ],
  qaConsiderations: [
    {
      aspect: "fold alignment check",
      note: "Print and fold a test copy to confirm panels, artwork and text sit correctly after folding, with no cracking along the score",
      category: "functionalRequirements",
    },
    {
      aspect: "proofreading personalized fields",
      note: "Proofread every personalized name and message in the merged output, not just the template, checking spelling and special characters",
      category: "constraints",
    },
    {
      aspect: "color accuracy testing",
      note: "Consider a printed proof on the actual stock, since uncoated and textured papers shift and soften colors",
      category: "preferences",
    },
    {
      aspect: "envelope fit test",
      note: "Insert a folded sample into the chosen envelope to confirm it slides in and out easily and meets postage size and weight limits",
      category: "functionalRequirements",
    },
    {
      aspect: "contradiction check",
      note: 'Check stated requirements for contradictions (e.g. "single one-off card" alongside "letterpress with custom foil" at a low price)',
      category: "constraints",
    },
    {
      aspect: "boundary case testing",
      note: "Consider testing the longest and shortest names and messages, non-Latin characters and photos of unusual proportions in the personalization",
      category: "preferences",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "one-off order vs batch print economics",
      note: "A single one-off card expected at batch-run unit prices, or with offset or letterpress production, is a known-infeasible combination — setup, plates and proofs cost the same for one card as for hundreds, so one-offs need digital printing.",
      category: "constraints",
      triggerA: /\b(?:one[- ]off|single card|just one card|only one card|one card|a single copy)\b/i,
      triggerB:
        /\b(?:offset|letterpress|foil\w*|engrav\w*|emboss\w*|bulk (?:price|pricing|rate)|wholesale (?:price|pricing)|per[- ]unit (?:price|cost)|cents each)\b/i,
    },
    {
      aspect: "timeline vs specialty finishing",
      note: "Specialty finishing (foil, letterpress, embossing, die-cutting, edge painting) needed within a day or two is high-risk — dies and plates are made to order and these processes usually add a week or more to production.",
      category: "constraints",
      triggerA:
        /\b(?:by tomorrow|today|tonight|in (?:a|one|two|2) days?|in 24 hours|in 48 hours|overnight|asap|same[- ]day|next[- ]day)\b/i,
      triggerB:
        /\b(?:foil\w*|letterpress|emboss\w*|deboss\w*|die[- ]cut\w*|edge paint\w*|engrav\w*|laser[- ]cut\w*)\b/i,
    },
    {
      aspect: "no budget vs premium production",
      note: "Premium production (cotton or handmade paper, foil, letterpress, lined envelopes, custom illustration) stated alongside no or minimal budget is a known-infeasible combination — these materials and processes carry fixed and per-piece costs a tiny budget cannot absorb.",
      category: "constraints",
      triggerA:
        /\b(?:no|zero|shoestring|minimal|tight|small|limited|low) budget\b|\b(?:cheap(?:est)?|inexpensive|for free)\b/i,
      triggerB:
        /\b(?:premium|luxury|cotton paper|handmade paper|foil\w*|letterpress|emboss\w*|envelope liners?|lined envelopes|wax seals?|custom illustrat\w*)\b/i,
    },
  ],
};
