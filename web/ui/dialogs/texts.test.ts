import { describe, expect, it } from "vitest";
import {
  batchButtonText,
  batchModeLabel,
  batchTitle,
  compareStatusText,
  compareTitle,
  fieldHeading,
  localTimeText,
  shownLine,
  versionLabel,
} from "./texts";

const hasLoneSurrogate = (s: string) =>
  /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/.test(s);

describe("dialog texts", () => {
  it.each([
    [0, null, "Compile prompts"],
    [1, null, "Compile 1 prompt"],
    [3, null, "Compile 3 prompts"],
    [3, { done: 0, total: 3 }, "Compiling 0 of 3…"],
    [3, { done: 2, total: 3 }, "Compiling 2 of 3…"],
  ])("the run button for %i lines and progress %j reads %s", (lines, progress, text) => {
    expect(batchButtonText(lines, progress)).toBe(text);
  });

  it("names the mode in capitals", () => {
    expect(batchModeLabel("master")).toBe("One prompt per line · MASTER mode · blank lines skipped");
    expect(compareStatusText(true, 3)).toBe(
      "Running QUICK / ARCHITECT / MASTER on the current input… MASTER max rounds: 3.",
    );
    expect(compareStatusText(false, 2)).toBe("All three modes finished. MASTER max rounds: 2.");
  });

  it("cuts titles and shown lines at 60 characters, on a whole character", () => {
    const long = "x".repeat(100);
    expect(batchTitle(long)).toBe("x".repeat(60));
    expect(shownLine(long)).toBe("x".repeat(60));
    expect(shownLine("short")).toBe("short");
    // An emoji across the 60-unit boundary is left out whole, never halved.
    const emoji = `${"y".repeat(59)}😀 and more`;
    expect(batchTitle(emoji)).toBe("y".repeat(59));
    expect(hasLoneSurrogate(shownLine(emoji))).toBe(false);
    expect(hasLoneSurrogate(compareTitle(`  ${emoji}`))).toBe(false);
  });

  it("titles a compared input by its trimmed text, or Untitled prompt", () => {
    expect(compareTitle("  plan a trip  ")).toBe("plan a trip");
    expect(compareTitle(" \n\t ")).toBe("Untitled prompt");
    expect(compareTitle(` ${"z".repeat(70)}`)).toBe("z".repeat(60));
  });

  it("labels a version by its mode and local time, and keeps a stamp that is no time", () => {
    const stamp = "2025-03-01T09:00:05+00:00";
    expect(versionLabel("architect", stamp)).toBe(`ARCHITECT — ${new Date(stamp).toLocaleString()}`);
    expect(localTimeText("not a time")).toBe("not a time");
    expect(versionLabel(null, "soon")).toBe("NULL — soon");
  });

  it("capitalises a field key", () => {
    expect(fieldHeading("outputFormat")).toBe("OutputFormat");
  });
});
