// Keyword scoring of the domains: one point per keyword that occurs, plus the bonus rules of six records.
import { buildKeywordPattern, buildProximityPattern } from "./keywordPattern";

interface CompiledKeyword {
  /** Lower-cased keyword: a cheap substring test that must hold before the pattern can match. */
  readonly lower: string;
  readonly pattern: RegExp;
}

// Lower-casing the input once per text, not once per record: detection scores 51 records in a row.
let lastInput: string | undefined;
let lastLower = "";
function lowerOf(text: string): string {
  if (text !== lastInput) {
    lastInput = text;
    lastLower = text.toLowerCase();
  }
  return lastLower;
}

function compileKeywords(keywords: readonly string[]): CompiledKeyword[] {
  return keywords.map((keyword) => ({
    lower: keyword.toLowerCase(),
    pattern: buildKeywordPattern(keyword),
  }));
}

/** The standard score: how many of the keywords occur, each counted once. */
export function keywordScorer(keywords: readonly string[]): (rawInput: string) => number {
  const compiled = compileKeywords(keywords);
  return (rawInput) => {
    const lower = lowerOf(rawInput);
    let score = 0;
    for (const keyword of compiled) {
      // Any match of the case-insensitive pattern is also a substring of the lower-cased text.
      if (lower.includes(keyword.lower) && keyword.pattern.test(rawInput)) score += 1;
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
