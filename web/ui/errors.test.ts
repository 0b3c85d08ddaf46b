import { describe, expect, it } from "vitest";
import { classifyError, databaseSummary, errorText, genericSummary, networkSummary } from "./errors";

describe("classifyError", () => {
  it.each([
    ["FOREIGN KEY constraint failed", databaseSummary],
    ["database is locked", databaseSummary],
    ["no such table: prompts", databaseSummary],
    ["TypeError: Failed to fetch", networkSummary],
    ["TypeError: Load failed", networkSummary],
    ["request timed out", networkSummary],
    ["connect ECONNREFUSED 127.0.0.1", networkSummary],
    // Both kinds of word: the network test comes first.
    ["network error while writing the database", networkSummary],
    ["boom", genericSummary],
  ])("%s → its summary", (raw, summary) => {
    expect(classifyError(raw)).toEqual({ summary, raw });
  });

  it("reads an Error's stack, which carries its name and message", () => {
    const e = new Error("disk I/O error");
    e.stack = "Error: disk I/O error\n    at save (store.ts:1:1)";
    const c = classifyError(e);
    expect(c.summary).toBe(databaseSummary);
    expect(c.raw).toBe(e.stack);
    expect(c.raw.startsWith("Error: disk I/O error")).toBe(true);
  });
});

describe("errorText", () => {
  it.each([
    [{ message: "sqlite busy" }, "sqlite busy"],
    [{ message: null }, "[object Object]"],
    [42, "42"],
    [undefined, "undefined"],
  ])("%j → %s", (value, text) => {
    expect(errorText(value)).toBe(text);
  });

  it("puts the name and message before a stack that lacks them, as WebKit's does", () => {
    const e = new TypeError("database is locked");
    e.stack = "save@app://localhost/assets/index.js:1:2\nglobal code@app://localhost/assets/index.js:3:4";
    expect(errorText(e)).toBe(`TypeError: database is locked\n${e.stack}`);
    expect(classifyError(e).summary).toBe(databaseSummary);
    const bare = new Error("");
    bare.stack = "f@x.js:1:1";
    expect(errorText(bare)).toBe("Error\nf@x.js:1:1");
  });

  it("falls back to the message when an Error has no stack", () => {
    const e = new Error("plain");
    e.stack = undefined;
    expect(errorText(e)).toBe("plain");
  });
});
