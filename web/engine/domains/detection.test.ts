import { describe, expect, it } from "vitest";
import { initialPipelineState } from "../model/state";
import { domainDetection } from "./detection";
import { buildKeywordPattern } from "./keywordPattern";
import { domainRegistry, findDomainRecord } from "./registry";
import { domainIdentities } from "./identity";
import { keywordScorer } from "./scoring";
import { InputGenerator } from "../pipeline/generatedInputs.testdata";

function detect(rawInput: string, forceDomain?: string) {
  return domainDetection(initialPipelineState(rawInput, forceDomain));
}

function nonZero(scores: Readonly<Record<string, number>>): Record<string, number> {
  return Object.fromEntries(Object.entries(scores).filter(([, score]) => score !== 0));
}

describe("domain registry", () => {
  it("holds 51 unique ids in registry order, generic last, 1600 keyword patterns in all", () => {
    const ids = domainRegistry.map((record) => record.id);
    expect(ids).toHaveLength(51);
    expect(new Set(ids).size).toBe(51);
    expect(ids.slice(0, 3)).toEqual(["web", "game", "branding"]);
    expect(ids[50]).toBe("generic");
    expect(findDomainRecord("resume-cv")?.label).toBe("Resume / CV");
  });

  it.each(["Web", "", "constructor", "__proto__", "toString"])("finds no record for %j", (id) => {
    expect(findDomainRecord(id)).toBeUndefined();
  });
});

describe("keyword pattern", () => {
  it.each([
    ["api", "an API.", true],
    ["api", "rapid", false],
    ["player", "multiplayer", false],
    ["web app", "web application", false],
    ["web app", "web  app", false],
    ["web app", "web\tapp", false],
    // An accent written as a combining mark is no word character, so the boundary after "resume" holds.
    ["resume", "my resume\u0301", true],
    ["résumé", "my RÉSUMÉ, please", true],
    ["résumé", "résuméx", true],
    ["501(c)(3)", "a 501(c)(3)x group", true],
    ["501(c)(3)", "x501(c)(3)", false],
    ["ci/cd", "our CI/CD setup", true],
    ["c# script", "a C# script", true],
    ["usa.gov", "usaxgov", false],
    ["HIPAA", "hipaa rules", true],
    ["game", "game_engine", false],
    ["game", "game2", false],
  ])("%j against %j gives %s", (keyword, input, expected) => {
    expect(buildKeywordPattern(keyword).test(input)).toBe(expected);
  });

  it("keeps no state between tests", () => {
    const pattern = buildKeywordPattern("game");
    expect([pattern.test("a game"), pattern.test("a game"), pattern.test("a game")]).toEqual([true, true, true]);
    expect(pattern.flags).toBe("i");
  });
});

describe("domainDetection", () => {
  it.each([
    ["hello world", "generic", 0, {}],
    ["", "generic", 0, {}],
    ["multiplayer", "generic", 0, {}],
    ["Make a multiplayer horror game in Unity", "game", 0.8, { game: 4, unity: 1 }],
    ["level design in unreal", "game", 0.5, { game: 2, unreal: 2 }],
    ["Build a website and a dashboard with an API", "web", 0.75, { web: 3, "data-analysis": 1 }],
    ["game game game", "game", 1, { game: 1 }],
    ["Design a cafe menu for my coffee shop", "menu-design", 1, { "menu-design": 5 }],
    ["Write my resume for a marketing job", "resume-cv", 0.75, { "resume-cv": 3, marketing: 1 }],
    ["Update my résumé for a job", "resume-cv", 1, { "resume-cv": 3 }],
    ["menu for my café", "menu-design", 1, { "menu-design": 2 }],
    ["menu for my coffeeshop", "menu-design", 1, { "menu-design": 2 }],
    ["I need a 501(c)(3) donor database", "nonprofit-civic", 1, { "nonprofit-civic": 2 }],
    ["Menu. Our cafe is new", "generic", 0, {}],
    ["A rapid prototype", "product-design", 1, { "product-design": 1 }],
    ["a birthday party with invitations", "event-invitations", 1, { "event-invitations": 2 }],
    ["party invitations for a birthday", "event-invitations", 1, { "event-invitations": 4 }],
    ["invitations. A birthday", "generic", 0, {}],
    ["slides for the investor pitch", "presentation-deck", 1, { "presentation-deck": 2 }],
    ["instagram post", "social-media-graphics", 1, { "social-media-graphics": 3 }],
  ])("%j gives %s at %d", (input, domain, confidence, scores) => {
    const state = detect(input);
    expect(state.domain).toBe(domain);
    expect(state.domainConfidence).toBe(confidence);
    expect(nonZero(state.domainScores)).toEqual(scores);
    expect(Object.keys(state.domainScores)).toEqual(domainRegistry.map((record) => record.id));
  });

  it("counts a resume proximity bonus only once when both rules match", () => {
    // "cv" then "job" and "job" then "resume": still +2.
    expect(detect("cv job resume").domainScores["resume-cv"]).toBe(4);
  });

  it("does not round the confidence", () => {
    // web: website, api; data-analysis: dashboard -> 2 of 3.
    const state = detect("website dashboard api");
    expect(state.domainScores.web).toBe(3);
    const twoOfThree = detect("a website with an api for my novel");
    expect(twoOfThree.domain).toBe("web");
    expect(twoOfThree.domainConfidence).toBe(2 / 3);
  });

  it.each([
    ["Build a website", "legal", "legal", 0],
    ["hello world", "web", "web", 0],
    ["Build a website", "no-such-domain", "no-such-domain", 0],
    ["Build a website", "constructor", "constructor", 0],
    ["Build a website", "__proto__", "__proto__", 0],
    ["Build a website and a dashboard", "data-analysis", "data-analysis", 1 / 3],
    ["Build a website", "", "web", 1],
  ])("%j forced to %j gives %j at %d", (input, forced, domain, confidence) => {
    const state = detect(input, forced);
    expect(state.domain).toBe(domain);
    expect(state.domainConfidence).toBe(confidence);
    expect(Object.keys(state.domainScores)).toHaveLength(51);
  });

  it("changes nothing but the domain members and the stage list", () => {
    const before = initialPipelineState("a website");
    const after = domainDetection(before);
    expect(before.stagesRun).toEqual([]);
    expect(before.domain).toBe("unknown");
    expect(after.stagesRun).toEqual(["domainDetection"]);
    expect(after.requirements).toBe(before.requirements);
    expect(after.rawInput).toBe(before.rawInput);
  });
});

describe("the keyword score", () => {
  // The rule the score keeps, keyword by keyword: the lower-cased input holds the lower-cased keyword and
  // its pattern matches.
  const byPatterns = (keywords: readonly string[], text: string) =>
    keywords.filter((k) => text.toLowerCase().includes(k.toLowerCase()) && buildKeywordPattern(k).test(text)).length;

  const generator = new InputGenerator(47);
  const plain = (text: string) => text.replace(/[^\x00-\x7f]/g, " ");
  const texts = [
    ...Array.from({ length: 40 }, (_, i) => plain(generator.text(300 + i * 40, i % 51))),
    ...Array.from({ length: 10 }, (_, i) => generator.text(2000, (i * 5) % 51)),
    "rapid API, api_key, API2, web applications, a web app!",
    "the \u212Aubernetes cluster and the kubernetes one",
    "\u0130stanbul website with a REACT frontend",
    // A dotted capital I lower-cases to two characters; the words beside it keep their whole-word tests.
    "web app\u0130 \u0130web app, api\u0130api API \u0130 saas\u0130, \u03a3\u0130 seo\u03a3 \u0130\u0130 mvp",
    "\u017Fass and saas; résumé, RÉSUMÉ, resumé, café menu",
    "501(c)(3) and 501(c)(3)x, ci/cd, c++, node.js",
    "",
  ];

  it.each(domainIdentities.map((identity) => [identity.id, identity.keywords] as const))(
    "of %s counts exactly the keywords whose pattern matches",
    (_id, keywords) => {
      const score = keywordScorer(keywords);
      for (const text of texts)
        expect([text.slice(0, 60), score(text)]).toEqual([text.slice(0, 60), byPatterns(keywords, text)]);
    },
  );

  it("counts a keyword that holds a dotted capital I only where its pattern matches", () => {
    const keywords = ["\u0130stanbul", "izmir", "web app"];
    const score = keywordScorer(keywords);
    for (const text of ["\u0130stanbul web app", "istanbul", "\u0130STANBUL, \u0130zmir and izmir", "web app\u0130"])
      expect([text, score(text)]).toEqual([text, byPatterns(keywords, text)]);
  });
});
