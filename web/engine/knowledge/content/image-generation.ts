import type { DomainContent } from "../types";
import { resolvedBy } from "../types";

export const content: DomainContent = {
  defaultRequirements: [
    { text: "Define target aspect ratio and output resolution", category: "functional" },
    { text: "Specify visual style/reference (photorealistic, illustration, painterly, etc.)", category: "preference" },
    { text: "Define number of variations/iterations to generate per prompt", category: "functional" },
    {
      text: "State intended use (print, web, social, concept exploration) to inform resolution needs",
      category: "constraint",
    },
  ],
  ambiguityChecklist: [
    {
      field: "style",
      description: "Visual style (photorealistic, illustration, painterly, 3D render, anime) is unspecified",
      isResolved: resolvedBy(
        /\b(photo(?:real(?:istic)?|graph(?:ic|y))?|realistic|illustrat(?:ion|ed)|painterly|oil painting|watercolou?r|sketch|line art|anime|manga|cartoon|comic|3d render|pixel art|vector|flat design|cinematic|in the style of|art style|low[- ]poly|isometric|minimalist)\b/i,
      ),
    },
    {
      field: "aspect ratio / resolution",
      description: "Aspect ratio and output resolution (e.g. 16:9, 1:1, 4096 px wide) is unspecified",
      isResolved: resolvedBy(
        /\b(\d+:\d+|\d+\s?x\s?\d+|\d+\s?px|[248]k|hd|uhd|square|portrait|landscape|widescreen|aspect ratio|resolution|wallpaper|banner)\b/i,
      ),
    },
    {
      field: "subject / composition",
      description: "The subject and composition (what is shown, framing, camera angle, background) is unspecified",
      isResolved: resolvedBy(
        /\b(close[- ]up|portrait of|wide shot|full[- ]body|bird'?s[- ]eye|top[- ]down|low angle|high angle|centered|rule of thirds|foreground|background|framing|composition|shot of|depicting|featuring|showing)\b/i,
      ),
    },
    {
      field: "iteration strategy",
      description: "How many variations and refinement rounds are wanted (batch size, seeds, upscaling) is unspecified",
      isResolved: resolvedBy(
        /\b(variations?|variants?|iterations?|iterate|seeds?|batch(?:es)?|upscal(?:e|ed|ing)|inpaint(?:ing)?|outpaint(?:ing)?|img2img|refine(?:ment)?|\d+ (?:images|versions|options))\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "prompt specification",
      dependsOn: [],
      note: "Structured prompt naming subject, setting, style, lighting, camera and mood, with terms to avoid listed apart",
    },
    {
      component: "style reference",
      dependsOn: ["prompt specification"],
      note: "Reference images or precise style descriptors that pin down the look across generations",
    },
    {
      component: "generation parameters",
      dependsOn: ["prompt specification"],
      note: "Model, aspect ratio, resolution, steps, guidance scale and seed chosen for the intended use",
    },
    {
      component: "iteration loop",
      dependsOn: ["generation parameters"],
      note: "Batches of variations reviewed against the brief, with prompt and parameter changes logged per round",
    },
    {
      component: "output pipeline",
      dependsOn: ["iteration loop"],
      note: "Selection, upscaling, retouching and export in the delivery format, with prompt and seed recorded per image",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "model/tool choice",
      category: "functionalRequirements",
      note: "Choose the model or tool from the style needed, its ability to render text, its licensing terms and its cost per image",
    },
    {
      aspect: "resolution ceiling",
      category: "constraints",
      note: "Most models generate natively around one megapixel; plan an upscaling step for print or large displays instead of asking for huge native sizes",
    },
    {
      aspect: "aspect ratio support",
      category: "constraints",
      note: "Check which aspect ratios the model supports natively; other ratios need cropping or outpainting, which changes the composition",
    },
    {
      aspect: "seed/reproducibility",
      category: "preferences",
      note: "Record seed, model version and parameters for every kept image, so a result can be reproduced or varied slightly later",
    },
    {
      aspect: "negative prompting",
      category: "functionalRequirements",
      note: "List what to avoid (extra fingers, garbled text, watermarks, blur) in a negative prompt or exclusion list where the tool supports it",
    },
    {
      aspect: "batch/rate limits",
      category: "constraints",
      note: "Account for the tool's rate limits, queue times and per-image cost when planning batch sizes and iteration rounds",
    },
  ],
  uxConsiderations: [
    {
      aspect: "prompt clarity",
      category: "functionalRequirements",
      note: "Write prompts as concrete visual descriptions (subject, action, setting, light, lens) rather than abstract intentions or long keyword lists",
    },
    {
      aspect: "iteration workflow",
      category: "preferences",
      note: "Change one variable at a time between rounds (wording, seed, guidance) so it is clear what improved the result",
    },
    {
      aspect: "feedback loop",
      category: "preferences",
      note: "Review each batch against the brief with short written notes, and feed those notes into the next prompt revision",
    },
    {
      aspect: "delivery format",
      category: "functionalRequirements",
      note: "Specify the delivery format (PNG or JPG, color profile, transparent background, layered file) and the file naming of final images",
    },
  ],
  securityConsiderations: [
    {
      aspect: "likeness/consent",
      category: "constraints",
      note: "Do not generate identifiable real people, especially private individuals or minors, without consent, and avoid deceptive depictions of public figures",
    },
    {
      aspect: "copyright/trademark",
      category: "constraints",
      note: "Avoid prompting for copyrighted characters, logos or a living artist's signature style for commercial use, and check outputs for near-copies",
    },
    {
      aspect: "content policy",
      category: "constraints",
      note: "Keep prompts and outputs within the tool's content policy and the publishing platform's rules on violence, nudity and hateful imagery",
    },
    {
      aspect: "provenance disclosure",
      category: "preferences",
      note: "Label AI-generated images where the audience, client or platform expects it, and keep content credentials (C2PA) when available",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "visual style",
      category: "preferences",
      note: "Define the style with concrete descriptors (medium, era, palette, rendering technique) and a reference board, not one vague adjective",
    },
    {
      aspect: "composition",
      category: "functionalRequirements",
      note: "Specify framing, camera angle, subject placement and depth (foreground, midground, background) so the image reads with intent",
    },
    {
      aspect: "mood and lighting",
      category: "preferences",
      note: "Describe the lighting (golden hour, softbox, neon rim light) and atmosphere explicitly; light sets the mood more than any other term",
    },
    {
      aspect: "originality",
      category: "preferences",
      note: "Combine unexpected subjects, settings or styles instead of the most common prompt clichés, which yield generic-looking images",
    },
    {
      aspect: "consistency across a set",
      category: "constraints",
      note: "For a series, fix style terms, palette, seed strategy and character descriptions (or a reference image) so every image belongs together",
    },
  ],
  qaConsiderations: [
    {
      aspect: "artifact check",
      category: "constraints",
      note: "Inspect every kept image at full size for artifacts: malformed hands and faces, garbled text, melted edges, repeated patterns and seams",
    },
    {
      aspect: "prompt adherence",
      category: "functionalRequirements",
      note: "Check each result against every element of the brief (subject, count, colors, text, layout) and note which elements the model dropped",
    },
    {
      aspect: "resolution/format check",
      category: "functionalRequirements",
      note: "Confirm the final files match the required pixel dimensions, aspect ratio, color profile and format after upscaling and export",
    },
    {
      aspect: "missing requirement",
      category: "functionalRequirements",
      note: "Identify requirements the brief implies but never states (e.g. a product shot implying a clean background and accurate product colors)",
    },
    {
      aspect: "contradiction check",
      category: "constraints",
      note: 'Check the brief for contradictions (e.g. "minimalist" alongside "highly detailed busy scene", or a "photorealistic cartoon")',
    },
  ],
  constraintConsiderations: [
    {
      aspect: "style vs subject contradiction",
      category: "constraints",
      triggerA: /\b(photo-?realistic|photoreal|realistic photo(?:graph)?|hyper-?realistic)\b/i,
      triggerB: /\b(cartoon|anime|pixel art|flat (?:vector|illustration)|stick figures?|low[- ]poly|chibi)\b/i,
      note: "A photorealistic style combined with a cartoon, anime, pixel-art or flat-vector treatment is a known contradiction — image models blend the two into an uncanny middle ground, so one style has to lead and the other become a deliberate accent.",
    },
    {
      aspect: "print resolution vs low-res source",
      category: "constraints",
      triggerA: /\b(print(?:ed|ing)?|posters?|billboards?|canvas print|large[- ]format|300 ?dpi|banners?)\b/i,
      triggerB:
        /\b(low[- ]res(?:olution)?|thumbnails?|512\s?(?:x\s?512|px)|small (?:image|file)|web[- ]size|screenshots?|no upscal(?:e|ing))\b/i,
      note: "A large print made from a low-resolution source or a model's native one-megapixel output is high-risk — at 300 ppi a poster needs many times more pixels, so without upscaling and a detail check the print will look soft or pixelated.",
    },
  ],
};
