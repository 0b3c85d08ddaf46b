import { describe, expect, it } from "vitest";
import {
  draftKey,
  readConfirmDestructive,
  readMaxRounds,
  readMode,
  readSetting,
  readStartWorkspace,
  readWelcomeShown,
} from "./settings";

describe("setting readers", () => {
  it.each([
    ["architect", "architect"],
    ["quick", "quick"],
    ["master", "master"],
    ["ARCHITECT", undefined],
    ["", undefined],
    [null, undefined],
  ])("default_mode %j → %j", (text, mode) => expect(readMode(text)).toBe(mode));

  it.each([
    ["1", 1],
    ["5", 5],
    ["2.5", 2.5],
    ["0", undefined],
    ["6", undefined],
    ["7", undefined],
    ["two", undefined],
    ["", undefined],
    ["Infinity", undefined],
    [null, undefined],
  ])("master_max_rounds %j → %j", (text, rounds) => expect(readMaxRounds(text)).toBe(rounds));

  it.each([
    ["1", false],
    ["0", true],
    [null, true],
  ])("onboarding_seen %j shows the welcome: %j", (text, shown) => expect(readWelcomeShown(text)).toBe(shown));

  it("start_workspace takes any non-empty value, confirm_destructive is on only for 1", () => {
    expect(readStartWorkspace("library")).toBe("library");
    expect(readStartWorkspace("nowhere")).toBe("nowhere");
    expect(readStartWorkspace("")).toBeUndefined();
    expect(readConfirmDestructive("1")).toBe(true);
    expect(readConfirmDestructive("yes")).toBe(false);
    expect(readConfirmDestructive(null)).toBeUndefined();
  });

  it("falls back when the read fails", async () => {
    const client = { getSetting: () => Promise.reject("database is locked") };
    await expect(readSetting(client, "default_mode", readMode, "fallback")).resolves.toBe("fallback");
  });

  it("keys drafts per prompt, else under the new-prompt key", () => {
    expect(draftKey({ id: "abc" })).toBe("draft_prompt_abc");
    expect(draftKey(null)).toBe("draft_new_prompt");
  });
});
