import { resolvedBy, type DomainContent } from "../types";

// Agriculture / AgTech: rural connectivity, seasons and physical equipment shape every design choice.
export const content: DomainContent = {
  defaultRequirements: [
    { text: "Specify target crop(s) or livestock and relevant growing region/climate zone", category: "functional" },
    {
      text: "Define data collection cadence (real-time sensor feed vs. periodic manual entry)",
      category: "functional",
    },
    { text: "Account for offline/low-connectivity operation in rural field conditions", category: "constraint" },
    { text: "Support seasonal variation in workflows (planting, growing, harvest, dormancy)", category: "preference" },
    {
      text: "Define units and localization for measurements (acres/hectares, imperial/metric)",
      category: "preference",
    },
  ],
  ambiguityChecklist: [
    {
      field: "crop-or-livestock",
      description:
        "Which crops or livestock the system covers (row crops, orchards, greenhouse, dairy, poultry, aquaculture) is unspecified",
      isResolved: resolvedBy(
        /\b(?:crops?|corn|maize|wheat|soy\w*|rice|cotton|barley|potato\w*|tomato\w*|vegetables?|fruit|orchards?|vineyards?|grapes?|greenhouse|hydroponic\w*|livestock|cattle|cows?|dairy|beef|pigs?|swine|hogs?|poultry|chickens?|sheep|goats?|aquaculture|fish|bees?)\b/i,
      ),
    },
    {
      field: "scale",
      description:
        "Operation scale (smallholder or hobby plot, family farm, large commercial or multi-site enterprise) is unspecified",
      isResolved: resolvedBy(
        /\b\d[\d,.]{0,12}[\s-]?(?:acres?|hectares?|ha|head|animals|fields|farms)\b|\b(?:smallholder|small farm|family farm|hobby|backyard|commercial|enterprise|industrial|large[- ]scale|small[- ]scale|multi[- ]site|co[- ]?op\w*)\b/i,
      ),
    },
    {
      field: "connectivity",
      description:
        "Field connectivity (cellular coverage, LoRaWAN, satellite, Wi-Fi at the barn, or fully offline) is unspecified",
      isResolved: resolvedBy(
        /\b(?:connectivity|offline|cellular|4g|5g|lte|lora\w*|satellite|starlink|wi-?fi|mesh|no (?:signal|internet|coverage)|internet)\b/i,
      ),
    },
    {
      field: "sensor-hardware",
      description:
        "Sensor and hardware setup (soil moisture probes, weather stations, GPS collars, drones, controllers) is unspecified",
      isResolved: resolvedBy(
        /\b(?:sensors?|probes?|weather stations?|drones?|gps collars?|collars|ear tags?|rfid|controllers?|plcs?|raspberry pi|arduino|esp32|cameras?|hardware|no hardware|manual entry)\b/i,
      ),
    },
    {
      field: "climate-zone",
      description:
        "Growing region or climate zone (hardiness zone, arid, temperate, tropical, rainfall pattern) is unspecified",
      isResolved: resolvedBy(
        /\b(?:climate|zone \d{1,2}|hardiness|arid|semi[- ]arid|temperate|tropical|subtropical|mediterranean|continental|desert|monsoon|humid|region|midwest|sahel|rainfall)\b/i,
      ),
    },
    {
      field: "compliance",
      description:
        "Regulatory or certification scope (organic, GlobalG.A.P., FSMA traceability, pesticide records, animal welfare) is unspecified",
      isResolved: resolvedBy(
        /\b(?:compliance|organic|certif\w*|globalg\.?a\.?p|fsma|usda|haccp|traceability|pesticide records?|spray records?|animal welfare|regulat\w*|audit\w*|no compliance)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "field data ingestion",
      dependsOn: [],
      note: "Collects readings, observations and manual entries from fields, barns and machinery into one validated intake",
    },
    {
      component: "sensor/IoT integration layer",
      dependsOn: ["field data ingestion"],
      note: "Device registry, protocol adapters (LoRaWAN, cellular, Modbus) and calibration for field sensors and gateways",
    },
    {
      component: "offline sync layer",
      dependsOn: ["field data ingestion"],
      note: "Local store on devices and gateways that queues data without signal and reconciles conflicts on reconnect",
    },
    {
      component: "crop/livestock data model",
      dependsOn: [],
      note: "Fields, plantings, herds, animals, treatments and harvests with their units and seasonal lifecycle",
    },
    {
      component: "analytics and forecasting engine",
      dependsOn: ["crop/livestock data model", "field data ingestion"],
      note: "Yield, irrigation, feed and disease-risk models that turn raw readings into recommendations",
    },
    {
      component: "weather and climate integration",
      dependsOn: [],
      note: "Forecast and historical weather feeds (rain, frost, evapotranspiration, growing degree days) per location",
    },
    {
      component: "automation/control layer",
      dependsOn: ["sensor/IoT integration layer"],
      note: "Rules and actuator commands for irrigation valves, ventilation or feeders, with manual override and safe defaults",
    },
    {
      component: "dashboard/reporting UI",
      dependsOn: ["analytics and forecasting engine"],
      note: "Field-ready views with maps, alerts and seasonal reports for growers, managers and advisors",
    },
    {
      component: "traceability and compliance module",
      dependsOn: ["crop/livestock data model"],
      note: "Lot tracking from input application to harvest or sale, plus the records auditors and certifiers ask for",
    },
    {
      component: "deployment",
      dependsOn: ["dashboard/reporting UI", "automation/control layer"],
      note: "Cloud, on-farm edge or hybrid hosting, device provisioning and update rollout across sites",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "sensor integration",
      note: "List the sensor types, protocols and reading intervals, and plan for calibration drift, battery swaps and devices from several vendors",
      category: "functionalRequirements",
    },
    {
      aspect: "offline operation",
      note: "Design every field workflow to work without signal for days, storing data locally and syncing with clear conflict rules when coverage returns",
      category: "constraints",
    },
    {
      aspect: "power constraints",
      note: "Budget power for remote devices (solar, battery, duty-cycled radios) and keep sampling and transmission rates within what the power source sustains",
      category: "constraints",
    },
    {
      aspect: "data volume and retention",
      note: "Estimate readings per device per day and decide how long raw data is kept versus aggregated, since multi-season history drives the analytics",
      category: "functionalRequirements",
    },
    {
      aspect: "geospatial data",
      note: "Store field boundaries, zones and sample points as proper geometries (GeoJSON, shapefile import) with a consistent coordinate reference system",
      category: "functionalRequirements",
    },
    {
      aspect: "weather API integration",
      note: "Choose a weather source with coverage for the growing region, cache forecasts for offline use, and handle provider outages and rate limits",
      category: "functionalRequirements",
    },
    {
      aspect: "actuator control safety",
      note: "Give every automated actuator (pumps, valves, vents, feeders) a fail-safe state, run-time limits and a manual override that works without the cloud",
      category: "constraints",
    },
    {
      aspect: "seasonal scalability",
      note: "Plan for load peaks at planting and harvest, when device counts, data rates and user activity jump well above the off-season baseline",
      category: "preferences",
    },
  ],
  uxConsiderations: [
    {
      aspect: "field-usable interface",
      note: "Design for use outdoors: large touch targets for gloved hands, high contrast for direct sunlight, and short flows that fit between tasks",
      category: "functionalRequirements",
    },
    {
      aspect: "low-literacy accessibility",
      note: "Favor icons, pictures, numbers and local-language labels over dense text, and consider voice input for workers with limited reading fluency",
      category: "preferences",
    },
    {
      aspect: "alerting and thresholds",
      note: "Let users set thresholds per field or animal group (frost, soil moisture, temperature) and deliver alerts by SMS as well as push where coverage is poor",
      category: "functionalRequirements",
    },
    {
      aspect: "offline-first UX",
      note: "Show clearly what is saved locally versus synced, and keep every core task working without connection instead of blocking on a spinner",
      category: "constraints",
    },
    {
      aspect: "seasonal workflow guidance",
      note: "Surface the tasks that matter for the current stage of the season (planting, spraying, harvest, dormancy) rather than a static menu",
      category: "preferences",
    },
    {
      aspect: "map-based navigation",
      note: "Consider letting users move through fields, paddocks and sensors on a map, with offline tiles for areas without coverage",
      category: "preferences",
    },
    {
      aspect: "device durability context",
      note: "Expect rugged phones, tablets in tractor cabs and shared devices, with dust, rain, vibration and older operating systems in the mix",
      category: "preferences",
    },
  ],
  securityConsiderations: [
    {
      aspect: "field device authentication",
      note: "Give every sensor and gateway its own credential or certificate, and reject data from unregistered devices instead of trusting any sender on the network",
      category: "constraints",
    },
    {
      aspect: "data ownership",
      note: "State who owns farm data (grower, landowner, cooperative, vendor), who may share or sell it, and how a grower exports or deletes it",
      category: "constraints",
    },
    {
      aspect: "supply chain traceability integrity",
      note: "Make traceability records append-only with timestamps and the author of each entry, so lot histories cannot be quietly edited before an audit or recall",
      category: "constraints",
    },
    {
      aspect: "network exposure of control systems",
      note: "Keep irrigation and barn controllers off the open internet, reach them through authenticated gateways or VPN, and disable default passwords",
      category: "constraints",
    },
    {
      aspect: "GPS/location privacy",
      note: "Treat precise farm locations, field boundaries and livestock positions as sensitive, since they reveal assets and routines to thieves and competitors",
      category: "constraints",
    },
    {
      aspect: "firmware update integrity",
      note: "Sign firmware for field devices, verify it before install, and keep a rollback path so a bad update cannot brick remote hardware",
      category: "functionalRequirements",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "visual data density",
      note: "Balance rich agronomic data with glanceable summaries, putting the one decision of the day up front and detail one tap away",
      category: "preferences",
    },
    {
      aspect: "brand tone",
      note: "Aim for a practical, trustworthy voice that speaks like an agronomist or farm advisor rather than a consumer tech startup",
      category: "preferences",
    },
    {
      aspect: "imagery authenticity",
      note: "Use real farm photography from the target region and crop types instead of generic stock fields that growers immediately recognise as fake",
      category: "preferences",
    },
    {
      aspect: "data visualization originality",
      note: "Consider visual forms suited to farming data, such as field heatmaps, season timelines and growth-stage strips, rather than default bar charts",
      category: "preferences",
    },
  ],
  qaConsiderations: [
    {
      aspect: "contradiction check",
      note: 'Check stated requirements for contradictions (e.g. "fully offline" alongside "live remote irrigation control from anywhere")',
      category: "constraints",
    },
    {
      aspect: "seasonal edge cases",
      note: "Test season rollovers, double cropping, perennial crops spanning years, leap days and hemisphere differences in season dates",
      category: "functionalRequirements",
    },
    {
      aspect: "sensor failure handling",
      note: "Define behavior when a sensor goes silent, reports out-of-range values or drifts, so automation does not act on bad readings",
      category: "constraints",
    },
    {
      aspect: "data gap handling",
      note: "Test how analytics and charts treat missing days after outages: interpolate, flag or exclude, but never plot gaps as zeros",
      category: "functionalRequirements",
    },
    {
      aspect: "extreme weather scenarios",
      note: "Consider test scenarios for frost events, heatwaves, floods and storms, when alerts and automation matter most and devices are most likely to fail",
      category: "preferences",
    },
    {
      aspect: "acceptance criteria",
      note: 'Define testable acceptance criteria for core flows (e.g. "a frost alert reaches the grower by SMS within 5 minutes of the threshold being crossed")',
      category: "functionalRequirements",
    },
    {
      aspect: "multi-field scaling",
      note: "Consider testing with realistic counts of fields, devices and seasons of history to catch slow maps, reports and sync on larger operations",
      category: "preferences",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "connectivity vs real-time features",
      note: "Real-time monitoring, live dashboards or instant alerts stated alongside fields with no or intermittent connectivity is a known-infeasible combination — data cannot arrive faster than the link allows, so latency and buffering have to be designed in.",
      category: "constraints",
      triggerA:
        /\b(?:no (?:internet|signal|coverage|connectivity)|offline|remote fields?|rural|intermittent|spotty|poor (?:coverage|connectivity|signal))\b/i,
      triggerB:
        /\b(?:real[- ]time|live (?:data|dashboards?|monitoring|feeds?|video)|instant(?:ly)?|streaming|second[- ]by[- ]second)\b/i,
    },
    {
      aspect: "budget vs sensor network scale",
      note: "A minimal budget stated alongside sensors across hundreds or thousands of acres or many sites is high-risk — per-node hardware, gateways, installation and yearly battery and maintenance costs grow with coverage and quickly exceed a small budget.",
      category: "constraints",
      triggerA:
        /\b(?:no|zero|shoestring|minimal|tight|small|limited|low) budget\b|\b(?:cheap|inexpensive|low[- ]cost)\b/i,
      triggerB:
        /\b\d{3}[\d,]{0,8} (?:acres?|hectares?|sensors|nodes|devices)\b|\b(?:every (?:field|acre|row|plant)|thousands of (?:acres|sensors|hectares)|whole farm|multiple farms|multi[- ]site|large[- ]scale)\b/i,
    },
    {
      aspect: "automation autonomy vs safety oversight",
      note: "Fully autonomous control of irrigation, chemical dosing, feeding or machinery with no human oversight is high-risk — a faulty sensor or bad rule can flood fields, overdose crops or harm animals, so overrides, limits and alerts are essential.",
      category: "constraints",
      triggerA:
        /\b(?:fully autonomous|fully automat\w*|autonomous(?:ly)?|auto[- ]pilot|hands[- ]off|self[- ]driving|unattended)\b/i,
      triggerB:
        /\b(?:no (?:human|humans|oversight|supervision|manual override|override|operator|one watching)|without (?:a human|human|humans|oversight|supervision|anyone|manual)|nobody (?:checking|watching|on site)|lights[- ]out)\b/i,
    },
  ],
};
