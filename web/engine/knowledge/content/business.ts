import { resolvedBy, type DomainContent } from "../types";

const F = "functionalRequirements";
const C = "constraints";
const P = "preferences";

export const content: DomainContent = {
  defaultRequirements: [
    { text: "Define the core business model and revenue streams", category: "functional" },
    { text: "Identify and describe the target market/customer segment", category: "functional" },
    { text: "State key financial assumptions (costs, pricing, projected revenue)", category: "constraint" },
    { text: "Outline a go-to-market approach for reaching first customers", category: "preference" },
  ],
  ambiguityChecklist: [
    {
      field: "target market",
      description: "The target market or customer segment (consumers, SMBs, enterprise, a niche) is unspecified",
      isResolved: resolvedBy(
        /\b(target (?:market|customers?|segment|audience)|customer segment|niche|b2b|b2c|d2c|smbs?|small business(?:es)?|enterprises?|consumers?|households|professionals|freelancers|startups|students|parents|retirees)\b/i,
      ),
    },
    {
      field: "revenue model",
      description:
        "How the business makes money (subscription, one-time sale, commission, ads, licensing) is unspecified",
      isResolved: resolvedBy(
        /\b(revenue (?:model|streams?)|subscriptions?|saas|recurring|one-time (?:sale|purchase|fee)|commission|marketplace fee|transaction fee|advertising|ads|freemium|licens(?:e|ing) fees?|retainer|pricing model|per[- ]seat|margin)\b/i,
      ),
    },
    {
      field: "competitive landscape",
      description: "Competitors or competitive positioning is unaddressed",
      isResolved: resolvedBy(
        /\b(competitors?|competition|competitive|rivals?|incumbents?|alternatives|differentiat(?:e|ion|or)|unlike|versus|vs\.?|market leader|usp|unique selling)\b/i,
      ),
    },
    {
      field: "financial assumptions",
      description:
        "Key financial assumptions (startup costs, price points, margins, revenue projections) are unspecified",
      isResolved: resolvedBy(
        /(\$\s?\d|\d\s?(?:%|k\b|usd|eur|gbp|dollars|euros)|\b(budget|costs?|pricing|price points?|margins?|cac|ltv|break[- ]even|runway|forecast|projections?|burn rate|capital|funding)\b)/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "market analysis",
      dependsOn: [],
      note: "Size the addressable market and describe the target segment, its pains and how it buys today",
    },
    {
      component: "business model",
      dependsOn: ["market analysis"],
      note: "How the business creates, delivers and captures value: offer, pricing, revenue streams and cost structure",
    },
    {
      component: "competitive analysis",
      dependsOn: ["market analysis"],
      note: "Direct and indirect competitors, their pricing and weaknesses, and the position this business will own",
    },
    {
      component: "financial plan",
      dependsOn: ["business model"],
      note: "Startup costs, unit economics, a 12-36 month revenue and cash-flow projection and the break-even point",
    },
    {
      component: "go-to-market plan",
      dependsOn: ["business model", "competitive analysis"],
      note: "Channels, launch sequence and first-customer acquisition tactics, with the budget and targets for each",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "data sources",
      note: "Name where market size, pricing and demand figures come from (industry reports, public filings, customer interviews) and date them, so estimates can be checked and refreshed",
      category: F,
    },
    {
      aspect: "unit economics",
      note: "Work out contribution margin per customer or per unit, customer acquisition cost and lifetime value; a model that loses money on each sale does not improve with scale",
      category: F,
    },
    {
      aspect: "forecasting method",
      note: "Prefer a bottom-up forecast (leads x conversion x price) over a top-down market-share guess, and show conservative, base and optimistic cases side by side",
      category: P,
    },
    {
      aspect: "tooling",
      note: "Keep the model in a spreadsheet with inputs, calculations and outputs on separate tabs so assumptions can be changed in one place and the effect traced",
      category: P,
    },
    {
      aspect: "scalability of operations",
      note: "Identify which costs and activities grow linearly with customers (support, fulfilment, onboarding) and where the operation breaks first as volume rises",
      category: C,
    },
  ],
  uxConsiderations: [
    {
      aspect: "customer journey",
      note: "Map how a customer discovers, evaluates, buys and returns, and mark the step where most prospects are likely to drop out",
      category: F,
    },
    {
      aspect: "onboarding friction",
      note: "Keep the path from first contact to first value short: fewer sign-up steps, a clear first action and an early visible result lift conversion",
      category: P,
    },
    {
      aspect: "pricing presentation",
      note: "Present pricing as a few clearly differentiated tiers or a single obvious offer, anchored against the value delivered rather than against cost",
      category: P,
    },
    {
      aspect: "stakeholder communication",
      note: "Tailor the plan for its readers: investors look for market size and returns, lenders for cash flow and collateral, partners for mutual benefit",
      category: P,
    },
  ],
  securityConsiderations: [
    {
      aspect: "confidential financials",
      note: "Treat projections, cap tables and supplier terms as confidential: share them under NDA, in access-controlled folders, and redact them from public pitch versions",
      category: C,
    },
    {
      aspect: "customer data handling",
      note: "If the business collects customer personal data, plan for consent, storage, retention and breach handling under the applicable privacy law (GDPR, CCPA) from day one",
      category: C,
    },
    {
      aspect: "ip protection",
      note: "Identify what is proprietary (brand name, method, code, recipes) and secure it through trademark search and filing, contracts with contractors, and trade-secret handling",
      category: C,
    },
    {
      aspect: "compliance and licensing",
      note: "List the business registrations, permits, licences and sector regulations the model depends on, and check them before committing spend on launch",
      category: C,
    },
  ],
  creativeConsiderations: [
    {
      aspect: "brand positioning",
      note: "Articulate one sentence that says who the offer is for, what it replaces and why it is better, and let naming and messaging follow from it",
      category: P,
    },
    {
      aspect: "narrative clarity",
      note: "Tell the plan as a story: the problem, why now, the solution, proof it works and the ask, with each section earning the next",
      category: P,
    },
    {
      aspect: "pitch materials",
      note: "Derive a one-page summary and a 10-12 slide deck from the plan so every figure in them matches the underlying financial model",
      category: P,
    },
  ],
  qaConsiderations: [
    {
      aspect: "contradiction check",
      note: "Check the plan for contradictions (e.g. a premium price alongside a mass-market, price-sensitive segment, or a lean budget alongside a national launch)",
      category: C,
    },
    {
      aspect: "missing requirement",
      note: "Identify what the plan implies but never states (e.g. a subscription model implying churn assumptions, or physical products implying inventory and working capital)",
      category: F,
    },
    {
      aspect: "acceptance criteria",
      note: "Define how the plan will be judged done and sound (e.g. every revenue line traced to a stated assumption, and break-even month computed and stated)",
      category: F,
    },
    {
      aspect: "assumption stress test",
      note: "Vary the three most sensitive assumptions (price, conversion, CAC) by plus or minus 30% and show whether the business still reaches break-even within its runway",
      category: P,
    },
    {
      aspect: "financial sanity check",
      note: "Cross-check totals: revenue equals units times price, cash flow reconciles with the P&L, and growth rates stay within what comparable businesses achieve",
      category: C,
    },
  ],
  constraintConsiderations: [
    {
      aspect: "budget vs scale of ambition",
      note: "A near-zero or bootstrapped budget stated alongside a national, global or market-leading launch is a known-infeasible combination — broad reach needs proportional spend on acquisition, staff and working capital before revenue arrives.",
      category: C,
      triggerA:
        /\b(?:no|zero|shoestring|minimal|tiny|very small|very tight|limited)\s+(?:budget|capital|funding|money)\b|\bbootstrap(?:ped|ping)?\b/i,
      triggerB:
        /\b(nationwide|national launch|global(?:ly)?|worldwide|international(?:ly)?|market leader|dominate|unicorn|billion|franchise|hundreds of (?:stores|locations))\b/i,
    },
    {
      aspect: "timeline vs validation",
      note: "An extremely short timeline (days) alongside a demand for validated demand or proven product-market fit is high-risk — real validation needs customer interviews, a pilot or measured conversions over weeks, so a rushed plan can only state untested hypotheses.",
      category: C,
      triggerA: /\b(by tomorrow|today|this week|in (?:a|one|two|2|3) days?|overnight|asap|next week)\b/i,
      triggerB:
        /\b(validat(?:e|ed|ing|ion)|proven demand|product[- ]market fit|customer interviews|market research|pilot|traction)\b/i,
    },
  ],
};
