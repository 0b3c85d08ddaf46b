import { resolvedBy, type DomainContent } from "../types";

const F = "functionalRequirements";
const C = "constraints";
const P = "preferences";

export const content: DomainContent = {
  defaultRequirements: [
    { text: "Define garment category (e.g. tops, outerwear, dresses, footwear, accessories)", category: "functional" },
    {
      text: "Specify target sizing range and fit standard (e.g. straight sizes, extended/inclusive sizing)",
      category: "constraint",
    },
    { text: "Identify primary fabric/material composition and sourcing approach", category: "constraint" },
    {
      text: "Define target season/collection drop (e.g. Spring/Summer, Fall/Winter, capsule, resort)",
      category: "functional",
    },
    {
      text: "Consider manufacturing feasibility at the intended production volume (sample, small-batch, mass production)",
      category: "preference",
    },
  ],
  ambiguityChecklist: [
    {
      field: "garment type",
      description:
        "The garment category (tops, bottoms, dresses, outerwear, knitwear, footwear, accessories) is unspecified",
      isResolved: resolvedBy(
        /\b(tops?|t-?shirts?|tees?|shirts?|blouses?|hoodies?|sweaters?|knitwear|cardigans?|dresses|dress|skirts?|trousers|pants|jeans|shorts|jackets?|coats?|outerwear|blazers?|suits?|jumpsuits?|lingerie|swimwear|activewear|sportswear|footwear|shoes|sneakers|boots|bags?|accessories|scarves|hats?|caps?|uniforms?)\b/i,
      ),
    },
    {
      field: "fabric/material",
      description:
        "The fabric or material (cotton jersey, denim, wool, linen, silk, recycled polyester, leather) is unspecified",
      isResolved: resolvedBy(
        /\b(fabrics?|materials?|cotton|organic cotton|jersey|denim|twill|canvas|wool|merino|cashmere|linen|hemp|silk|satin|polyester|recycled poly(?:ester)?|nylon|spandex|elastane|lycra|viscose|rayon|tencel|lyocell|modal|fleece|leather|vegan leather|suede|gsm|oz denim)\b/i,
      ),
    },
    {
      field: "sizing",
      description:
        "The size range and fit standard (XS-XL, extended or plus sizes, numeric sizes, fit block, regional standard) is unspecified",
      isResolved: resolvedBy(
        /\b(siz(?:e|es|ing)|xxs|xs|xl|xxl|[2-6]xl|plus[- ]size|extended sizes|inclusive sizing|petite|tall|numeric sizes|us sizes|eu sizes|uk sizes|fit block|regular fit|slim fit|relaxed fit|oversized|one size)\b/i,
      ),
    },
    {
      field: "season/collection",
      description:
        "The season or collection drop (Spring/Summer, Fall/Winter, resort, capsule, year-round basics) is unspecified",
      isResolved: resolvedBy(
        /\b(spring|summer|fall|autumn|winter|ss\d{2}|fw\d{2}|aw\d{2}|resort|pre-fall|cruise|capsule|collection|drop|seasonal|seasonless|year[- ]round|holiday)\b/i,
      ),
    },
    {
      field: "production scale",
      description:
        "The production volume (one-off, made-to-order, small batch, minimum order quantity, mass production) is unspecified",
      isResolved: resolvedBy(
        /\b(one[- ]off|bespoke|made[- ]to[- ]order|custom[- ]made|small[- ]batch|limited (?:run|edition)|moq|minimum order|\d[\d,]*k? (?:units|pieces|pcs)|mass production|factory|manufacturer|print[- ]on[- ]demand|samples? only)\b/i,
      ),
    },
    {
      field: "price point / market tier",
      description: "The price point and market tier (value, mid-market, contemporary, premium, luxury) is unspecified",
      isResolved: resolvedBy(
        /(\$\s?\d|\d\s?(?:usd|eur|gbp|dollars|euros|pounds)\b|\b(price points?|retail price|market tier|budget|affordable|value|mass[- ]market|mid[- ]market|high street|contemporary|premium|luxury|high[- ]end|designer|couture)\b)/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "design concept / mood board",
      dependsOn: [],
      note: "The collection's theme, references, colour story, silhouettes and target customer on one board",
    },
    {
      component: "technical flat sketches",
      dependsOn: ["design concept / mood board"],
      note: "Flat front and back drawings with seams, stitching, trims and construction details called out",
    },
    {
      component: "pattern making",
      dependsOn: ["technical flat sketches"],
      note: "First patterns drafted or digitised in the base size from the flats and the chosen fit block",
    },
    {
      component: "fabric and trim sourcing",
      dependsOn: ["design concept / mood board"],
      note: "Fabrics, linings, trims and labels selected with suppliers, minimums, lead times, prices and test reports",
    },
    {
      component: "sample development",
      dependsOn: ["pattern making", "fabric and trim sourcing"],
      note: "Prototype and salesman samples sewn in the intended fabrics, revised until construction is right",
    },
    {
      component: "fit sessions",
      dependsOn: ["sample development"],
      note: "Samples tried on fit models in the base size, with measured corrections fed back into the pattern",
    },
    {
      component: "grading and size run",
      dependsOn: ["fit sessions"],
      note: "Approved base pattern graded across the size range, with a size set sewn to check fit at the extremes",
    },
    {
      component: "tech pack",
      dependsOn: ["grading and size run"],
      note: "Complete factory document: flats, bill of materials, graded measurement spec with tolerances, construction, labels, packing",
    },
    {
      component: "production and QC",
      dependsOn: ["tech pack"],
      note: "Bulk production with pre-production sample approval, inline and final inspections against the tech pack and AQL",
    },
    {
      component: "lookbook / presentation",
      dependsOn: ["production and QC"],
      note: "Styled photography and line sheets presenting the collection to buyers, press and customers",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "fabric sourcing",
      note: "Confirm fabric availability, minimum order quantities, lead times and price per metre before designs are final, and request swatches and test reports",
      category: C,
    },
    {
      aspect: "pattern grading",
      note: "Define grade rules per size from the base pattern, and check proportions at the smallest and largest sizes rather than only scaling linearly",
      category: F,
    },
    {
      aspect: "construction method",
      note: "Specify seam types, stitch types and finishes suited to the fabric and use (e.g. flatlock for activewear, French seams for sheer fabrics)",
      category: F,
    },
    {
      aspect: "manufacturing partner",
      note: "Choose a factory whose capabilities, minimums, lead times and compliance audits fit the product and volume, and agree terms in writing",
      category: C,
    },
    {
      aspect: "tech pack completeness",
      note: "Give the factory a complete tech pack: flats, BOM, graded spec sheet with tolerances, construction notes, labelling and packing instructions",
      category: F,
    },
    {
      aspect: "sample yardage",
      note: "Consider ordering sample yardage with a margin for several sample rounds and lab tests before committing to bulk fabric",
      category: P,
    },
    {
      aspect: "care and compliance labeling",
      note: "Label fibre content, country of origin and care instructions as the target markets demand (e.g. FTC rules in the US, EU Textile Regulation)",
      category: C,
    },
    {
      aspect: "quality control",
      note: "Define an inspection plan (AQL level, critical/major/minor defects, measurement checks) at pre-production, inline and final stages",
      category: C,
    },
  ],
  uxConsiderations: [
    {
      aspect: "fit and comfort",
      note: "Design ease, stretch and seam placement for how the garment is worn (sitting, moving, layering), validated on real bodies in fit sessions",
      category: F,
    },
    {
      aspect: "sizing inclusivity",
      note: "Consider extending the size range with dedicated fit blocks for larger sizes, rather than grading a single straight-size block up",
      category: P,
    },
    {
      aspect: "ease of dressing",
      note: "Consider closures, openings and stretch that make the garment easy to put on and take off, including adaptive options such as magnetic fastenings",
      category: P,
    },
    {
      aspect: "sensory considerations",
      note: "Consider soft seams, printed instead of scratchy labels, and breathable fabrics for comfort next to skin",
      category: P,
    },
    {
      aspect: "size chart clarity",
      note: "Publish body and garment measurements per size in both units, with how to measure, fit notes and model size worn",
      category: F,
    },
    {
      aspect: "packaging and unboxing",
      note: "Consider minimal, recyclable packaging that protects the garment and reflects the brand, with folding that avoids deep creases",
      category: P,
    },
  ],
  securityConsiderations: [
    {
      aspect: "supply chain transparency",
      note: "Know and document every tier of the supply chain, with audits for labour conditions and forced-labour risks (e.g. under the US UFLPA or EU due-diligence rules)",
      category: C,
    },
    {
      aspect: "design IP protection",
      note: "Consider NDAs with factories and freelancers, dated design records, and design or trademark registration for signature pieces",
      category: P,
    },
    {
      aspect: "customer data handling",
      note: "Protect customer measurements, addresses and payment data under privacy law, collecting body data only with consent for fit services",
      category: C,
    },
    {
      aspect: "counterfeiting risk",
      note: "Consider authentication labels, controlled release of samples and monitoring of marketplaces for copies of popular designs",
      category: P,
    },
    {
      aspect: "material safety compliance",
      note: "Test materials for restricted substances (REACH, CPSIA for children's wear, azo dyes, flammability) in each target market",
      category: C,
    },
  ],
  creativeConsiderations: [
    {
      aspect: "design direction",
      note: "Anchor the collection in a clear concept and customer, so every piece answers why it belongs in this line",
      category: P,
    },
    {
      aspect: "trend alignment",
      note: "Consider which current trends suit the brand and customer, balancing trend pieces with timeless core styles",
      category: P,
    },
    {
      aspect: "color story",
      note: "Define a limited palette with Pantone or lab-dip references across the collection, checking shades under daylight and store lighting",
      category: F,
    },
    {
      aspect: "silhouette variety",
      note: "Consider a range of silhouettes and lengths that work together as outfits while giving different body types options",
      category: P,
    },
    {
      aspect: "fabric-to-design match",
      note: "Match fabric weight, drape and stretch to the silhouette (structured tailoring needs body, flowing shapes need drape) and confirm with a sample",
      category: F,
    },
    {
      aspect: "brand identity consistency",
      note: "Keep signature details, trims, labels and styling consistent so the collection reads as the brand at a glance",
      category: P,
    },
    {
      aspect: "styling and presentation",
      note: "Consider styling, models, setting and photography that show fit, movement and detail honestly while telling the collection's story",
      category: P,
    },
  ],
  qaConsiderations: [
    {
      aspect: "fit consistency",
      note: "Check that fit stays consistent across sizes, colours and production batches, with fit approval of a size set before bulk",
      category: C,
    },
    {
      aspect: "measurement accuracy",
      note: "Measure production samples against the graded spec sheet at each point of measure and reject pieces outside tolerance",
      category: F,
    },
    {
      aspect: "fabric defect tolerance",
      note: "Inspect bulk fabric before cutting (e.g. the 4-point system) and agree acceptable defect levels with the mill and factory",
      category: C,
    },
    {
      aspect: "colorfastness and shrinkage testing",
      note: "Lab-test colourfastness to washing, rubbing and light, plus dimensional stability after washing, before approving bulk",
      category: C,
    },
    {
      aspect: "labeling compliance check",
      note: "Verify that labels show correct fibre content, origin, care symbols and size for every market before shipment",
      category: F,
    },
    {
      aspect: "contradiction check",
      note: "Check the brief for contradictions (e.g. luxury pricing alongside fast-fashion fabrics, or extended sizing with a single sample size)",
      category: P,
    },
    {
      aspect: "production timeline risk",
      note: "Map lead times for fabric, sampling, production and shipping backwards from the launch date and flag steps with no buffer",
      category: C,
    },
  ],
  constraintConsiderations: [
    {
      aspect: "timeline vs production process",
      note: "An extremely short timeline (days to two weeks) alongside manufacturing a collection (sampling, fit sessions, bulk production) is high-risk — fabric lead times, sample rounds and factory production typically take months.",
      category: C,
      triggerA: /\b(by tomorrow|today|this week|next week|in (?:a|one|two|2) (?:days?|weeks?)|overnight|asap)\b/i,
      triggerB:
        /\b(collection|production run|bulk production|manufactur(?:e|ed|ing)|factory|samples?|sampling|fit sessions?|\d[\d,]*k? (?:units|pieces|pcs))\b/i,
    },
    {
      aspect: "budget vs custom manufacturing",
      note: "A near-zero budget alongside custom manufacturing (own patterns, custom fabrics or dyes, factory production) is a known-infeasible combination — pattern making, sampling and factory minimum order quantities require significant up-front spend.",
      category: C,
      triggerA:
        /\b(?:no|zero|shoestring|minimal|tiny|very small|very tight|limited)\s+budget\b|\bbootstrap(?:ped|ping)?\b/i,
      triggerB:
        /\b(custom (?:fabric|fabrics|prints?|dye|dyes|manufacturing|patterns?)|custom[- ]made|factory production|mass production|private label|cut and sew|moq|minimum order)\b/i,
    },
    {
      aspect: "fabric vs use case mismatch",
      note: "A fabric stated alongside a use it cannot serve (e.g. silk or linen for performance activewear, cotton for waterproof outerwear, velvet for swimwear) is a known-infeasible combination — fibre properties decide stretch, moisture handling and weather protection.",
      category: C,
      triggerA: /\b(silk|linen|cotton|cashmere|velvet|satin|leather|denim)\b/i,
      triggerB:
        /\b(activewear|sportswear|running|gym wear|performance wear|workout|swimwear|swimsuits?|waterproof|rain ?wear|raincoats?|moisture[- ]wicking)\b/i,
    },
  ],
};
