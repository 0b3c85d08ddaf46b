// Integrity and lint checks over the whole knowledge base: the shape every stage relies on, and the
// writing rules every entry follows (names, sentences, endings, patterns that stay linear on hostile input).
import { readFileSync, readdirSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";
import { domainRegistry } from "../domains/registry";
import { domainContent } from "./content";
import type { Consideration, DomainContent } from "./types";
import { moreConstraintSamples } from "./constraintSamples.testdata";

type ListName = keyof DomainContent;

const listNames: readonly ListName[] = [
  "defaultRequirements",
  "ambiguityChecklist",
  "architectureTemplate",
  "technicalConsiderations",
  "uxConsiderations",
  "securityConsiderations",
  "creativeConsiderations",
  "qaConsiderations",
  "constraintConsiderations",
];

const considerationLists = [
  "technicalConsiderations",
  "uxConsiderations",
  "securityConsiderations",
  "creativeConsiderations",
  "qaConsiderations",
] as const;

const ids = domainRegistry.map((record) => record.id);
const records = ids.map((id) => [id, domainContent[id]] as const);

const knowledgeBaseDir = fileURLToPath(new URL(".", import.meta.url));

describe("knowledge base integrity", () => {
  it("holds exactly the 51 records, in registry order", () => {
    expect(Object.keys(domainContent)).toEqual(ids);
    expect(ids).toHaveLength(51);
  });

  it("has at least one entry in every list of every record, 2,479 in all", () => {
    let total = 0;
    for (const [id, content] of records) {
      for (const name of listNames) {
        expect(content[name].length, `${id}/${name}`).toBeGreaterThan(0);
        total += content[name].length;
      }
    }
    expect(total).toBe(2479);
  });

  it("totals: categories of defaults and considerations, endings, dependencies", () => {
    const all = records.map(([, content]) => content);
    const tally = (values: string[]) =>
      values.reduce<Record<string, number>>((acc, value) => ({ ...acc, [value]: (acc[value] ?? 0) + 1 }), {});

    expect(tally(all.flatMap((c) => c.defaultRequirements.map((d) => d.category)))).toEqual({
      functional: 94,
      constraint: 95,
      preference: 61,
    });

    const expectedConsiderationTotals: Record<string, [number, number, number]> = {
      technicalConsiderations: [141, 129, 79],
      uxConsiderations: [98, 44, 140],
      securityConsiderations: [19, 190, 53],
      creativeConsiderations: [26, 28, 192],
      qaConsiderations: [121, 115, 67],
    };
    for (const list of considerationLists) {
      const counted = tally(all.flatMap((c) => c[list].map((entry) => entry.category)));
      const [f, c, p] = expectedConsiderationTotals[list];
      expect({ list, ...counted }).toEqual({ list, functionalRequirements: f, constraints: c, preferences: p });
    }
    expect(all.flatMap((c) => c.constraintConsiderations)).toHaveLength(140);

    const descriptions = all.flatMap((c) => c.ambiguityChecklist.map((entry) => entry.description));
    expect(descriptions.filter((d) => d.endsWith("is unspecified"))).toHaveLength(234);
    expect(descriptions.filter((d) => d.endsWith("are unspecified"))).toHaveLength(20);

    const dependencyCounts = tally(
      all.flatMap((c) => c.architectureTemplate.map((entry) => String(entry.dependsOn.length))),
    );
    expect(dependencyCounts).toEqual({ "0": 84, "1": 253, "2": 46, "3": 5, "4": 1 });
  });

  describe.each(records.map(([id, content]) => ({ id, content })))("$id", ({ content }) => {
    it("has unique names within each list and categories from each list's value set", () => {
      const unique = (names: string[]) => expect(new Set(names).size).toBe(names.length);
      unique(content.ambiguityChecklist.map((entry) => entry.field));
      unique(content.architectureTemplate.map((entry) => entry.component));
      for (const list of [...considerationLists, "constraintConsiderations"] as const) {
        // Aspects are compared without regard to case by the passes.
        unique(content[list].map((entry) => entry.aspect.toLowerCase()));
      }
      for (const entry of content.defaultRequirements) {
        expect(["functional", "constraint", "preference"]).toContain(entry.category);
      }
      for (const list of considerationLists) {
        for (const entry of content[list]) {
          expect(["functionalRequirements", "constraints", "preferences"]).toContain(entry.category);
        }
      }
      for (const entry of content.constraintConsiderations) expect(entry.category).toBe("constraints");
    });

    it("names only earlier components in dependsOn", () => {
      const seen: string[] = [];
      for (const entry of content.architectureTemplate) {
        for (const dependency of entry.dependsOn) {
          expect(seen, `${entry.component} depends on ${dependency}`).toContain(dependency);
        }
        expect(new Set(entry.dependsOn).size).toBe(entry.dependsOn.length);
        seen.push(entry.component);
      }
    });
  });
});

// Texts the fixed reference records carry although they are filed as preferences with firm wording.
const fixedPreferenceWording = new Set([
  "generic/technicalConsiderations/tooling",
  "web/uxConsiderations/loading and error states",
  "web/securityConsiderations/unsafe assumptions",
  "game/qaConsiderations/break the spec",
]);

// The passes flag a preference whose text reads like a hard requirement; the lint adds the absolute
// words a note filed as a preference avoids.
const hardWording =
  /\b(must|required|mandatory|non-negotiable|cannot|has to|no exceptions|need(?:s)? to|never|always|shall)\b/i;

// The two generic descriptions and the two described exceptions of other records end otherwise.
const otherEndings = new Map([
  ["generic/deliverable type", /is unclear$/],
  ["generic/constraints", /was mentioned$/],
  ["business/competitive landscape", /^Competitors or competitive positioning is unaddressed$/],
  ["social-media-graphics/target platform(s)", /is unspecified — ./],
]);

function wordCount(text: string): number {
  return text.split(/\s+/).filter((word) => /[\p{L}\p{N}]/u.test(word)).length;
}

// A name is shown on one line beside its note: a few words, no sentence of its own.
function expectName(name: string, label: string): void {
  expect(name.trim(), label).toBe(name);
  expect(name, label).toMatch(/\p{L}/u);
  expect(name, label).not.toMatch(/[\r\n\t]|[.!?:;,]$/);
  expect(wordCount(name), label).toBeLessThanOrEqual(8);
}

// A text says something in at most `most` sentences on one line, with no white space at either end; a
// component's note may be as short as "Persistence / database".
function expectSentences(text: string, label: string, most: number, fewestWords = 3): void {
  expect(text.trim(), label).toBe(text);
  expect(text, label).not.toMatch(/[\r\n\t]/);
  expect(wordCount(text), label).toBeGreaterThanOrEqual(fewestWords);
  expect(sentenceCount(text), label).toBeLessThanOrEqual(most);
}

// Sentence breaks: a full stop, question or exclamation mark followed by white space and a capital,
// abbreviations excepted.
function sentenceCount(text: string): number {
  const breaks = text.match(/(?<!\b(?:e\.g|i\.e|vs|etc))[.!?]\s+["(]?[A-Z]/g) ?? [];
  return breaks.length + 1;
}

describe("knowledge base lint", () => {
  describe.each(records.map(([id, content]) => ({ id, content })))("$id", ({ id, content }) => {
    it("writes default requirements as one short sentence without a closing full stop", () => {
      for (const { text } of content.defaultRequirements) {
        expectSentences(text, text, 1);
        expect(text, text).not.toMatch(/\.$/);
      }
    });

    it("writes checklist descriptions as one open question with the required ending", () => {
      for (const { field, description } of content.ambiguityChecklist) {
        const label = `${id}/${field}: ${description}`;
        expectName(field, label);
        expectSentences(description, label, 1);
        expect(description, label).not.toMatch(/[.\s]$/);
        const other = otherEndings.get(`${id}/${field}`);
        if (other) expect(description, label).toMatch(other);
        else expect(description, label).toMatch(/ (is|are) unspecified$/);
      }
    });

    it("writes component names as names and notes as one sentence without a closing full stop", () => {
      for (const { component, note } of content.architectureTemplate) {
        expectName(component, component);
        expectSentences(note, note, 1, 2);
        expect(note, note).not.toMatch(/[.\s]$/);
      }
    });

    it("writes consideration notes as one or two sentences without a closing full stop", () => {
      for (const list of considerationLists) {
        for (const { aspect, note, category } of content[list] as readonly Consideration[]) {
          const label = `${id}/${list}/${aspect}: ${note}`;
          expectName(aspect, label);
          expectSentences(note, label, 2);
          expect(note, label).not.toMatch(/\.$/);
          if (category === "preferences" && !fixedPreferenceWording.has(`${id}/${list}/${aspect}`)) {
            expect(note, label).not.toMatch(hardWording);
          }
        }
      }
    });

    it("writes constraint notes that say why, ending with a full stop, and case-only triggers", () => {
      for (const { aspect, note, triggerA, triggerB } of content.constraintConsiderations) {
        const label = `${id}/${aspect}: ${note}`;
        // Two clashing wishes: "<one> vs <other>".
        expectName(aspect, label);
        expect(aspect, label).toMatch(/\S \S/);
        expectSentences(note, label, 2);
        expect(note, label).toMatch(/[^.]\.$/);
        expect(triggerA.flags, label).toBe("i");
        expect(triggerB.flags, label).toBe("i");
        expect(triggerA.source, label).not.toBe(triggerB.source);
        // Neither trigger fires on a request that names nothing.
        expect(triggerA.test(""), label).toBe(false);
        expect(triggerB.test(""), label).toBe(false);
      }
    });

    it("answers every checklist test with a yes or no and keeps no state between tests", () => {
      for (const { field, isResolved } of content.ambiguityChecklist) {
        for (const input of ["", "plain words with nothing in them", "ÄÖÜ 🙂 \u0000 \r\n"]) {
          const first = isResolved(input);
          expect(typeof first, field).toBe("boolean");
          expect(isResolved(input), field).toBe(first);
        }
      }
    });
  });
});

// The checklist patterns live inside closures; the source files are the one place to see them whole.
const checklistPatternLiteral = /resolvedBy\(\s*\/((?:\\.|\[(?:\\.|[^\]\\\n])*\]|[^/\\\n[])+)\/([a-z]*)\s*,?\s*\)/g;
const contentDir = `${knowledgeBaseDir}content/`;

function checklistPatternsOf(file: string): { source: string; flags: string }[] {
  const text = readFileSync(`${contentDir}${file}`, "utf8");
  return [...text.matchAll(checklistPatternLiteral)].map((match) => ({ source: match[1], flags: match[2] }));
}

// Long runs of one letter, of spaces, and of words a pattern itself holds: the inputs that make a
// backtracking pattern blow up.
function hostileInputs(pattern: RegExp): string[] {
  const size = 100_000;
  const words = [...new Set(pattern.source.match(/[a-z]{2,}/gi) ?? [])].slice(0, 6);
  const inputs = ["a".repeat(size), " ".repeat(size), "1".repeat(size)];
  for (const word of words) {
    inputs.push(`${word} `.repeat(Math.ceil(size / (word.length + 1))).slice(0, size));
    inputs.push(word.repeat(Math.ceil(size / word.length)).slice(0, size));
  }
  return inputs;
}

// Catastrophic backtracking costs seconds on 100,000 characters; a linear pattern costs a millisecond or
// a few. An input over the limit is retried twice and its fastest run counts, so a busy machine does not
// fail a linear pattern.
const hostileLimitMillis = 30;

function slowestMillis(test: (input: string) => unknown, inputs: string[]): number {
  let slowest = 0;
  for (const input of inputs) {
    let fastest = Infinity;
    for (let attempt = 0; attempt < 3 && fastest >= hostileLimitMillis; attempt++) {
      const start = performance.now();
      test(input);
      fastest = Math.min(fastest, performance.now() - start);
    }
    slowest = Math.max(slowest, fastest);
  }
  return slowest;
}

describe("knowledge base patterns", () => {
  const files = readdirSync(contentDir).filter((file) => file.endsWith(".ts") && file !== "index.ts");

  it("declares every checklist pattern as a literal with only the i flag", () => {
    for (const file of files) {
      const patterns = checklistPatternsOf(file);
      const id = file.replace(/\.ts$/, "");
      const content = domainContent[id];
      // Every entry but the combined tests of generic and accessibility is settled by one literal.
      const combined = ["generic", "accessibility"].includes(id) ? 1 : 0;
      expect(patterns.length, file).toBeGreaterThanOrEqual(content.ambiguityChecklist.length - combined);
      for (const { source, flags } of patterns) {
        expect(flags, `${file}: /${source}/`).toBe("i");
        expect(() => new RegExp(source, flags), `${file}: /${source}/`).not.toThrow();
      }
    }
  });

  describe.each(records.map(([id, content]) => ({ id, content })))("$id", ({ id, content }) => {
    it("runs every trigger in linear time on hostile input", () => {
      for (const { aspect, triggerA, triggerB } of content.constraintConsiderations) {
        for (const trigger of [triggerA, triggerB]) {
          const millis = slowestMillis((input) => trigger.test(input), hostileInputs(trigger));
          expect(millis, `${id}/${aspect}: ${trigger}`).toBeLessThan(hostileLimitMillis);
        }
      }
    });

    it("runs every checklist pattern and test in linear time on hostile input", () => {
      for (const { source, flags } of checklistPatternsOf(`${id}.ts`)) {
        const pattern = new RegExp(source, flags);
        const millis = slowestMillis((input) => pattern.test(input), hostileInputs(pattern));
        expect(millis, `${id}: ${pattern}`).toBeLessThan(hostileLimitMillis);
      }
      const generalInputs = hostileInputs(/budget for under within by build/);
      for (const { field, isResolved } of content.ambiguityChecklist) {
        expect(slowestMillis(isResolved, generalInputs), `${id}/${field}`).toBeLessThan(hostileLimitMillis);
      }
    });
  });
});

// Inputs that state both clashing wishes, and inputs that state only one of them.
const ownConstraintSamples: readonly { id: string; aspect: string; both: string; one: string }[] = [
  {
    id: "generic",
    aspect: "scope vs timeline",
    both: "build everything by tomorrow",
    one: "build everything by next month",
  },
  {
    id: "generic",
    aspect: "scope vs timeline",
    both: "a complete guide in 30 min",
    one: "a complete guide in 30 minutes",
  },
  {
    id: "web",
    aspect: "budget vs scope",
    both: "no budget, but a custom platform",
    one: "a custom platform with a tight budget",
  },
  {
    id: "web",
    aspect: "budget vs scope",
    both: "custom platform on a shoestring budget",
    one: "a blog on a shoestring budget",
  },
  {
    id: "web",
    aspect: "timeline vs complexity",
    both: "an e-commerce store by tomorrow",
    one: "an e-commerce store next quarter",
  },
  {
    id: "web",
    aspect: "platform vs feature availability",
    both: "a static site with user accounts",
    one: "a static site for my band",
  },
  {
    id: "game",
    aspect: "budget vs scope",
    both: "an open-world RPG with zero budget",
    one: "a puzzle game with zero budget",
  },
  {
    id: "game",
    aspect: "timeline vs complexity",
    both: "a multiplayer shooter in a week",
    one: "a multiplayer shooter next year",
  },
  {
    id: "game",
    aspect: "platform vs feature availability",
    both: "mobile game with ray tracing",
    one: "a mobile puzzle game",
  },
  {
    id: "branding",
    aspect: "budget vs scope",
    both: "a complete brand identity on a shoestring budget",
    one: "a logo on a shoestring budget",
  },
  {
    id: "branding",
    aspect: "timeline vs complexity",
    both: "a full rebrand by tomorrow",
    one: "a full rebrand next quarter",
  },
  {
    id: "branding",
    aspect: "platform vs feature availability",
    both: "a logo with gradients that we embroider on caps",
    one: "a logo with gradients",
  },
  {
    id: "software-development",
    aspect: "timeline vs system complexity",
    both: "a distributed job queue by tomorrow",
    one: "a distributed job queue next month",
  },
  {
    id: "software-development",
    aspect: "no tests requested vs production use",
    both: "no tests, it goes straight to production",
    one: "no tests, it is a throwaway script",
  },
  {
    id: "mobile-development",
    aspect: "timeline vs app store review",
    both: "publish it on the App Store by tomorrow",
    one: "publish it on the App Store in spring",
  },
  {
    id: "mobile-development",
    aspect: "offline requirement vs real-time sync",
    both: "works offline with real-time sync",
    one: "works offline for field notes",
  },
  {
    id: "desktop-development",
    aspect: "timeline vs cross-platform scope",
    both: "a cross-platform editor by tomorrow",
    one: "a cross-platform editor next quarter",
  },
  {
    id: "desktop-development",
    aspect: "no installer vs auto-update",
    both: "a portable exe that auto-updates",
    one: "a portable exe for USB sticks",
  },
  {
    id: "unity",
    aspect: "render pipeline vs hardware target",
    both: "HDRP visuals on Android phones",
    one: "HDRP visuals on a gaming PC",
  },
  {
    id: "unity",
    aspect: "budget vs scope",
    both: "an open world survival game with no budget",
    one: "a small puzzle game with no budget",
  },
  {
    id: "unity",
    aspect: "timeline vs multiplayer networking",
    both: "online co-op for the game jam",
    one: "local split-screen for the game jam",
  },
  {
    id: "unreal",
    aspect: "rendering features vs hardware target",
    both: "Lumen and Nanite on the Switch",
    one: "Lumen and Nanite on PS5",
  },
  {
    id: "unreal",
    aspect: "budget vs scope",
    both: "a AAA shooter on a shoestring budget",
    one: "a AAA shooter with studio funding",
  },
  {
    id: "unreal",
    aspect: "timeline vs multiplayer networking",
    both: "a multiplayer arena by tomorrow",
    one: "a multiplayer arena over six months",
  },
  {
    id: "roblox",
    aspect: "client trust vs anti-exploit",
    both: "client-side damage, and it has to be exploit-proof",
    one: "it has to be exploit-proof",
  },
  {
    id: "roblox",
    aspect: "timeline vs monetization complexity",
    both: "game passes and a trading system by tomorrow",
    one: "game passes and a trading system over the summer",
  },
  {
    id: "roblox",
    aspect: "raw DataStore vs cross-server real-time state",
    both: "DataStores for real-time global leaderboards",
    one: "DataStores for saving coins",
  },
  {
    id: "roblox",
    aspect: "no budget vs full anti-exploit tooling",
    both: "no budget but a full anti-exploit suite",
    one: "no budget, just a fun obby",
  },
  {
    id: "blender",
    aspect: "real-time budget vs. cinematic detail",
    both: "a game-ready prop with film-quality detail",
    one: "a game-ready prop for mobile",
  },
  {
    id: "blender",
    aspect: "render deadline vs. path tracing",
    both: "a Cycles animation render by tomorrow",
    one: "a Cycles animation render next month",
  },
  {
    id: "graphic-design",
    aspect: "timeline vs print production",
    both: "foil business cards by tomorrow",
    one: "foil business cards for spring",
  },
  {
    id: "graphic-design",
    aspect: "budget vs print quality",
    both: "letterpress invitations on a tiny budget",
    one: "digital invitations on a tiny budget",
  },
  {
    id: "image-generation",
    aspect: "style vs subject contradiction",
    both: "a photorealistic anime girl",
    one: "an anime girl in a garden",
  },
  {
    id: "image-generation",
    aspect: "print resolution vs low-res source",
    both: "print this thumbnail as a poster",
    one: "print this as a poster",
  },
  {
    id: "image-generation",
    aspect: "print resolution vs low-res source",
    both: "a 300dpi print from a 512x512 image",
    one: "a 512x512 avatar",
  },
  {
    id: "video-generation",
    aspect: "duration vs single-shot generation",
    both: "a 5 minute film in one continuous take",
    one: "a 5 minute film cut from many clips",
  },
  {
    id: "video-generation",
    aspect: "budget vs production scope",
    both: "a ten-episode series with no budget",
    one: "a short teaser with no budget",
  },
  {
    id: "music",
    aspect: "timeline vs production scope",
    both: "a full album by tomorrow",
    one: "a jingle by tomorrow",
  },
  {
    id: "music",
    aspect: "budget vs licensing scope",
    both: "use a famous song in our ad with no budget",
    one: "an original jingle with no budget",
  },
  {
    id: "writing",
    aspect: "length vs timeline",
    both: "write my thesis by tomorrow",
    one: "write my thesis over the next year",
  },
  {
    id: "writing",
    aspect: "word count vs depth",
    both: "a comprehensive guide in 200 words",
    one: "a product blurb in 200 words",
  },
  {
    id: "research",
    aspect: "timeline vs rigor",
    both: "a systematic review by tomorrow",
    one: "a systematic review this semester",
  },
  {
    id: "research",
    aspect: "source restriction vs scope",
    both: "a comprehensive answer using only one source",
    one: "summarize it using only one source",
  },
];

// The records whose constraint considerations the table above covers in full.
const constraintSamples = [...ownConstraintSamples, ...moreConstraintSamples];
const sampledRecords = Object.keys(domainContent);

// Checklist tests as a user states the fact, and near misses that must leave it open.
const checklistSamples: readonly { id: string; field: string; input: string; settled: boolean }[] = [
  { id: "generic", field: "deliverable type", input: "Write a poem", settled: false },
  { id: "generic", field: "deliverable type", input: "Write a short poem", settled: true },
  { id: "generic", field: "deliverable type", input: "   Write   a   poem   ", settled: false },
  { id: "generic", field: "deliverable type", input: "", settled: false },
  { id: "generic", field: "audience", input: "", settled: false },
  { id: "generic", field: "success criteria", input: "", settled: false },
  { id: "generic", field: "constraints", input: "", settled: false },
  { id: "generic", field: "constraints", input: "Stay under $500", settled: true },
  { id: "generic", field: "constraints", input: "Finish within 30 days", settled: true },
  { id: "generic", field: "constraints", input: "Finish within 3 days", settled: true },
  { id: "generic", field: "constraints", input: "under 500k", settled: false },
  { id: "generic", field: "constraints", input: "done by end of March", settled: true },
  { id: "generic", field: "deliverable type", input: "Plan a trip, budget 500 euros", settled: true },
  { id: "generic", field: "constraints", input: "Plan a trip, budget 500 euros", settled: true },
  { id: "generic", field: "audience", input: "Plan a trip, budget 500 euros", settled: false },
  { id: "generic", field: "success criteria", input: "Plan a trip, budget 500 euros", settled: false },
  { id: "web", field: "audience", input: "a site for all", settled: true },
  { id: "web", field: "platform", input: "automobile dealer website", settled: true },
  { id: "web", field: "purpose", input: "an online ecommerce store", settled: true },
  { id: "game", field: "platform", input: "a game with NPCs", settled: true },
  { id: "game", field: "engine", input: "a community game", settled: true },
  { id: "game", field: "genre", input: "a cozy farming game", settled: false },
  { id: "branding", field: "audience", input: "a logo for my bakery", settled: true },
  { id: "branding", field: "style", input: "make it nice", settled: false },
  { id: "branding", field: "style", input: "something playful and retro", settled: true },
  { id: "software-development", field: "language/runtime", input: "a C++ service", settled: true },
  { id: "software-development", field: "language/runtime", input: "a tool to go through my notes", settled: false },
  { id: "software-development", field: "persistence", input: "store it in Postgres", settled: true },
  { id: "mobile-development", field: "platform target", input: "an iPhone app", settled: true },
  { id: "mobile-development", field: "offline behavior", input: "it must work in airplane mode", settled: true },
  { id: "desktop-development", field: "target platforms", input: "runs on Windows 11", settled: true },
  { id: "desktop-development", field: "packaging and distribution", input: "ship a DMG", settled: true },
  { id: "unity", field: "unityVersion", input: "Unity 2022.3 LTS", settled: true },
  { id: "unity", field: "renderPipeline", input: "use URP", settled: true },
  { id: "unreal", field: "blueprintVsCpp", input: "mostly C++ with some tuning", settled: true },
  { id: "unreal", field: "unrealVersion", input: "built on UE5.4", settled: true },
  { id: "roblox", field: "player scale", input: "up to 24 players per match", settled: true },
  { id: "roblox", field: "monetization", input: "sell a VIP gamepass", settled: true },
  { id: "roblox", field: "genre", input: "a place to chill with friends", settled: false },
  { id: "blender", field: "topology target", input: "keep it under 5k tris", settled: true },
  { id: "blender", field: "render engine", input: "render in EEVEE", settled: true },
  { id: "graphic-design", field: "dimensions", input: "an A3 poster", settled: true },
  { id: "graphic-design", field: "color mode", input: "make it pop", settled: false },
  { id: "image-generation", field: "aspect ratio / resolution", input: "a 16:9 hero image", settled: true },
  { id: "video-generation", field: "duration", input: "a 30s teaser", settled: true },
  { id: "video-generation", field: "platform/aspect ratio", input: "for TikTok", settled: true },
  { id: "music", field: "mood/tempo", input: "around 90 BPM", settled: true },
  { id: "music", field: "genre", input: "a lo-fi beat", settled: true },
  { id: "writing", field: "length", input: "about 800 words", settled: true },
  { id: "writing", field: "tone", input: "a note to my landlord", settled: false },
  { id: "research", field: "sourcing", input: "peer-reviewed studies only", settled: true },
  { id: "research", field: "methodology", input: "what do people think of remote work", settled: false },
];

describe("checklist tests", () => {
  it.each(checklistSamples)("$id / $field on $input settles: $settled", ({ id, field, input, settled }) => {
    const entry = domainContent[id].ambiguityChecklist.find((candidate) => candidate.field === field);
    expect(entry, `${id}/${field}`).toBeDefined();
    expect(entry!.isResolved(input)).toBe(settled);
  });
});

describe("constraint considerations", () => {
  it.each(constraintSamples)(
    "$id / $aspect: both wishes trigger it, one alone does not",
    ({ id, aspect, both, one }) => {
      const entry = domainContent[id].constraintConsiderations.find((candidate) => candidate.aspect === aspect);
      expect(entry, `${id}/${aspect}`).toBeDefined();
      const { triggerA, triggerB } = entry!;
      expect([triggerA.test(both), triggerB.test(both)]).toEqual([true, true]);
      expect([triggerA.test(one), triggerB.test(one)].filter(Boolean)).toHaveLength(1);
    },
  );

  it("has a sample of both kinds for every constraint consideration", () => {
    const sampled = new Set(constraintSamples.map(({ id, aspect }) => `${id}/${aspect}`));
    for (const id of sampledRecords) {
      for (const { aspect } of domainContent[id].constraintConsiderations) {
        expect(sampled, `${id}/${aspect}`).toContain(`${id}/${aspect}`);
      }
    }
  });
});
