import { resolvedBy, type DomainContent } from "../types";

const F = "functionalRequirements";
const C = "constraints";
const P = "preferences";

export const content: DomainContent = {
  defaultRequirements: [
    { text: "Define a specific target audience/segment for the campaign", category: "functional" },
    { text: "Specify the primary channel(s) the campaign will run on", category: "functional" },
    { text: "Set a budget and timeline for the campaign", category: "constraint" },
    { text: "Define success metrics (KPIs) up front so results can be measured", category: "preference" },
  ],
  ambiguityChecklist: [
    {
      field: "target audience",
      description: "The audience or segment the campaign targets (demographics, role, interests, stage) is unspecified",
      isResolved: resolvedBy(
        /\b(target(?:ing)? (?:audience|segment|customers?|buyers?)|audience|personas?|segments?|demographics?|b2b|b2c|millennials|gen z|parents|students|homeowners|decision[- ]makers|small business(?:es)? owners|aged? \d+)\b/i,
      ),
    },
    {
      field: "channel",
      description:
        "The channel(s) the campaign runs on (email, paid search, social, SEO, events, print) is unspecified",
      isResolved: resolvedBy(
        /\b(channels?|email|newsletter|seo|sem|ppc|paid search|google ads|social media|instagram|facebook|tiktok|linkedin|youtube|twitter|x\.com|influencers?|podcasts?|billboards?|print|radio|tv|direct mail|events?|webinars?|affiliates?|sms)\b/i,
      ),
    },
    {
      field: "budget and timeline",
      description: "The campaign budget and its timeline (launch date, duration, deadlines) are unspecified",
      isResolved: resolvedBy(
        /(\$\s?\d|\d\s?(?:k\b|usd|eur|gbp|dollars|euros)|\b(budget|spend|deadline|timeline|launch date|by (?:next|the end of|january|february|march|april|may|june|july|august|september|october|november|december|q[1-4])|for \d+ (?:days|weeks|months)|quarter|q[1-4])\b)/i,
      ),
    },
    {
      field: "success metrics",
      description:
        "How campaign success will be measured (KPIs such as CTR, CPA, conversions, ROAS, signups) is unspecified",
      isResolved: resolvedBy(
        /\b(kpis?|metrics?|ctr|cpa|cpc|cpm|roas|roi|conversions?|conversion rate|signups?|sign-ups|leads|open rate|click[- ]through|engagement rate|reach|impressions|pipeline|revenue target|goal of)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "audience research",
      dependsOn: [],
      note: "Who the campaign is for: segments, their needs and objections, where they spend attention and what they already believe",
    },
    {
      component: "messaging and positioning",
      dependsOn: ["audience research"],
      note: "The core promise, proof points and tone per segment, written down as a short messaging brief",
    },
    {
      component: "channel plan",
      dependsOn: ["messaging and positioning"],
      note: "Which channels carry the message, with budget split, formats, frequency and the role each channel plays in the funnel",
    },
    {
      component: "content production",
      dependsOn: ["channel plan"],
      note: "Copy, visuals, video and landing pages produced in every format and size the channel plan calls for",
    },
    {
      component: "campaign launch",
      dependsOn: ["content production"],
      note: "Scheduling, targeting setup, budget caps and the go-live checklist for each channel",
    },
    {
      component: "measurement and reporting",
      dependsOn: ["campaign launch"],
      note: "Dashboards and a reporting cadence that compare each KPI with its target and feed optimisation decisions",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "tracking setup",
      note: "Define UTM conventions, conversion events and pixel or server-side tracking before launch, so every channel's results can be attributed from day one",
      category: F,
    },
    {
      aspect: "marketing stack",
      note: "Work within the tools already in place (CRM, email platform, ad accounts, analytics) or budget for new ones, and confirm they can share audience and conversion data",
      category: C,
    },
    {
      aspect: "landing page infrastructure",
      note: "Each campaign destination needs a fast, mobile-ready landing page matched to the ad's promise, with forms wired to the CRM and tracking verified",
      category: F,
    },
    {
      aspect: "audience data",
      note: "Confirm which first-party lists and lookalike sources may be used for targeting, and that consent covers marketing use of each list",
      category: C,
    },
    {
      aspect: "automation rules",
      note: "Consider nurture sequences, lead scoring and bid rules that react to behaviour, with frequency caps so automation does not spam the same person",
      category: P,
    },
  ],
  uxConsiderations: [
    {
      aspect: "audience journey",
      note: "Map awareness, consideration and conversion touchpoints per segment so each message meets the audience at the stage they are actually in",
      category: F,
    },
    {
      aspect: "message clarity",
      note: "State the single benefit and who it is for within the first line or three seconds; a message that needs explaining loses the scroll",
      category: F,
    },
    {
      aspect: "call to action",
      note: 'Give every asset one specific call to action (e.g. "Start free trial") that matches the landing page, rather than several competing asks',
      category: C,
    },
    {
      aspect: "cross-channel consistency",
      note: "Keep offer, visuals and wording recognisably the same across channels so repeated exposures build on each other instead of looking like different brands",
      category: P,
    },
    {
      aspect: "mobile experience",
      note: "Most social and email traffic arrives on phones: design creatives, emails and landing pages mobile-first and test them on small screens before launch",
      category: C,
    },
  ],
  securityConsiderations: [
    {
      aspect: "data privacy compliance",
      note: "Collect and use contact data under the rules that apply (GDPR, CCPA, CAN-SPAM, ePrivacy cookie consent): lawful basis, opt-in where needed and a working unsubscribe",
      category: C,
    },
    {
      aspect: "pii handling",
      note: "Keep lead lists and form submissions in access-controlled systems, never in shared spreadsheets or ad-platform uploads beyond what targeting actually uses",
      category: C,
    },
    {
      aspect: "third-party ad platform trust",
      note: "Review what data each ad platform, pixel and agency receives, grant them the least account access that works, and remove access when the campaign ends",
      category: C,
    },
    {
      aspect: "brand impersonation risk",
      note: "Watch for look-alike ads, fake accounts and phishing that copy the campaign, and give customers a clear way to verify official offers",
      category: P,
    },
  ],
  creativeConsiderations: [
    {
      aspect: "positioning angle",
      note: "Pick one angle the audience cares about (save time, avoid risk, status, belonging) and build the campaign around it instead of listing every feature",
      category: P,
    },
    {
      aspect: "tone and voice",
      note: "Match tone to audience and channel: playful on short-form social, precise and credible for B2B decision makers, while staying recognisably one brand",
      category: P,
    },
    {
      aspect: "visual identity",
      note: "Use the brand's established colours, type and logo rules in every creative so the campaign strengthens recognition rather than inventing a one-off look",
      category: C,
    },
    {
      aspect: "hook and headline",
      note: "Write several headline and opening-hook options per asset, led by a concrete outcome, number or question, and pick the winners by testing",
      category: F,
    },
    {
      aspect: "creative variation",
      note: "Plan variants of images, hooks and formats per ad set so platforms can optimise delivery and creative fatigue is caught before results drop",
      category: P,
    },
  ],
  qaConsiderations: [
    {
      aspect: "contradiction check",
      note: "Check the brief for contradictions (e.g. a luxury positioning with discount-led messaging, or a brand-awareness goal judged only on direct sales)",
      category: C,
    },
    {
      aspect: "link and tracking QA",
      note: "Click every link in every asset, confirm UTM parameters and conversion events fire in analytics, and check landing pages load on mobile before spend starts",
      category: F,
    },
    {
      aspect: "compliance review",
      note: "Review claims, testimonials, pricing terms, disclosures of sponsored content and regulated-industry wording (health, finance) before anything is published",
      category: C,
    },
    {
      aspect: "acceptance criteria",
      note: 'Define measurable success for the campaign (e.g. "500 qualified leads at under $40 CPA within 6 weeks") and the point at which it is paused or changed',
      category: F,
    },
    {
      aspect: "send/publish rehearsal",
      note: "Send test emails to seed inboxes across clients and preview ads in each placement, checking personalisation fields, rendering and scheduling time zones",
      category: P,
    },
  ],
  constraintConsiderations: [
    {
      aspect: "budget vs channel mix",
      note: "A near-zero or very small budget stated alongside a paid multi-channel mix (TV, billboards, paid social and search at once) is a known-infeasible combination — each paid channel needs a minimum spend to exit its learning phase, so a tiny budget spread thin buys no measurable result.",
      category: C,
      triggerA:
        /\b(?:no|zero|shoestring|minimal|tiny|very small|very tight|limited)\s+(?:budget|ad spend|spend)\b|\bunder \$\s?\d{1,3}\b/i,
      triggerB:
        /\b(tv|television|billboards?|radio|out[- ]of[- ]home|omnichannel|multi[- ]channel|every channel|all channels|paid (?:social|search|media)|influencer campaign)\b/i,
    },
    {
      aspect: "timeline vs campaign scope",
      note: "An extremely short timeline (days) stated alongside a large campaign scope (multi-channel launch, video production, full rebrand or influencer programme) is high-risk — creative production, ad review and audience setup alone typically take weeks.",
      category: C,
      triggerA: /\b(by tomorrow|today|this week|in (?:a|one|two|2|3) days?|overnight|asap|next week)\b/i,
      triggerB:
        /\b(multi[- ]channel|omnichannel|integrated campaign|video (?:ads|production|series)|tv (?:ad|spot|commercial)|rebrand|influencer (?:campaign|program(?:me)?)|national campaign|global campaign)\b/i,
    },
  ],
};
