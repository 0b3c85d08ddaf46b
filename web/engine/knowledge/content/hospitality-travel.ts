import { resolvedBy, type DomainContent } from "../types";

// Hospitality / travel: perishable inventory sold across channels, so availability and money flows dominate.
export const content: DomainContent = {
  defaultRequirements: [
    {
      text: "Define the reservation/booking flow (search, availability check, hold, confirm, pay)",
      category: "functional",
    },
    { text: "Support real-time inventory/availability updates to prevent double-booking", category: "functional" },
    { text: "Define cancellation, modification, and refund policy", category: "constraint" },
    { text: "Handle seasonal/peak-demand pricing and capacity constraints", category: "preference" },
    { text: "Provide confirmation and reminder notifications (email/SMS) to guests", category: "preference" },
  ],
  ambiguityChecklist: [
    {
      field: "property/service type",
      description:
        "Property or service type (hotel, vacation rental, hostel, tour operator, restaurant, travel agency) is unspecified",
      isResolved: resolvedBy(
        /\b(?:hotels?|motels?|inns?|b&b|bed and breakfast|hostels?|resorts?|vacation rentals?|holiday (?:lets?|homes?)|airbnb|cabins?|campgrounds?|glamping|tours?|tour operator|excursions?|restaurants?|travel agency|cruises?|spa|boutique)\b/i,
      ),
    },
    {
      field: "capacity/inventory model",
      description:
        "Capacity or inventory model (rooms by type, units, seats, time slots, tour departures) is unspecified",
      isResolved: resolvedBy(
        /\b\d{1,5} (?:rooms|units|beds|seats|cabins|suites|spots|guests|tables|departures)\b|\b(?:room types?|inventory|capacity|time slots?|allotments?|per night|per person|departures?)\b/i,
      ),
    },
    {
      field: "booking channel",
      description:
        "Booking channels (direct website, OTAs such as Booking.com or Expedia, phone, walk-in, GDS) are unspecified",
      isResolved: resolvedBy(
        /\b(?:direct bookings?|booking engine|ota|otas|booking\.com|expedia|airbnb|vrbo|tripadvisor|gds|channel manager|channels?|walk[- ]ins?|phone bookings?|widget)\b/i,
      ),
    },
    {
      field: "payment/deposit handling",
      description:
        "Payment and deposit handling (pay now, pay at property, deposit percentage, card guarantee, no online payment) is unspecified",
      isResolved: resolvedBy(
        /\b(?:payments?|pay (?:now|later|at (?:the )?(?:property|hotel|desk))|deposits?|prepay\w*|card guarantee|stripe|paypal|adyen|square|invoice|no online payment|cash only)\b/i,
      ),
    },
    {
      field: "guest communication",
      description:
        "Guest communication channels and moments (confirmation, pre-arrival, check-in info, post-stay review request) are unspecified",
      isResolved: resolvedBy(
        /\b(?:emails?|sms|text messages?|whatsapp|notifications?|reminders?|confirmation messages?|pre[- ]arrival|check[- ]in (?:info|instructions)|guest messaging|chatbot|review requests?)\b/i,
      ),
    },
    {
      field: "seasonality/demand pattern",
      description:
        "Seasonality and demand pattern (peak seasons, weekend vs weekday, events, year-round steady demand) is unspecified",
      isResolved: resolvedBy(
        /\b(?:seasonal\w*|seasons?|peak|high season|low season|off[- ]season|shoulder season|summer|winter|holidays?|weekends?|weekdays?|year[- ]round|demand|events?)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "search/availability engine",
      dependsOn: [],
      note: "Answers date, guest-count and location searches with bookable options and prices from live inventory",
    },
    {
      component: "inventory/capacity manager",
      dependsOn: [],
      note: "Single source of truth for rooms, units, seats or slots per date, including holds, blocks and closures",
    },
    {
      component: "reservation/booking flow",
      dependsOn: ["search/availability engine", "inventory/capacity manager"],
      note: "Steps from selection through guest details, hold and confirmation, with an atomic decrement of inventory",
    },
    {
      component: "pricing/rate engine",
      dependsOn: ["inventory/capacity manager"],
      note: "Rate plans, seasonal and length-of-stay rules, taxes and fees that produce the total shown before payment",
    },
    {
      component: "payment processing",
      dependsOn: ["reservation/booking flow"],
      note: "Deposits, full prepayment, card guarantees and refunds through a PCI-compliant payment provider",
    },
    {
      component: "channel manager integration",
      dependsOn: ["inventory/capacity manager"],
      note: "Two-way sync of availability, rates and bookings with OTAs so every channel sells from the same inventory",
    },
    {
      component: "guest communication system",
      dependsOn: ["reservation/booking flow"],
      note: "Confirmations, reminders, pre-arrival details and post-stay messages by email, SMS or messaging apps",
    },
    {
      component: "front-desk/staff console",
      dependsOn: ["reservation/booking flow"],
      note: "Staff view for arrivals, departures, check-in, room assignment, walk-ins and manual changes",
    },
    {
      component: "loyalty/CRM module",
      dependsOn: ["guest communication system"],
      note: "Guest profiles, stay history, preferences and repeat-guest offers built on consented contact data",
    },
    {
      component: "reporting/analytics dashboard",
      dependsOn: ["inventory/capacity manager", "pricing/rate engine"],
      note: "Occupancy, ADR, RevPAR, pickup and channel mix reports for revenue and operations decisions",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "inventory locking",
      note: "Hold inventory atomically during checkout with a short expiry, and confirm against the same record so two guests can never buy the last unit",
      category: "constraints",
    },
    {
      aspect: "channel manager sync",
      note: "Push availability and rate changes to every channel within seconds and reconcile incoming OTA bookings, since sync lag is the main cause of overbookings",
      category: "functionalRequirements",
    },
    {
      aspect: "payment integration",
      note: "Use a hosted or tokenised payment flow so card data never touches your servers, and support deposits, delayed capture and partial refunds",
      category: "constraints",
    },
    {
      aspect: "timezone handling",
      note: "Store stays as local dates of the property and timestamps in UTC, and compute check-in, cancellation deadlines and reminders in the property's time zone",
      category: "functionalRequirements",
    },
    {
      aspect: "rate/pricing engine",
      note: "Model rate plans, restrictions (minimum stay, closed to arrival), occupancy pricing, taxes and fees explicitly so totals are reproducible",
      category: "functionalRequirements",
    },
    {
      aspect: "scalability for peak demand",
      note: "Consider load tests at several times normal traffic for holiday openings and flash sales, and caching availability reads without caching the final check",
      category: "preferences",
    },
    {
      aspect: "offline/degraded connectivity",
      note: "Keep the front desk able to check guests in and out, and see today's arrivals, when the internet or a cloud provider is down",
      category: "constraints",
    },
    {
      aspect: "third-party API reliability",
      note: "Wrap OTA, payment and messaging APIs with timeouts, retries with idempotency keys and queued replays, since these providers fail or throttle regularly",
      category: "constraints",
    },
  ],
  uxConsiderations: [
    {
      aspect: "booking flow clarity",
      note: "Keep booking to a few steps with the dates, guests, total price and cancellation terms visible throughout, and no account creation before paying",
      category: "functionalRequirements",
    },
    {
      aspect: "availability calendar",
      note: "Show available, limited and sold-out dates clearly with minimum-stay rules and prices per night before the guest commits to a date range",
      category: "functionalRequirements",
    },
    {
      aspect: "guest self-service",
      note: "Consider letting guests view, modify or cancel bookings, add extras and check in online without calling the property",
      category: "preferences",
    },
    {
      aspect: "mobile booking experience",
      note: "Design search, date picking and payment for phones first, with wallet payments and autofill, since most travel browsing happens on mobile",
      category: "functionalRequirements",
    },
    {
      aspect: "transparent pricing",
      note: "Show the full price including taxes, resort and cleaning fees from the first results page; drip pricing erodes trust and is restricted in several jurisdictions",
      category: "constraints",
    },
    {
      aspect: "accessibility of listings",
      note: "Describe accessible rooms and facilities precisely (step-free access, roll-in shower, door widths) and let guests filter and book them directly",
      category: "preferences",
    },
    {
      aspect: "multilingual/currency support",
      note: "Consider offering the languages and currencies of the main source markets, with clear notes on which currency the card will actually be charged in",
      category: "preferences",
    },
  ],
  securityConsiderations: [
    {
      aspect: "guest PII handling",
      note: "Collect only the guest data the stay needs, restrict passport and ID copies to staff who check guests in, and set retention periods under privacy law",
      category: "constraints",
    },
    {
      aspect: "payment data",
      note: "Keep card data out of emails, notes fields and logs, stay within PCI DSS scope via tokenisation, and restrict who can view or charge stored cards",
      category: "constraints",
    },
    {
      aspect: "staff role permissions",
      note: "Separate front-desk, housekeeping, revenue and admin roles so staff see and change only what their job needs, with rate overrides logged",
      category: "constraints",
    },
    {
      aspect: "booking manipulation",
      note: "Validate prices, dates and inventory server-side at confirmation, and guard promo codes and hold endpoints against tampering and automated abuse",
      category: "constraints",
    },
    {
      aspect: "channel API credentials",
      note: "Store OTA and channel manager credentials in a secrets store, rotate them, and scope each integration to the properties it serves",
      category: "constraints",
    },
    {
      aspect: "fraud/chargeback risk",
      note: "Consider 3-D Secure, velocity checks and card-name matching for high-value or last-minute bookings that are typical of card-testing fraud",
      category: "preferences",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "brand experience",
      note: "Carry the property's personality (boutique, family, adventure, luxury) consistently from listing photos to confirmation email and in-stay touchpoints",
      category: "preferences",
    },
    {
      aspect: "imagery quality",
      note: "Invest in professional, current photography of each room type and the surroundings; photos drive booking decisions more than copy",
      category: "preferences",
    },
    {
      aspect: "guest journey storytelling",
      note: "Tell the story of the stay in order (arrival, room, dining, local experiences) so guests can picture themselves there before booking",
      category: "preferences",
    },
    {
      aspect: "seasonal/promotional theming",
      note: "Plan seasonal themes and offer visuals that refresh the storefront without rebuilding the site or confusing the core brand",
      category: "preferences",
    },
  ],
  qaConsiderations: [
    {
      aspect: "overbooking edge case",
      note: "Test simultaneous bookings of the last unit from the website and an OTA at the same moment, and define who gets it and how the other guest is told",
      category: "constraints",
    },
    {
      aspect: "cancellation/refund flow",
      note: "Test cancellations just before and after each policy deadline, partial refunds, non-refundable rates and modifications that change the price",
      category: "functionalRequirements",
    },
    {
      aspect: "rate calculation accuracy",
      note: "Verify totals across rate plans, length-of-stay discounts, extra-guest charges, taxes and currency rounding against hand-calculated examples",
      category: "functionalRequirements",
    },
    {
      aspect: "channel sync consistency",
      note: "Compare inventory and rates on every channel after bulk changes and outages, and alert when a channel drifts from the source of truth",
      category: "constraints",
    },
    {
      aspect: "contradiction check",
      note: 'Check stated requirements for contradictions (e.g. "instant confirmation" alongside "owner approves every request manually")',
      category: "constraints",
    },
    {
      aspect: "timezone/date boundary bugs",
      note: "Consider tests for bookings made across time zones, daylight saving changes, month and year ends, and stays that cross a price-change date",
      category: "preferences",
    },
    {
      aspect: "no-show and late cancellation handling",
      note: "Consider test cases for no-show charges, late cancellation fees, partial stays and how the freed inventory returns to sale",
      category: "preferences",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "no payment processing vs instant confirmation",
      note: "Instant booking confirmation without any payment processing or card guarantee is high-risk — confirmed rooms cannot be secured against no-shows, and prepaid-only channels and rates that expect a guarantee cannot be supported as stated.",
      category: "constraints",
      triggerA:
        /\b(?:no (?:online )?payments?|no payment processing|without (?:taking )?payments?|no (?:cards?|deposits?)|pay (?:at|on) arrival only|cash only)\b/i,
      triggerB:
        /\b(?:instant(?:ly)? (?:confirm\w*|booking|book)|confirmed immediately|immediate confirmation|instant[- ]book\w*|guaranteed (?:booking|reservation)s?)\b/i,
    },
    {
      aspect: "shoestring budget vs multi-channel integration",
      note: "A shoestring budget stated alongside connections to many OTAs, a GDS or a full channel manager is a known-infeasible combination — certified channel connections carry setup fees, monthly costs and integration work that a minimal budget does not cover.",
      category: "constraints",
      triggerA:
        /\b(?:no|zero|shoestring|minimal|tight|small|limited|low) budget\b|\b(?:free|cheap|inexpensive|low[- ]cost)\b/i,
      triggerB:
        /\b(?:channel manager|multi[- ]channel|every (?:ota|channel)|all (?:the )?(?:otas|channels|booking sites)|gds|otas|booking\.com and expedia)\b/i,
    },
    {
      aspect: "single-property capacity vs peak-season unlimited demand",
      note: "A single property with a fixed number of rooms stated alongside taking every booking in peak season is a known-infeasible combination — inventory is finite, so demand beyond capacity needs waitlists, rate increases or minimum stays, not unlimited acceptance.",
      category: "constraints",
      triggerA:
        /\b(?:single (?:property|hotel|location|cabin|villa)|one (?:property|hotel|location|cabin|villa)|\d{1,3} rooms|small (?:hotel|inn|b&b|guesthouse))\b/i,
      triggerB:
        /\b(?:unlimited (?:bookings|demand|guests|reservations)|(?:accept|take) (?:all|every|any) (?:bookings?|reservations?|requests?)|never (?:turn away|sell out|refuse))\b/i,
    },
  ],
};
