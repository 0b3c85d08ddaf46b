import { resolvedBy, type DomainContent } from "../types";

// Social media graphics: every platform crops, compresses and overlays differently, and posts come in batches.
export const content: DomainContent = {
  defaultRequirements: [
    {
      text: "Deliver assets at each target platform's exact current dimensions/aspect ratio (e.g. 1080x1080 feed post, 1080x1920 story/reel, 1200x627 LinkedIn link post)",
      category: "functional",
    },
    {
      text: "Keep a consistent visual system (color palette, type, logo lockup) across every post in the set so the profile grid reads as one brand",
      category: "functional",
    },
    {
      text: "Provide both a source/editable file (e.g. layered file or Canva template) and flattened export-ready files per platform",
      category: "constraint",
    },
    {
      text: "Keep key text and focal subjects inside each platform's safe zone so nothing is cropped by UI overlays (profile ring, captions, reply bar)",
      category: "constraint",
    },
    {
      text: "Design as a reusable template/kit where feasible, not one-off single graphics, to support ongoing posting cadence",
      category: "preference",
    },
    {
      text: "Keep exported file sizes within platform upload limits without visible compression artifacts",
      category: "constraint",
    },
  ],
  ambiguityChecklist: [
    {
      field: "target platform(s)",
      description:
        "Target platform(s) (Instagram, TikTok, LinkedIn, Facebook, X, Pinterest, YouTube) is unspecified — each has its own sizes, crops and safe zones",
      isResolved: resolvedBy(
        /\b(?:instagram|insta|ig|tiktok|linkedin|facebook|fb|twitter|x\.com|on x|threads|pinterest|youtube|snapchat|bluesky|mastodon|reddit|all platforms|every platform)\b/i,
      ),
    },
    {
      field: "post format",
      description:
        "Post format (square feed post, portrait 4:5, story/reel cover, carousel, banner or header, ad creative) is unspecified",
      isResolved: resolvedBy(
        /\b(?:feed posts?|posts?|square|portrait|4:5|1:1|9:16|16:9|stor(?:y|ies)|reels?|shorts|carousels?|slides|banners?|headers?|cover (?:image|photo)|thumbnails?|ads?|pins?|highlights? covers?|\d{3,4}\s?x\s?\d{3,4})\b/i,
      ),
    },
    {
      field: "quantity / batch size",
      description: "Number of graphics needed (a single post, a campaign set, a month of content) is unspecified",
      isResolved: resolvedBy(
        /\b\d{1,4} (?:posts|graphics|images|designs|stories|slides|templates|assets|pieces|variations)\b|\b(?:single (?:post|graphic|image)|one (?:post|graphic|image)|a month of|weekly (?:posts|content)|batch|set of|series|campaign|content calendar)\b/i,
      ),
    },
    {
      field: "brand assets available",
      description:
        "Which brand assets exist (logo files, color codes, fonts, brand guidelines, photo library, or none yet) is unspecified",
      isResolved: resolvedBy(
        /\b(?:logos?|brand (?:guidelines?|kit|colou?rs|fonts|assets|book)|style guide|colou?r (?:codes|palette)|hex|fonts?|photo library|our photos|product (?:photos|shots)|no (?:brand|logo)|brand new)\b/i,
      ),
    },
    {
      field: "editable template vs static graphics",
      description:
        "Whether the deliverable is editable templates (Canva, Figma, Photoshop) or finished static graphics is unspecified",
      isResolved: resolvedBy(
        /\b(?:templates?|editable|canva|figma|photoshop|psd|illustrator|adobe express|layered|static|finished (?:graphics|images|posts)|flattened|ready[- ]to[- ]post|jpe?g|png)\b/i,
      ),
    },
    {
      field: "posting cadence",
      description: "Posting cadence (daily, several times a week, weekly, one-off campaign) is unspecified",
      isResolved: resolvedBy(
        /\b(?:daily|every day|\d (?:times|posts) (?:a|per) (?:week|day|month)|weekly|biweekly|monthly|cadence|schedule|one[- ]off|launch (?:day|week)|campaign)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "brand asset intake",
      dependsOn: [],
      note: "Collects logos, colors, fonts, guidelines, photos and example posts, and notes what is missing",
    },
    {
      component: "platform dimension matrix",
      dependsOn: ["brand asset intake"],
      note: "Table of every platform and format with pixel size, aspect ratio, safe zone, file type and size limit",
    },
    {
      component: "master template set",
      dependsOn: ["platform dimension matrix"],
      note: "Layered layouts per format with locked brand elements and marked slots for image, headline and caption text",
    },
    {
      component: "grid/feed preview mockup",
      dependsOn: ["master template set"],
      note: "Mock profile grid and feed to check rhythm, cropping of thumbnails and how posts read side by side",
    },
    {
      component: "content calendar mapping",
      dependsOn: ["master template set"],
      note: "Assigns templates and topics to posting dates and platforms so every planned post has a graphic",
    },
    {
      component: "copy/caption slotting",
      dependsOn: ["master template set"],
      note: "On-image headlines sized to fit the slots, with accompanying captions, hashtags and alt text",
    },
    {
      component: "export pipeline",
      dependsOn: ["master template set"],
      note: "Export presets per platform (size, format, color profile, compression) producing upload-ready files in one pass",
    },
    {
      component: "source file archive",
      dependsOn: ["master template set"],
      note: "Organised editable sources, linked images and fonts, so anyone can update or reuse a post later",
    },
    {
      component: "asset naming/file convention",
      dependsOn: ["export pipeline"],
      note: "File names encoding date, platform, format and version (e.g. 2025-03-14_ig_story_v2.png)",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "platform dimension accuracy",
      note: "Check each platform's current recommended sizes before exporting, since they change, and export at exact pixels rather than letting the app rescale",
      category: "constraints",
    },
    {
      aspect: "color profile",
      note: "Export in sRGB; CMYK or wide-gamut profiles shift colors or look dull once platforms convert them",
      category: "constraints",
    },
    {
      aspect: "file format and compression",
      note: "Use PNG for text-heavy graphics and high-quality JPG for photos, sized to avoid the platform's own heavy recompression",
      category: "functionalRequirements",
    },
    {
      aspect: "template tool choice",
      note: "Pick the template tool the people posting will actually use (Canva, Figma, Photoshop), since a template nobody can open gets recreated badly",
      category: "functionalRequirements",
    },
    {
      aspect: "text safe zones",
      note: "Keep text and logos clear of the top and bottom areas covered by profile names, captions and buttons, especially on stories and reels",
      category: "constraints",
    },
    {
      aspect: "scalable component structure",
      note: "Consider building templates from shared components and styles so a brand change updates every format at once",
      category: "preferences",
    },
    {
      aspect: "batch export efficiency",
      note: "Consider export presets, bulk create or data merge for large batches, so dozens of variants come out consistent in one pass",
      category: "preferences",
    },
  ],
  uxConsiderations: [
    {
      aspect: "mobile-first legibility",
      note: "Design for a phone held at arm's length: few words, large type and strong contrast that survive a thumbnail view",
      category: "constraints",
    },
    {
      aspect: "feed/grid cohesion",
      note: "Consider how posts sit together on the profile grid, alternating text and image posts so the feed looks intentional",
      category: "preferences",
    },
    {
      aspect: "scroll-stopping hierarchy",
      note: "Lead with one focal point (face, product, bold number or short headline) that reads within a second of scrolling",
      category: "functionalRequirements",
    },
    {
      aspect: "accessibility of on-image text",
      note: "Keep on-image text short and high-contrast, and provide the same information in the caption or alt text for screen reader users",
      category: "constraints",
    },
    {
      aspect: "story/reel interaction zones",
      note: "Leave room for stickers, polls, links and the reply bar on stories and reels, and keep tap areas free of essential content",
      category: "constraints",
    },
    {
      aspect: "template usability for non-designers",
      note: "Consider locking layout elements and labelling editable fields so non-designers can update text and photos without breaking the design",
      category: "preferences",
    },
  ],
  securityConsiderations: [
    {
      aspect: "stock/licensed asset rights",
      note: "Confirm that stock photos, music, fonts and icons are licensed for social and, if needed, paid advertising use",
      category: "constraints",
    },
    {
      aspect: "personal data in graphics",
      note: "Check screenshots, testimonials and photos for names, faces, emails, order numbers or location details published without consent",
      category: "constraints",
    },
    {
      aspect: "brand asset access control",
      note: "Consider sharing template and asset folders with view or edit rights per person, and removing access when contractors finish",
      category: "preferences",
    },
    {
      aspect: "metadata scrubbing",
      note: "Consider stripping EXIF data such as GPS location and camera details from photos before export and upload",
      category: "preferences",
    },
    {
      aspect: "link and QR destination safety",
      note: "Point links and QR codes at domains the brand controls over HTTPS, and test them, since a hijacked or mistyped link sends followers to scams",
      category: "constraints",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "visual identity translation",
      note: "Consider how the brand's print or web identity adapts to small, fast-moving formats: simplified marks, bolder colors, fewer typefaces",
      category: "preferences",
    },
    {
      aspect: "platform-native feel",
      note: "Consider matching each platform's culture (polished on LinkedIn, raw and vertical on TikTok) while staying recognisably on-brand",
      category: "preferences",
    },
    {
      aspect: "grid rhythm and variety",
      note: "Consider a small set of repeating layouts that vary in color and composition, so the feed has rhythm without monotony",
      category: "preferences",
    },
    {
      aspect: "typography hierarchy at small sizes",
      note: "Limit each graphic to one headline and at most one supporting line, in weights and sizes that stay legible on a phone thumbnail",
      category: "functionalRequirements",
    },
    {
      aspect: "motion/animation consideration",
      note: "Consider light motion (animated text, looping elements) for stories and reels where it lifts attention, with a static fallback",
      category: "preferences",
    },
  ],
  qaConsiderations: [
    {
      aspect: "per-platform dimension check",
      note: "Verify each exported file's pixel size, ratio, format and file size against the platform dimension matrix",
      category: "functionalRequirements",
    },
    {
      aspect: "crop/safe-zone test",
      note: "Preview each graphic in the real app or a mockup with overlays to confirm nothing important is cropped or hidden",
      category: "functionalRequirements",
    },
    {
      aspect: "cross-device rendering",
      note: "Consider viewing posts on several phones and in dark mode to catch color shifts, small text and compression artifacts",
      category: "preferences",
    },
    {
      aspect: "brand consistency audit",
      note: "Check colors, fonts, logo placement and tone across the whole batch against the brand guidelines before delivery",
      category: "constraints",
    },
    {
      aspect: "file naming and delivery check",
      note: "Consider confirming that files follow the naming convention and sit in the agreed folders so the person posting finds the right version",
      category: "preferences",
    },
    {
      aspect: "copy fit testing",
      note: "Test templates with the longest realistic headline and translated text to confirm copy fits without shrinking below legibility",
      category: "functionalRequirements",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "single design vs multi-platform reuse claim",
      note: "One single design expected to work unchanged on every platform is a known-infeasible combination — square, portrait, vertical and wide formats crop differently and have different safe zones, so at least one adapted version per format is needed.",
      category: "constraints",
      triggerA: /\b(?:one|a single|single|same) (?:design|graphic|image|file|size)\b/i,
      triggerB:
        /\b(?:all|every|each|multiple|several|any) (?:platforms?|channels?|networks?|formats?|sizes?)\b|\b(?:everywhere|across platforms|cross[- ]post\w*)\b/i,
    },
    {
      aspect: "large batch volume vs unrealistic timeline",
      note: "A large batch (dozens to hundreds of graphics) needed within a day or two is high-risk — even with templates, each graphic needs copy, imagery, export and checking, so quality or consistency will slip.",
      category: "constraints",
      triggerA:
        /\b(?:[3-9]\d|\d{3,4}) (?:posts|graphics|images|designs|stories|assets|pieces|variations)\b|\b(?:hundreds of|dozens of|a year of|three months of|a quarter of) (?:posts|graphics|content|designs)\b/i,
      triggerB:
        /\b(?:by tomorrow|today|tonight|in (?:a|one|two|2) days?|in \d{1,2} hours|overnight|asap|same[- ]day)\b/i,
    },
    {
      aspect: "no brand assets vs strict brand consistency requirement",
      note: "Strict brand consistency stated alongside no logo, colors, fonts or guidelines is a known-infeasible combination — there is nothing to be consistent with yet, so a basic brand kit has to be defined before the graphics.",
      category: "constraints",
      triggerA:
        /\b(?:no|without(?: any)?|don'?t have (?:a|any)) (?:brand (?:assets|guidelines|kit|colou?rs|identity)|logo|style guide|fonts)\b|\bbrand new (?:business|brand|company)\b/i,
      triggerB:
        /\b(?:strict(?:ly)?|exact(?:ly)?|perfectly|fully|100%) (?:on[- ]brand|brand consisten\w*|consistent|matching (?:our|the) brand)\b/i,
    },
  ],
};
