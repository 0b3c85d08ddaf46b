import { resolvedBy, type DomainContent } from "../types";

const F = "functionalRequirements";
const C = "constraints";
const P = "preferences";

export const content: DomainContent = {
  defaultRequirements: [
    {
      text: "Property listings must display accurate square footage, price, and status (active/pending/sold)",
      category: "functional",
    },
    {
      text: "Fair housing compliance: no discriminatory filtering or language in listings or search",
      category: "constraint",
    },
    { text: "Define MLS/data feed source and refresh cadence for listing data", category: "constraint" },
    { text: "Geographic search and map-based property display", category: "functional" },
    { text: "Lead capture and agent/broker contact routing for inquiries", category: "preference" },
  ],
  ambiguityChecklist: [
    {
      field: "data source",
      description:
        "Where listing data comes from (MLS feed via RESO/IDX, brokerage's own listings, public records, manual entry) is unspecified",
      isResolved: resolvedBy(
        /\b(mls|idx|vow|reso|rets|web api|data feed|listing feed|zillow|realtor\.com|rightmove|zoopla|public records|county records|attom|corelogic|own listings|manual(?:ly)? (?:entry|entered|upload))\b/i,
      ),
    },
    {
      field: "user role",
      description:
        "Who the product serves (buyers, renters, sellers, agents, brokers, landlords, property managers) is unspecified",
      isResolved: resolvedBy(
        /\b(buyers?|home ?buyers?|renters?|tenants?|sellers?|agents?|realtors?|brokers?|brokerages?|landlords?|property managers?|investors?|developers?|homeowners?)\b/i,
      ),
    },
    {
      field: "geographic scope",
      description: "The geographic market covered (a city, region, state, country or several markets) is unspecified",
      isResolved: resolvedBy(
        /\b(city|cities|county|counties|metro|region(?:al)?|statewide|state of|nationwide|national|zip codes?|postcodes?|neighbou?rhoods?|local market|in (?:the )?(?:bay area|london|new york|toronto|sydney|austin|miami|chicago|seattle|denver|texas|california|florida|ontario))\b/i,
      ),
    },
    {
      field: "transaction type",
      description:
        "The transaction type (residential sale, rental, commercial lease, new development, auction) is unspecified",
      isResolved: resolvedBy(
        /\b(for sale|sales?|buy(?:ing)?|sell(?:ing)?|rentals?|rent(?:ing)?|leas(?:e|es|ing)|commercial|residential|new (?:build|construction|development)|pre[- ]construction|auctions?|vacation rentals?|short[- ]term rentals?|mortgages?)\b/i,
      ),
    },
    {
      field: "compliance scope",
      description:
        "The compliance rules in scope (Fair Housing Act, MLS/IDX display rules, state licensing, RESPA, privacy law) are unspecified",
      isResolved: resolvedBy(
        /\b(fair housing|fha|hud|idx (?:rules|policy|display)|mls rules|respa|trid|license law|licensing|disclosures?|equal housing|ada|gdpr|ccpa|complian(?:t|ce)|regulat(?:ed|ion|ions|ory))\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "listing ingestion",
      dependsOn: [],
      note: "Pulls listings from MLS feeds (RESO Web API) or other sources on a schedule, mapping fields and status changes",
    },
    {
      component: "listing database",
      dependsOn: ["listing ingestion"],
      note: "Normalised store of properties, listings, status history, media references and source attribution",
    },
    {
      component: "geospatial search",
      dependsOn: ["listing database"],
      note: "Spatial index over geocoded listings supporting radius, polygon and map-viewport queries combined with filters",
    },
    {
      component: "media pipeline",
      dependsOn: ["listing database"],
      note: "Downloads, resizes and serves listing photos, floor plans and tours through a CDN, keeping their order and captions",
    },
    {
      component: "search and filtering UI",
      dependsOn: ["geospatial search"],
      note: "List and map views with filters for price, beds, baths, size, type and status, synced to a shareable URL",
    },
    {
      component: "lead capture and CRM",
      dependsOn: ["search and filtering UI"],
      note: "Inquiry, showing-request and saved-search forms that create leads and route them to the right agent with follow-up tracking",
    },
    {
      component: "agent/broker dashboard",
      dependsOn: ["listing database"],
      note: "Agents manage their listings, leads, showings and performance figures in one place",
    },
    {
      component: "compliance layer",
      dependsOn: ["listing database", "search and filtering UI"],
      note: "Applies IDX display rules, brokerage attribution, fair-housing wording checks and required disclaimers to every listing view",
    },
    {
      component: "transaction/document workflow",
      dependsOn: ["agent/broker dashboard"],
      note: "Offers, disclosures, contracts and e-signatures tracked from offer to closing, with deadlines and document storage",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "MLS integration",
      note: "Access MLS data only under a signed IDX/VOW or data licence agreement, through the MLS's RESO Web API, and follow its display, refresh and attribution rules",
      category: C,
    },
    {
      aspect: "geocoding",
      note: "Geocode addresses to rooftop-level coordinates where possible, cache results, and keep MLS-supplied coordinates when they are more precise",
      category: F,
    },
    {
      aspect: "data freshness",
      note: "Sync listing changes at least as often as the MLS requires (often every 12-24 hours, ideally incremental every few minutes) and show last-updated times",
      category: F,
    },
    {
      aspect: "media storage",
      note: "Store and serve photos within the licence's terms (many MLSs forbid altering or keeping them after delisting), resized per device through a CDN",
      category: C,
    },
    {
      aspect: "search performance",
      note: "Aim for map and filter results in well under a second, using a spatial index and search engine (PostGIS, Elasticsearch/OpenSearch) rather than table scans",
      category: P,
    },
    {
      aspect: "third-party valuation APIs",
      note: "Consider automated valuation or market-stats APIs for estimates, labelled clearly as estimates with their source and error range",
      category: P,
    },
    {
      aspect: "data deduplication",
      note: "Merge the same property arriving from several feeds or relistings into one record, keyed on parcel ID or normalised address plus unit",
      category: F,
    },
    {
      aspect: "scalability",
      note: "Plan for large traffic spikes on new listings and weekends by caching search results and tiles, and by serving media through a CDN",
      category: P,
    },
  ],
  uxConsiderations: [
    {
      aspect: "search and filters",
      note: "Offer the filters buyers and renters actually use (price, beds, baths, size, type, status, days on market) with clear counts and easy reset",
      category: F,
    },
    {
      aspect: "listing detail page",
      note: "Lead with photos, price, status, address, beds/baths/size and key facts, then description, history, taxes, map and agent contact",
      category: F,
    },
    {
      aspect: "map interaction",
      note: "Consider keeping map and list in sync, clustering dense pins, and allowing draw-to-search and search-as-the-map-moves",
      category: P,
    },
    {
      aspect: "saved searches and alerts",
      note: "Let users save searches and favourites and get alerts on new listings and price or status changes, with easy frequency control",
      category: P,
    },
    {
      aspect: "photo gallery experience",
      note: "Provide a fast, swipeable full-screen gallery with floor plans and tours, keeping the agent's photo order",
      category: F,
    },
    {
      aspect: "mobile-first browsing",
      note: "Most property browsing happens on phones: design search, map and gallery for touch first, with tap-to-call and tap-to-schedule",
      category: C,
    },
    {
      aspect: "agent contact flow",
      note: "Keep the inquiry form short (name, contact, message, preferred time) and say who will respond and when",
      category: P,
    },
  ],
  securityConsiderations: [
    {
      aspect: "fair housing compliance",
      note: "Offer no filters, targeting or wording based on protected characteristics (race, religion, familial status, disability and others), including in ad audiences and neighbourhood descriptions",
      category: C,
    },
    {
      aspect: "PII handling",
      note: "Protect lead and client data (contacts, finances, pre-approvals) with access controls and consent for marketing use, under applicable privacy laws",
      category: C,
    },
    {
      aspect: "agent licensing verification",
      note: "Verify agent and broker licence numbers against the state or national register before they can publish listings or receive leads, and display them where the law demands",
      category: C,
    },
    {
      aspect: "document access control",
      note: "Restrict offers, contracts and financial documents to the parties of each transaction, with expiring links and access logs",
      category: C,
    },
    {
      aspect: "API data scraping",
      note: "Rate-limit and monitor listing APIs and pages against bulk scraping, since the MLS licence typically holds the site responsible for protecting its data",
      category: C,
    },
    {
      aspect: "seller privacy",
      note: "Consider hiding exact addresses or showing times when sellers request it, and avoid revealing occupancy or vacancy details in listings",
      category: P,
    },
    {
      aspect: "payment/escrow security",
      note: "Handle deposits through licensed escrow or title providers and warn users about wire-fraud emails, verifying wiring instructions by phone",
      category: C,
    },
  ],
  creativeConsiderations: [
    {
      aspect: "listing photography presentation",
      note: "Lead with the strongest exterior or living-space photo, present rooms in walk-through order, and keep aspect ratios consistent across the grid",
      category: P,
    },
    {
      aspect: "trust and credibility",
      note: "Show data sources, last-updated times, licence details and real reviews so users trust listings and agents",
      category: P,
    },
    {
      aspect: "brand differentiation",
      note: "Find an angle beyond the portal look-alike (neighbourhood expertise, local stories, design quality) that makes the brokerage recognisable",
      category: P,
    },
    {
      aspect: "map and data visualization",
      note: "Visualise prices, trends and amenities with clear legends and honest scales, avoiding overlays (e.g. crime maps) that can steer buyers in ways fair-housing rules prohibit",
      category: P,
    },
    {
      aspect: "consistency across listing types",
      note: "Use the same card layout, field order and units for sales, rentals and commercial listings so users can compare them at a glance",
      category: C,
    },
    {
      aspect: "agent branding",
      note: "Give agents a consistent branded presence (photo, bio, listings, reviews) within the brokerage's brand system",
      category: P,
    },
  ],
  qaConsiderations: [
    {
      aspect: "stale listing check",
      note: "Verify that sold, withdrawn and expired listings update or disappear within the required window and that status and price match the MLS",
      category: C,
    },
    {
      aspect: "fair housing audit",
      note: "Review filters, listing copy, ad targeting and automated descriptions for discriminatory language or steering before release",
      category: C,
    },
    {
      aspect: "data accuracy",
      note: "Spot-check price, size, status, beds and baths against the source feed and test field mapping for every property type",
      category: F,
    },
    {
      aspect: "edge case: zero results",
      note: "Consider searches with no matches: suggest widening filters or nearby areas and offer to save the search instead of a blank page",
      category: P,
    },
    {
      aspect: "edge case: incomplete listing",
      note: 'Consider listings with missing photos, size, price ("price on request") or coordinates, and show graceful fallbacks instead of zeros',
      category: P,
    },
    {
      aspect: "geocoding accuracy",
      note: "Test pins for new builds, rural addresses, units in one building and corrected addresses, and check map searches include them",
      category: F,
    },
    {
      aspect: "cross-MLS duplicate check",
      note: "Test properties listed in overlapping MLSs or relisted under a new number, confirming one merged listing with correct attribution",
      category: F,
    },
  ],
  constraintConsiderations: [
    {
      aspect: "MLS data rights vs. public scraping",
      note: "Sourcing listings by scraping Zillow, Realtor.com or other portals is a known-infeasible combination with a legitimate listing product — those sites' terms and MLS copyrights forbid it, and access can be blocked or litigated at any time.",
      category: C,
      triggerA: /\b(mls|listings?|listing data|property data)\b/i,
      triggerB:
        /\b(scrap(?:e|es|ed|ing|er)|crawl(?:s|ed|ing|er)?|harvest(?:ing)?|pull (?:listings )?from (?:zillow|realtor\.com|redfin|rightmove|zoopla))\b/i,
    },
    {
      aspect: "budget vs. compliance scope",
      note: "A near-zero budget alongside full IDX/MLS compliance, transaction management and licensed-broker obligations is high-risk — MLS data fees, vendor licences, legal review and a sponsoring broker add costs that a minimal budget rarely covers.",
      category: C,
      triggerA: /\b(?:no|zero|shoestring|minimal|tiny|very small|very tight|limited)\s+budget\b/i,
      triggerB:
        /\b(idx|mls|vow|fair housing|transaction management|e-?signatures?|escrow|brokerage|licensed broker|compliance)\b/i,
    },
    {
      aspect: "timeline vs. MLS integration complexity",
      note: "An extremely short timeline (days) alongside live MLS or IDX integration is high-risk — MLS approval, data licence paperwork and vendor onboarding usually take weeks before any feed is available.",
      category: C,
      triggerA: /\b(by tomorrow|today|this week|in (?:a|one|two|2|3) days?|overnight|asap|next week)\b/i,
      triggerB: /\b(mls|idx|vow|reso|rets|listing feed|data feed)\b/i,
    },
  ],
};
