import { describe, expect, it } from "vitest";
import { readmeText, replaceQuestion, sanitizeFolderName } from "./exportFiles";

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

describe("replaceQuestion", () => {
  it.each([
    [["README.md"], '"README.md" already exists in "/f". Replace it?'],
    [["prompt.md", "README.md"], '"prompt.md" and "README.md" already exist in "/f". Replace them?'],
    [
      ["prompt.md", "prompt.json", "README.md"],
      '"prompt.md", "prompt.json" and "README.md" already exist in "/f". Replace them?',
    ],
  ])("names %j and the folder", (names, question) => {
    expect(replaceQuestion("/f", names)).toBe(question);
  });
});
