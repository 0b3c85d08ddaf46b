import { resolvedBy, type DomainContent } from "../types";

// Print collateral: what leaves the press cannot be patched, so file setup, proofs and quantities carry the risk.
export const content: DomainContent = {
  defaultRequirements: [
    {
      text: "Deliver print-ready files with correct bleed, trim, and safe-zone margins for the chosen print vendor",
      category: "constraint",
    },
    { text: "Specify color mode as CMYK (not RGB) for all print-destined artwork", category: "constraint" },
    {
      text: "Define the print run quantity and confirm per-unit cost scales sensibly with volume",
      category: "functional",
    },
    {
      text: "Deliver source files in an editable format alongside the print-ready export (PDF/X preferred)",
      category: "constraint",
    },
    {
      text: "Specify the intended paper stock/weight and finish (matte, gloss, uncoated) appropriate to the piece",
      category: "preference",
    },
    {
      text: "Define the distribution method (mail, in-store display, hand-to-hand, event) the piece is designed for",
      category: "preference",
    },
  ],
  ambiguityChecklist: [
    {
      field: "collateral type",
      description:
        "Collateral type (flyer, brochure, tri-fold, postcard, rack card, poster, sell sheet, booklet) is unspecified",
      isResolved: resolvedBy(
        /\b(?:flyers?|fliers?|leaflets?|brochures?|bi[- ]?folds?|tri[- ]?folds?|z[- ]folds?|postcards?|rack cards?|posters?|sell sheets?|one[- ]pagers?|booklets?|catalog(?:ue)?s?|door hangers?|business cards?|banners?|mailers?|inserts?|stickers?|pamphlets?|folders?)\b/i,
      ),
    },
    {
      field: "print quantity",
      description:
        "Print quantity (a short digital run of tens or hundreds, or an offset run in the thousands) is unspecified",
      isResolved: resolvedBy(
        /\b\d[\d,.]{0,9}k?\s?(?:copies|pieces|units|prints|flyers|brochures|postcards|posters|cards|booklets)\b|\b(?:quantity|print run|run of|short run|a few hundred|hundreds|thousands)\b/i,
      ),
    },
    {
      field: "paper stock/finish",
      description:
        "Paper stock, weight and finish (e.g. 100 lb gloss text, 16 pt matte cover, uncoated, soft-touch) is unspecified",
      isResolved: resolvedBy(
        /\b(?:stock|paper|cardstock|\d{2,3}\s?(?:gsm|lb|pt)|gloss(?:y)?|matte?|silk|satin|uncoated|coated|recycled|kraft|linen|soft[- ]touch|laminat\w*|uv coat\w*|spot uv|foil)\b/i,
      ),
    },
    {
      field: "distribution method",
      description:
        "Distribution method (direct mail, EDDM, in-store rack, handouts at events, trade show, inserts) is unspecified",
      isResolved: resolvedBy(
        /\b(?:mail\w*|eddm|post(?:al)?|door[- ]to[- ]door|hand(?:ed)? out|handouts?|in[- ]store|counter|racks?|displays?|trade ?shows?|events?|conferences?|inserts?|leave[- ]behinds?|distribut\w*)\b/i,
      ),
    },
    {
      field: "print vendor/method",
      description:
        "Print vendor and method (local print shop, online printer such as Vistaprint or MOO, offset vs digital press, in-house printer) is unspecified",
      isResolved: resolvedBy(
        /\b(?:vistaprint|moo|printful|staples|fedex office|overnight prints|gotprint|48hourprint|print shop|printers?|offset|digital (?:press|print\w*)|risograph|letterpress|in[- ]house|office printer|print vendor)\b/i,
      ),
    },
    {
      field: "turnaround/timeline",
      description:
        "Turnaround and in-hand date (event date, mail drop date, rush vs standard production) is unspecified",
      isResolved: resolvedBy(
        /\b(?:deadline|timeline|turnaround|by (?:tomorrow|next|the end|monday|tuesday|wednesday|thursday|friday|saturday|sunday)|in[- ]hand|rush|asap|next week|this week|in \d{1,3} (?:days|weeks)|due (?:date|on|by)|event (?:is|on))\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "collateral piece inventory",
      dependsOn: [],
      note: "List of every piece with its purpose, size, fold, page count, quantity and where it will be used",
    },
    {
      component: "brand/visual consistency pass",
      dependsOn: ["collateral piece inventory"],
      note: "Check that logo use, colors, type and imagery match the brand guidelines across the whole set",
    },
    {
      component: "copy and content layout",
      dependsOn: ["collateral piece inventory"],
      note: "Headlines, body copy, images and calls to action arranged in a grid that fits the size and fold",
    },
    {
      component: "print-production file setup",
      dependsOn: ["copy and content layout"],
      note: "Documents at trim size with bleed, safe zones, CMYK or spot colors, 300 ppi images and embedded fonts",
    },
    {
      component: "paper stock and finish selection",
      dependsOn: ["print-production file setup"],
      note: "Stock weight, coating, finishes and folds chosen for the piece's use, budget and mailing rules",
    },
    {
      component: "print vendor sourcing/quoting",
      dependsOn: ["paper stock and finish selection"],
      note: "Comparable quotes from printers on the same specs, quantities and turnaround, with shipping included",
    },
    {
      component: "proof review cycle",
      dependsOn: ["print vendor sourcing/quoting"],
      note: "Soft proof and, for color-critical or large runs, a hard proof approved in writing before production",
    },
    {
      component: "distribution plan",
      dependsOn: ["proof review cycle"],
      note: "Delivery of the printed pieces to mail house, stores or events, with counts, dates and storage",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "bleed and trim setup",
      note: "Extend backgrounds 0.125 in (3 mm) past the trim and keep text at least that far inside it, matching the printer's template for folds and panels",
      category: "constraints",
    },
    {
      aspect: "color mode conversion",
      note: "Convert artwork to CMYK with the printer's ICC profile, check rich black and total ink limits, and define spot colors only when the press will print them",
      category: "constraints",
    },
    {
      aspect: "resolution requirements",
      note: "Place raster images at 300 ppi at final size; web images and screenshots often print soft or pixelated",
      category: "constraints",
    },
    {
      aspect: "file format for print",
      note: "Export PDF/X-1a or PDF/X-4 with fonts embedded and crop marks as the printer specifies, and keep the layered source alongside",
      category: "functionalRequirements",
    },
    {
      aspect: "paper stock selection",
      note: "Consider how weight, coating and opacity affect feel, show-through, folding, writability and postage for this particular piece",
      category: "preferences",
    },
    {
      aspect: "print quantity economics",
      note: "Compare digital short runs with offset at the break-even quantity, and price a few quantity tiers since unit cost falls steeply with volume",
      category: "functionalRequirements",
    },
    {
      aspect: "vendor file specifications",
      note: "Get the chosen printer's spec sheet (bleed, fold templates, color profile, file naming) before final setup, since vendors differ",
      category: "constraints",
    },
  ],
  uxConsiderations: [
    {
      aspect: "scan/read hierarchy",
      note: "Consider a headline, one key message and a clear call to action readable in a few seconds, with detail further down for those who keep reading",
      category: "preferences",
    },
    {
      aspect: "contact info discoverability",
      note: "Put phone, web address and location where the reader looks for them (back panel, bottom) in a readable size",
      category: "functionalRequirements",
    },
    {
      aspect: "legibility at handling distance",
      note: "Size text for the viewing distance: about 9-11 pt for handheld pieces and far larger for posters and signs read from across a room",
      category: "constraints",
    },
    {
      aspect: "QR code/digital handoff usability",
      note: "Print QR codes at least 2 cm wide with quiet space and a short URL beside them, linking to a mobile page that matches the piece",
      category: "functionalRequirements",
    },
    {
      aspect: "stacking/holder compatibility",
      note: "Consider the rack, holder or envelope the piece will sit in, so the headline stays visible and the size fits standard displays",
      category: "preferences",
    },
  ],
  securityConsiderations: [
    {
      aspect: "personal data exposure",
      note: "Check that no personal phone numbers, home addresses or customer details are printed unintentionally, since printed copies cannot be recalled",
      category: "constraints",
    },
    {
      aspect: "proof file access control",
      note: "Consider sharing proofs through expiring links rather than public folders, especially for unannounced products, prices or events",
      category: "preferences",
    },
    {
      aspect: "mailing list handling",
      note: "Send mailing lists to the mail house over a secure channel, limit them to needed fields, and honour opt-outs and data-protection rules",
      category: "constraints",
    },
    {
      aspect: "ip/asset licensing",
      note: "Confirm print rights and run limits for stock photos, illustrations and fonts; some licences cap print quantities or exclude merchandise",
      category: "constraints",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "brand consistency across pieces",
      note: "Use one grid, type system and photo style across all pieces so the set reads as one family on a table or in a rack",
      category: "constraints",
    },
    {
      aspect: "format-appropriate composition",
      note: "Compose for the physical format: panel order on folds, the first panel a reader sees, and what shows when a piece is partly covered",
      category: "functionalRequirements",
    },
    {
      aspect: "tactile/finish choices as design elements",
      note: "Consider texture, soft-touch, spot UV, foil or uncoated stock as part of the design, since the piece is held before it is read",
      category: "preferences",
    },
    {
      aspect: "concept exploration",
      note: "Consider exploring two or three distinct directions in rough form before refining one, rather than polishing the first idea",
      category: "preferences",
    },
    {
      aspect: "visual distinctiveness",
      note: "Look for a layout, image or format choice that stands apart from the competitors' flyers it will sit next to",
      category: "preferences",
    },
  ],
  qaConsiderations: [
    {
      aspect: "pre-print proof check",
      note: "Preflight every file for bleed, resolution, fonts, color mode and overprint, then approve a proof before sending to press",
      category: "constraints",
    },
    {
      aspect: "contact info accuracy",
      note: "Verify every phone number, URL, email, address and QR code on the final proof, since errors reach thousands of copies",
      category: "constraints",
    },
    {
      aspect: "cross-piece consistency check",
      note: "Compare pieces side by side for the same logo version, colors, offer terms, dates and contact details",
      category: "functionalRequirements",
    },
    {
      aspect: "color accuracy test",
      note: "Check a hard proof or press sample against brand colors under daylight, especially for logos and photos of products",
      category: "functionalRequirements",
    },
    {
      aspect: "quantity/budget reconciliation",
      note: "Consider checking the quoted quantities, overs/unders allowance and shipping against the budget and actual distribution needs",
      category: "preferences",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "no budget vs premium finishing",
      note: "Premium finishing (foil stamping, embossing, spot UV, letterpress, die-cuts) stated alongside no or minimal budget is a known-infeasible combination — each finish adds dies, setup charges and press time that often exceed a small print budget.",
      category: "constraints",
      triggerA:
        /\b(?:no|zero|shoestring|minimal|tight|small|limited|low) budget\b|\b(?:cheap(?:est)?|inexpensive|as cheap as possible)\b/i,
      triggerB:
        /\b(?:foil\w*|emboss\w*|deboss\w*|spot uv|letterpress|die[- ]cut\w*|edge paint\w*|soft[- ]touch|metallic ink|premium finish\w*|luxury finish\w*)\b/i,
    },
    {
      aspect: "timeline vs large print run",
      note: "A large offset run (thousands of pieces) needed within a day or two is high-risk — proofing, press scheduling, drying, finishing and shipping usually take several business days, and rush fees or errors rise sharply.",
      category: "constraints",
      triggerA:
        /\b(?:by tomorrow|today|tonight|in (?:a|one|two|2) days?|in 24 hours|in 48 hours|overnight|asap|same[- ]day|next[- ]day)\b/i,
      triggerB:
        /\b\d{1,3},\d{3}\b|\b\d{4,6} (?:copies|pieces|flyers|brochures|postcards|booklets|catalogs|prints)\b|\b\d{1,3}k (?:copies|pieces|flyers|brochures|postcards)\b|\b(?:thousands of|large (?:print )?run|mass mailing)\b/i,
    },
    {
      aspect: "digital-only delivery vs physical distribution",
      note: "Delivering only digital files (screen PDF, social image) while expecting the piece to be mailed, racked or handed out is a known-infeasible combination — physical distribution requires print-ready files, printing and a logistics plan.",
      category: "constraints",
      triggerA:
        /\b(?:digital[- ]only|only digital|no print(?:ing)?|screen only|email only|pdf only|not printed|won'?t be printed)\b/i,
      triggerB:
        /\b(?:mail(?:ed|ing)?|direct mail|eddm|hand(?:ed)? out|handouts?|door[- ]to[- ]door|in[- ]store|racks?|trade ?shows?|physical (?:copies|distribution))\b/i,
    },
  ],
};
