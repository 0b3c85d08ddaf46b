// Generated raw inputs for the byte-identical guard and the engine benchmark: deterministic for a seed,
// no sentence ever repeats within one generator, and the words come from every domain's keywords and
// knowledge, mixed with modal clauses, negations in every form the tagger knows, proximity pairs,
// accented letters and the edge shapes of the patterns (words inside longer words, numbers, line ends).
import { domainIdentities } from "../domains/identity";
import { domainRegistry } from "../domains/registry";
import { moreConstraintSamples } from "../knowledge/constraintSamples.testdata";

/** A small seeded generator (mulberry32): the same seed gives the same sequence on every engine. */
function randomOf(seed: number): () => number {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const openers = [
  "Build",
  "Create",
  "Make",
  "Develop",
  "Design",
  "Design a",
  "Redesign",
  "Write",
  "Draft",
  "Compose",
  "Fix",
  "Debug",
  "Repair",
  "Research",
  "Investigate",
  "Analyze",
  "Find out about",
  "Plan",
  "Help me with",
  "Please put together",
  "I want",
  "Can you sketch",
  "We are looking for",
  "Mockup",
  "Wireframe",
  "Patch",
  "Construct",
];

const subjects = ["It", "The app", "Users", "The page", "Our team", "The client", "This", "Everything", "The result"];

const modals = [
  "must",
  "MUST",
  "Must",
  "should",
  "Should",
  "need to",
  "needs to",
  "needs\tto",
  "need  to",
  "requires",
  "require",
  "required",
  "requirement",
  "must not",
  "must never",
  "should not",
  "shouldn't",
  "shouldn’t",
  "mustn't",
  "don't need to",
  "doesn't need to",
  "do not need to",
  "must be without",
  "should have no",
  "needs to avoid",
  "should never",
  "requires no",
  "must cannot",
  "won't need to",
  "ain't required to but should",
  "must nöt",
  "should NOT",
  "need to non-stop",
  "must, dont",
  "should cant",
  "needs to, wont",
  "should isnt",
  "must dunno",
  "should nothing",
  "must nobody",
  "should none",
  "needs to neither",
  "should notify",
  "must know",
  "should now",
  "requires nonprofit",
];

const verbs = [
  "load",
  "support",
  "work",
  "show",
  "handle",
  "include",
  "use",
  "sync",
  "run",
  "export",
  "track",
  "list",
  "ship",
  "render",
  "store",
  "print",
  "play",
  "stream",
  "scale",
  "crash",
  "fit",
  "match",
  "cover",
  "explain",
];

const fillers = [
  "quickly",
  "on a phone",
  "offline",
  "in under two seconds",
  "for local families",
  "with a save system",
  "by next month",
  "in 2.5 seconds",
  "on every page",
  "for 10,000 people",
  "at night",
  "with dark mode",
  "and later",
  "for free",
  "in English and Spanish",
  "within budget",
  "without ads",
  "with no login for guests",
  "behind a login",
  "from the command line",
  "as a PDF",
  "before launch",
  "for the holidays",
  "on PC and Xbox",
  "on iPhone",
  "for smartphone and tablet",
  "on desktop, macOS and Windows",
  "on PlayStation and Switch",
  "for the audience",
  "for our customers",
  "for my shop",
];

const shapes = [
  "a rapid prototype",
  "the multiplayer lobby",
  "an api_key field",
  "API2 tools",
  "web applications",
  "my résumé, please",
  "an RÉSUMÉ draft",
  "the café corner",
  "a 501(c)(3) group",
  "line one\nline two",
  "a carriage\rreturn",
  "tabs\tand  spaces",
  "a very long—dash",
  "emoji 😀 text",
  "Ünïcödé wörds",
  "the İstanbul office",
  "K-pop K\u212Aelvin",
  "question? yes",
  "wow! really",
  "version 1.2.3",
];

const proximityPairs: ReadonlyArray<readonly [string, string]> = [
  ["menu", "coffee shop"],
  ["menu", "coffeeshop"],
  ["cafe", "menu"],
  ["café", "menu"],
  ["food   truck", "menu"],
  ["invite", "birthday"],
  ["wedding", "invitations"],
  ["presentation", "investor"],
  ["board meeting", "slides"],
  ["instagram", "post"],
  ["stories", "tiktok"],
  ["resume", "job"],
  ["hiring", "cover letter"],
  ["cv", "role"],
];

const gaps = [
  "",
  " ",
  " for our ",
  ", with a small, friendly ",
  " and then, after a long long long time, the ",
  ". The ",
];

interface Vocabulary {
  readonly keywords: readonly string[];
  readonly byDomain: readonly (readonly string[])[];
  readonly knowledge: readonly string[];
  readonly triggers: readonly string[];
}

function vocabulary(): Vocabulary {
  const byDomain = domainIdentities.map((identity) => identity.keywords);
  const knowledge: string[] = [];
  for (const record of domainRegistry) {
    for (const entry of record.architectureTemplate) knowledge.push(entry.component);
    for (const list of [
      record.technicalConsiderations,
      record.uxConsiderations,
      record.securityConsiderations,
      record.creativeConsiderations,
      record.qaConsiderations,
    ]) {
      for (const entry of list) knowledge.push(entry.aspect);
    }
  }
  const triggers = moreConstraintSamples.flatMap((sample) => [sample.both, sample.one]);
  return { keywords: byDomain.flat(), byDomain, knowledge, triggers };
}

export interface GeneratedInput {
  readonly text: string;
  readonly mode: "quick" | "architect" | "master";
  readonly forceDomain?: string;
}

/**
 * A source of raw inputs: every sentence it writes is new. `focus` leans a text towards one domain's
 * keywords, so every domain wins some inputs.
 */
export class InputGenerator {
  private readonly random: () => number;
  private readonly seen = new Set<string>();
  private readonly words = vocabulary();

  constructor(seed: number) {
    this.random = randomOf(seed);
  }

  private pick<T>(list: readonly T[]): T {
    return list[Math.floor(this.random() * list.length)];
  }

  private keyword(focus: number): string {
    if (this.random() < 0.6) return this.pick(this.words.byDomain[focus]);
    return this.pick(this.words.keywords);
  }

  private anyWord(focus: number): string {
    const roll = this.random();
    if (roll < 0.55) return this.keyword(focus);
    if (roll < 0.8) return this.pick(this.words.knowledge);
    if (roll < 0.9) return this.pick(shapes);
    return this.pick(fillers);
  }

  private candidate(focus: number): string {
    const roll = this.random();
    if (roll < 0.18) {
      return `${this.pick(openers)} ${this.anyWord(focus)} for my ${this.anyWord(focus)} ${this.pick(fillers)}.`;
    }
    if (roll < 0.62) {
      const end = this.pick([".", ".", "!", "?", "\n", ";", " and", ","]);
      return `${this.pick(subjects)} ${this.pick(modals)} ${this.pick(verbs)} ${this.anyWord(focus)} ${this.pick(fillers)} ${this.anyWord(focus)}${end}`;
    }
    if (roll < 0.72) {
      const [a, b] = this.pick(proximityPairs);
      return `Make the ${a}${this.pick(gaps)}${b} look ${this.pick(["good", "calm", "bold", "modern"])} ${this.anyWord(focus)}.`;
    }
    if (roll < 0.8) {
      return `${this.pick(subjects)} ${this.pick(modals)} handle ${this.pick(this.words.triggers)} ${this.pick(fillers)}.`;
    }
    const count = 2 + Math.floor(this.random() * 5);
    const parts: string[] = [];
    for (let i = 0; i < count; i += 1) parts.push(this.anyWord(focus));
    return `${this.pick(["Also", "Plus", "Think about", "Mind the", "Keep"])} ${parts.join(", ")}.`;
  }

  /** One sentence never written before by this generator. */
  sentence(focus: number): string {
    let text = this.candidate(focus);
    while (this.seen.has(text)) text = `${text.slice(0, -1)} ${this.pick(verbs)}${text.slice(-1)}`;
    this.seen.add(text);
    return text;
  }

  /** A text of about `bytes` UTF-16 code units (never cut mid-sentence), built from new sentences. */
  text(bytes: number, focus: number): string {
    let text = "";
    while (text.length < bytes)
      text += (text === "" ? "" : this.pick([" ", " ", "\n", "  ", "\r\n"])) + this.sentence(focus);
    return text;
  }

  /** A domain index to lean towards. */
  focus(): number {
    return Math.floor(this.random() * this.words.byDomain.length);
  }
}

const modes = ["quick", "architect", "master"] as const;

/** Sizes of the guard's inputs: mostly short requests, some long notes, a few empty or tiny ones. */
function sizeOf(index: number, random: () => number): number {
  if (index % 97 === 0) return 0;
  const roll = random();
  if (roll < 0.15) return Math.floor(random() * 120);
  if (roll < 0.85) return 120 + Math.floor(random() * 780);
  if (roll < 0.98) return 900 + Math.floor(random() * 2100);
  return 5000 + Math.floor(random() * 10000);
}

/**
 * The guard's inputs: `count` texts over all three modes and every domain, a tenth of them forced to a
 * domain (every id in turn, and one that names none).
 */
export function guardInputs(count: number, seed = 20261217): GeneratedInput[] {
  const generator = new InputGenerator(seed);
  const sizes = randomOf(seed ^ 0x5bd1e995);
  const forced = [...domainIdentities.map((identity) => identity.id), "no-such-domain"];
  const inputs: GeneratedInput[] = [];
  for (let i = 0; i < count; i += 1) {
    // Each domain in turn for three inputs in a row, so every domain meets every mode.
    const focus = Math.floor(i / modes.length) % domainIdentities.length;
    const text = generator.text(sizeOf(i, sizes), focus);
    const mode = modes[i % modes.length];
    const forceDomain = i % 10 === 7 ? forced[Math.floor(i / 10) % forced.length] : undefined;
    inputs.push(forceDomain === undefined ? { text, mode } : { text, mode, forceDomain });
  }
  return inputs;
}
