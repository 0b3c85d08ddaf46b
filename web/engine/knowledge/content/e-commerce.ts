import { resolvedBy, type DomainContent } from "../types";

const F = "functionalRequirements";
const C = "constraints";
const P = "preferences";

export const content: DomainContent = {
  defaultRequirements: [
    { text: "Support a secure, PCI-compliant checkout flow", category: "functional" },
    { text: "Define supported payment methods and processor(s)", category: "constraint" },
    { text: "Product catalog must support inventory tracking to avoid overselling", category: "functional" },
    { text: "Define shipping regions, carriers, and rate calculation strategy", category: "constraint" },
    { text: "Order confirmation and shipping-status notifications for customers", category: "preference" },
    { text: "Support tax calculation appropriate to the sale jurisdiction(s)", category: "constraint" },
  ],
  ambiguityChecklist: [
    {
      field: "payment processor",
      description:
        "The choice of payment processor and accepted methods (Stripe, PayPal, Adyen, Shopify Payments, wallets, buy now pay later) is unspecified",
      isResolved: resolvedBy(
        /\b(stripe|paypal|adyen|braintree|square|shopify payments|mollie|klarna|afterpay|affirm|apple pay|google pay|authorize\.net|worldpay|checkout\.com|razorpay|payment (?:processor|provider|gateway)|credit cards?|cash on delivery)\b/i,
      ),
    },
    {
      field: "catalog scale",
      description:
        "The size and shape of the catalog (number of products and variants, categories, digital or physical goods) is unspecified",
      isResolved: resolvedBy(
        /\b(\d[\d,.]*k? (?:products|skus|items|variants|listings)|skus?|variants|single product|one product|few products|handful of products|large catalog(?:ue)?|thousands of (?:products|items)|digital (?:products|goods|downloads)|physical (?:products|goods))\b/i,
      ),
    },
    {
      field: "inventory source of truth",
      description:
        "Which system holds authoritative stock levels (the store, an ERP, a warehouse/3PL, a POS, a supplier feed) is unspecified",
      isResolved: resolvedBy(
        /\b(erp|netsuite|sap|3pl|warehouse|wms|pos|point of sale|dropship(?:ping)?|supplier feed|inventory (?:system|feed|sync)|stock levels|source of truth|print on demand|made to order|unlimited stock)\b/i,
      ),
    },
    {
      field: "shipping scope",
      description:
        "Where and how orders ship (domestic or international regions, carriers, local pickup, digital delivery) is unspecified",
      isResolved: resolvedBy(
        /\b(ship(?:s|ping)?|deliver(?:y|ies)|domestic|international(?:ly)?|worldwide|eu[- ]wide|carriers?|ups|usps|fedex|dhl|royal mail|canada post|local pickup|click and collect|curbside|digital delivery|downloads? only)\b/i,
      ),
    },
    {
      field: "platform vs custom-built",
      description:
        "Whether the store runs on a hosted platform (Shopify, WooCommerce, BigCommerce, Magento) or is custom-built is unspecified",
      isResolved: resolvedBy(
        /\b(shopify|woocommerce|bigcommerce|magento|adobe commerce|salesforce commerce|squarespace|wix|prestashop|medusa|saleor|commercetools|headless|custom[- ]built|from scratch|custom (?:platform|store|backend|storefront))\b/i,
      ),
    },
    {
      field: "return/refund policy",
      description:
        "The return, exchange and refund policy (window, condition, who pays return shipping, store credit) is unspecified",
      isResolved: resolvedBy(
        /\b(returns?|refunds?|exchanges?|money[- ]back|store credit|rma|restocking fee|no returns|final sale|\d+[- ]day (?:return|refund|money[- ]back))\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "storefront UI",
      dependsOn: [],
      note: "Home, category, search, product and content pages, fast on mobile and indexable by search engines",
    },
    {
      component: "product catalog service",
      dependsOn: [],
      note: "Products, variants, prices, media, categories and attributes, with an admin workflow for publishing changes",
    },
    {
      component: "cart and checkout service",
      dependsOn: ["product catalog service"],
      note: "Cart state, discounts, tax and shipping quotes, address capture and the order review step, guest or signed in",
    },
    {
      component: "payment gateway integration",
      dependsOn: ["cart and checkout service"],
      note: "Processor's hosted fields or payment element, 3-D Secure, wallets and verified webhooks that confirm payment",
    },
    {
      component: "order management system",
      dependsOn: ["payment gateway integration"],
      note: "Order lifecycle from paid to fulfilled, shipped, delivered, returned or refunded, with an event history per order",
    },
    {
      component: "inventory sync service",
      dependsOn: ["product catalog service"],
      note: "Keeps stock levels in line with the source of truth and reserves stock at checkout to prevent overselling",
    },
    {
      component: "shipping integration",
      dependsOn: ["order management system"],
      note: "Carrier rates, label purchase, tracking numbers and 3PL hand-off for each order",
    },
    {
      component: "customer account service",
      dependsOn: [],
      note: "Sign-up, login, addresses, saved payment tokens, order history and privacy requests",
    },
    {
      component: "admin/back-office dashboard",
      dependsOn: ["order management system", "inventory sync service"],
      note: "Staff views for orders, refunds, stock, products, customers and sales reports, with role-based permissions",
    },
    {
      component: "notifications service",
      dependsOn: ["order management system"],
      note: "Order confirmation, shipping, delivery and refund emails or SMS triggered by order events",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "payment gateway",
      note: "Use the processor's hosted checkout or payment element so card data never touches your servers, and support the methods your market expects (wallets, local methods, BNPL)",
      category: C,
    },
    {
      aspect: "platform choice",
      note: "Decide between a hosted platform (Shopify, BigCommerce), self-hosted (WooCommerce, Magento) or headless/custom by catalog size, budget and how unusual the requirements are",
      category: F,
    },
    {
      aspect: "inventory consistency",
      note: "Reserve stock atomically when checkout starts or payment succeeds, release reservations on timeout, and sync with the inventory source of truth",
      category: F,
    },
    {
      aspect: "tax calculation",
      note: "Calculate sales tax or VAT by destination using a tax service (e.g. Stripe Tax, Avalara, TaxJar) and track thresholds such as US economic nexus and EU OSS",
      category: C,
    },
    {
      aspect: "shipping rate calculation",
      note: "Choose flat, weight-based, table or live carrier rates, with free-shipping thresholds, and handle dimensional weight and remote surcharges",
      category: F,
    },
    {
      aspect: "catalog search and indexing",
      note: "Consider a search engine (e.g. Algolia, Meilisearch, OpenSearch) with typo tolerance, synonyms and facets once the catalog passes a few hundred items",
      category: P,
    },
    {
      aspect: "performance under load",
      note: "Plan for sale-day peaks with CDN caching of catalog pages, load-tested checkout and queueing of non-critical work such as emails",
      category: P,
    },
    {
      aspect: "currency and locale",
      note: "If selling abroad, show local currency, formats and language, and decide between presentment currency and converted settlement",
      category: P,
    },
  ],
  uxConsiderations: [
    {
      aspect: "checkout friction",
      note: "Offer guest checkout, autofill, wallet payments and as few fields and steps as possible, and show total cost including shipping and tax early",
      category: F,
    },
    {
      aspect: "product discovery",
      note: "Provide navigation, search with filters and sorting, and related products so shoppers find the right item in a few steps",
      category: F,
    },
    {
      aspect: "cart visibility",
      note: "Keep the cart count visible and confirm additions with a mini-cart or drawer, so shoppers see what is in the cart without leaving the page",
      category: P,
    },
    {
      aspect: "trust signals",
      note: "Show clear return policy, shipping times, contact details, reviews and recognised payment logos near the buy button and in checkout",
      category: P,
    },
    {
      aspect: "mobile checkout",
      note: "Design checkout for thumbs: large tap targets, correct keyboard types, wallet buttons at the top and no pinch-zooming on any step",
      category: F,
    },
    {
      aspect: "order status transparency",
      note: "Give customers an order page and emails with current status, tracking links and expected delivery, reachable without logging in",
      category: P,
    },
    {
      aspect: "abandoned cart recovery",
      note: "Consider reminder emails for abandoned carts where the shopper consented to marketing, with a direct link back to a restored cart",
      category: P,
    },
  ],
  securityConsiderations: [
    {
      aspect: "PCI compliance",
      note: "Keep card data off your systems via hosted fields or redirects (SAQ A), and complete the PCI DSS self-assessment that matches your integration",
      category: C,
    },
    {
      aspect: "fraud prevention",
      note: "Use the processor's fraud screening, 3-D Secure for risky orders, and velocity limits on card attempts to stop card testing",
      category: C,
    },
    {
      aspect: "account takeover protection",
      note: "Rate-limit logins, check passwords against breach lists, offer MFA, and notify customers of email, password and address changes",
      category: C,
    },
    {
      aspect: "PII and address data",
      note: "Collect only the personal data fulfilment and support use, restrict staff access, honour deletion requests and keep it out of logs and analytics",
      category: C,
    },
    {
      aspect: "webhook verification",
      note: "Verify payment and shipping webhooks by signature, handle retries idempotently, and never mark an order paid from a client-side redirect alone",
      category: F,
    },
    {
      aspect: "admin access control",
      note: "Give staff role-based access with MFA, limit refund and price-change rights, and log every admin action",
      category: C,
    },
    {
      aspect: "unsafe assumptions",
      note: "Flag any assumption that prices, discounts or stock sent from the browser can be trusted; recompute them on the server at order time",
      category: P,
    },
  ],
  creativeConsiderations: [
    {
      aspect: "brand-consistent merchandising",
      note: "Curate collections, copy and imagery to the brand's voice so the store feels like a shop with a point of view, not a database dump",
      category: P,
    },
    {
      aspect: "category page hierarchy",
      note: "Lead category pages with the most relevant or best-selling items, clear filters and a short intro, and keep product cards scannable",
      category: F,
    },
    {
      aspect: "promotional moments",
      note: "Plan banners, landing pages and email designs for launches and sales that can be switched on and off without a redeploy",
      category: P,
    },
    {
      aspect: "product imagery standards",
      note: "Set one standard for product photos (background, angle set, aspect ratio, minimum resolution, zoom) so listings look consistent",
      category: C,
    },
    {
      aspect: "seasonal refresh",
      note: "Consider a lightweight way to refresh hero imagery, featured collections and copy for seasons and holidays",
      category: P,
    },
    {
      aspect: "micro-interactions",
      note: "Consider subtle feedback for add-to-cart, wishlist and variant selection that confirms actions without slowing the flow",
      category: P,
    },
  ],
  qaConsiderations: [
    {
      aspect: "checkout edge cases",
      note: "Test empty carts, quantity limits, out-of-stock during checkout, expired sessions, address validation failures and currency switches",
      category: F,
    },
    {
      aspect: "inventory race conditions",
      note: "Simulate concurrent purchases of the last unit and verify only one succeeds, with a clear message for the other shopper",
      category: C,
    },
    {
      aspect: "discount/coupon abuse",
      note: "Test stacking rules, usage limits, expiry, minimum spend and codes applied after cart changes, and block negative totals",
      category: F,
    },
    {
      aspect: "payment failure handling",
      note: "Test declines, 3-D Secure abandonment, timeouts and delayed webhooks, ensuring no order ships unpaid and no customer is charged twice",
      category: C,
    },
    {
      aspect: "shipping calculation accuracy",
      note: "Consider checking quoted rates against carrier rates for sample destinations, weights and free-shipping thresholds",
      category: P,
    },
    {
      aspect: "order lifecycle contradictions",
      note: "Check that orders cannot enter impossible states (refunded but shipped unnoticed, cancelled after fulfilment) and that every transition is logged",
      category: C,
    },
    {
      aspect: "refund/cancellation flow",
      note: "Test full and partial refunds, cancellations before and after shipment, and that stock, tax and payment records update accordingly",
      category: F,
    },
  ],
  constraintConsiderations: [
    {
      aspect: "budget vs custom payment infrastructure",
      note: "A near-zero budget alongside building custom payment processing (storing cards, own gateway, bespoke checkout from scratch) is a known-infeasible combination — full PCI DSS scope, audits and fraud tooling cost far more than a hosted processor.",
      category: C,
      triggerA: /\b(?:no|zero|shoestring|minimal|tiny|very small|very tight|limited)\s+budget\b/i,
      triggerB:
        /\b(custom (?:payment|checkout|gateway)|own (?:payment|gateway)|build (?:our|my) own (?:payment|checkout|gateway)|store (?:credit )?card (?:numbers|details|data)|payment processing from scratch)\b/i,
    },
    {
      aspect: "timeline vs full-catalog migration",
      note: "An extremely short timeline (days) alongside migrating a full catalog (thousands of products, customers and order history) between platforms is high-risk — data mapping, URL redirects, image transfer and verification usually take weeks.",
      category: C,
      triggerA: /\b(by tomorrow|today|this week|in (?:a|one|two|2|3) days?|overnight|asap|next week)\b/i,
      triggerB:
        /\b(migrat(?:e|ion|ing)|replatform(?:ing)?|move (?:our|the|my) (?:store|shop|catalog)|switch(?:ing)? from (?:shopify|woocommerce|magento|bigcommerce))\b/i,
    },
    {
      aspect: "no accounts vs order history",
      note: "Stating that customers have no accounts alongside customers viewing their order history, saved addresses or reorders is a known-infeasible combination as stated — history needs an identity, so either accounts or emailed order-lookup links are needed.",
      category: C,
      triggerA:
        /\b(no (?:customer )?accounts?|without (?:customer )?accounts?|no (?:login|sign[- ]?up|registration)|guest[- ]only)\b/i,
      triggerB: /\b(order history|past orders|previous orders|reorder|saved addresses|wishlists?|loyalty points)\b/i,
    },
  ],
};
