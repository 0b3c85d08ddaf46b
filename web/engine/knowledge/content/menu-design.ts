import { resolvedBy, type DomainContent } from "../types";

// Menu design: prices and allergens have to be right, and the menu has to sell at a glance in dim light.
export const content: DomainContent = {
  defaultRequirements: [
    {
      text: "Organize items into clear sections with a consistent visual hierarchy (section headers, item names, descriptions, prices)",
      category: "functional",
    },
    {
      text: "Tag common allergens and dietary attributes (vegetarian, vegan, gluten-free, nut-free) per item",
      category: "constraint",
    },
    {
      text: "Align pricing format and placement consistently across all items (no mixed decimal/currency-symbol styles)",
      category: "functional",
    },
    {
      text: "Deliver source files in an editable format alongside print-ready and/or digital-ready export formats",
      category: "constraint",
    },
    {
      text: "Keep item descriptions concise and scannable rather than full recipe-length copy",
      category: "preference",
    },
    {
      text: "Design for the intended reprint cadence (laminated/durable for static menus vs. easily-updatable for frequently-changing specials)",
      category: "preference",
    },
  ],
  ambiguityChecklist: [
    {
      field: "menu format",
      description:
        "Menu format (single-page print, folded or booklet menu, table card, chalkboard/wall board, digital/QR menu) is unspecified",
      isResolved: resolvedBy(
        /\b(?:single[- ]page|one[- ]page|bi[- ]?fold|tri[- ]?fold|folded|booklet|table (?:cards?|tents?)|placemats?|chalkboards?|menu boards?|wall (?:menu|boards?)|a3|a4|a5|tabloid|letter size|legal size|11x17|8\.5 ?x ?11|qr|digital menu|online menu|tv menu|screens?|pdf menu|print(?:ed)? menu)\b/i,
      ),
    },
    {
      field: "cuisine/venue type",
      description:
        "Cuisine and venue type (fine dining, casual restaurant, cafe, bar, food truck, catering) is unspecified",
      isResolved: resolvedBy(
        /\b(?:fine dining|bistro|brasserie|restaurant|diner|cafes?|coffee (?:shop|house)|bakery|bar|pub|brewery|taproom|wine bar|cocktail|food truck|catering|banquet|pizzeria|trattoria|taqueria|sushi|ramen|izakaya|steakhouse|bbq|barbecue|italian|mexican|thai|indian|chinese|japanese|korean|french|mediterranean|vegan|brunch|cuisine)\b/i,
      ),
    },
    {
      field: "price range/tier",
      description: "Price range or tier (budget, mid-range, upscale, fine dining) is unspecified",
      isResolved: resolvedBy(
        /\b(?:budget|cheap|affordable|inexpensive|mid[- ]range|moderate|upscale|premium|high[- ]end|luxury|fine dining|price (?:range|point|tier)|prices? (?:from|around|between|under))\b|[$€£]\s?\d/i,
      ),
    },
    {
      field: "update frequency",
      description: "How often the menu changes (fixed year-round, seasonal, weekly, daily specials) is unspecified",
      isResolved: resolvedBy(
        /\b(?:daily|weekly|monthly|seasonal(?:ly)?|quarterly|year[- ]round|rarely|changes? (?:often|every)|rotating|specials|static|permanent|fixed menu)\b/i,
      ),
    },
    {
      field: "dietary/allergen scope",
      description:
        "Dietary and allergen labeling scope (major allergens, vegetarian/vegan, gluten-free, halal/kosher, spice level) is unspecified",
      isResolved: resolvedBy(
        /\b(?:allergens?|allerg\w*|dietary|vegan|vegetarian|gluten[- ]free|gf|dairy[- ]free|nut[- ]free|nuts|halal|kosher|spicy|spice level|keto|paleo|celiac|coeliac|no (?:allergen|dietary) (?:labels?|tags?|info))\b/i,
      ),
    },
    {
      field: "photography inclusion",
      description:
        "Whether the menu includes food photography (professional shoot, existing photos, illustrations only, text-only) is unspecified",
      isResolved: resolvedBy(
        /\b(?:photos?|photograph\w*|pictures?|images?|imagery|illustrat\w*|text[- ]only|no (?:photos|images|pictures)|typographic only|food shots?)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "menu structure/section map",
      dependsOn: [],
      note: "Sections, their order and item counts (starters, mains, sides, desserts, drinks) mapped to how guests order",
    },
    {
      component: "item copy and descriptions",
      dependsOn: ["menu structure/section map"],
      note: "Item names and short appetising descriptions with key ingredients, preparation and sourcing notes",
    },
    {
      component: "pricing layout",
      dependsOn: ["menu structure/section map"],
      note: "Price format and placement (aligned, inline after description, no currency signs) applied consistently",
    },
    {
      component: "dietary/allergen tagging system",
      dependsOn: ["item copy and descriptions"],
      note: "Legend of icons or letters for allergens and diets, applied per item and checked against recipes",
    },
    {
      component: "visual/typographic system",
      dependsOn: ["menu structure/section map"],
      note: "Typefaces, sizes, colors, grid and ornaments that express the venue and keep the menu legible",
    },
    {
      component: "food photography plan",
      dependsOn: ["item copy and descriptions"],
      note: "Shot list, styling direction and usage rights for the dishes that earn a photo",
    },
    {
      component: "print production files",
      dependsOn: ["visual/typographic system", "pricing layout"],
      note: "Print-ready PDFs with bleed, CMYK color and outlined or embedded fonts, plus stock and finish notes",
    },
    {
      component: "digital/QR menu build",
      dependsOn: ["visual/typographic system", "pricing layout"],
      note: "Mobile-friendly web or PDF menu behind a QR code, readable on small screens and quick to load",
    },
    {
      component: "update/versioning workflow",
      dependsOn: ["print production files", "digital/QR menu build"],
      note: "How price and item changes flow into print and digital versions with dated versions and sign-off",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "print vs digital production",
      note: "Decide whether print, digital or both are the master, since print needs CMYK, bleed and fixed sizes while digital needs responsive, lightweight files",
      category: "constraints",
    },
    {
      aspect: "QR menu hosting",
      note: "Host the QR menu at a stable URL the venue controls, so codes on tables keep working when the menu file or provider changes",
      category: "functionalRequirements",
    },
    {
      aspect: "menu update cadence",
      note: "Consider a layout with modular sections or inserts for specials, so frequent changes do not force a full reprint",
      category: "preferences",
    },
    {
      aspect: "legibility and print size",
      note: "Keep body text at about 10-12 pt or larger with strong contrast, since menus are read at arm's length in dim light by guests of all ages",
      category: "constraints",
    },
    {
      aspect: "accessible file formats",
      note: "Provide a digital version as accessible HTML or a tagged PDF, and consider a large-print copy for guests with low vision",
      category: "constraints",
    },
    {
      aspect: "multi-language support",
      note: "Plan space and hierarchy for translations (side-by-side, stacked or separate menus) and get dish names translated by someone who knows the cuisine",
      category: "functionalRequirements",
    },
    {
      aspect: "point-of-sale consistency",
      note: "Keep item names and prices identical to the POS and online ordering so what guests see matches what they are charged",
      category: "constraints",
    },
  ],
  uxConsiderations: [
    {
      aspect: "scanability/eye flow",
      note: "Consider how the eye moves across the page (often top right on a two-panel menu) and place signature items where it lands first",
      category: "preferences",
    },
    {
      aspect: "section hierarchy clarity",
      note: "Make sections and item names clearly distinguishable in size and weight so guests find what they want without reading every description",
      category: "functionalRequirements",
    },
    {
      aspect: "decision fatigue",
      note: "Consider limiting each section to about 7 items and highlighting a few recommendations so guests choose quickly and with confidence",
      category: "preferences",
    },
    {
      aspect: "dietary/allergen visibility",
      note: "Place allergen and diet markers right next to item names with a legend on every page, and note that guests can ask staff for details",
      category: "functionalRequirements",
    },
    {
      aspect: "digital menu usability",
      note: "Make the digital menu usable one-handed on a phone: no pinch-zooming a PDF, sticky section navigation and fast load on weak venue Wi-Fi",
      category: "constraints",
    },
    {
      aspect: "lighting/venue readability",
      note: "Consider the venue's actual lighting (candlelit tables, dark bars, outdoor glare) when choosing paper color, ink and type weight",
      category: "preferences",
    },
  ],
  securityConsiderations: [
    {
      aspect: "pricing data integrity",
      note: "Keep one approved source for prices and check every printed and digital version against it, since wrong prices create disputes and legal exposure",
      category: "constraints",
    },
    {
      aspect: "allergen information accuracy",
      note: "Have the kitchen sign off allergen tags for each item, and update them with every recipe or supplier change; errors can cause serious harm",
      category: "constraints",
    },
    {
      aspect: "digital menu link security",
      note: "Point QR codes at a domain the venue owns over HTTPS, and check that stickers on tables cannot be swapped for malicious codes unnoticed",
      category: "constraints",
    },
    {
      aspect: "unreleased menu exposure",
      note: "Consider keeping draft menus, new dishes and price increases on unlisted or access-restricted links until launch",
      category: "preferences",
    },
    {
      aspect: "ip/recipe exposure",
      note: "Consider describing signature dishes appealingly without listing proprietary recipes, techniques or supplier details",
      category: "preferences",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "brand consistency",
      note: "Match the menu's type, color and tone to the venue's signage, interior and website so it feels part of the place, not a generic template",
      category: "constraints",
    },
    {
      aspect: "appetite appeal",
      note: "Consider sensory, specific language (charred, hand-rolled, slow-braised) and restrained imagery that makes dishes sound worth ordering",
      category: "preferences",
    },
    {
      aspect: "visual hierarchy for margin items",
      note: "Consider drawing attention to high-margin dishes with placement, boxes or white space rather than larger prices",
      category: "preferences",
    },
    {
      aspect: "material/format choice",
      note: "Consider paper stock, binding, boards or clipboards that express the venue and survive its handling, spills and cleaning",
      category: "preferences",
    },
    {
      aspect: "photography style consistency",
      note: "If using photos, consider one lighting, angle and styling approach across all dishes so the menu looks curated rather than assembled",
      category: "preferences",
    },
  ],
  qaConsiderations: [
    {
      aspect: "price/description accuracy",
      note: "Proofread every price, item name and description against the POS and kitchen specifications before print or publish",
      category: "constraints",
    },
    {
      aspect: "allergen labeling completeness",
      note: "Check each item's allergen and diet tags against its current recipe, including sauces, garnishes and fryer sharing",
      category: "constraints",
    },
    {
      aspect: "contradiction check",
      note: 'Check stated requirements for contradictions (e.g. "laminated long-life print menu" alongside "specials that change daily")',
      category: "constraints",
    },
    {
      aspect: "print proof review",
      note: "Review a physical proof for color, trim, fold, type size and readability under venue lighting before the full print run",
      category: "functionalRequirements",
    },
    {
      aspect: "digital menu link testing",
      note: "Scan every QR code with several phones and check that links resolve, load quickly and show the current menu",
      category: "functionalRequirements",
    },
    {
      aspect: "seasonal update process test",
      note: "Consider a dry run of a menu change to confirm the files, templates and sign-off steps let staff update prices and items smoothly",
      category: "preferences",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "timeline vs full photography set",
      note: "Photographing the whole menu on a timeline of a day or two is high-risk — every dish has to be cooked, styled and shot in good light and then edited, and a full set usually takes several shoot days plus retouching.",
      category: "constraints",
      triggerA: /\b(?:by tomorrow|this week|in (?:a|one|two|2) days?|in \d{1,2} days|asap|overnight|today)\b/i,
      triggerB:
        /\b(?:every|each|all) (?:dish|dishes|items?|menu items?)\b[^.\n]{0,40}\b(?:photo\w*|shot|pictures?)|\b(?:photo\w*|pictures?|shots?) (?:of|for) (?:every|each|all) (?:dish|dishes|items?)\b|\bfull (?:photo ?shoot|photography)\b/i,
    },
    {
      aspect: "no budget vs custom photography/print production",
      note: "A professional food shoot or specialty print production (custom die-cuts, foil, leather covers) stated alongside no or minimal budget is a known-infeasible combination — photographers, stylists and specialty printing are significant fixed costs.",
      category: "constraints",
      triggerA: /\b(?:no|zero|shoestring|minimal|tight|small|limited|low) budget\b|\b(?:cheap|inexpensive|for free)\b/i,
      triggerB:
        /\b(?:professional|custom) (?:photo\w*|food photo\w*|shoot)\b|\b(?:food stylist|photo ?shoot|foil\w*|letterpress|embossed|debossed|die[- ]cut|leather (?:covers?|bound)|custom print\w*|specialty (?:paper|print\w*))\b/i,
    },
    {
      aspect: "static print menu vs daily-changing items",
      note: "A durable, laminated or fixed printed menu stated alongside items or prices that change daily is a known-infeasible combination — each change forces a reprint or leaves the menu wrong, so changing items belong on inserts, boards or a digital menu.",
      category: "constraints",
      triggerA:
        /\b(?:laminated|permanent|durable|long[- ]lasting|printed once|static (?:print(?:ed)? )?menu|bound menu|hardcover)\b/i,
      triggerB:
        /\b(?:daily|every day|changes? daily|day[- ]to[- ]day|each day|market price|rotating (?:menu|dishes|items))\b/i,
    },
  ],
};
