// Keyword scoring of the domains: one point per keyword that occurs, plus the bonus rules of six records.
import { buildKeywordPattern, buildProximityPattern } from "./keywordPattern";

interface CompiledKeyword {
  /** Index of the lower-cased keyword in the shared keyword index. */
  readonly id: number;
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
 * of a case-insensitive pattern is also a substring of the lower-cased text), and only their patterns
 * run. Built while the registry is built; a scan is remembered for the input it was made of, since
 * detection scores 51 records of one text in a row.
 */
const keywordIds = new Map<string, number>();
const trie: TrieNode = { next: new Map(), ends: [] };
let lastInput: string | undefined;
let lastFound = new Uint8Array(0);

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
  lastInput = undefined;
  return id;
}

/** Per keyword id, 1 when the lower-cased input holds the keyword (the empty keyword always). */
function keywordsIn(rawInput: string): Uint8Array {
  if (rawInput === lastInput && lastFound.length === keywordIds.size) return lastFound;
  const lower = rawInput.toLowerCase();
  const found = new Uint8Array(keywordIds.size);
  for (const id of trie.ends) found[id] = 1;
  for (let start = 0; start < lower.length; start += 1) {
    let node: TrieNode | undefined = trie;
    for (let i = start; i < lower.length; i += 1) {
      node = node.next.get(lower.charCodeAt(i));
      if (node === undefined) break;
      for (const id of node.ends) found[id] = 1;
    }
  }
  lastInput = rawInput;
  lastFound = found;
  return found;
}

function compileKeywords(keywords: readonly string[]): CompiledKeyword[] {
  return keywords.map((keyword) => ({
    id: keywordId(keyword.toLowerCase()),
    pattern: buildKeywordPattern(keyword),
  }));
}

/** The standard score: how many of the keywords occur, each counted once. */
export function keywordScorer(keywords: readonly string[]): (rawInput: string) => number {
  const compiled = compileKeywords(keywords);
  return (rawInput) => {
    const found = keywordsIn(rawInput);
    let score = 0;
    for (const keyword of compiled) {
      if (found[keyword.id] === 1 && keyword.pattern.test(rawInput)) score += 1;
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
