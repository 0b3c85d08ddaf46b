import type { DomainContent } from "../types";
import { resolvedBy } from "../types";

// The checklist patterns match inside longer words on purpose ("pc" in "NPCs", "unity" in "community").
export const content: DomainContent = {
  defaultRequirements: [
    { text: "Define core gameplay loop", category: "functional" },
    { text: "Target platform(s) must support chosen engine", category: "constraint" },
    { text: "Basic input handling (keyboard/mouse/controller as applicable)", category: "preference" },
  ],
  ambiguityChecklist: [
    {
      field: "platform",
      description: "Target platform (PC, console, mobile, web) is unspecified",
      isResolved: resolvedBy(/(pc|console|mobile|web|steam|playstation|xbox|switch|ios|android)/i),
    },
    {
      field: "genre",
      description: "Game genre is unspecified",
      isResolved: resolvedBy(
        /(horror|platformer|rpg|fps|puzzle|strategy|racing|shooter|adventure|sandbox|simulation|roguelike)/i,
      ),
    },
    {
      field: "engine",
      description: "Game engine is unspecified",
      isResolved: resolvedBy(/(unity|unreal|godot|roblox|gamemaker|custom engine)/i),
    },
  ],
  architectureTemplate: [
    { component: "engine", dependsOn: [], note: "Game engine / runtime choice" },
    { component: "core loop", dependsOn: ["engine"], note: "Primary gameplay loop and state machine" },
    { component: "assets", dependsOn: ["engine"], note: "Art, audio, and animation pipeline" },
    { component: "platform target", dependsOn: ["engine", "core loop"], note: "Build/ship target(s)" },
  ],
  technicalConsiderations: [
    {
      aspect: "engine",
      category: "functionalRequirements",
      note: "Select a game engine (Unity, Unreal, Godot, etc.) matching genre and platform needs",
    },
    {
      aspect: "platform",
      category: "constraints",
      note: "Confirm target platform(s) (PC/console/mobile) support the chosen engine and hardware budget",
    },
    {
      aspect: "performance",
      category: "preferences",
      note: "Define a frame-rate/performance target (e.g. 60fps) for the intended platform(s)",
    },
    {
      aspect: "asset pipeline",
      category: "functionalRequirements",
      note: "Establish an asset pipeline for art/audio/animation import and optimization",
    },
    {
      aspect: "save system",
      category: "preferences",
      note: "Consider save/checkpoint system requirements if the game has persistent progress",
    },
    {
      aspect: "multiplayer networking",
      category: "constraints",
      note: "If multiplayer, define networking model (peer-to-peer vs. dedicated server) and latency tolerance",
    },
  ],
  uxConsiderations: [
    {
      aspect: "control scheme",
      category: "functionalRequirements",
      note: "Define the control scheme/input mapping and ensure it is remappable or clearly onboarded to the player",
    },
    {
      aspect: "onboarding flow",
      category: "preferences",
      note: "Design a tutorial/onboarding flow that teaches core mechanics without a wall of text",
    },
    {
      aspect: "pacing and tension curve",
      category: "preferences",
      note: "Plan the pacing/tension curve (difficulty ramp, rest beats between challenges) as an information-architecture concern across levels",
    },
    {
      aspect: "accessibility",
      category: "constraints",
      note: "Consider accessibility options: colorblind-safe cues, subtitles/captions for audio cues, adjustable difficulty",
    },
    {
      aspect: "HUD and feedback",
      category: "functionalRequirements",
      note: "Define UI/HUD hierarchy so critical state (health, objectives, prompts) is legible at a glance",
    },
    {
      aspect: "failure and retry flow",
      category: "preferences",
      note: "Handle the edge case of player failure/death: retry flow, checkpoint clarity, and avoiding frustrating loss of progress",
    },
  ],
  securityConsiderations: [
    {
      aspect: "account authentication",
      category: "constraints",
      note: "If the game has player accounts/profiles, define how login/authentication is handled and how credentials are protected",
    },
    {
      aspect: "anti-cheat",
      category: "constraints",
      note: "For competitive/networked play, consider anti-cheat and server-authoritative validation of gameplay-affecting actions",
    },
    {
      aspect: "player data exposure",
      category: "constraints",
      note: "Audit what player data (profile info, chat logs, telemetry) is collected and ensure it is not exposed to other players or third parties without consent",
    },
    {
      aspect: "network security",
      category: "functionalRequirements",
      note: "For multiplayer, secure client-server communication against tampering and validate all client input server-side rather than trusting the client",
    },
    {
      aspect: "in-game purchases",
      category: "preferences",
      note: "If monetized, secure purchase/transaction flows and avoid trusting client-reported entitlements",
    },
    {
      aspect: "unsafe assumptions",
      category: "preferences",
      note: "Flag any implicit assumption that all players/clients are trustworthy (e.g. client-authoritative state) that has not been explicitly confirmed as intentional",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "visual direction",
      category: "preferences",
      note: "Establish an art direction (palette, silhouette language, lighting mood) matching the genre and tone before production assets are built",
    },
    {
      aspect: "originality",
      category: "preferences",
      note: "Identify what distinguishes this game's world/mechanics/aesthetic from genre-standard references so it is not a generic reskin",
    },
    {
      aspect: "visual consistency",
      category: "constraints",
      note: "Define an art bible/style guide so environments, characters, and UI share a consistent visual language across the whole game",
    },
    {
      aspect: "level composition",
      category: "functionalRequirements",
      note: "Use framing, lighting, and spatial composition within levels to guide the player's eye toward objectives and points of interest",
    },
    {
      aspect: "audio-visual style",
      category: "preferences",
      note: "Pair the visual style with a matching audio identity (music/SFX tone) so presentation feels unified, not just visuals alone",
    },
    {
      aspect: "creative opportunity",
      category: "preferences",
      note: "Look for a signature moment or mechanic-driven visual set piece that becomes the game's memorable identity",
    },
  ],
  qaConsiderations: [
    {
      aspect: "contradiction check",
      category: "constraints",
      note: 'Check stated requirements for contradictions (e.g. "single-player only" alongside "multiplayer leaderboards")',
    },
    {
      aspect: "missing requirement",
      category: "functionalRequirements",
      note: "Identify requirements the spec implies but never states outright (e.g. a save system implying corruption/recovery handling)",
    },
    {
      aspect: "acceptance criteria",
      category: "functionalRequirements",
      note: 'Define concrete, testable acceptance criteria for core mechanics (e.g. "the player can complete the tutorial level without dying on a first attempt")',
    },
    {
      aspect: "test cases",
      category: "preferences",
      note: "Generate test cases for key mechanics: normal play, edge-of-map/out-of-bounds movement, and boundary states (0 health, max inventory, last enemy defeated)",
    },
    {
      aspect: "failure states",
      category: "constraints",
      note: "Identify failure states the spec does not address: disconnect mid-match, save corruption, controller disconnect, softlock scenarios",
    },
    {
      aspect: "break the spec",
      category: "preferences",
      note: "Attempt to break the specification: what happens if the player skips a required tutorial step, exploits collision to leave the level, or triggers two win conditions at once",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "budget vs scope",
      category: "constraints",
      triggerA: /\b(no|zero|shoestring|minimal|very tight)\s+budget\b/i,
      triggerB: /\b(open[- ]world|mmo|aaa|photorealistic)\b/i,
      note: "A near-zero/shoestring budget stated alongside an open-world, MMO, AAA, or photorealistic scope is a known-infeasible combination — that scope requires a proportionally large art/engineering budget.",
    },
    {
      aspect: "timeline vs complexity",
      category: "constraints",
      triggerA: /\b(by tomorrow|this week|in (?:a|one) (?:day|week)|overnight|asap)\b/i,
      triggerB: /\b(open[- ]world|multiplayer|procedural generation|full campaign)\b/i,
      note: "An extremely short delivery timeline (days or less) alongside open-world, multiplayer, or procedurally-generated scope is high-risk — those systems typically require weeks-to-months of iteration regardless of team size.",
    },
    {
      aspect: "platform vs feature availability",
      category: "constraints",
      triggerA: /\bmobile\b/i,
      triggerB: /\b(4k|ray[- ]tracing|photorealistic|100\+?\s*player)\b/i,
      note: "Mobile as the target platform alongside 4K/ray-tracing/photorealistic fidelity or large-scale (100+ player) multiplayer is a known-infeasible combination for typical mobile hardware and battery/thermal budgets.",
    },
  ],
};
