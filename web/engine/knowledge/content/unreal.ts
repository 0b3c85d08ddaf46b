import type { DomainContent } from "../types";
import { resolvedBy } from "../types";

export const content: DomainContent = {
  defaultRequirements: [
    { text: "Target Unreal Engine version must be pinned for the project", category: "constraint" },
    {
      text: "Decide the Blueprint vs C++ split for gameplay logic before production scales up",
      category: "functional",
    },
    {
      text: "Define target platform(s) and packaging configuration (e.g. PC, console, mobile)",
      category: "constraint",
    },
    { text: "Establish a level/content folder organization convention early", category: "preference" },
  ],
  ambiguityChecklist: [
    {
      field: "blueprintVsCpp",
      description: "The split between Blueprints and C++ for gameplay code is unspecified",
      isResolved: resolvedBy(/\b(blueprints?|cpp|bp[- ]only|visual scripting)\b|\bc\+\+/i),
    },
    {
      field: "renderingFeatures",
      description:
        "Which rendering features are planned (Lumen, Nanite, ray tracing, forward or deferred shading) is unspecified",
      isResolved: resolvedBy(
        /\b(lumen|nanite|ray[- ]tracing|path tracing|virtual shadow maps?|forward (?:shading|renderer|rendering)|deferred|mobile renderer|baked lighting|lightmass|tsr|dlss|fsr)\b/i,
      ),
    },
    {
      field: "targetPlatforms",
      description: "Which platforms the game ships on (PC, PlayStation/Xbox, Switch, mobile, VR) is unspecified",
      isResolved: resolvedBy(
        /\b(pc|windows|mac(?:os)?|linux|steam|epic games store|consoles?|playstation|ps[45]|xbox|switch|ios|android|mobile|vr|quest|steamvr)\b/i,
      ),
    },
    {
      field: "unrealVersion",
      description: "Unreal Engine version (e.g. UE 5.4, UE4) is unspecified",
      isResolved: resolvedBy(/\b(ue ?[45](?:\.\d+)?|unreal(?: engine)? [45](?:\.\d+)?|[45]\.\d\d?)\b/i),
    },
  ],
  architectureTemplate: [
    {
      component: "level layout",
      dependsOn: [],
      note: "Persistent level with sublevels or World Partition cells, and blockout geometry for each gameplay space",
    },
    {
      component: "gameplay framework",
      dependsOn: [],
      note: "GameMode, GameState, PlayerController, Pawn/Character and PlayerState classes defining rules and ownership",
    },
    {
      component: "blueprint/C++ split",
      dependsOn: ["gameplay framework"],
      note: "Core systems and performance-critical code in C++, exposed to Blueprints for designer-tunable behavior",
    },
    {
      component: "material and shader library",
      dependsOn: [],
      note: "Master materials with material instances and functions, so assets share shaders and stay cheap to vary",
    },
    {
      component: "content pipeline",
      dependsOn: [],
      note: "Import rules, naming conventions and folder structure for meshes, textures, animation and audio, with validation",
    },
    {
      component: "packaging configuration",
      dependsOn: ["gameplay framework", "content pipeline"],
      note: "Per-platform packaging: maps to cook, pak/IoStore options, build configuration and device profiles",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "unreal version",
      category: "constraints",
      note: "Pin one engine version (launcher or source build) and upgrade only between milestones, since plugins and assets are tied to the version",
    },
    {
      aspect: "blueprint vs c++",
      category: "functionalRequirements",
      note: "Decide which systems live in C++ (core logic, networking, heavy loops) and which in Blueprints (tuning, level scripting) before content depends on them",
    },
    {
      aspect: "rendering pipeline",
      category: "constraints",
      note: "Choose Lumen and Nanite, baked lighting or the mobile/forward renderer per target hardware; the choice shapes asset budgets and the lighting workflow",
    },
    {
      aspect: "level streaming",
      category: "functionalRequirements",
      note: "Plan World Partition or level streaming so memory stays within budget and content loads without hitches during play",
    },
    {
      aspect: "performance profiling",
      category: "preferences",
      note: "Profile with Unreal Insights and stat commands on target hardware, tracking game, render and GPU thread times against a frame budget",
    },
    {
      aspect: "packaging and build",
      category: "constraints",
      note: "Automate cooking and packaging per platform (e.g. BuildGraph or UAT in CI), since packaged builds surface errors the editor hides",
    },
  ],
  uxConsiderations: [
    {
      aspect: "input handling",
      category: "functionalRequirements",
      note: "Use Enhanced Input with input actions and mapping contexts, so bindings are rebindable and switch cleanly between keyboard, gamepad and touch",
    },
    {
      aspect: "level transitions",
      category: "preferences",
      note: "Mask level loads with seamless travel, streaming or a loading screen so the player does not face a frozen frame",
    },
    {
      aspect: "UMG layout",
      category: "functionalRequirements",
      note: "Build UMG widgets with anchors and DPI scaling rules, test them at every target resolution and safe zone, and support gamepad focus navigation",
    },
    {
      aspect: "accessibility",
      category: "constraints",
      note: "Offer subtitles, remappable controls, colorblind modes and scalable UI text, and convey key state through more than color alone",
    },
    {
      aspect: "editor workflow",
      category: "preferences",
      note: "Provide Editor Utility Widgets, data assets and naming validation so designers iterate without waiting on C++ recompiles",
    },
  ],
  securityConsiderations: [
    {
      aspect: "server-authoritative state",
      category: "constraints",
      note: "Keep gameplay-critical state on the server in multiplayer; validate every Server RPC and never trust client-reported damage, position or inventory",
    },
    {
      aspect: "secrets in package",
      category: "constraints",
      note: "Keep API keys and credentials out of config files and assets; pak files can be unpacked, so fetch secrets from a backend at runtime",
    },
    {
      aspect: "blueprint exposure",
      category: "preferences",
      note: "Review which functions are BlueprintCallable or console commands in shipping builds, and strip debug and cheat commands",
    },
    {
      aspect: "replication scope",
      category: "constraints",
      note: "Replicate only what clients need, with relevancy and ownership set so hidden information (enemy positions, loot) is not sent to every client",
    },
    {
      aspect: "unsafe assumptions",
      category: "preferences",
      note: "Flag any unconfirmed assumption that clients can be trusted, e.g. client-side hit detection or multicast RPCs deciding gameplay outcomes",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "visual direction",
      category: "preferences",
      note: "Fix the art direction (palette, stylization, lighting mood) and prove it in a vertical slice before scaling content production",
    },
    {
      aspect: "lighting approach",
      category: "functionalRequirements",
      note: "Decide dynamic Lumen lighting or baked lighting per level, and light each space to support its mood and guide the player",
    },
    {
      aspect: "material consistency",
      category: "preferences",
      note: "Derive surfaces from shared master materials and one texel density, so assets from different artists look like one world",
    },
    {
      aspect: "level composition",
      category: "constraints",
      note: "Compose levels with clear sightlines, landmarks and lighting contrast so players can read paths and objectives without markers",
    },
    {
      aspect: "creative opportunity",
      category: "preferences",
      note: "Look for a signature moment that plays to the engine's strengths, such as a Niagara effect or a destruction set piece, as the game's calling card",
    },
  ],
  qaConsiderations: [
    {
      aspect: "contradiction check",
      category: "constraints",
      note: 'Check stated requirements for contradictions (e.g. "Nanite and Lumen everywhere" alongside "runs on mobile and last-generation consoles")',
    },
    {
      aspect: "missing requirement",
      category: "functionalRequirements",
      note: "Identify requirements implied but never stated (e.g. online play implying session management, reconnects and dedicated server hosting)",
    },
    {
      aspect: "acceptance criteria",
      category: "functionalRequirements",
      note: 'Define testable criteria (e.g. "the packaged build holds 60 fps at 1440p on the target GPU", "a rejoining client gets its state back")',
    },
    {
      aspect: "test cases",
      category: "preferences",
      note: "Cover key flows with automation and functional test maps: level load, save/load, match start and end, disconnect handling",
    },
    {
      aspect: "failure states",
      category: "constraints",
      note: "Identify unaddressed failure states: shader compilation hitches, streaming holes, server/client desync, corrupted save games",
    },
    {
      aspect: "break the spec",
      category: "preferences",
      note: "Try to break the game: travel between levels while loading, hammer inputs in cutscenes, join a full session, or drop the network mid-match",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "rendering features vs hardware target",
      category: "constraints",
      triggerA: /\b(lumen|nanite|ray[- ]tracing|path tracing|virtual shadow maps?)\b/i,
      triggerB: /\b(mobile|ios|android|switch|quest|standalone vr|low[- ]end|integrated graphics)\b/i,
      note: "Lumen, Nanite or ray tracing alongside a mobile, Switch, standalone-VR or low-end target is a known-infeasible combination — those features need desktop- or current-console-class GPUs, so such targets need the mobile or forward renderer and baked lighting.",
    },
    {
      aspect: "budget vs scope",
      category: "constraints",
      triggerA: /\b(no|zero|shoestring|minimal|very tight)\s+budget\b/i,
      triggerB: /\b(open[- ]world|mmo|aaa|photorealistic|metahumans?)\b/i,
      note: "A near-zero budget stated alongside an open-world, MMO, AAA or photorealistic Unreal project is a known-infeasible combination — content volume, high-fidelity art and engineering at that scale need a budget in proportion, whatever the engine provides for free.",
    },
    {
      aspect: "timeline vs multiplayer networking",
      category: "constraints",
      triggerA: /\b(by tomorrow|tonight|overnight|in (?:a|one|two|2) days?|asap|this week(?:end)?|game jam)\b/i,
      triggerB: /\b(multiplayer|replication|online co-?op|pvp|dedicated servers?|listen server)\b/i,
      note: "Networked multiplayer within a day or a week is high-risk — replication, server authority, lag compensation and session hosting take weeks to get right in Unreal, and networking added late usually forces gameplay code to be rewritten.",
    },
  ],
};
