import { resolvedBy, type DomainContent } from "../types";

// Event invitations and stationery: fixed dates work backwards into print and mail deadlines, and guest data is personal.
export const content: DomainContent = {
  defaultRequirements: [
    {
      text: "Specify event type and formality level (casual, semi-formal, black-tie) to guide wording and design tone",
      category: "functional",
    },
    { text: "Include a clear RSVP mechanism with a response deadline", category: "functional" },
    { text: "Confirm whether the deliverable is print, digital (e.g. Evite-style), or both", category: "functional" },
    {
      text: "Design should support a matching suite (invitation, save-the-date, thank-you card) with a consistent visual identity",
      category: "preference",
    },
    {
      text: "Account for guest list variability (plus-ones, children, dietary restrictions) in the RSVP fields",
      category: "constraint",
    },
    {
      text: "Include accessible, unambiguous event logistics: date, time, venue address, dress code",
      category: "functional",
    },
  ],
  ambiguityChecklist: [
    {
      field: "event type and formality",
      description:
        "Event type and formality (wedding, birthday, corporate gala, shower, casual party; black-tie to casual) is unspecified",
      isResolved: resolvedBy(
        /\b(?:wedding|engagement|rehearsal dinner|birthday|anniversary|baby shower|bridal shower|shower|baptism|christening|bar mitzvah|bat mitzvah|quincea\w*|graduation|retirement|memorial|funeral|gala|fundraiser|corporate|launch|conference|dinner party|party|reunion|black[- ]tie|formal|semi[- ]formal|casual|cocktail attire)\b/i,
      ),
    },
    {
      field: "rsvp mechanism",
      description:
        "RSVP mechanism (reply card, wedding website, online form, email or text, QR code) and response deadline is unspecified",
      isResolved: resolvedBy(
        /\b(?:rsvp|reply cards?|response cards?|respond by|regrets only|online form|wedding website|website|google forms?|qr codes?|text (?:to|us)|email (?:to|us)|reply by)\b/i,
      ),
    },
    {
      field: "print vs digital delivery",
      description: "Delivery medium (printed and mailed, digital e-invitation, or both) is unspecified",
      isResolved: resolvedBy(
        /\b(?:print\w*|paper|mailed|mail|post|letterpress|card ?stock|digital|e-?invit\w*|evite|paperless post|greenvelope|online|email(?:ed)?|by email|texted|by text|whatsapp)\b/i,
      ),
    },
    {
      field: "matching suite scope",
      description:
        "Which pieces of the suite are needed (save-the-date, invitation, RSVP card, details card, menus, place cards, thank-you cards) is unspecified",
      isResolved: resolvedBy(
        /\b(?:suite|save[- ]the[- ]dates?|details? cards?|enclosure cards?|menus?|place cards?|escort cards?|programs?|table numbers?|thank[- ]you cards?|signage|invitation only|just (?:the )?invitations?)\b/i,
      ),
    },
    {
      field: "guest count and list management",
      description:
        "Guest count and how the guest list and addresses are managed (spreadsheet, planner app, collected addresses) is unspecified",
      isResolved: resolvedBy(
        /\b\d{1,4} (?:guests|people|invitees|invitations|invites|households|families|attendees)\b|\b(?:guest ?list|guest count|spreadsheet|address(?:es| list)|zola|the knot|withjoy|joy app|mailing list|small (?:gathering|group)|intimate)\b/i,
      ),
    },
    {
      field: "timeline and mailing deadline",
      description:
        "Event date and mailing deadline (when invitations go out, RSVP cutoff, lead time for printing) is unspecified",
      isResolved: resolvedBy(
        /\b(?:event date|mail(?:ing)? (?:date|deadline|by)|send (?:out )?by|deadline|timeline|in \d{1,2} (?:days|weeks|months)|next (?:week|month)|(?:january|february|march|april|june|july|august|september|october|november|december)\b|\d{1,2}\/\d{1,2}(?:\/\d{2,4})?)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "save-the-date piece",
      dependsOn: [],
      note: "Early announcement with names, date and location that sets the visual tone of the whole suite",
    },
    {
      component: "formal invitation card",
      dependsOn: ["save-the-date piece"],
      note: "Main card with host line, request line, names, date, time, venue and dress code in the agreed wording",
    },
    {
      component: "RSVP/response mechanism",
      dependsOn: ["formal invitation card"],
      note: "Reply card, website or form with a respond-by date and fields for attendance, guest names, meals and notes",
    },
    {
      component: "envelope and addressing system",
      dependsOn: ["formal invitation card"],
      note: "Envelope sizes, liners, return address, guest addressing method (calligraphy, digital print, labels) and postage",
    },
    {
      component: "day-of ancillary stationery",
      dependsOn: ["formal invitation card"],
      note: "Programs, menus, place and escort cards, table numbers and signage matched to the suite",
    },
    {
      component: "thank-you card",
      dependsOn: ["formal invitation card"],
      note: "Post-event card in the suite's style with space for a handwritten note, ordered with the main print run",
    },
    {
      component: "digital invitation platform integration",
      dependsOn: [],
      note: "E-invitation or event website that mirrors the design and collects RSVPs online",
    },
    {
      component: "print production spec",
      dependsOn: ["formal invitation card"],
      note: "Sizes, paper stock, printing method, finishes, quantities with spares, and vendor file requirements",
    },
    {
      component: "guest list and tracking system",
      dependsOn: ["RSVP/response mechanism"],
      note: "Single list of households and guests with addresses, RSVP status, meal choices and plus-ones",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "print vs digital production path",
      note: "Decide early whether the suite is printed, digital or both, since printing needs sizes, stock and lead time while digital needs a platform and responsive layout",
      category: "functionalRequirements",
    },
    {
      aspect: "mail-back RSVP mechanics",
      note: "Use a reply card that fits a stamped, pre-addressed envelope or postcard within postal size rules, and number cards discreetly to identify unsigned replies",
      category: "constraints",
    },
    {
      aspect: "guest list data management",
      note: "Keep one spreadsheet or tool with a row per household, formal address lines, guest names, RSVP status and meal choices as the single source",
      category: "functionalRequirements",
    },
    {
      aspect: "digital RSVP platform choice",
      note: "Consider a platform that matches the design, handles plus-ones and meal choices, exports to a spreadsheet, and does not show ads to guests",
      category: "preferences",
    },
    {
      aspect: "variable data printing",
      note: "Use mail merge or variable data printing for guest names on envelopes and place cards, checking name fields for special characters and length",
      category: "functionalRequirements",
    },
    {
      aspect: "proofing and print deadlines",
      note: "Work backwards from the mail date: proof approval, printing (1-3 weeks, longer for letterpress or foil), addressing and posting",
      category: "constraints",
    },
    {
      aspect: "file format handoff",
      note: "Hand printers PDF/X files with bleed and outlined or embedded fonts, and share editable sources for any later reprint or addition",
      category: "functionalRequirements",
    },
  ],
  uxConsiderations: [
    {
      aspect: "wording clarity",
      note: "Write who is hosting, what the event is, when, where and how to respond in unambiguous wording, with the year and time zone where needed",
      category: "functionalRequirements",
    },
    {
      aspect: "RSVP friction",
      note: "Consider making replies take under a minute, with a clear deadline, pre-filled guest names and one obvious way to respond",
      category: "preferences",
    },
    {
      aspect: "formality signaling through design",
      note: "Consider letting paper, type and layout signal the dress code and tone before guests read the details",
      category: "preferences",
    },
    {
      aspect: "accessibility of information hierarchy",
      note: "Make date, time and venue the most prominent details, with adequate size and contrast, and offer the key details in plain text digitally",
      category: "functionalRequirements",
    },
    {
      aspect: "multi-generational readability",
      note: "Consider type sizes and contrast that older guests can read easily, and a simple response option for guests who avoid websites",
      category: "preferences",
    },
    {
      aspect: "plus-one and children clarity",
      note: "Address envelopes and RSVP fields to exactly the guests invited, so it is clear whether partners and children are included",
      category: "functionalRequirements",
    },
  ],
  securityConsiderations: [
    {
      aspect: "guest address/PII handling",
      note: "Share guest addresses only with the printer or calligrapher who needs them, over a private channel, and delete copies after mailing",
      category: "constraints",
    },
    {
      aspect: "digital RSVP link exposure",
      note: "Use unguessable per-guest links or a password so forwarded invitations cannot be used to RSVP as someone else or view the guest list",
      category: "constraints",
    },
    {
      aspect: "public event detail exposure",
      note: "Keep home addresses, dates of absence and venue details off public pages and social posts, which can attract gatecrashers or burglary",
      category: "constraints",
    },
    {
      aspect: "gift registry link trust",
      note: "Link only to the registry's official domain, avoid link shorteners, and warn guests that hosts will not ask for money by text or email",
      category: "constraints",
    },
    {
      aspect: "RSVP data retention",
      note: "Consider deleting or archiving RSVP data, dietary and accessibility notes after the event, and disabling the RSVP form",
      category: "preferences",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "visual identity consistency",
      note: "Consider a monogram, palette and type pairing that runs through every piece from save-the-date to thank-you card",
      category: "preferences",
    },
    {
      aspect: "formality-appropriate typography",
      note: "Consider script or classic serif for formal events and more playful type for casual ones, keeping names and details legible",
      category: "preferences",
    },
    {
      aspect: "paper and finish selection",
      note: "Consider cotton, handmade or vellum papers, edge painting or foil as expressive choices that match the event's character",
      category: "preferences",
    },
    {
      aspect: "cultural and religious motifs",
      note: "Consider motifs, colors and wording traditions of the families' cultures or faiths, and check their meaning and correct use with them",
      category: "preferences",
    },
    {
      aspect: "photography integration",
      note: "Consider whether a couple or family photo belongs on save-the-dates or digital invites, and plan image quality for print",
      category: "preferences",
    },
    {
      aspect: "envelope and unboxing experience",
      note: "Consider liners, wax seals, belly bands and stamp choice, which shape the first impression before the invitation is read",
      category: "preferences",
    },
  ],
  qaConsiderations: [
    {
      aspect: "proofreading event details",
      note: "Check names, date, weekday, time, venue address and spelling against the source, with both hosts reading the final proof",
      category: "constraints",
    },
    {
      aspect: "RSVP deadline math",
      note: "Verify the RSVP deadline leaves enough time before the caterer's final count, and that the stated weekday matches the date",
      category: "functionalRequirements",
    },
    {
      aspect: "address list accuracy",
      note: "Check every address for completeness and format, and verify honorifics and name spellings before envelopes are printed",
      category: "functionalRequirements",
    },
    {
      aspect: "print proof review",
      note: "Consider a physical proof to check color, paper, fold, envelope fit and postage weight before the full run",
      category: "preferences",
    },
    {
      aspect: "digital rendering across clients",
      note: "Test the digital invitation in major email clients, phones and browsers, including dark mode and images blocked",
      category: "functionalRequirements",
    },
    {
      aspect: "link/QR code testing",
      note: "Scan every QR code and open every link on the final proof to confirm they reach the right RSVP page or website",
      category: "constraints",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "compressed timeline vs full print production",
      note: "A full printed suite (invitations, enclosures, envelopes, addressing) needed within days is high-risk — proofing, printing, specialty finishes and mailing take weeks, and guests need several weeks' notice before the event.",
      category: "constraints",
      triggerA:
        /\b(?:by tomorrow|this week|next week|in (?:a|one|two|2|a few) days|in \d{1,2} days|asap|overnight|rush|last[- ]minute)\b/i,
      triggerB:
        /\b(?:full (?:stationery )?suite|letterpress|foil\w*|engrav\w*|printed (?:invitations|suite|cards)|calligraph\w*|envelope liners|print(?:ed)? and mail(?:ed)?|mailed invitations)\b/i,
    },
    {
      aspect: "no budget vs premium print finishes",
      note: "Premium finishes (letterpress, foil stamping, engraving, edge painting, handmade paper) stated alongside no or minimal budget is a known-infeasible combination — these processes carry plate, die and setup costs that dominate small runs.",
      category: "constraints",
      triggerA:
        /\b(?:no|zero|shoestring|minimal|tight|small|limited|low) budget\b|\b(?:cheap(?:est)?|inexpensive|affordable|diy)\b/i,
      triggerB:
        /\b(?:letterpress|foil\w*|engrav\w*|emboss\w*|edge paint\w*|handmade paper|cotton paper|wax seals?|vellum|laser[- ]cut|acrylic invitations?)\b/i,
    },
    {
      aspect: "fully public digital invite vs guest privacy",
      note: "A fully public invitation page or social post stated alongside private guest details (home address, RSVP list, children) is high-risk — anyone can find the date and location, and guest names and attendance are exposed.",
      category: "constraints",
      triggerA:
        /\b(?:public (?:link|page|event|website|post)|publicly|share (?:it )?on (?:social|facebook|instagram)|open to anyone|no password|anyone with the link)\b/i,
      triggerB:
        /\b(?:private|privacy|home address|our address|guest list|who(?:'s| is) coming|children|kids|addresses|phone numbers)\b/i,
    },
  ],
};
