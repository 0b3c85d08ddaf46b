import { resolvedBy, type DomainContent } from "../types";

// Small business branding kit: a starter identity the owner can run alone, sized to a local budget and a sign shop.
export const content: DomainContent = {
  defaultRequirements: [
    {
      text: "Deliver a simple, coherent logo + basic color/type system sized for a starter kit, not a full multi-touchpoint identity system",
      category: "functional",
    },
    {
      text: "Include at least one immediate real-world application (e.g. storefront sign or business card) alongside the logo",
      category: "functional",
    },
    {
      text: "Keep scope and turnaround proportional to a small/local-business budget and timeline",
      category: "constraint",
    },
    {
      text: "Deliverables must be provided in editable + exportable formats usable by a local print shop or sign vendor",
      category: "constraint",
    },
    {
      text: "Favor a small, easy-to-maintain color/type system the owner can apply consistently without a designer on retainer",
      category: "preference",
    },
    {
      text: "Design the logo to hold up at small sizes (business card, social avatar) and large sizes (storefront sign) alike",
      category: "preference",
    },
  ],
  ambiguityChecklist: [
    {
      field: "business type",
      description:
        "Type of business (cafe, bakery, salon, retail shop, trades, studio, professional service) is unspecified",
      isResolved: resolvedBy(
        /\b(?:cafes?|coffee|bakery|restaurant|food truck|bar|salon|barber\w*|spa|nail|boutique|shop|store|retail|florist|plumb\w*|electrician|contractor|landscap\w*|cleaning|studio|gym|yoga|clinic|dentist|law (?:firm|office)|accountant|consult\w*|agency|photograph\w*|pet|grooming|daycare|tutor\w*|brewery|market|farm)\b/i,
      ),
    },
    {
      field: "immediate applications needed",
      description:
        "Which applications are needed right away (business card, storefront sign, window decal, social avatar, menu, packaging) is unspecified",
      isResolved: resolvedBy(
        /\b(?:business cards?|signs?|signage|storefront|shopfront|window (?:decals?|vinyl|graphics?)|awning|social (?:avatar|media|profile)|profile (?:pic\w*|image)|menus?|packaging|labels?|stickers?|flyers?|letterhead|uniforms?|t-?shirts?|vehicle (?:wrap|decals?)|website)\b/i,
      ),
    },
    {
      field: "budget tier",
      description:
        "Budget tier (DIY or minimal, modest freelancer budget, fuller studio budget) or a budget figure is unspecified",
      isResolved: resolvedBy(
        /\b(?:budget|cheap|affordable|inexpensive|low[- ]cost|diy|freelancer|agency|premium|high[- ]end)\b|[$€£]\s?\d/i,
      ),
    },
    {
      field: "turnaround timeline",
      description: "Turnaround timeline (opening date, sign installation date, rush vs standard) is unspecified",
      isResolved: resolvedBy(
        /\b(?:deadline|timeline|turnaround|opening (?:day|date|in|on|next)|grand opening|soft opening|launch(?:ing)? (?:in|on|next)|by (?:tomorrow|next|the end|monday|friday)|next (?:week|month)|this (?:week|month)|in \d{1,2} (?:days|weeks|months)|asap|rush)\b/i,
      ),
    },
    {
      field: "existing brand assets",
      description:
        "Existing brand assets (current logo, colors, signage or photos to keep, refresh or replace, or starting from nothing) are unspecified",
      isResolved: resolvedBy(
        /\b(?:existing (?:logo|brand\w*|colou?rs|sign\w*)|current (?:logo|brand\w*|colou?rs|sign\w*)|old logo|our logo|rebrand\w*|brand refresh|refresh|redesign|from scratch|starting (?:out|fresh)|no logo|new business|don'?t have a logo)\b/i,
      ),
    },
    {
      field: "print vs digital use",
      description:
        "Whether the identity is used mostly in print (cards, signs), digitally (social, website), or both is unspecified",
      isResolved: resolvedBy(
        /\b(?:print\w*|business cards?|signs?|signage|storefront|digital|online|social media|instagram|facebook|website|web|both)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "starter logo mark",
      dependsOn: [],
      note: "One primary logo with a simplified or icon version, legible in one color and at small sizes",
    },
    {
      component: "basic color palette",
      dependsOn: ["starter logo mark"],
      note: "Two or three core colors plus a neutral, each given as HEX, RGB, CMYK and, where signs need it, a Pantone or vinyl match",
    },
    {
      component: "basic type pairing",
      dependsOn: ["starter logo mark"],
      note: "One headline and one body typeface, free or properly licensed, with a fallback for everyday tools",
    },
    {
      component: "business card layout",
      dependsOn: ["starter logo mark", "basic color palette", "basic type pairing"],
      note: "Front and back at standard card size with bleed, contact details and the logo placed for legibility",
    },
    {
      component: "storefront/window sign layout",
      dependsOn: ["starter logo mark", "basic color palette"],
      note: "Sign or window graphic layout to the measured dimensions, readable from the street at walking and driving distance",
    },
    {
      component: "starter usage sheet",
      dependsOn: ["basic color palette", "basic type pairing"],
      note: "One- or two-page guide to logo versions, clear space, colors and fonts the owner can follow unaided",
    },
    {
      component: "print production handoff",
      dependsOn: ["business card layout", "storefront/window sign layout"],
      note: "Print-ready PDFs and vector files per vendor spec, with stock, finish and material notes",
    },
    {
      component: "digital asset export",
      dependsOn: ["starter logo mark"],
      note: "PNG and SVG logo files, social avatars and cover images sized for the platforms the business uses",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "file formats",
      note: "Deliver the logo as vector (SVG, EPS or PDF, AI if available) for signs and print, plus PNG with transparency for everyday digital use",
      category: "constraints",
    },
    {
      aspect: "print vs digital color mode",
      note: "Supply CMYK versions for print, RGB/HEX for screens and a spot or vinyl color reference for signs, since one file cannot serve all three",
      category: "constraints",
    },
    {
      aspect: "sign production specs",
      note: "Get the sign vendor's material, size, mounting and file requirements (vector, outlined text, scale) before finalising the sign layout",
      category: "functionalRequirements",
    },
    {
      aspect: "color specification",
      note: "Specify each color as HEX, RGB, CMYK and a Pantone or vinyl match, so printed cards, signs and screens look the same",
      category: "functionalRequirements",
    },
    {
      aspect: "typography licensing",
      note: "Use fonts the owner may legally install and use commercially (e.g. open-licensed families), or include licences in the handoff",
      category: "constraints",
    },
    {
      aspect: "scalability across sizes",
      note: "Test the logo from a 16 px favicon to a storefront sign; thin lines and fine detail disappear small and look crude large",
      category: "constraints",
    },
    {
      aspect: "print vendor handoff format",
      note: "Consider a clearly named handoff folder per vendor with print-ready PDFs, outlined vectors and a one-line spec sheet",
      category: "preferences",
    },
  ],
  uxConsiderations: [
    {
      aspect: "owner self-sufficiency",
      note: "Consider templates in tools the owner already uses (Canva, Word, Google Docs) so flyers and posts stay on-brand without a designer",
      category: "preferences",
    },
    {
      aspect: "legibility at storefront distance",
      note: "Size sign lettering for the street: roughly 1 in of letter height per 10 ft of viewing distance, with strong contrast against the facade",
      category: "constraints",
    },
    {
      aspect: "business card practicality",
      note: "Put name, role, phone, email, web and address in readable type (about 8-10 pt) on a standard size that fits wallets and card holders",
      category: "functionalRequirements",
    },
    {
      aspect: "first-impression clarity",
      note: "Consider whether a passer-by can tell what the business is and sells within a few seconds from the name, mark and sign",
      category: "preferences",
    },
    {
      aspect: "consistency across the two applications",
      note: "Make the card and the sign clearly the same brand, using the same logo version, colors and type rather than two separate designs",
      category: "functionalRequirements",
    },
  ],
  securityConsiderations: [
    {
      aspect: "asset ownership handoff",
      note: "Transfer copyright or an exclusive licence for the logo in writing, and hand over all source files, not only flattened exports",
      category: "constraints",
    },
    {
      aspect: "font/asset licensing exposure",
      note: "Avoid unlicensed fonts, clip art or AI-generated marks of unclear rights in the logo, which can block trademark registration or invite claims",
      category: "constraints",
    },
    {
      aspect: "unreleased asset exposure",
      note: "Consider sharing draft logos privately until the owner approves, since early leaks can confuse customers or tip off competitors",
      category: "preferences",
    },
    {
      aspect: "trademark conflict check",
      note: "Consider a basic search of the name and mark in local business and trademark registers to avoid clashing with an existing business",
      category: "preferences",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "proportional creative scope",
      note: "Consider two or three focused logo directions suited to the budget rather than a broad exploration beyond what the project can fund",
      category: "preferences",
    },
    {
      aspect: "local/neighborhood character",
      note: "Consider drawing on the neighborhood, local history or the owner's story for a brand that feels rooted rather than generic",
      category: "preferences",
    },
    {
      aspect: "legible simplicity",
      note: "Keep the mark simple enough to read at a glance, print in one color and be cut in vinyl or painted by a sign maker",
      category: "constraints",
    },
    {
      aspect: "system consistency across applications",
      note: "Apply the same logo lockup, palette and type rules to every application so the kit reads as one system",
      category: "constraints",
    },
    {
      aspect: "budget-conscious material choice",
      note: "Consider standard card stocks and common sign materials (vinyl, aluminium composite) that look good without specialty costs",
      category: "preferences",
    },
  ],
  qaConsiderations: [
    {
      aspect: "contradiction check",
      note: 'Check stated requirements for contradictions (e.g. "minimal budget" alongside "illuminated custom signage and full brand guidelines")',
      category: "constraints",
    },
    {
      aspect: "missing requirement",
      note: "Identify needs the request implies but does not state (e.g. a storefront sign implying site measurements and landlord or permit approval)",
      category: "functionalRequirements",
    },
    {
      aspect: "acceptance criteria",
      note: 'Define testable acceptance criteria (e.g. "the logo is legible at 16 px and from 30 ft on the sign, and the owner can make a flyer from the template")',
      category: "functionalRequirements",
    },
    {
      aspect: "print proof review",
      note: "Approve a printed proof of the business card and a scaled mockup of the sign before production, checking color, spelling and contact details",
      category: "functionalRequirements",
    },
    {
      aspect: "vendor file compatibility test",
      note: "Consider sending files to the print shop and sign vendor for a preflight check before the deadline, to catch format or font issues",
      category: "preferences",
    },
    {
      aspect: "failure states",
      note: "Identify failure states the request does not address: vendor rejects files, colors print dull, sign permit is refused, or fonts are missing",
      category: "constraints",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "budget vs scope",
      note: "A minimal small-business budget stated alongside a full identity system (brand guidelines book, many applications, illuminated signage, website) is a known-infeasible combination — the starter-kit budget covers a logo and one or two applications.",
      category: "constraints",
      triggerA:
        /\b(?:no|zero|shoestring|minimal|tight|small|limited|low) budget\b|\b(?:cheap|inexpensive|under [$€£]?\d{2,3}\b|for free)/i,
      triggerB:
        /\b(?:full (?:brand(?:ing)?|identity|rebrand)|complete (?:brand(?:ing)?|identity)|brand (?:book|bible|guidelines)|illuminated|neon|channel letters|vehicle wrap|website and|every (?:application|touchpoint))\b/i,
    },
    {
      aspect: "timeline vs signage production",
      note: "A permanent storefront sign needed within days is high-risk — fabrication of channel letters, illuminated or painted signs usually takes weeks, and many cities require a sign permit and landlord approval first.",
      category: "constraints",
      triggerA:
        /\b(?:by tomorrow|this week|next week|in (?:a|one|two|2|a few) days|in \d{1,2} days|asap|overnight|opening (?:tomorrow|this week|next week))\b/i,
      triggerB:
        /\b(?:storefront signs?|shop signs?|store signs?|outdoor signs?|illuminated signs?|neon signs?|channel letters|awning|pylon signs?|signage)\b/i,
    },
    {
      aspect: "quick turnaround vs extensive exploration",
      note: "Wide creative exploration (many logo concepts, several revision rounds, naming studies) stated alongside a turnaround of days is a known-infeasible combination — each round needs design time and owner feedback, so scope or schedule has to give.",
      category: "constraints",
      triggerA:
        /\b(?:by tomorrow|this week|in (?:a|one|two|2|a few) days|in \d{1,2} days|in 24 hours|asap|overnight|quick turnaround)\b/i,
      triggerB:
        /\b(?:\d{2}|[5-9]|many|lots of|dozens of|multiple|several) (?:logo )?(?:concepts|options|directions|variations)\b|\b(?:unlimited revisions|many rounds|multiple rounds|naming (?:study|exploration))\b/i,
    },
  ],
};
