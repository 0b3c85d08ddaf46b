import type { DomainContent } from "../types";
import { resolvedBy } from "../types";

export const content: DomainContent = {
  defaultRequirements: [
    { text: "Specify target clip duration and total runtime", category: "functional" },
    { text: "Define aspect ratio / output resolution for the intended platform", category: "constraint" },
    {
      text: "Note that no live AI video generation call occurs — output is a structured prompt/spec for an external video model",
      category: "constraint",
    },
    { text: "Describe visual style and pacing consistent across shots", category: "preference" },
  ],
  ambiguityChecklist: [
    {
      field: "duration",
      description: "Target clip duration and total runtime is unspecified",
      isResolved: resolvedBy(
        /\b(\d+\s?(?:s|secs?|seconds?|mins?|minutes?)|seconds?|minutes?|runtime|duration|length|short clip|loop(?:ing)?)\b/i,
      ),
    },
    {
      field: "style/pacing",
      description: "Visual style and pacing (cinematic, animated, documentary; fast cuts or long takes) is unspecified",
      isResolved: resolvedBy(
        /\b(cinematic|animated|animation|anime|documentary|realistic|photoreal(?:istic)?|stylized|claymation|stop[- ]motion|vlog|fast[- ]paced|slow[- ]motion|slow|fast cuts|pacing|montage|one take|handheld|drone shot)\b/i,
      ),
    },
    {
      field: "audio",
      description: "Whether audio is needed (music, voiceover, dialogue, sound effects, or silent) is unspecified",
      isResolved: resolvedBy(
        /\b(audio|music|soundtrack|score|voice ?over|vo|narrat(?:ion|or)|dialogue|sfx|sound effects?|sound design|silent|no sound|lip[- ]sync)\b/i,
      ),
    },
    {
      field: "platform/aspect ratio",
      description: "Target platform and aspect ratio (16:9 YouTube, 9:16 Reels/TikTok, 1:1 feed) is unspecified",
      isResolved: resolvedBy(
        /\b(\d+:\d+|youtube|tiktok|reels?|shorts|instagram|vertical|horizontal|widescreen|square|landscape|portrait|cinemascope|broadcast|tv|720p|1080p|4k)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "concept/storyboard",
      dependsOn: [],
      note: "Shot list with a frame description, duration and purpose per shot, telling the story from start to end",
    },
    {
      component: "prompt sequencing",
      dependsOn: ["concept/storyboard"],
      note: "One generation prompt per shot, in order, repeating shared subject and setting descriptions word for word",
    },
    {
      component: "style consistency layer",
      dependsOn: ["prompt sequencing"],
      note: "Fixed style, character, palette and lighting descriptors (or reference frames) reused in every shot prompt",
    },
    {
      component: "transitions and pacing",
      dependsOn: ["prompt sequencing"],
      note: "Cut points, transition types and shot lengths planned to the rhythm of the piece and its music",
    },
    {
      component: "audio sync",
      dependsOn: ["transitions and pacing"],
      note: "Music, voiceover and sound effects timed to cuts and on-screen action, with beats marked on the timeline",
    },
    {
      component: "export/output spec",
      dependsOn: ["audio sync"],
      note: "Resolution, frame rate, aspect ratio, codec and container per delivery platform, plus a captions file",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "duration limits",
      category: "constraints",
      note: "Most video models generate only a few seconds per clip; plan longer pieces as a sequence of short shots joined in an editor",
    },
    {
      aspect: "frame rate",
      category: "functionalRequirements",
      note: "Fix one frame rate (24 fps for a film look, 30 or 60 fps for social and screen content) and conform every clip to it in the edit",
    },
    {
      aspect: "resolution/aspect ratio",
      category: "constraints",
      note: "Generate at the model's supported resolutions and aspect ratios, and plan upscaling or reframing for other delivery formats",
    },
    {
      aspect: "shot continuity",
      category: "functionalRequirements",
      note: "Carry characters, wardrobe, props, light direction and time of day across shots with identical descriptors or reference frames",
    },
    {
      aspect: "no live generation call",
      category: "constraints",
      note: "This is a prompt/spec for an external video generation tool — Korvanta does not call any video AI API itself",
    },
    {
      aspect: "render/export pipeline",
      category: "preferences",
      note: "Assemble, grade and export clips in an editor with one consistent codec (e.g. H.264 or ProRes), keeping project files for revisions",
    },
  ],
  uxConsiderations: [
    {
      aspect: "pacing",
      category: "functionalRequirements",
      note: "Match shot lengths to the content: quick cuts for energy and social feeds, longer holds for emotion and explanation",
    },
    {
      aspect: "viewer attention span",
      category: "preferences",
      note: "Put the hook in the first one to three seconds and the main message early, since many viewers leave within moments",
    },
    {
      aspect: "accessibility",
      category: "constraints",
      note: "Provide captions for all speech, avoid flashing more than three times per second, and keep on-screen text up long enough to read",
    },
    {
      aspect: "narrative clarity",
      category: "functionalRequirements",
      note: "Make each shot advance one clear idea, so the sequence reads as a story even with the sound off",
    },
    {
      aspect: "platform fit",
      category: "preferences",
      note: "Adapt framing, length and text placement to each platform's player and UI overlays (e.g. vertical feeds with captions at the bottom)",
    },
  ],
  securityConsiderations: [
    {
      aspect: "likeness/consent",
      category: "constraints",
      note: "Do not depict identifiable real people, voices or minors without consent, and avoid realistic deepfakes of public figures",
    },
    {
      aspect: "copyrighted material",
      category: "constraints",
      note: "Avoid prompting for copyrighted characters, footage or music, and license every track and stock clip used in the edit",
    },
    {
      aspect: "misleading content",
      category: "constraints",
      note: "Label realistic generated footage as synthetic wherever it could pass for real events, especially news, politics or health topics",
    },
    {
      aspect: "unsafe assumptions",
      category: "preferences",
      note: "Flag any unconfirmed assumption that generated footage may be published without disclosure, or that supplied media is cleared for use",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "visual style",
      category: "preferences",
      note: "Describe the look concretely (film stock, lens, color grade, animation technique) and keep it identical across every shot prompt",
    },
    {
      aspect: "shot variety",
      category: "preferences",
      note: "Mix wide, medium and close shots and vary camera motion (static, dolly, pan) so the sequence does not feel monotonous",
    },
    {
      aspect: "transitions",
      category: "preferences",
      note: "Prefer motivated cuts (match cuts, cuts on action) over decorative transitions, and keep the transition style consistent",
    },
    {
      aspect: "audio-visual sync",
      category: "functionalRequirements",
      note: "Cut on musical beats and align key visual moments with sound cues, so picture and audio feel designed together",
    },
    {
      aspect: "originality",
      category: "preferences",
      note: "Look for a distinctive visual idea or angle on the subject rather than generic stock-footage-style shots",
    },
  ],
  qaConsiderations: [
    {
      aspect: "contradiction check",
      category: "constraints",
      note: 'Check the brief for contradictions (e.g. "one continuous shot" alongside "many locations", or a 9:16 format with widescreen compositions)',
    },
    {
      aspect: "missing requirement",
      category: "functionalRequirements",
      note: "Identify needs the brief implies but never states (e.g. a product ad implying an accurate product look, a logo end card and legal text)",
    },
    {
      aspect: "acceptance criteria",
      category: "functionalRequirements",
      note: "Define what makes the video done (e.g. exact runtime, aspect ratio, a captions file, no visible artifacts in any frame)",
    },
    {
      aspect: "consistency check",
      category: "preferences",
      note: "Review the cut for continuity errors: changing faces or clothing, jumping light, a style that drifts between shots",
    },
    {
      aspect: "failure states",
      category: "constraints",
      note: "Plan for generation failures: morphing artifacts, wrong motion, unusable shots, and the extra attempts they cost in time and credits",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "duration vs single-shot generation",
      category: "constraints",
      triggerA: /\b(\d+[- ]?(?:minutes?|mins?)|feature[- ]length|full[- ]length|long[- ]form|an hour)\b/i,
      triggerB:
        /\b(single (?:shot|generation|prompt|clip|take)|one (?:shot|prompt|generation|continuous take|take)|continuous shot|uncut)\b/i,
      note: "A multi-minute video produced as a single shot or one generation is a known-infeasible combination for current video models — they produce clips of seconds, so a longer runtime needs a sequence of shots edited together with continuity controls.",
    },
    {
      aspect: "budget vs production scope",
      category: "constraints",
      triggerA: /\b(no|zero|low|tiny|shoestring|minimal|very tight)\s+budget\b|\bfree tools? only\b/i,
      triggerB:
        /\b(feature[- ]length|full[- ]length|series|episodes?|\d+ videos|4k|cinematic|commercial[- ]grade|broadcast)\b/i,
      note: "A near-zero budget alongside feature-length, multi-episode or broadcast-grade generated video is high-risk — generation credits scale with every attempt and every second of footage, and editing, sound and licensing add costs of their own.",
    },
  ],
};
