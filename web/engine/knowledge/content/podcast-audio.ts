import { resolvedBy, type DomainContent } from "../types";

const F = "functionalRequirements";
const C = "constraints";
const P = "preferences";

export const content: DomainContent = {
  defaultRequirements: [
    {
      text: "Define episode format and target length (interview, solo, narrative) and typical runtime",
      category: "functional",
    },
    {
      text: "Establish recording setup (microphones, audio interface, recording software) before production begins",
      category: "constraint",
    },
    {
      text: "Define target loudness standard (e.g. -16 LUFS stereo, -19 LUFS mono) for consistent playback volume across platforms",
      category: "constraint",
    },
    {
      text: "Choose a distribution/hosting platform (e.g. Spotify for Podcasters, Buzzsprout, Libsyn) that generates the RSS feed",
      category: "functional",
    },
    {
      text: "Plan a consistent publishing cadence (weekly, biweekly) appropriate to the format",
      category: "preference",
    },
  ],
  ambiguityChecklist: [
    {
      field: "format",
      description:
        "The show format (interview, co-hosted conversation, solo, narrative or documentary, panel, fiction) is unspecified",
      isResolved: resolvedBy(
        /\b(interviews?|co-?host(?:ed|s)?|two hosts|solo|monologue|narrative|documentary|storytelling|panel|roundtable|fiction|audio drama|news|daily briefing|q&a|call-in|video podcast)\b/i,
      ),
    },
    {
      field: "length",
      description:
        "The target episode length (short daily of under 10 minutes, 20-30 minutes, an hour or more) is unspecified",
      isResolved: resolvedBy(
        /\b(\d+[- ]?(?:min|mins|minutes?|hours?|hrs?)|minute[- ]long|hour[- ]long|runtime|episode length|short episodes|long[- ]form)\b/i,
      ),
    },
    {
      field: "recording setup",
      description:
        "The recording setup (microphones, interface or recorder, room, in-person or remote recording tool) is unspecified",
      isResolved: resolvedBy(
        /\b(mics?|microphones?|sm7b|shure|rode|usb mic|xlr|audio interface|focusrite|scarlett|zoom (?:h\d|podtrak)|rodecaster|recorder|riverside|squadcast|zencastr|cleanfeed|in[- ]person|remote(?:ly)? record(?:ing|ed)?|studio|home studio|phone recording)\b/i,
      ),
    },
    {
      field: "distribution platform",
      description:
        "Where the show is hosted and distributed (hosting provider and RSS, Apple Podcasts, Spotify, YouTube) is unspecified",
      isResolved: resolvedBy(
        /\b(rss|apple podcasts|itunes|spotify|youtube|buzzsprout|libsyn|transistor|captivate|podbean|simplecast|acast|megaphone|anchor|spotify for podcasters|hosting (?:provider|platform)|private feed)\b/i,
      ),
    },
    {
      field: "editing style",
      description:
        "How much editing is wanted (raw and unedited, light clean-up, tightly edited, heavily produced with music and sound design) is unspecified",
      isResolved: resolvedBy(
        /\b(raw|unedited|light(?:ly)? edit(?:ed|ing)?|clean[- ]?up|tight(?:ly)? edit(?:ed|ing)?|heav(?:y|ily) (?:edited|produced|production)|highly produced|sound design|scored|minimal editing|edit(?:ing)? style|remove (?:ums|filler))\b/i,
      ),
    },
    {
      field: "monetization",
      description:
        "Whether and how the show earns money (sponsors, dynamic ads, listener support, premium feed, none) is unspecified",
      isResolved: resolvedBy(
        /\b(monetiz(?:e|ation)|monetis(?:e|ation)|sponsors?(?:hips?)?|ads|advertis(?:ing|ers?)|ad reads|dynamic ad insertion|patreon|memberships?|subscriptions?|premium (?:feed|episodes)|listener support|donations|merch|no (?:ads|monetization|monetisation)|not monetized|hobby)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "pre-production planning",
      dependsOn: [],
      note: "Episode topics, guest booking, research, run sheet or script, and a recording schedule",
    },
    {
      component: "recording setup",
      dependsOn: ["pre-production planning"],
      note: "Microphones, interface, room treatment and recording software (or a remote tool), tested and level-checked before each session",
    },
    {
      component: "raw capture",
      dependsOn: ["recording setup"],
      note: "Separate tracks per speaker at 48 kHz/24-bit WAV, with a backup recording running in parallel",
    },
    {
      component: "editing",
      dependsOn: ["raw capture"],
      note: "Content edit for structure and pacing, then removal of mistakes, long pauses and distracting filler",
    },
    {
      component: "mixing",
      dependsOn: ["editing"],
      note: "Noise reduction, EQ, compression and level balancing per voice, with music and effects placed under speech",
    },
    {
      component: "mastering",
      dependsOn: ["mixing"],
      note: "Final loudness normalisation to the target LUFS and true-peak limit, exported to the delivery format",
    },
    {
      component: "show notes and metadata",
      dependsOn: ["mastering"],
      note: "Title, description, links, chapters, transcript, episode artwork and ID3 tags for each episode",
    },
    {
      component: "distribution",
      dependsOn: ["mastering", "show notes and metadata"],
      note: "Upload to the hosting provider, which publishes the RSS feed to Apple Podcasts, Spotify and other directories",
    },
    {
      component: "promotion assets",
      dependsOn: ["distribution"],
      note: "Audiograms, short video clips, quote cards and social posts that drive listeners to each episode",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "recording format",
      note: "Record uncompressed WAV at 48 kHz/24-bit (or 44.1 kHz) and only compress at the final export, since editing MP3s compounds artefacts",
      category: C,
    },
    {
      aspect: "multi-track capture",
      note: "Capture each speaker on their own track (locally recorded for remote guests), so crosstalk, levels and noise can be fixed per voice",
      category: F,
    },
    {
      aspect: "DAW/editing software",
      note: "Choose an editor that suits the workflow (Audition, Reaper, Logic, Hindenburg for spoken word, Descript for text-based editing) and keep session templates",
      category: F,
    },
    {
      aspect: "loudness standard",
      note: "Master to about -16 LUFS integrated for stereo (-19 for mono) with true peaks at or below -1 dBTP, measured over the whole episode",
      category: C,
    },
    {
      aspect: "noise handling",
      note: "Reduce noise at the source (quiet, soft-furnished room, dynamic mics close to the mouth) and use restoration tools sparingly to avoid watery artefacts",
      category: C,
    },
    {
      aspect: "file interchange",
      note: "Define how raw files, edit sessions and masters move between people (naming, sample rate, shared storage) so nothing is lost or resampled",
      category: F,
    },
    {
      aspect: "hosting bandwidth",
      note: "Export final files as MP3 at 96-128 kbps (mono speech can go lower) and check the host's storage, bandwidth and download limits",
      category: C,
    },
    {
      aspect: "remote recording reliability",
      note: "Consider a double-ender or a tool that records locally on each guest's machine, so a poor connection does not ruin the audio",
      category: P,
    },
  ],
  uxConsiderations: [
    {
      aspect: "episode pacing",
      note: "Get to the point within the first minute, trim tangents, and break long conversations into clear segments with signposting",
      category: F,
    },
    {
      aspect: "audio consistency",
      note: "Keep voices, music and levels consistent across episodes so listeners do not reach for the volume control",
      category: P,
    },
    {
      aspect: "discoverability",
      note: "Write searchable show and episode titles and descriptions, choose accurate categories, and add chapters for longer episodes",
      category: F,
    },
    {
      aspect: "accessibility",
      note: "Consider publishing transcripts and captioned video versions, and describing visual references spoken about on air",
      category: P,
    },
    {
      aspect: "first-episode experience",
      note: "Consider a short trailer or introductory episode that tells new listeners what the show is and which episodes to start with",
      category: P,
    },
    {
      aspect: "cross-platform playback",
      note: "Check episodes play correctly with artwork, chapters and metadata in the major apps (Apple Podcasts, Spotify, YouTube, Overcast)",
      category: C,
    },
  ],
  securityConsiderations: [
    {
      aspect: "guest consent",
      note: "Get written release from guests to record, edit and publish, and tell them how their contribution will be used and promoted",
      category: C,
    },
    {
      aspect: "copyright clearance",
      note: "Use only licensed or royalty-free music and clips with rights covering podcast distribution and monetisation, and keep the licences",
      category: C,
    },
    {
      aspect: "defamation and factual claims",
      note: "Check factual claims about people and companies before publishing, and edit out unverified allegations that could be defamatory",
      category: C,
    },
    {
      aspect: "sensitive information exposure",
      note: "Edit out personal details, addresses, phone numbers and confidential information that hosts or guests mention on air",
      category: C,
    },
    {
      aspect: "platform account security",
      note: "Protect hosting, directory and social accounts with unique passwords and MFA, since a hijacked RSS feed can redirect the whole audience",
      category: C,
    },
    {
      aspect: "sponsorship disclosure",
      note: "Disclose paid sponsorships and affiliate links clearly in audio and show notes as advertising rules require (e.g. FTC guidelines, ASA/CAP code)",
      category: C,
    },
  ],
  creativeConsiderations: [
    {
      aspect: "show identity",
      note: "Define a one-line premise, target listener and host persona that make the show recognisably different from others on the topic",
      category: P,
    },
    {
      aspect: "segment structure",
      note: "Consider recurring segments (cold open, main topic, listener question, closing takeaway) that give each episode a familiar shape",
      category: P,
    },
    {
      aspect: "sound design",
      note: "Create a short theme, stingers and transitions that are recognisable and sit quietly under speech without competing with it",
      category: P,
    },
    {
      aspect: "guest chemistry",
      note: "Prepare guests with topics rather than a script, ask open follow-up questions, and give them room to tell stories",
      category: P,
    },
    {
      aspect: "cover art and branding",
      note: "Design 3000x3000 px cover art that stays legible as a small thumbnail, with a short title and strong contrast",
      category: F,
    },
    {
      aspect: "episode titling",
      note: "Title episodes by the listener's benefit or the guest's hook rather than episode numbers, keeping key words at the front",
      category: P,
    },
  ],
  qaConsiderations: [
    {
      aspect: "audio quality check",
      note: "Listen through every master for clicks, dropouts, level jumps, clipped peaks and leftover edits, and meter loudness against the target",
      category: C,
    },
    {
      aspect: "contradiction check",
      note: 'Check the brief for contradictions (e.g. "raw and unedited" alongside "tight 20 minutes", or studio quality alongside phone recordings)',
      category: C,
    },
    {
      aspect: "missing requirement",
      note: "Identify what the brief implies but never states (e.g. remote guests implying a remote recording tool, or sponsors implying ad slots and disclosures)",
      category: F,
    },
    {
      aspect: "metadata verification",
      note: "Verify title, description, episode number, explicit flag, artwork and chapters in the feed before and after publishing",
      category: F,
    },
    {
      aspect: "failure states",
      note: "Identify failure states the plan does not address: a lost recording, a guest pulling consent, a failed upload, an RSS feed error",
      category: C,
    },
    {
      aspect: "legal/release checklist",
      note: "Confirm before release that guest releases, music licences, sponsor disclosures and fact checks are all in place",
      category: C,
    },
    {
      aspect: "break the spec",
      note: "Attempt to break the plan: what happens when a guest cancels on recording day, an episode runs twice as long, or a sponsor drops out mid-season",
      category: P,
    },
  ],
  constraintConsiderations: [
    {
      aspect: "budget vs studio-quality claim",
      note: "A near-zero budget with phone or laptop microphones alongside a demand for broadcast or studio-quality sound is high-risk — clean voice needs decent microphones, a treated room and skilled editing, which cost money or time.",
      category: C,
      triggerA:
        /\b(?:no|zero|shoestring|minimal|tiny|very small|very tight|limited)\s+budget\b|\b(phone|laptop|built-in|airpods|earbuds) (?:mic|microphone)s?\b/i,
      triggerB:
        /\b(studio[- ]quality|broadcast[- ]quality|professional[- ]sounding|radio[- ]quality|npr[- ](?:style|quality)|pristine)\b/i,
    },
    {
      aspect: "timeline vs multi-guest production",
      note: "An extremely short timeline (days) alongside episodes with several guests, panels or a multi-episode batch is high-risk — scheduling guests, recording each session and editing multi-speaker audio typically take weeks.",
      category: C,
      triggerA: /\b(by tomorrow|today|this week|in (?:a|one|two|2|3) days?|overnight|asap|next week)\b/i,
      triggerB:
        /\b(multiple guests|several guests|panel|roundtable|\d+ guests|\d+ episodes|guest in every episode|whole season|full season)\b/i,
    },
    {
      aspect: "raw/unedited vs heavy production",
      note: "Asking for raw, unedited recordings alongside heavily produced episodes (music beds, sound design, tight edits) is a known-infeasible combination as stated — production quality comes from the editing the first wish rules out.",
      category: C,
      triggerA: /\b(raw|unedited|no editing|without editing|one take)\b/i,
      triggerB:
        /\b(heav(?:y|ily) (?:produced|edited|production)|highly produced|sound design|music beds?|tight(?:ly)? edit(?:ed)?|polished|narrative (?:style|production))\b/i,
    },
  ],
};
