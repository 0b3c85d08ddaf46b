import { resolvedBy, type DomainContent } from "../types";

const F = "functionalRequirements";
const C = "constraints";
const P = "preferences";

export const content: DomainContent = {
  defaultRequirements: [
    { text: "Define target frame rate (e.g. 24fps, 30fps, 60fps) and delivery resolution", category: "constraint" },
    { text: "Specify animation style (2D cel, 3D CG, stop motion, motion graphics)", category: "functional" },
    { text: "Establish a storyboard/animatic before full production begins", category: "functional" },
    { text: "Define output file format(s) and codec for final delivery", category: "constraint" },
    { text: "Maintain visual consistency of character/model rigs across all shots", category: "preference" },
  ],
  ambiguityChecklist: [
    {
      field: "style",
      description:
        "The animation style (2D cel, 2D cut-out, 3D CG, stop motion, motion graphics, anime, pixel art) is unspecified",
      isResolved: resolvedBy(
        /\b(2d|3d|cel|hand[- ]drawn|frame[- ]by[- ]frame|cut[- ]?out|rigged 2d|cg|cgi|stop[- ]motion|claymation|motion graphics|mograph|anime|pixel art|rotoscop(?:e|ing)|limited animation|toon[- ]shaded|whiteboard|explainer style)\b/i,
      ),
    },
    {
      field: "frame rate",
      description: "The frame rate (24, 25, 30 or 60 fps, animating on ones or twos) is unspecified",
      isResolved: resolvedBy(
        /\b(\d{2}(?:\.\d+)? ?fps|frames? per second|frame rate|on (?:ones|twos|threes)|23\.976|29\.97)\b/i,
      ),
    },
    {
      field: "duration",
      description:
        "The running time (seconds for a loop or social clip, minutes for a short, episode or feature length) is unspecified",
      isResolved: resolvedBy(
        /\b(\d+(?:\.\d+)?[- ]?(?:s|sec|secs|seconds?|min|mins|minutes?)|second[- ]long|minute[- ]long|loop(?:ing)?|gif|short film|feature[- ]length|episodes?|runtime|duration)\b/i,
      ),
    },
    {
      field: "rigging complexity",
      description:
        "How complex the character rigs are (none, simple cut-out, full body with facial rig, mocap-ready) is unspecified",
      isResolved: resolvedBy(
        /\b(rig(?:s|ged|ging)?|no rig|facial (?:rig|animation)|blend ?shapes|shape keys|bones|ik|fk|mocap|motion capture|puppet|skeleton|lip ?sync)\b/i,
      ),
    },
    {
      field: "software/pipeline",
      description:
        "The software and pipeline (Blender, Maya, Toon Boom Harmony, After Effects, Spine, Unreal) is unspecified",
      isResolved: resolvedBy(
        /\b(blender|maya|3ds max|cinema ?4d|c4d|houdini|toon boom|harmony|after effects|animate cc|adobe animate|spine|moho|tvpaint|krita|procreate|dragonframe|unreal|unity|nuke|premiere|davinci|resolve|pipeline)\b/i,
      ),
    },
    {
      field: "audience/rating",
      description: "The intended audience and content rating (children, family, general, teen, mature) is unspecified",
      isResolved: resolvedBy(
        /\b(kids|children|child|toddlers|preschool|family|all ages|general audience|teens?|teenagers|adults?|mature|rated (?:g|pg|pg-13|r)|tv-(?:y|y7|g|pg|14|ma)|audience|corporate|clients?|investors)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "story/script",
      dependsOn: [],
      note: "The story, script or message with scene breakdown, dialogue or voice-over, and target runtime",
    },
    {
      component: "storyboard",
      dependsOn: ["story/script"],
      note: "Panel-by-panel drawings of every shot with framing, camera moves, action and dialogue notes",
    },
    {
      component: "animatic",
      dependsOn: ["storyboard"],
      note: "Storyboard panels timed to scratch audio, locking shot lengths and pacing before animation starts",
    },
    {
      component: "character/asset design",
      dependsOn: ["story/script"],
      note: "Model sheets, turnarounds, expressions, props and backgrounds in the chosen style, approved before rigging",
    },
    {
      component: "rigging",
      dependsOn: ["character/asset design"],
      note: "Skeletons, controls and facial setups (or cut-out puppets) that let animators pose characters efficiently",
    },
    {
      component: "animation pass",
      dependsOn: ["rigging", "animatic"],
      note: "Blocking, then spline or in-betweening and polish of each shot against the animatic timing",
    },
    {
      component: "lighting and rendering",
      dependsOn: ["animation pass"],
      note: "Lighting setups per sequence and rendering to image sequences in passes for compositing",
    },
    {
      component: "compositing",
      dependsOn: ["lighting and rendering"],
      note: "Combines render passes, backgrounds and effects, with colour grading for a consistent final look",
    },
    {
      component: "audio/sound design",
      dependsOn: ["animatic"],
      note: "Voice recording, sound effects, music and the final mix synced to picture",
    },
    {
      component: "delivery/export",
      dependsOn: ["compositing", "audio/sound design"],
      note: "Final masters and platform versions in the agreed formats, codecs, resolutions and frame rates",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "frame rate",
      note: "Fix the frame rate before animation starts (24 fps for film-like motion, 25/30 for broadcast and web, 60 for games and UI) since retiming later breaks spacing",
      category: C,
    },
    {
      aspect: "software/pipeline",
      note: "Choose tools that fit the style and team (Toon Boom or TVPaint for 2D, Blender or Maya for 3D, After Effects for motion graphics) and define file hand-offs between them",
      category: F,
    },
    {
      aspect: "rigging approach",
      note: "Match rig complexity to the shots: simple rigs for background characters, full body and facial rigs for hero characters with close-ups and dialogue",
      category: F,
    },
    {
      aspect: "render engine",
      note: "Pick a renderer for the look and the render budget (real-time Eevee or Unreal for speed, path tracers like Cycles or Arnold for realism) and test frame times early",
      category: C,
    },
    {
      aspect: "file interchange",
      note: "Standardise interchange formats (FBX or USD for 3D, Alembic for caches, EXR image sequences for renders) and naming, so assets move between tools without loss",
      category: F,
    },
    {
      aspect: "resolution and codec",
      note: "Agree delivery resolution, aspect ratio, codec and bit depth up front (e.g. ProRes 422 HQ master, H.264 for web) and render at or above the master size",
      category: C,
    },
    {
      aspect: "asset versioning",
      note: "Consider versioned file naming or an asset manager, so shots reference only approved versions of characters and props",
      category: P,
    },
    {
      aspect: "render farm/compute",
      note: "Estimate total render time (frames x minutes per frame) early and consider a local or cloud render farm if it exceeds the schedule",
      category: P,
    },
  ],
  uxConsiderations: [
    {
      aspect: "pacing and timing",
      note: "Time shots so each action and line reads clearly: hold key poses long enough to register and vary rhythm between fast action and quieter beats",
      category: F,
    },
    {
      aspect: "readability of motion",
      note: "Favour clear silhouettes and one main action at a time, so viewers understand movement at a glance, even on small screens",
      category: P,
    },
    {
      aspect: "accessibility",
      note: "Provide captions, avoid flashing above three times per second (photosensitive seizure risk), and keep on-screen text on screen long enough to read",
      category: C,
    },
    {
      aspect: "viewer engagement window",
      note: "For social or web delivery, consider hooking viewers within the first 2-3 seconds and keeping the piece as short as its message allows",
      category: P,
    },
    {
      aspect: "lip sync accuracy",
      note: "Animate mouth shapes to the final recorded dialogue using a consistent phoneme chart, checked frame by frame on key syllables",
      category: F,
    },
    {
      aspect: "onboarding/context",
      note: "Establish the setting and characters early with an establishing shot or title, so viewers are oriented before the story moves fast",
      category: P,
    },
  ],
  securityConsiderations: [
    {
      aspect: "asset licensing",
      note: "Check licences of purchased models, textures, fonts, music and stock footage for commercial use, modification and distribution in every planned channel",
      category: C,
    },
    {
      aspect: "client/brand IP",
      note: "Use client logos, characters and brand assets only as the contract allows, and agree who owns the final animation and its source files",
      category: C,
    },
    {
      aspect: "voice talent rights",
      note: "Contract voice actors with clear usage rights, duration and territories, including consent terms for any AI voice cloning or reuse",
      category: C,
    },
    {
      aspect: "file sharing",
      note: "Consider sharing work-in-progress through access-controlled review tools with expiring links, especially for unreleased client work",
      category: P,
    },
    {
      aspect: "third-party plugin trust",
      note: "Install plugins and scripts only from trusted sources, since add-ons for 3D tools can run arbitrary code on artists' machines and render nodes",
      category: C,
    },
  ],
  creativeConsiderations: [
    {
      aspect: "visual style",
      note: "Define a style frame and colour script early that fix palette, line quality, shading and texture for the whole piece",
      category: P,
    },
    {
      aspect: "principles of animation",
      note: "Apply squash and stretch, anticipation, follow-through, arcs and ease in/out so motion feels alive rather than mechanical",
      category: P,
    },
    {
      aspect: "character appeal",
      note: "Design characters with clear shapes, readable expressions and a distinctive silhouette that audiences connect with",
      category: P,
    },
    {
      aspect: "consistency across shots",
      note: "Keep characters on model, colours matched and lighting continuous between shots, checked against model sheets and style frames",
      category: C,
    },
    {
      aspect: "staging and composition",
      note: "Frame each shot so the important action is unmistakable: clear focal point, rule of thirds, and camera moves motivated by the story",
      category: F,
    },
    {
      aspect: "originality",
      note: "Look for a visual idea or storytelling device that sets the piece apart from template explainer and stock-style animation",
      category: P,
    },
    {
      aspect: "sound-motion synchronization",
      note: "Consider cutting and accenting motion on musical beats and sound effects, so picture and sound reinforce each other",
      category: P,
    },
  ],
  qaConsiderations: [
    {
      aspect: "contradiction check",
      note: "Check the brief for contradictions (e.g. feature-film 3D quality alongside a days-long schedule, or 60 fps delivery with a hand-drawn on-twos style)",
      category: C,
    },
    {
      aspect: "missing requirement",
      note: "Identify what the brief implies but never states (e.g. dialogue implying voice casting and lip sync, or broadcast delivery implying safe areas and loudness specs)",
      category: F,
    },
    {
      aspect: "frame consistency",
      note: "Consider reviewing renders frame by frame for flicker, popping, missing frames, model intersections and off-model drawings",
      category: P,
    },
    {
      aspect: "acceptance criteria",
      note: "Define approval gates (script, animatic, animation, final) and what the client signs off at each, with a fixed number of revision rounds",
      category: F,
    },
    {
      aspect: "audio-visual sync check",
      note: "Verify sound and picture stay in sync across the whole runtime and after every export, including frame-rate conversions",
      category: C,
    },
    {
      aspect: "cross-platform playback",
      note: "Consider testing final files on the target platforms and devices (web players, social apps, broadcast QC) for colour, compression and cropping",
      category: P,
    },
  ],
  constraintConsiderations: [
    {
      aspect: "timeline vs animation style",
      note: "An extremely short timeline (days) alongside a labour-intensive style (hand-drawn frame-by-frame, full 3D character animation, stop motion) is high-risk — such styles produce only seconds of finished animation per animator per day.",
      category: C,
      triggerA: /\b(by tomorrow|today|this week|in (?:a|one|two|2|3) days?|overnight|asap|next week)\b/i,
      triggerB:
        /\b(hand[- ]drawn|frame[- ]by[- ]frame|traditional animation|cel animation|3d characters?|full 3d|cgi|stop[- ]motion|claymation|pixar[- ](?:style|quality))\b/i,
    },
    {
      aspect: "budget vs mocap/render pipeline",
      note: "A near-zero budget alongside motion capture, photorealistic rendering or a render farm is a known-infeasible combination — mocap stages, cleanup and high-end rendering carry heavy equipment, compute and labour costs.",
      category: C,
      triggerA: /\b(?:no|zero|shoestring|minimal|tiny|very small|very tight|limited)\s+budget\b/i,
      triggerB:
        /\b(mocap|motion capture|photoreal(?:istic)?|render farm|ray[- ]tracing|pixar[- ](?:style|quality)|film[- ]quality|cinematic quality)\b/i,
    },
    {
      aspect: "team size vs feature-length scope",
      note: "A solo animator or very small team stated alongside a feature-length film or a full series is high-risk — a feature holds over a hundred thousand frames, and studios spend years with large crews producing one.",
      category: C,
      triggerA:
        /\b(solo|alone|by myself|on my own|just me|one[- ]person|one animator|single animator|small team|two of us|indie team)\b/i,
      triggerB:
        /\b(feature[- ]length|feature film|full[- ]length film|90[- ]minute|full series|\d+ episodes|entire series|whole season)\b/i,
    },
  ],
};
