import { describe, expect, it } from "vitest";
import { cutWhole } from "./text";

describe("cutWhole", () => {
  const emojiAt60 = "a".repeat(59) + "😀" + "tail";
  it.each([
    ["short text stays", "abc", 60, "abc"],
    ["plain cut", "abcdef", 3, "abc"],
    ["an emoji split at the edge is left out", emojiAt60, 60, "a".repeat(59)],
    ["an emoji that fits whole stays", emojiAt60, 61, "a".repeat(59) + "😀"],
    ["an emoji just before the edge stays", "😀bc", 3, "😀b"],
    ["zero units", "abc", 0, ""],
  ])("%s", (_name, text, max, expected) => {
    const cut = cutWhole(text, max);
    expect(cut).toBe(expected);
    expect(cut.length).toBeLessThanOrEqual(Math.max(max, 0));
    expect(cut).not.toMatch(/[\ud800-\udbff](?![\udc00-\udfff])|(?<![\ud800-\udbff])[\udc00-\udfff]/);
  });
});
