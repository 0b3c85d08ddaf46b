import { describe, expect, it } from "vitest";
import { toCompactJson } from "../../engine/index";
import { importedTitle, notCompiledText, notJsonText, readImportedFile } from "./importedFile";

describe("readImportedFile", () => {
  const compiled = { domain: "web", userRequirements: [], "2": "two", objective: "x" };

  it.each([
    ["notes.txt", "hello"],
    ["prompt.json.txt", '{"domain":"web","userRequirements":[]}'],
    ["brief.md", '{"domain":"web","userRequirements":[]}'],
    ["noext", ""],
  ])("reads %s as raw text", (path, text) => {
    expect(readImportedFile(path, text)).toEqual({ kind: "raw", text });
  });

  it("reads a .json file in any case as a compiled prompt, keeping its key order", () => {
    const text = '{"domain":"web","userRequirements":[],"2":"two","objective":"x"}';
    const file = readImportedFile("/tmp/notes.JSON", text);
    expect(file.kind).toBe("compiled");
    if (file.kind === "compiled") {
      expect(file.record).toEqual(compiled);
      expect(toCompactJson(file.record)).toBe(text);
    }
  });

  it("takes the member compiled of a wrapper object", () => {
    const file = readImportedFile("a.json", JSON.stringify({ version: 1, compiled }));
    expect(file).toMatchObject({ kind: "compiled", record: compiled });
  });

  it.each([
    ["{ not json", notJsonText],
    ["", notJsonText],
    ["[1,2]", notCompiledText],
    ["null", notCompiledText],
    ['"text"', notCompiledText],
    ['{"userRequirements":[]}', notCompiledText],
    ['{"domain":"web","userRequirements":{}}', notCompiledText],
    ['{"compiled":{"domain":"web"}}', notCompiledText],
  ])("refuses %j", (text, message) => {
    expect(readImportedFile("x.json", text)).toEqual({ kind: "refused", message });
  });
});

describe("importedTitle", () => {
  it.each([
    [{ domain: "x", userRequirements: [], objective: "o".repeat(70) }, "o".repeat(60)],
    [{ domain: "x", userRequirements: [], objective: `${"o".repeat(59)}😀` }, "o".repeat(59)],
    [{ domain: "x", userRequirements: [{ text: `${"t".repeat(59)}😀` }] }, "t".repeat(59)],
    [{ domain: "x", userRequirements: [{ text: "  first  " }], objective: "" }, "  first  "],
    [{ domain: "x", userRequirements: [] }, "Imported prompt"],
    [{ domain: "x", userRequirements: [{ text: "" }, { text: "second" }] }, "Imported prompt"],
    [{ domain: "x", userRequirements: [null], objective: 5 }, "Imported prompt"],
  ])("%j is titled %j", (record, title) => {
    expect(importedTitle(record)).toBe(title);
  });
});
