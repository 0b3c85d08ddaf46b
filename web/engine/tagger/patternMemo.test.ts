import nlp from "compromise";
import { describe, expect, it, vi } from "vitest";
import { loadTaggerLibrary } from "./library";
import { copyParse, memoizedParse, PATTERN_MEMO_SIZE } from "./patternMemo";
import { compromiseTagger } from "./tagger";

type Parse = Parameters<typeof memoizedParse>[0];
const libraryParse = (nlp.methods() as unknown as { one: { parseMatch: Parse } }).one.parseMatch;
const world = nlp.world();

describe("a kept pattern parse", () => {
  const patterns = [
    "<Verb>",
    "#Prep (#Adv|#Neg)+? [#Ger]",
    "#Prep (#Adv|#Neg)+? [(being|having) (#Adv|#Neg|#Aux)+? (#Past|#Participle|#Ger)]",
    "(#Verb && !#Cop && !#Aux) [being] #Verb",
    "(#Pres|#Past) [will be]$",
    "^had been being? (#PastTense|#Participle)$",
    "/^[a-z]+ing$/ {walk} %Noun|Verb% .{1,3}",
    "@hasComma",
    "",
  ];

  it.each(patterns)("of %j equals a fresh parse, and every caller gets a copy of its own", (pattern) => {
    const parse = memoizedParse(libraryParse);
    const first = parse(pattern, undefined, world);
    expect(first).toEqual(libraryParse(pattern, undefined, world));
    const tokens = parse(pattern, {}, world) as Array<Record<string, unknown>>;
    expect(tokens).not.toBe(first);
    // One of the library's calls marks the first token of the parse it is given.
    if (tokens.length > 0) tokens[0].start = true;
    expect(parse(pattern, undefined, world)).toEqual(libraryParse(pattern, undefined, world));
  });

  it("is parsed once per text; options or a value that is no text are parsed every time", () => {
    const parse = vi.fn(libraryParse);
    const kept = memoizedParse(parse);
    kept("#Noun", undefined, world);
    kept("#Noun", {}, world);
    kept("#Noun", null, world);
    expect(parse).toHaveBeenCalledTimes(1);
    kept("#Noun", { fuzzy: 0.8 }, world);
    kept("#Noun", { fuzzy: 0.8 }, world);
    kept(3, undefined, world);
    kept(3, undefined, world);
    expect(parse).toHaveBeenCalledTimes(5);
  });

  it("starts over once it holds its limit, so texts cannot pile up", () => {
    const parse = vi.fn((pattern: unknown) => [{ word: pattern }]);
    const kept = memoizedParse(parse);
    for (let i = 0; i <= PATTERN_MEMO_SIZE; i++) kept(`w${i}`);
    expect(parse).toHaveBeenCalledTimes(PATTERN_MEMO_SIZE + 1);
    kept(`w${PATTERN_MEMO_SIZE}`);
    kept("w0");
    expect(parse).toHaveBeenCalledTimes(PATTERN_MEMO_SIZE + 2);
  });

  it("copies objects, arrays and sets, and shares patterns", () => {
    const regex = /ing$/;
    const value = { a: [{ b: new Set(["x"]) }], regex, n: 1 };
    const copy = copyParse(value);
    expect(copy).toEqual(value);
    expect(copy.a).not.toBe(value.a);
    expect(copy.a[0].b).not.toBe(value.a[0].b);
    expect(copy.regex).toBe(regex);
  });
});

describe("the tagger library with kept parses", () => {
  it("matches a pattern the same after a call that marked its parse", () => {
    compromiseTagger.sentences("Read the library.");
    const library = loadTaggerLibrary();
    const doc = library("We sang and danced, then rested and slept.");
    expect(doc.match("and #Verb").out("array")).toEqual(["and danced,", "and slept."]);
    doc.match("sang").growRight("and #Verb");
    expect(doc.match("and #Verb").out("array")).toEqual(["and danced,", "and slept."]);
  });
});
