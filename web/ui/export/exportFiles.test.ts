import { describe, expect, it } from "vitest";
import { toCompactJson } from "../../engine/index";
import {
  importedTitle,
  notCompiledText,
  notJsonText,
  readImportedFile,
  readmeText,
  sanitizeFolderName,
} from "./exportFiles";

describe("sanitizeFolderName", () => {
  it.each([
    ["Menu: Spring / Summer?", "Menu-Spring-Summer"],
    ["  two  words  ", "two-words"],
    ["Untitled prompt", "Untitled-prompt"],
    ["", "untitled-prompt"],
    ["    ", "untitled-prompt"],
    ['<>:"/\\|?*', "untitled-prompt"],
    ["...", "untitled-prompt"],
    [" - a - ", "a"],
    ["a\u0001b\tc", "abc"],
    ["..hidden", "..hidden"],
    ["-?-", "untitled-prompt"],
    ["été café", "été-café"],
  ])("%j becomes %j", (title, name) => {
    expect(sanitizeFolderName(title)).toBe(name);
  });

  it("cuts at 80 characters, after everything else", () => {
    expect(sanitizeFolderName("x".repeat(100))).toBe("x".repeat(80));
    expect(sanitizeFolderName(`${"y".repeat(79)} z`)).toBe(`${"y".repeat(79)}-`);
    expect(sanitizeFolderName(`${"y".repeat(79)}😀`)).toBe("y".repeat(79));
  });
});

describe("readmeText", () => {
  it("is seven lines with the title, the UTC date and the mode", () => {
    const text = readmeText("Coffee shop", "master", new Date(Date.UTC(2026, 0, 5, 23, 30)));
    expect(text).toBe(
      "# Coffee shop\n\nGenerated: 2026-01-05\nMode: MASTER\n\nCompiled by Korvanta — paste prompt.md into your AI system of choice to begin.\n",
    );
    expect(text.split("\n")).toHaveLength(7);
  });

  it("names an untitled prompt", () => {
    expect(readmeText("", "quick", new Date(0)).split("\n")[0]).toBe("# Untitled prompt");
  });
});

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
