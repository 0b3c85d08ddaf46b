import type { DomainContent } from "../types";
import { resolvedBy } from "../types";

export const content: DomainContent = {
  defaultRequirements: [
    { text: "Target Unity Editor/engine version must be pinned for the project", category: "constraint" },
    { text: "Define build target platform(s) (e.g. PC, console, mobile, WebGL)", category: "functional" },
    { text: "Establish a scene/prefab organization convention before content scales up", category: "preference" },
    {
      text: "Choose a render pipeline (Built-in, URP, or HDRP) appropriate to the target hardware",
      category: "constraint",
    },
  ],
  ambiguityChecklist: [
    {
      field: "renderPipeline",
      description: "Render pipeline (Built-in, URP or HDRP) is unspecified",
      isResolved: resolvedBy(
        /\b(urp|hdrp|srp|universal render pipeline|high definition render pipeline|scriptable render pipeline|built-?in (?:render )?pipeline|built-?in renderer)\b/i,
      ),
    },
    {
      field: "buildTargets",
      description: "Which platforms the project builds for (PC, console, iOS/Android, WebGL, XR) is unspecified",
      isResolved: resolvedBy(
        /\b(pc|windows|mac(?:os)?|linux|steam|consoles?|playstation|ps[45]|xbox|switch|ios|android|mobile|webgl|webgpu|browser|vr|xr|quest|vision ?pro|standalone)\b/i,
      ),
    },
    {
      field: "unityVersion",
      description: "Unity Editor version (e.g. 2022 LTS, Unity 6) is unspecified",
      isResolved: resolvedBy(/\b(unity ?(?:6|5|20\d\d)(?:\.\d+)*|20\d\d(?:\.\d+)+|lts|tech stream)\b/i),
    },
    {
      field: "scriptingBackend",
      description: "Scripting backend (Mono or IL2CPP) and API compatibility level is unspecified",
      isResolved: resolvedBy(/\b(il2cpp|mono|scripting backend|api compatibility|net standard|net framework)\b/i),
    },
  ],
  architectureTemplate: [
    {
      component: "scene hierarchy",
      dependsOn: [],
      note: "Scene list and per-scene object hierarchy, including bootstrap and additive scenes, with a clear loading order",
    },
    {
      component: "prefab library",
      dependsOn: ["scene hierarchy"],
      note: "Reusable prefabs and prefab variants for characters, props and UI, so levels are assembled rather than hand-built",
    },
    {
      component: "scripting layer",
      dependsOn: ["prefab library"],
      note: "C# MonoBehaviours, ScriptableObjects and plain classes split into assembly definitions with clear responsibilities",
    },
    {
      component: "asset pipeline",
      dependsOn: [],
      note: "Import presets and Addressables for models, textures and audio, with per-platform compression settings",
    },
    {
      component: "physics and rendering config",
      dependsOn: ["scene hierarchy"],
      note: "Render pipeline asset, quality levels, lighting settings, physics layers and the collision matrix",
    },
    {
      component: "build configuration",
      dependsOn: ["scripting layer", "asset pipeline"],
      note: "Build profiles per target: scenes in build, player settings, scripting backend and code stripping level",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "unity version",
      category: "constraints",
      note: "Pin one Unity Editor version (preferably LTS) in the project and upgrade deliberately, since packages and serialized data change between versions",
    },
    {
      aspect: "scripting architecture",
      category: "functionalRequirements",
      note: "Split code into assembly definitions, keep game logic in plain C# or ScriptableObjects where possible, and use MonoBehaviours as thin scene bindings",
    },
    {
      aspect: "render pipeline",
      category: "constraints",
      note: "Choose Built-in, URP or HDRP at project start: shaders and materials do not transfer cleanly, and HDRP does not run on mobile or WebGL",
    },
    {
      aspect: "asset pipeline",
      category: "functionalRequirements",
      note: "Define import presets (texture compression, mesh settings, audio load types) and use Addressables for content loaded at runtime",
    },
    {
      aspect: "build targets",
      category: "constraints",
      note: "List every build target early and test on it regularly; platform limits (WebGL threading, console certification, mobile memory) shape the design",
    },
    {
      aspect: "performance profiling",
      category: "preferences",
      note: "Profile on target hardware with the Unity Profiler and Frame Debugger, tracking GC allocations, draw calls and frame time against a budget",
    },
  ],
  uxConsiderations: [
    {
      aspect: "input handling",
      category: "functionalRequirements",
      note: "Use the Input System package with action maps, so keyboard, gamepad and touch bindings are rebindable and switch seamlessly",
    },
    {
      aspect: "scene transitions",
      category: "preferences",
      note: "Hide scene loads behind async loading with a loading screen or transition, so the game does not freeze while content streams in",
    },
    {
      aspect: "UI scaling",
      category: "functionalRequirements",
      note: "Set the Canvas Scaler (or UI Toolkit panel settings) to scale with screen size, and test the aspect ratios and safe areas of every target",
    },
    {
      aspect: "accessibility",
      category: "constraints",
      note: "Provide subtitles, remappable controls, colorblind-safe cues and scalable UI text, and never convey critical information by color alone",
    },
    {
      aspect: "editor workflow",
      category: "preferences",
      note: "Add custom inspectors, validation tools and folder conventions so designers can build content without programmer help",
    },
  ],
  securityConsiderations: [
    {
      aspect: "server-authoritative state",
      category: "constraints",
      note: "For multiplayer (Netcode for GameObjects, Mirror, Fish-Net), keep game-critical state on the server or host and validate every client RPC",
    },
    {
      aspect: "secrets in build",
      category: "constraints",
      note: "Keep API keys and service secrets out of scripts and ScriptableObjects; anything in a shipped build can be extracted, so keep secrets server-side",
    },
    {
      aspect: "asset tampering",
      category: "preferences",
      note: "Expect shipped assets and save files to be modified; checksum saves and keep competitive or economy-relevant data on a server",
    },
    {
      aspect: "IL2CPP obfuscation",
      category: "preferences",
      note: "Prefer IL2CPP over Mono for release builds, optionally with an obfuscator, because Mono assemblies decompile to near-readable C#",
    },
    {
      aspect: "unsafe assumptions",
      category: "preferences",
      note: "Flag any unconfirmed assumption that clients, save files or PlayerPrefs can be trusted (e.g. client-decided damage, currency in plain text)",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "visual direction",
      category: "preferences",
      note: "Establish the art direction (palette, lighting mood, level of stylization) and prove it in a vertical slice before mass-producing assets",
    },
    {
      aspect: "lighting approach",
      category: "functionalRequirements",
      note: "Choose baked, mixed or realtime lighting per scene, with light probes and reflection probes placed to support each scene's mood",
    },
    {
      aspect: "shader consistency",
      category: "preferences",
      note: "Build a small shared set of shaders (Shader Graph or hand-written) and material presets so every asset renders in the same style",
    },
    {
      aspect: "prefab variant consistency",
      category: "constraints",
      note: "Derive variations from base prefabs with prefab variants instead of copies, so fixes and style changes reach every instance",
    },
    {
      aspect: "creative opportunity",
      category: "preferences",
      note: "Look for a distinctive visual or gameplay moment (a custom shader effect, a set piece) that gives the project a memorable identity",
    },
  ],
  qaConsiderations: [
    {
      aspect: "contradiction check",
      category: "constraints",
      note: 'Check stated requirements for contradictions (e.g. "HDRP visuals" alongside "runs on mobile and WebGL")',
    },
    {
      aspect: "missing requirement",
      category: "functionalRequirements",
      note: "Identify what the request implies but never states (e.g. online leaderboards implying accounts, a backend and offline handling)",
    },
    {
      aspect: "acceptance criteria",
      category: "functionalRequirements",
      note: 'Define testable criteria per feature (e.g. "holds 60 fps on the minimum-spec device in the busiest scene", "a save restores the whole inventory")',
    },
    {
      aspect: "test cases",
      category: "preferences",
      note: "Write Unity Test Framework edit-mode tests for logic and play-mode tests for key flows: scene load, save/load, win and lose states",
    },
    {
      aspect: "failure states",
      category: "constraints",
      note: "Identify unaddressed failure states: missing references after a scene change, corrupted saves, a lost controller, out-of-memory on mobile",
    },
    {
      aspect: "break the spec",
      category: "preferences",
      note: "Try to break the build: pause during a scene load, spam inputs across a transition, alt-tab mid-save, or run at extreme aspect ratios",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "render pipeline vs hardware target",
      category: "constraints",
      triggerA: /\b(hdrp|high definition render pipeline|ray[- ]tracing|path tracing)\b/i,
      triggerB: /\b(mobile|ios|android|webgl|switch|quest|standalone vr|low[- ]end)\b/i,
      note: "HDRP or ray-traced rendering alongside a mobile, WebGL, Switch or standalone-VR target is a known-infeasible combination — HDRP does not support those platforms, so the project needs URP and a matching art direction from the start.",
    },
    {
      aspect: "budget vs scope",
      category: "constraints",
      triggerA: /\b(no|zero|shoestring|minimal|very tight)\s+budget\b/i,
      triggerB: /\b(open[- ]world|mmo|aaa|photorealistic)\b/i,
      note: "A near-zero budget stated alongside an open-world, MMO, AAA or photorealistic Unity project is a known-infeasible combination — asset creation, high-fidelity art and content volume at that scale need a budget in proportion to the team and years involved.",
    },
    {
      aspect: "timeline vs multiplayer networking",
      category: "constraints",
      triggerA: /\b(by tomorrow|tonight|overnight|in (?:a|one|two|2) days?|asap|this week(?:end)?|game jam)\b/i,
      triggerB: /\b(multiplayer|netcode|online co-?op|pvp|photon|fish-?net|dedicated servers?)\b/i,
      note: "Networked multiplayer within a day or a week is high-risk — netcode, state synchronisation, lag compensation and hosting take weeks to make reliable, and networking retrofitted late usually forces a rewrite of gameplay code.",
    },
  ],
};
