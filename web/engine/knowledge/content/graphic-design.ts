import type { DomainContent } from "../types";
import { resolvedBy } from "../types";

export const content: DomainContent = {
  defaultRequirements: [
    { text: "Define final output dimensions and orientation", category: "functional" },
    { text: "Specify color mode (CMYK for print, RGB for digital)", category: "constraint" },
    { text: "Deliver source files in an editable format alongside export-ready files", category: "preference" },
    { text: "Establish a consistent type scale and grid across all pieces", category: "preference" },
  ],
  ambiguityChecklist: [
    {
      field: "output medium",
      description: "Where the design will be used (print, web, social media, signage, packaging) is unspecified",
      isResolved: resolvedBy(
        /\b(print(?:ed)?|web(?:site)?|online|social|instagram|facebook|linkedin|posters?|flyers?|brochures?|billboards?|signage|banners?|packaging|labels?|screens?|digital|email|presentation)\b/i,
      ),
    },
    {
      field: "dimensions",
      description: "Final size and orientation (e.g. A4 portrait, 1080x1080 px, 24x36 in) is unspecified",
      isResolved: resolvedBy(
        /\b(\d+\s?(?:x|by|×)\s?\d+|a[0-6]|us letter|letter size|tabloid|landscape|portrait|square|\d+\s?(?:px|mm|cm|in|inch(?:es)?)|aspect ratio|\d+:\d+)\b/i,
      ),
    },
    {
      field: "color mode",
      description: "Color mode (CMYK for print, RGB for screens, spot/Pantone colors) is unspecified",
      isResolved: resolvedBy(
        /\b(cmyk|rgb|srgb|pantone|pms|spot colou?rs?|colou?r (?:mode|profile|space)|fogra|gracol)\b/i,
      ),
    },
    {
      field: "file format",
      description: "Delivery file format (print-ready PDF, PNG/JPG, SVG, layered source files) is unspecified",
      isResolved: resolvedBy(/\b(pdf|png|jpe?g|svg|eps|psd|indd|figma|tiff?|webp|gif|source files?|layered files?)\b/i),
    },
  ],
  architectureTemplate: [
    {
      component: "concept and moodboard",
      dependsOn: [],
      note: "Direction-setting references, keywords and rough thumbnails agreed before any final layout work",
    },
    {
      component: "layout grid",
      dependsOn: ["concept and moodboard"],
      note: "Column and baseline grid with margins, bleed and safe areas matched to the final format",
    },
    {
      component: "typography system",
      dependsOn: ["layout grid"],
      note: "Typefaces and a type scale for headings, body and captions, with leading and tracking set",
    },
    {
      component: "color palette",
      dependsOn: ["concept and moodboard"],
      note: "Primary, secondary and accent colors with values for the output medium and checked contrast pairs",
    },
    {
      component: "production files",
      dependsOn: ["layout grid", "typography system", "color palette"],
      note: "Final artwork built to spec: dimensions, color mode, linked or embedded images, and fonts packaged or outlined",
    },
    {
      component: "proofing",
      dependsOn: ["production files"],
      note: "Proof rounds on screen and as printed or on-device previews, ending in a sign-off before release",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "resolution",
      category: "constraints",
      note: "Set raster artwork to 300 ppi at final size for print, and to exact pixel dimensions (with 2x assets where needed) for screens",
    },
    {
      aspect: "color mode",
      category: "constraints",
      note: "Work in CMYK with the printer's profile for print and in sRGB for screens, and convert deliberately so colors do not shift at export",
    },
    {
      aspect: "bleed and safe area",
      category: "functionalRequirements",
      note: "Add bleed (typically 3 mm or 0.125 in) beyond the trim and keep text and key elements inside a safe margin",
    },
    {
      aspect: "font licensing",
      category: "constraints",
      note: "Confirm fonts are licensed for the use (print, web embedding, logo, commercial), and package or outline them for handoff",
    },
    {
      aspect: "file format",
      category: "functionalRequirements",
      note: "Deliver print-ready PDF (PDF/X) for print, PNG, JPG or SVG for digital, plus layered source files for later edits",
    },
    {
      aspect: "print vendor specs",
      category: "preferences",
      note: "Ask the printer for their specs (bleed, color profile, rich black, minimum line weight) before building the final files",
    },
  ],
  uxConsiderations: [
    {
      aspect: "visual hierarchy",
      category: "functionalRequirements",
      note: "Order elements by importance with size, weight, contrast and position, so the main message reads first and the rest follows",
    },
    {
      aspect: "legibility",
      category: "constraints",
      note: "Keep body text at a readable size for the viewing distance and medium, with enough contrast and never over busy backgrounds",
    },
    {
      aspect: "audience context",
      category: "preferences",
      note: "Design for where and how people see the piece: a glance at a billboard, a scroll past a feed post, a brochure held in hand",
    },
    {
      aspect: "accessibility",
      category: "constraints",
      note: "Meet contrast ratios (WCAG 4.5:1 for body text on screen), avoid meaning carried by color alone, and add alt text to digital images",
    },
    {
      aspect: "call to action clarity",
      category: "functionalRequirements",
      note: "Make the action the viewer should take (visit, call, buy, sign up) explicit and visually prominent, with one primary action",
    },
  ],
  securityConsiderations: [
    {
      aspect: "licensed asset usage",
      category: "constraints",
      note: "Use only stock photos, icons, illustrations and fonts licensed for the intended use and reach, and keep the license records",
    },
    {
      aspect: "client-supplied assets",
      category: "constraints",
      note: "Confirm the client holds the rights to supplied logos, photos and text, especially images of people, before publishing them",
    },
    {
      aspect: "file metadata",
      category: "preferences",
      note: "Strip or review metadata (author, location, hidden layers, earlier versions) in exported files before sending them out",
    },
    {
      aspect: "proof approval trail",
      category: "preferences",
      note: "Keep a written record of each proof version and the client's approval, to settle disputes about changes and print errors",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "visual concept",
      category: "preferences",
      note: "Start from one clear idea the piece communicates, and let imagery, type and color all serve that concept",
    },
    {
      aspect: "typography as design",
      category: "preferences",
      note: "Use type as an expressive element (scale contrast, weight, arrangement), not only as a container for the text",
    },
    {
      aspect: "color harmony",
      category: "preferences",
      note: "Build a palette with a dominant color, a supporting color and a sparing accent, tested together at final size",
    },
    {
      aspect: "composition balance",
      category: "functionalRequirements",
      note: "Balance the composition with deliberate focal points, alignment to the grid and generous white space",
    },
    {
      aspect: "originality",
      category: "preferences",
      note: "Push past template-like layouts and stock clichés so the piece stands out among the others around it",
    },
  ],
  qaConsiderations: [
    {
      aspect: "proofreading",
      category: "constraints",
      note: "Proofread every word, number, date, phone number and URL against the approved copy before the final export",
    },
    {
      aspect: "print preflight",
      category: "constraints",
      note: "Preflight files for resolution, color mode, bleed, missing fonts and links, overprint and rich-black settings before sending them to print",
    },
    {
      aspect: "consistency check",
      category: "functionalRequirements",
      note: "Check consistency across pieces and pages: spacing, type styles, color values, logo usage and alignment to the grid",
    },
    {
      aspect: "test print",
      category: "preferences",
      note: "Print a test at actual size (or view it on target devices) to judge legibility, color and scale before final sign-off",
    },
    {
      aspect: "file completeness",
      category: "functionalRequirements",
      note: "Verify the delivery package holds every requested format and size, plus source files, a font list and linked images",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "timeline vs print production",
      category: "constraints",
      triggerA: /\b(by tomorrow|tonight|today|overnight|in (?:a|one|two|2) days?|asap|same[- ]day)\b/i,
      triggerB:
        /\b(offset print(?:ing)?|print run|printed (?:copies|brochures|posters|flyers)|foil|embossing|spot uv|letterpress|die[- ]cut|large[- ]format)\b/i,
      note: "Printed output with offset printing, special finishes or a large run delivered within a day or two is high-risk — proofing, plate-making, printing, drying and finishing usually take several working days, so such a deadline suits digital printing at most.",
    },
    {
      aspect: "budget vs print quality",
      category: "constraints",
      triggerA: /\b(no|zero|low|tiny|shoestring|minimal|very tight)\s+budget\b|\bas cheap as possible\b/i,
      triggerB:
        /\b(foil(?:ing)?|emboss(?:ed|ing)?|deboss(?:ed|ing)?|spot uv|letterpress|premium (?:paper|stock|print)|heavy (?:card|stock)|die[- ]cut|pantone)\b/i,
      note: "A minimal print budget alongside foil, embossing, letterpress, spot UV or premium stock is a known-infeasible combination for most runs — each finish adds setup and per-unit costs, so either the budget grows or the finishes go.",
    },
  ],
};
