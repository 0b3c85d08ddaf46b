import type { DomainContent } from "../types";
import { resolvedBy } from "../types";

export const content: DomainContent = {
  defaultRequirements: [
    {
      text: "Experience must run within Roblox client performance/memory limits on both desktop and mobile",
      category: "constraint",
    },
    { text: "Scripts must follow client-server model with server-authoritative game state", category: "functional" },
    { text: "Comply with Roblox Community Standards and content moderation policy", category: "constraint" },
    { text: "Support cross-device play (desktop, mobile, console) where applicable", category: "preference" },
    {
      text: "Use typed Luau (--!strict or --!nonstrict) where practical to catch reference/type errors before runtime",
      category: "preference",
    },
    {
      text: "Disconnect all RBXScriptConnections and destroy instances the system creates to avoid memory leaks",
      category: "constraint",
    },
  ],
  ambiguityChecklist: [
    {
      field: "monetization",
      description:
        "How the experience earns Robux (game passes, developer products, subscriptions, none) is unspecified",
      isResolved: resolvedBy(
        /\b(game ?pass(?:es)?|developer products?|dev products?|robux|monetiz(?:e|ed|ation)|premium payouts|subscriptions?|free to play|microtransactions)\b/i,
      ),
    },
    {
      field: "genre",
      description: "Experience genre (obby, tycoon, simulator, RPG, horror, shooter) is unspecified",
      isResolved: resolvedBy(
        /\b(obby|obstacle course|tycoon|simulator|rpg|horror|shooter|fps|roleplay|tower defen[cs]e|battle royale|racing|fighting|puzzle|survival|hangout|adventure)\b/i,
      ),
    },
    {
      field: "platform target",
      description: "Which devices the experience targets (desktop, mobile, console, VR) is unspecified",
      isResolved: resolvedBy(
        /\b(mobile|phones?|tablets?|pc|desktop|console|xbox|playstation|vr|quest|cross[- ]device|all devices)\b/i,
      ),
    },
    {
      field: "player scale",
      description: "The number of players per server and the expected concurrency is unspecified",
      isResolved: resolvedBy(
        /\b(\d+\s*players?|players? per server|max players|server size|ccu|concurrent|single[- ]player|solo|co-?op)\b/i,
      ),
    },
    {
      field: "data persistence strategy",
      description:
        "How player data is saved (DataStoreService, ProfileStore, session locking, no saving) is unspecified",
      isResolved: resolvedBy(
        /\b(datastores?|datastoreservice|ordered ?datastore|profileservice|profilestore|session lock(?:ing)?|save data|saves? progress|persist(?:s|ent|ence)?|no saving)\b/i,
      ),
    },
    {
      field: "multi-server architecture",
      description:
        "Whether state spans servers (MessagingService, MemoryStore, TeleportService, reserved servers) is unspecified",
      isResolved: resolvedBy(
        /\b(messagingservice|memorystore(?:service)?|teleportservice|cross[- ]server|reserved servers?|global (?:leaderboards?|events?)|matchmaking|lobby|single server)\b/i,
      ),
    },
    {
      field: "anti-exploit posture",
      description:
        "How the experience resists exploiters (server validation, rate limits, sanity checks) is unspecified",
      isResolved: resolvedBy(
        /\b(anti[- ]?exploit|anti[- ]?cheat|exploit(?:s|ers|ing)?|cheat(?:s|ers|ing)?|server[- ]side validation|server[- ]authoritative|sanity checks?|rate limit(?:s|ing)?)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "client scripts (LocalScripts)",
      dependsOn: [],
      note: "LocalScripts in StarterPlayerScripts and StarterGui for input, camera, UI and local effects, never trusted to decide outcomes",
    },
    {
      component: "server scripts (Scripts)",
      dependsOn: [],
      note: "Server Scripts in ServerScriptService that own game state, validation and rewards: the only place outcomes are decided",
    },
    {
      component: "shared ModuleScripts",
      dependsOn: [],
      note: "ModuleScripts in ReplicatedStorage for shared configuration, types and pure utilities used by client and server",
    },
    {
      component: "RemoteEvents/RemoteFunctions folder",
      dependsOn: ["client scripts (LocalScripts)", "server scripts (Scripts)"],
      note: "One Remotes folder in ReplicatedStorage, each remote's payload documented and validated on the server",
    },
    {
      component: "DataStore/persistence layer",
      dependsOn: ["server scripts (Scripts)"],
      note: "Player data module over DataStoreService with session locking, retries, autosave and saves on PlayerRemoving and BindToClose",
    },
    {
      component: "game passes / developer products",
      dependsOn: ["DataStore/persistence layer"],
      note: "MarketplaceService handling: server-side game pass ownership checks and an idempotent ProcessReceipt for developer products",
    },
    {
      component: "CollectionService tag system",
      dependsOn: [],
      note: "Tagged instances (doors, hazards, pickups) driven by one system per tag instead of a script copied into each part",
    },
    {
      component: "UI controller layer",
      dependsOn: ["client scripts (LocalScripts)"],
      note: "Client modules that build and update ScreenGuis from replicated state, laid out for phone, desktop and console",
    },
    {
      component: "round/game-state manager",
      dependsOn: ["server scripts (Scripts)", "shared ModuleScripts"],
      note: "Server state machine for lobby, intermission, round and results that replicates each phase change to clients",
    },
    {
      component: "analytics/telemetry hooks",
      dependsOn: ["server scripts (Scripts)"],
      note: "Server-side AnalyticsService events for funnels, economy and progression, used to tune the experience",
    },
    {
      component: "Roblox Studio project structure",
      dependsOn: ["client scripts (LocalScripts)", "server scripts (Scripts)"],
      note: "Service layout and naming conventions, optionally synced from files with Rojo into a version-controlled repository",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "client-server architecture",
      category: "constraints",
      note: "Run authoritative logic in server Scripts and treat LocalScripts as presentation; client changes do not replicate, so all state changes go through remotes",
    },
    {
      aspect: "DataStore reliability",
      category: "functionalRequirements",
      note: "Wrap DataStore calls in pcall with retries and request-budget checks, use UpdateAsync with session locking, and save on leave and in BindToClose",
    },
    {
      aspect: "Luau performance",
      category: "preferences",
      note: "Use typed Luau and native code generation where it helps, cache service and instance lookups, and avoid per-frame allocations in hot loops",
    },
    {
      aspect: "engine version",
      category: "functionalRequirements",
      note: "Track Roblox engine releases and deprecations (legacy chat, old lighting or physics settings) and test beta features before enabling them",
    },
    {
      aspect: "asset pipeline",
      category: "constraints",
      note: "Upload meshes, images and audio within Roblox's size limits and moderation rules, and keep asset IDs in one config module rather than scattered",
    },
    {
      aspect: "RemoteEvent vs RemoteFunction choice",
      category: "functionalRequirements",
      note: "Use RemoteEvents for fire-and-forget messages and RemoteFunctions only client-to-server; never invoke a client from the server, as it can hang forever",
    },
    {
      aspect: "CollectionService for scalable systems",
      category: "preferences",
      note: "Tag instances with CollectionService and drive each behavior from one system, instead of copying scripts into hundreds of parts",
    },
    {
      aspect: "StreamingEnabled memory management",
      category: "functionalRequirements",
      note: "With StreamingEnabled, code for instances that may not be streamed in (WaitForChild with timeouts, ModelStreamingMode) and tune streaming radii per place",
    },
    {
      aspect: "connection/instance cleanup",
      category: "constraints",
      note: "Disconnect RBXScriptConnections and destroy created instances when players leave or rounds end, e.g. with a Trove or Maid helper, to prevent leaks",
    },
    {
      aspect: "cross-server state",
      category: "functionalRequirements",
      note: "Use MessagingService for cross-server broadcasts and MemoryStoreService for shared queues and sorted maps, within their rate and size limits",
    },
    {
      aspect: "ContentProvider preloading",
      category: "preferences",
      note: "Preload key UI images, sounds and animations with ContentProvider:PreloadAsync behind the loading screen, rather than preloading everything",
    },
    {
      aspect: "attributes vs custom values",
      category: "preferences",
      note: "Prefer instance attributes over Value objects for simple replicated state; they are lighter and come with GetAttributeChangedSignal",
    },
  ],
  uxConsiderations: [
    {
      aspect: "mobile-first controls",
      category: "constraints",
      note: "Design controls for touch first: large buttons, ContextActionService bindings and thumb-reachable placement, since most players are on phones",
    },
    {
      aspect: "onboarding flow",
      category: "preferences",
      note: "Teach the core loop in the first minute through play rather than text, since players decide almost immediately whether to stay",
    },
    {
      aspect: "UI responsiveness",
      category: "functionalRequirements",
      note: "Size UI with Scale and UIAspectRatioConstraint, test from small phones to large monitors, and respect the top bar and notch safe areas",
    },
    {
      aspect: "session length",
      category: "preferences",
      note: "Shape sessions around short loops with clear goals and natural stopping points, plus reasons to return (daily rewards, progression)",
    },
    {
      aspect: "loading screen feedback",
      category: "preferences",
      note: "Show a ReplicatedFirst loading screen with progress while assets load, so players do not leave during a silent wait",
    },
    {
      aspect: "input method detection",
      category: "functionalRequirements",
      note: "Detect the active input type (touch, keyboard and mouse, gamepad) and switch button prompts and UI layout to match",
    },
    {
      aspect: "proximity prompt discoverability",
      category: "preferences",
      note: "Make ProximityPrompts visible and consistently styled, with clear action text and hold durations suited to touch and gamepad",
    },
  ],
  securityConsiderations: [
    {
      aspect: "exploit resistance",
      category: "constraints",
      note: "Assume exploiters run any client code and fire any remote: validate every remote argument on the server and keep currency, damage and cooldowns server-side",
    },
    {
      aspect: "chat and moderation",
      category: "constraints",
      note: "Use TextChatService and filter all player-written text shown to others through TextService, including names, signs and pet names",
    },
    {
      aspect: "age-appropriate content",
      category: "constraints",
      note: "Keep content within Roblox Community Standards and the experience's maturity label, reviewing imagery, themes and user-generated text",
    },
    {
      aspect: "purchase validation",
      category: "functionalRequirements",
      note: "Grant developer products only in ProcessReceipt, idempotently per PurchaseId, and verify game pass ownership on the server",
    },
    {
      aspect: "RemoteEvent rate limiting",
      category: "constraints",
      note: "Rate-limit each remote per player on the server and drop or flag excess calls, so spamming a remote cannot crash the server or farm rewards",
    },
    {
      aspect: "instance reference validation",
      category: "constraints",
      note: "Check every Instance passed through a remote: that it exists, has the expected class, and belongs to or is reachable by that player",
    },
    {
      aspect: "HttpService allow-list",
      category: "constraints",
      note: "Call external services only from the server, to a fixed list of domains, with keys kept in the Secrets Store rather than in scripts",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "visual style",
      category: "preferences",
      note: "Pick one clear visual style (stylized low-poly, realistic, cartoon) that reads well on small phone screens and low graphics settings",
    },
    {
      aspect: "thumbnail and icon",
      category: "preferences",
      note: "Design the icon and thumbnails to show the core fantasy at a glance, and compare variants with Roblox's thumbnail testing",
    },
    {
      aspect: "sound design",
      category: "preferences",
      note: "Give every key action a short, distinct sound and layer ambient audio per area, with levels balanced across devices",
    },
    {
      aspect: "brand consistency",
      category: "constraints",
      note: "Keep names, colors, fonts and UI style consistent across the experience, its icon, thumbnails and store items",
    },
    {
      aspect: "lighting and atmosphere",
      category: "preferences",
      note: "Use Future or ShadowMap lighting, Atmosphere and post effects to set the mood, checking how each looks at low graphics quality",
    },
    {
      aspect: "juice and feedback",
      category: "preferences",
      note: "Add tweens, particles, camera shake and number pop-ups to rewarding moments so every action feels satisfying",
    },
  ],
  qaConsiderations: [
    {
      aspect: "exploit testing",
      category: "constraints",
      note: "Fire remotes with malicious arguments (wrong types, huge values, other players' instances, rapid repeats) and confirm the server rejects them",
    },
    {
      aspect: "data persistence testing",
      category: "functionalRequirements",
      note: "Test saving and loading in Studio with API access and on live servers, including quick rejoins, leaving mid-save and server shutdown",
    },
    {
      aspect: "cross-device testing",
      category: "preferences",
      note: "Check the experience on phone, tablet, desktop and console with Studio's device emulator and on real low-end phones",
    },
    {
      aspect: "moderation compliance",
      category: "constraints",
      note: "Review text, images, audio and themes against Community Standards and the maturity questionnaire before every major update",
    },
    {
      aspect: "server-restart resilience",
      category: "functionalRequirements",
      note: "Verify BindToClose saves every player's data within the shutdown window and that players migrated after an update resume correctly",
    },
    {
      aspect: "performance profiling",
      category: "preferences",
      note: "Profile with the MicroProfiler and Developer Console on low-end devices, watching script activity, memory and network receive rates",
    },
    {
      aspect: "nil-reference crash testing",
      category: "functionalRequirements",
      note: "Test paths where instances are missing or streamed out (respawning characters, destroyed parts) so scripts guard against nil instead of erroring",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "client trust vs anti-exploit",
      category: "constraints",
      triggerA:
        /\b(client[- ]side (?:damage|currency|hit detection|validation|authority)|trust the client|client[- ]authoritative|localscripts? (?:handles?|decides?|gives?|awards?))\b/i,
      triggerB:
        /\b(anti[- ]?exploit|anti[- ]?cheat|exploit[- ]proof|cheat[- ]proof|no exploiters|secure against exploit(?:s|ers)?)\b/i,
      note: "Letting the client decide damage, currency or hits while expecting the experience to be exploit-proof is a known-infeasible combination — exploiters control everything on their own client, so any outcome the client decides can be forged.",
    },
    {
      aspect: "timeline vs monetization complexity",
      category: "constraints",
      triggerA: /\b(by tomorrow|tonight|overnight|in (?:a|one|two|2) days?|asap|this week(?:end)?)\b/i,
      triggerB:
        /\b(game ?pass(?:es)?|developer products?|dev products?|trading|subscriptions?|in-game shop|robux shop|economy)\b/i,
      note: "A complete monetization system (passes, developer products, a shop or trading) within a day or two is high-risk — receipt processing, idempotent granting, persistence and economy balancing need careful testing, and mistakes mean lost purchases or duplicated items.",
    },
    {
      aspect: "raw DataStore vs cross-server real-time state",
      category: "constraints",
      triggerA: /\b(datastores?|datastoreservice|getasync|setasync)\b/i,
      triggerB:
        /\b(cross[- ]server (?:real-?time|live|sync|trading|chat)|real-?time (?:cross[- ]server|global|across servers)|live global|global real-?time|across (?:all )?servers in real-?time)\b/i,
      note: "Using DataStores alone for real-time state shared across servers is a known-infeasible combination — DataStore requests are rate-limited and cached for seconds, so live cross-server state needs MessagingService or MemoryStoreService, with DataStores kept as the durable record.",
    },
    {
      aspect: "no budget vs full anti-exploit tooling",
      category: "constraints",
      triggerA: /\b(no|zero|shoestring|minimal|very tight)\s+budget\b|\bno robux\b/i,
      triggerB:
        /\b(anti[- ]?cheat (?:system|service|tooling)|full anti[- ]?exploit|anti[- ]?exploit (?:system|suite|tooling)|paid anti[- ]?cheat|moderation team)\b/i,
      note: "A zero budget stated alongside full anti-exploit tooling (dedicated detection systems, paid services, a moderation team) is high-risk — those cost ongoing money or staff, so a no-budget experience relies on server-side validation and Roblox's built-in protections instead.",
    },
  ],
};
