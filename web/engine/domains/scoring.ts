// Keyword scoring of the domains: one point per keyword that occurs, plus the bonus rules of six records.
import { buildKeywordPattern, buildProximityPattern } from "./keywordPattern";

interface CompiledKeyword {
  /** Index of the lower-cased keyword in the shared keyword index. */
  readonly id: number;
  /** The keyword is plain ASCII. */
  readonly ascii: boolean;
  /** The bit of a scan's entry for the whole-word tests the pattern makes (see Scan). */
  readonly ends: number;
  readonly pattern: RegExp;
}

interface TrieNode {
  readonly next: Map<number, TrieNode>;
  /** Ids of the keywords that end here. */
  readonly ends: number[];
}

/**
 * Every record's lower-cased keywords in one trie of UTF-16 code units, so one pass over the lower-cased
 * input finds which of them it holds as substrings: exactly the keywords whose pattern can match (a match
 * of a case-insensitive pattern is also a substring of the lower-cased text). For a plain-ASCII keyword
 * the pass decides the pattern itself whenever lower-casing kept every character in its place (the input
 * is as long as its lower-cased form, an "İ" read as below): such a pattern matches exactly where an
 * occurrence covers only ASCII characters of the input and the characters around it pass the whole-word
 * tests. Other keywords run their patterns. Built on the first score asked for; a scan is remembered for the input it was made
 * of, since detection scores 51 records of one text in a row.
 */
const keywordIds = new Map<string, number>();
const trie: TrieNode = { next: new Map(), ends: [] };

interface Scan {
  readonly input: string;
  /** Lower-casing kept every character of the input in its place. */
  readonly aligned: boolean;
  /**
   * Per keyword id: 16 when it occurs at all; and, for its occurrences over ASCII characters, the
   * whole-word tests one of them passes: 1 none asked, 2 before, 4 after, 8 both.
   */
  readonly found: Uint8Array;
}
let lastScan: Scan | undefined;

const asciiOnly = /^[\x00-\x7f]*$/;

function keywordId(lower: string): number {
  const known = keywordIds.get(lower);
  if (known !== undefined) return known;
  const id = keywordIds.size;
  keywordIds.set(lower, id);
  let node = trie;
  for (let i = 0; i < lower.length; i += 1) {
    const code = lower.charCodeAt(i);
    let child = node.next.get(code);
    if (child === undefined) {
      child = { next: new Map(), ends: [] };
      node.next.set(code, child);
    }
    node = child;
  }
  node.ends.push(id);
  lastScan = undefined;
  return id;
}

/** An ASCII letter, digit or underscore: what a whole-word test counts as part of a word. */
function isWordCode(code: number): boolean {
  return (code >= 48 && code <= 57) || (code >= 65 && code <= 90) || (code >= 97 && code <= 122) || code === 95;
}

// Lower-casing keeps every character in its place but "İ", which becomes "i" and a combining dot. Read as
// "Ï" instead, the text keeps its places, so the whole-word tests stay exact; and unless a keyword holds
// an "İ", no pattern matches across one (a pattern that ignores case matches "İ" only with "İ"), so no
// keyword that can match is lost. A keyword found across an "Ï" runs its pattern as any other would.
let keywordWithDottedI = false;

function alignedLowerCase(rawInput: string): string {
  if (keywordWithDottedI || !rawInput.includes("\u0130")) return rawInput.toLowerCase();
  return rawInput.replaceAll("\u0130", "\u00cf").toLowerCase();
}

function scanOf(rawInput: string): Scan {
  if (lastScan !== undefined && lastScan.input === rawInput && lastScan.found.length === keywordIds.size) {
    return lastScan;
  }
  const lower = alignedLowerCase(rawInput);
  const length = lower.length;
  const aligned = length === rawInput.length;
  // Non-ASCII characters of the input before each position, to tell an occurrence over ASCII alone.
  const nonAsciiBefore = new Uint32Array(aligned ? length + 1 : 0);
  if (aligned) {
    for (let i = 0; i < length; i += 1)
      nonAsciiBefore[i + 1] = nonAsciiBefore[i] + (rawInput.charCodeAt(i) > 127 ? 1 : 0);
  }
  const found = new Uint8Array(keywordIds.size);
  for (const id of trie.ends) found[id] = 31;
  for (let start = 0; start < length; start += 1) {
    let node: TrieNode | undefined = trie;
    for (let i = start; i < length; i += 1) {
      node = node.next.get(lower.charCodeAt(i));
      if (node === undefined) break;
      if (node.ends.length === 0) continue;
      let passes = 16;
      if (aligned && nonAsciiBefore[i + 1] === nonAsciiBefore[start]) {
        const before = start === 0 || !isWordCode(rawInput.charCodeAt(start - 1));
        const after = i + 1 === length || !isWordCode(rawInput.charCodeAt(i + 1));
        passes |= 1 | (before ? 2 : 0) | (after ? 4 : 0) | (before && after ? 8 : 0);
      }
      for (const id of node.ends) found[id] |= passes;
    }
  }
  lastScan = { input: rawInput, aligned, found };
  return lastScan;
}

const endsBit = [1, 2, 4, 8];

function compileKeywords(keywords: readonly string[]): CompiledKeyword[] {
  return keywords.map((keyword) => {
    if (keyword.includes("\u0130")) keywordWithDottedI = true;
    const head = isWordCode(keyword.charCodeAt(0)) ? 1 : 0;
    const tail = keyword.length > 0 && isWordCode(keyword.charCodeAt(keyword.length - 1)) ? 2 : 0;
    return {
      id: keywordId(keyword.toLowerCase()),
      ascii: asciiOnly.test(keyword),
      ends: endsBit[head | tail],
      pattern: buildKeywordPattern(keyword),
    };
  });
}

// Keyword lists wait here until the first score is asked for, so the page need not build their patterns
// and the trie before it can draw; they are then compiled together in the order they came, as at load.
const waiting: Array<() => unknown> = [];

/** The standard score: how many of the keywords occur, each counted once. */
export function keywordScorer(keywords: readonly string[]): (rawInput: string) => number {
  let compiled: CompiledKeyword[] | undefined;
  const compile = () => (compiled ??= compileKeywords(keywords));
  waiting.push(compile);
  return (rawInput) => {
    if (compiled === undefined) for (const waitingList of waiting.splice(0)) waitingList();
    const scan = scanOf(rawInput);
    let score = 0;
    for (const keyword of compile()) {
      const passes = scan.found[keyword.id];
      if (passes === 0) continue;
      const decided = scan.aligned && keyword.ascii;
      if (decided ? (passes & keyword.ends) !== 0 : keyword.pattern.test(rawInput)) score += 1;
    }
    return score;
  };
}

interface ProximityLists {
  readonly a: readonly string[];
  readonly b: readonly string[];
  readonly maxGap: number;
}

const proximityLists: Readonly<Record<string, ProximityLists>> = {
  "menu-design": {
    a: ["menu"],
    b: [
      "cafe",
      "café",
      "coffee shop",
      "restaurant",
      "bistro",
      "diner",
      "food truck",
      "bakery",
      "brewery",
      "pub",
      "eatery",
      "deli",
      "catering",
    ],
    maxGap: 30,
  },
  "event-invitations": {
    a: ["invite", "invites", "invitation", "invitations"],
    b: ["birthday", "party", "wedding", "shower", "anniversary", "graduation", "quinceanera", "mitzvah", "engagement"],
    maxGap: 30,
  },
  "presentation-deck": {
    a: ["presentation", "slides"],
    b: [
      "board meeting",
      "investor",
      "pitch",
      "quarterly",
      "stakeholder",
      "conference",
      "keynote",
      "team meeting",
      "all-hands",
      "town hall",
    ],
    maxGap: 30,
  },
  "social-media-graphics": {
    a: ["instagram", "tiktok", "facebook", "linkedin", "twitter", "pinterest", "snapchat"],
    b: [
      "graphic",
      "graphics",
      "cover",
      "banner",
      "post",
      "story",
      "stories",
      "reel",
      "carousel",
      "template",
      "thumbnail",
    ],
    maxGap: 30,
  },
  "resume-cv": {
    a: ["resume", "résumé", "cv", "curriculum vitae", "cover letter"],
    b: ["role", "job", "position", "applying", "career", "hire", "hiring"],
    maxGap: 40,
  },
};

/** Records whose two proximity rules add 2 each; `resume-cv` adds 2 once when either matches. */
const perRuleBonus = new Set(["menu-design", "event-invitations", "presentation-deck", "social-media-graphics"]);

const multiplayerPattern = buildKeywordPattern("multiplayer");

/** The score operation of one record: the standard score plus the record's bonus rule, if any. */
export function domainScorer(id: string, keywords: readonly string[]): (rawInput: string) => number {
  if (id === "generic") return () => 0;
  const standard = keywordScorer(keywords);
  if (id === "game") {
    // "multiplayer" is no keyword: it only adds to a score that some game keyword already started.
    return (rawInput) => {
      const score = standard(rawInput);
      return score > 0 && multiplayerPattern.test(rawInput) ? score + 1 : score;
    };
  }
  const lists = Object.hasOwn(proximityLists, id) ? proximityLists[id] : undefined;
  if (lists === undefined) return standard;
  const forward = buildProximityPattern(lists.a, lists.b, lists.maxGap);
  const backward = buildProximityPattern(lists.b, lists.a, lists.maxGap);
  if (perRuleBonus.has(id)) {
    return (rawInput) => standard(rawInput) + (forward.test(rawInput) ? 2 : 0) + (backward.test(rawInput) ? 2 : 0);
  }
  return (rawInput) => standard(rawInput) + (forward.test(rawInput) || backward.test(rawInput) ? 2 : 0);
}
