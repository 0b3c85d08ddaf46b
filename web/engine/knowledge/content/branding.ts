import type { DomainContent } from "../types";
import { resolvedBy } from "../types";

export const content: DomainContent = {
  defaultRequirements: [
    { text: "Deliver a coherent color and type system", category: "functional" },
    { text: "Deliverables must be provided in editable + exportable formats", category: "constraint" },
    { text: "Consider scalability of logo across sizes/media", category: "preference" },
  ],
  ambiguityChecklist: [
    {
      field: "audience",
      description: "Target audience or customer segment the brand speaks to is unspecified",
      isResolved: resolvedBy(
        /\b(audiences?|customers?|clients?|users?|consumers?|demographics?|segments?|b2b|b2c|gen z|millennials|for (?:my|our|a|an|the))\b/i,
      ),
    },
    {
      field: "deliverables",
      description:
        "Which brand deliverables are needed (logo, palette, typography, guidelines, templates) is unspecified",
      isResolved: resolvedBy(
        /\b(logos?|wordmark|logomark|palette|typography|typefaces?|fonts?|brand (?:guide|guidelines|book|kit)|style ?guide|business cards?|letterhead|stationery|templates?|signage|packaging)\b/i,
      ),
    },
    {
      field: "style",
      description: "Visual style or brand personality (e.g. minimal, playful, luxurious, retro) is unspecified",
      isResolved: resolvedBy(
        /\b(minimal(?:ist)?|modern|playful|luxur(?:y|ious)|retro|vintage|bold|elegant|friendly|corporate|premium|rustic|organic|geometric|hand-?drawn|edgy|whimsical|classic|aesthetic|vibe|mood ?board|look and feel)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "logo system",
      dependsOn: [],
      note: "Primary logo with secondary lockups, an icon-only mark, clear-space and minimum-size rules",
    },
    {
      component: "color/type system",
      dependsOn: ["logo system"],
      note: "Brand palette with exact color values per role, plus a typeface pairing and a type hierarchy",
    },
    {
      component: "deliverable set",
      dependsOn: ["logo system", "color/type system"],
      note: "Exported logo files, the brand guidelines document and application templates, packaged for handoff",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "file formats",
      category: "constraints",
      note: "Provide the logo as vector masters (SVG, EPS, PDF) plus PNG exports at common sizes, in transparent and solid-background versions",
    },
    {
      aspect: "print vs digital",
      category: "constraints",
      note: "Give CMYK/Pantone values for print and RGB/HEX for screen, and check the palette in both: some bright RGB colors cannot be reproduced in CMYK",
    },
    {
      aspect: "color specification",
      category: "functionalRequirements",
      note: "Define every brand color as HEX, RGB, CMYK and a Pantone match where print matters, with a named role (primary, accent, neutral) for each",
    },
    {
      aspect: "typography licensing",
      category: "constraints",
      note: "Confirm the chosen typefaces are licensed for every intended use (desktop, web embedding, app, video), or choose open-licensed fonts such as SIL OFL families",
    },
    {
      aspect: "deliverable packaging",
      category: "preferences",
      note: "Package files in a clear folder structure by format and color space with descriptive names, so non-designers can pick the right asset",
    },
  ],
  uxConsiderations: [
    {
      aspect: "brand touchpoint hierarchy",
      category: "functionalRequirements",
      note: "Rank the touchpoints where people meet the brand most (website, packaging, social avatar, signage) and design for the most important first",
    },
    {
      aspect: "legibility at scale",
      category: "constraints",
      note: "Test the logo at favicon and social-avatar sizes as well as large formats; provide a simplified mark for sizes where detail breaks down",
    },
    {
      aspect: "accessibility of palette",
      category: "constraints",
      note: "Check the palette's text and UI pairings against WCAG contrast ratios (4.5:1 for body text) and never carry meaning by color alone",
    },
    {
      aspect: "guideline usability",
      category: "preferences",
      note: "Keep the brand guidelines short and visual, with do and don't examples, so people outside the design team can apply the brand correctly",
    },
    {
      aspect: "edge case usage",
      category: "preferences",
      note: "Show how the logo behaves on busy photos, dark backgrounds, one-color printing and embroidery, where the standard version may fail",
    },
  ],
  securityConsiderations: [
    {
      aspect: "asset access control",
      category: "constraints",
      note: "Keep master brand files in one shared location with controlled edit access, so outdated or altered versions do not circulate as official",
    },
    {
      aspect: "ip and licensing exposure",
      category: "constraints",
      note: "Run a trademark search on the name and mark before launch, and confirm that stock imagery, icons and fonts in the identity are licensed for commercial use",
    },
    {
      aspect: "unreleased asset exposure",
      category: "preferences",
      note: "Share unreleased identity work through access-limited links and watermark drafts so a rebrand does not leak before its launch",
    },
    {
      aspect: "unsafe assumptions",
      category: "preferences",
      note: "Flag any unconfirmed assumption that the name or mark is free to use, or that the client owns every asset it supplied",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "visual direction",
      category: "preferences",
      note: "Settle the visual direction with a mood board and two or three distinct territories before refining any single logo concept",
    },
    {
      aspect: "originality",
      category: "constraints",
      note: "The mark must be clearly distinguishable from competitors and stock logo tropes; compare it side by side with the category's leading brands",
    },
    {
      aspect: "system consistency",
      category: "constraints",
      note: "Make logo, palette, type and imagery rules work as one system, so every application reads as the same brand without case-by-case decisions",
    },
    {
      aspect: "composition",
      category: "functionalRequirements",
      note: "Balance the logo's internal proportions and define lockups (horizontal, stacked, icon-only) so the mark sits well in different spaces",
    },
    {
      aspect: "concept exploration",
      category: "preferences",
      note: "Explore several distinct concepts (wordmark, lettermark, symbol, emblem) in black and white first, to judge form before color",
    },
    {
      aspect: "creative opportunity",
      category: "preferences",
      note: "Look for a distinctive brand asset beyond the logo, such as a pattern, illustration style or motion signature, that makes the identity memorable",
    },
  ],
  qaConsiderations: [
    {
      aspect: "contradiction check",
      category: "constraints",
      note: 'Check the brief for conflicting wishes (e.g. "minimal and timeless" alongside "packed with symbolism", or "playful" with "strictly corporate")',
    },
    {
      aspect: "missing requirement",
      category: "functionalRequirements",
      note: "Identify deliverables the brief implies but never lists (e.g. a social launch implying an avatar-safe mark and a favicon)",
    },
    {
      aspect: "acceptance criteria",
      category: "functionalRequirements",
      note: "Define how the identity is approved (e.g. legible at 16 px, reproducible in one color, signed off by the named stakeholders)",
    },
    {
      aspect: "test cases",
      category: "preferences",
      note: "Test the identity on real mockups: business card, website header, social avatar, signage and a one-color print, before finalizing",
    },
    {
      aspect: "failure states",
      category: "constraints",
      note: "Identify where the brand can fail: logo unreadable when small, palette shifting in print, brand fonts missing on other machines",
    },
    {
      aspect: "break the spec",
      category: "preferences",
      note: "Try to break the guidelines: place the logo on clashing colors, stretch it, pair it with off-brand fonts, and see whether the rules cover each case",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "budget vs scope",
      category: "constraints",
      triggerA: /\b(no|zero|tiny|shoestring|minimal|very tight)\s+budget\b/i,
      triggerB:
        /\b(full (?:brand|identity|rebrand)|complete (?:brand|identity)|rebrand(?:ing)?|brand (?:guidelines|book)|identity system)\b/i,
      note: "A near-zero budget stated alongside a full identity system (strategy, logo suite, guidelines, applications) is a known-infeasible combination — a complete brand system needs rounds of exploration and refinement that a token budget cannot fund.",
    },
    {
      aspect: "timeline vs complexity",
      category: "constraints",
      triggerA: /\b(by tomorrow|tonight|overnight|in (?:a|one|two|2) days?|asap|this week)\b/i,
      triggerB:
        /\b(full (?:brand|identity|rebrand)|complete (?:brand|identity)|rebrand(?:ing)?|brand (?:guidelines|book)|identity system)\b/i,
      note: "A full identity system with guidelines delivered within a day or two is high-risk — exploration, stakeholder feedback and refinement rounds are where a brand gets its quality, and compressing them usually ships an untested logo.",
    },
    {
      aspect: "platform vs feature availability",
      category: "constraints",
      triggerA: /\b(gradients?|photo(?:graphic|realistic)|fine details?|intricate)\b/i,
      triggerB:
        /\b(embroider(?:y|ed|ing)?|one[- ]colou?r|single[- ]colou?r|screen[- ]print(?:ed|ing)?|favicon|engrav(?:ed|ing)|rubber stamp)\b/i,
      note: "A logo built on gradients, photographic or intricate detail that is also meant for embroidery, engraving, one-color print or a favicon is infeasible as stated — those media cannot reproduce gradients or fine detail, so a simplified variant is needed.",
    },
  ],
};
