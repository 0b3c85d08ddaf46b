import type { DomainContent } from "../types";
import { resolvedBy } from "../types";

export const content: DomainContent = {
  defaultRequirements: [
    { text: "Define target genre and mood/tempo direction", category: "functional" },
    { text: "Specify instrumentation and arrangement style", category: "functional" },
    { text: "Define delivery format (stems, mixed/mastered file, sample rate/bit depth)", category: "constraint" },
    { text: "Clarify licensing/usage rights for the finished track", category: "constraint" },
  ],
  ambiguityChecklist: [
    {
      field: "genre",
      description: "Musical genre or style reference is unspecified",
      isResolved: resolvedBy(
        /\b(pop|rock|hip[- ]?hop|rap|jazz|blues|classical|orchestral|cinematic|electronic|edm|house|techno|trap|lo-?fi|ambient|folk|country|metal|punk|r&b|rnb|soul|funk|reggae|latin|k-?pop|indie|synthwave|drum and bass|dnb|dubstep|gospel|soundtrack|chiptune)\b/i,
      ),
    },
    {
      field: "mood/tempo",
      description: "Target mood/tempo (e.g. uplifting at 120 BPM, slow and melancholic) is unspecified",
      isResolved: resolvedBy(
        /\b(\d+\s?bpm|bpm|tempo|upbeat|uplifting|happy|sad|melanchol(?:ic|y)|dark|chill|relaxing|calm|energetic|aggressive|epic|dreamy|romantic|tense|slow|fast|mid-?tempo|driving|moody|mood)\b/i,
      ),
    },
    {
      field: "instrumentation",
      description: "Instrumentation and arrangement (e.g. solo piano, full band, synths, orchestra) is unspecified",
      isResolved: resolvedBy(
        /\b(piano|guitars?|bass|drums?|synths?|synthesi[sz]ers?|strings|violin|cello|orchestra|brass|horns?|sax(?:ophone)?|vocals?|choir|acoustic|band|808s?|percussion|flute|ukulele|instrumental|a cappella)\b/i,
      ),
    },
    {
      field: "licensing",
      description: "How the track may be used (personal, commercial, sync, exclusive or royalty-free) is unspecified",
      isResolved: resolvedBy(
        /\b(licen[cs](?:e|ed|ing)|royalty[- ]free|commercial use|sync|copyright|rights|exclusive|non-exclusive|creative commons|cc[- ]by|personal use|work for hire|buyout|content id)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "songwriting/composition",
      dependsOn: [],
      note: "Melody, harmony, lyrics and song form (verse, chorus, bridge) sketched as a demo or lead sheet",
    },
    {
      component: "arrangement",
      dependsOn: ["songwriting/composition"],
      note: "Instrument parts, voicings and dynamics per section: what plays where, and when it drops out",
    },
    {
      component: "production/recording",
      dependsOn: ["arrangement"],
      note: "Every part recorded or programmed in the DAW at the set tempo and key, as clean, well-labeled takes",
    },
    {
      component: "mixing",
      dependsOn: ["production/recording"],
      note: "Balance, EQ, compression, panning and effects so every part is clear and the track translates across speakers",
    },
    {
      component: "mastering",
      dependsOn: ["mixing"],
      note: "Final loudness, tonal balance and limiting to the delivery target, with consistent levels across a release",
    },
    {
      component: "delivery",
      dependsOn: ["mastering"],
      note: "Exported masters, stems and metadata in the agreed formats, sample rate and bit depth, named consistently",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "daw/tooling",
      category: "functionalRequirements",
      note: "Agree on the DAW and plugin set (or exchange audio stems) so sessions can be opened, revised and handed over without missing instruments",
    },
    {
      aspect: "tempo and key",
      category: "functionalRequirements",
      note: "Fix the tempo (BPM) and key early, note any tempo or key changes, and share a tempo map so every part lines up",
    },
    {
      aspect: "file format/sample rate",
      category: "constraints",
      note: "Deliver uncompressed WAV or AIFF at the agreed sample rate and bit depth (e.g. 48 kHz/24-bit for video, 44.1 kHz for music releases)",
    },
    {
      aspect: "stems and session files",
      category: "preferences",
      note: "Export grouped stems (drums, bass, music, vocals, FX) from bar one at equal length, so edits and remixes line up",
    },
    {
      aspect: "loudness standard",
      category: "constraints",
      note: "Master to the destination's loudness target (about -14 LUFS integrated for streaming, -23/-24 LUFS for broadcast) with true peak below -1 dBTP",
    },
  ],
  uxConsiderations: [
    {
      aspect: "listening context",
      category: "preferences",
      note: "Shape the mix for where it will be heard: phone speakers, earbuds, a club system, or under dialogue in a video",
    },
    {
      aspect: "song structure",
      category: "functionalRequirements",
      note: "Lay out the form (intro, verse, chorus, bridge, outro) with bar counts, so the arc and the hook's arrival are planned",
    },
    {
      aspect: "accessibility of lyrics",
      category: "preferences",
      note: "Provide lyrics as text, time-synced where platforms support it, and keep key lines intelligible in the mix",
    },
    {
      aspect: "revision workflow",
      category: "preferences",
      note: "Agree how feedback is given (timestamped notes), how many revision rounds are included, and which version is current",
    },
  ],
  securityConsiderations: [
    {
      aspect: "sample clearance",
      category: "constraints",
      note: "Clear every sample and interpolation with its rights holders, or use royalty-free libraries whose license covers the release",
    },
    {
      aspect: "licensing terms",
      category: "constraints",
      note: "Put the usage rights in writing (media, territory, duration, exclusivity, credit) along with who owns the master and the publishing",
    },
    {
      aspect: "metadata/rights registration",
      category: "preferences",
      note: "Embed correct metadata (ISRC, writers, splits) and register the work with a PRO and a distributor so royalties are collected",
    },
    {
      aspect: "file distribution",
      category: "preferences",
      note: "Share unreleased masters through private, expiring links and watermarked previews to avoid leaks before release",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "sonic identity",
      category: "preferences",
      note: "Define a signature sound (a timbre, production trick or vocal treatment) that makes the track recognizable within its genre",
    },
    {
      aspect: "reference tracks",
      category: "preferences",
      note: "Pick two or three reference tracks for sound, energy and mix balance, and compare against them at matched loudness",
    },
    {
      aspect: "dynamic contrast",
      category: "functionalRequirements",
      note: "Build contrast between sections through arrangement density, register and energy, so the chorus or drop feels like a lift",
    },
    {
      aspect: "hook strength",
      category: "preferences",
      note: "Make the hook (melodic, lyrical or rhythmic) simple, repeated and placed early enough that listeners remember it",
    },
  ],
  qaConsiderations: [
    {
      aspect: "mix translation check",
      category: "preferences",
      note: "Check the mix on studio monitors, headphones, earbuds, a phone speaker and in a car, and fix whatever disappears or dominates",
    },
    {
      aspect: "tuning and timing",
      category: "functionalRequirements",
      note: "Check vocals and instruments for pitch and timing problems, and correct them without audible artifacts",
    },
    {
      aspect: "loudness compliance",
      category: "constraints",
      note: "Measure the master's integrated loudness and true peak against the destination's target, and fix clipping or over-compression",
    },
    {
      aspect: "contradiction check",
      category: "constraints",
      note: 'Check the brief for contradictions (e.g. "minimal and sparse" alongside "huge orchestral build", or a 60 BPM "high-energy" dance track)',
    },
  ],
  constraintConsiderations: [
    {
      aspect: "timeline vs production scope",
      category: "constraints",
      triggerA: /\b(by tomorrow|tonight|today|overnight|in (?:a|one|two|2) days?|asap|this week(?:end)?)\b/i,
      triggerB:
        /\b(album|ep|full (?:orchestra|band|production)|orchestral|live (?:musicians|strings|orchestra)|\d+ (?:songs|tracks)|mixed and mastered)\b/i,
      note: "A full album, EP or live-recorded orchestral production within a day or two is high-risk — writing, arranging, recording, mixing and mastering each need time and fresh ears, so the result would be rushed or partly unfinished.",
    },
    {
      aspect: "budget vs licensing scope",
      category: "constraints",
      triggerA: /\b(no|zero|low|tiny|shoestring|minimal|very tight)\s+budget\b|\bfor free\b/i,
      triggerB:
        /\b(famous song|hit song|popular song|cover (?:of|song)|sample (?:from|of)|sync licen[cs]e|major[- ]label|well[- ]known track|commercial (?:use|campaign|ad))\b/i,
      note: "A near-zero budget alongside a famous song, a major-label sample or commercial sync rights is a known-infeasible combination — clearing such rights usually costs far more than a token budget, so the plan needs original or royalty-free music.",
    },
  ],
};
