import { describe, expect, it } from "vitest";
import { keyOrderOf, parseJson, replaceMember, toCompactJson, toExportJson } from "./json";

describe("parseJson", () => {
  it.each([
    ['{"a":1}', { a: 1 }],
    ["[1, -2.5e3, true, false, null]", [1, -2500, true, false, null]],
    ['"a\\u00e9\\n\\"\\\\"', 'aé\n"\\'],
    [' { "x" : [ ] , "y" : { } } ', { x: [], y: {} }],
    ['{"a":1,"a":2}', { a: 2 }],
  ])("reads %j like JSON.parse", (text, expected) => {
    expect(parseJson(text)).toEqual(expected);
    expect(parseJson(text)).toEqual(JSON.parse(text));
  });

  it.each(["", "{", '{"a":}', "[1,]", "01", "'a'", '{"a":1} x', '"\u0001"', "nul", '"\\x"', "-"])(
    "refuses %j with a SyntaxError",
    (text) => {
      expect(() => parseJson(text)).toThrow(SyntaxError);
    },
  );

  it("refuses absurd nesting with a SyntaxError instead of overflowing the stack", () => {
    expect(() => parseJson("[".repeat(100000))).toThrow(SyntaxError);
  });

  it("keeps a member named __proto__ as an own member, not as the prototype", () => {
    const value = parseJson('{"__proto__":{"polluted":true},"domain":"web"}') as Record<string, unknown>;
    expect(Object.getPrototypeOf(value)).toBe(Object.prototype);
    expect(({} as Record<string, unknown>).polluted).toBeUndefined();
    expect(toCompactJson(value)).toBe('{"__proto__":{"polluted":true},"domain":"web"}');
  });
});

describe("key order", () => {
  const text = '{"domain":"web","42":"x","userRequirements":[],"1":{"b":1,"7":2},"zeta":null}';

  it("survives a read and both writes, integer-like keys included", () => {
    const value = parseJson(text) as object;
    expect(Object.keys(value)[0]).toBe("1"); // what plain enumeration would do
    expect(keyOrderOf(value)).toEqual(["domain", "42", "userRequirements", "1", "zeta"]);
    expect(toCompactJson(value)).toBe(text);
    expect(JSON.parse(toExportJson(value))).toEqual(JSON.parse(text));
    expect(toExportJson(value).split("\n").slice(0, 3)).toEqual(["{", '  "domain": "web",', '  "42": "x",']);
  });

  it("survives replacing a member, which keeps its place", () => {
    const value = parseJson(text) as object;
    const copy = replaceMember(value, "userRequirements", [1]);
    expect(toCompactJson(copy)).toBe(text.replace('"userRequirements":[]', '"userRequirements":[1]'));
    expect(toCompactJson(value)).toBe(text);
    expect(toCompactJson(replaceMember(value, "added", true))).toBe(`${text.slice(0, -1)},"added":true}`);
  });
});

describe("writers", () => {
  const record = {
    domain: "web",
    userRequirements: [],
    scores: {},
    n: [1, 0.6, 0.85, 1 / 3, -0],
    t: 'é\u0001\b\f\n\r\t"\\/',
    skipped: undefined,
  };

  it("write the compact form with no white space", () => {
    expect(toCompactJson(record)).toBe(
      '{"domain":"web","userRequirements":[],"scores":{},"n":[1,0.6,0.85,0.3333333333333333,0],' +
        '"t":"é\\u0001\\b\\f\\n\\r\\t\\"\\\\/"}',
    );
  });

  it.each([
    [1e21, "1000000000000000000000"],
    [1e-7, "0.0000001"],
    [1.5e-7, "0.00000015"],
    [-2.5e-8, "-0.000000025"],
    [123e-20, "0.00000000000000000123"],
    [-1.25e22, "-12500000000000000000000"],
  ])("write %d in decimal digits, never in exponent form", (value, text) => {
    expect(toCompactJson([value])).toBe(`[${text}]`);
    expect(Number(text)).toBe(value);
  });

  it("write the export form with two-space indentation and no final line break", () => {
    expect(toExportJson({ a: [1, { b: [] }], c: {} })).toBe(
      '{\n  "a": [\n    1,\n    {\n      "b": []\n    }\n  ],\n  "c": {}\n}',
    );
    expect(toExportJson(record)).toBe(JSON.stringify(record, null, 2));
  });
});
