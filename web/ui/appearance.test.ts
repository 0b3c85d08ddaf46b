// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { applyAppearance, defaultAppearance, loadAppearance, saveAppearance } from "./appearance";

const reading = (answer: unknown) => ({
  getSetting: (key: string) => {
    expect(key).toBe("appearance_settings_v1");
    return answer instanceof Error ? Promise.reject(answer.message) : Promise.resolve(answer as string | null);
  },
});

describe("loadAppearance", () => {
  it.each([
    ["never stored", null],
    ["empty", ""],
    ["not JSON", "{theme"],
    ["a list", "[1]"],
    ["a failed read", new Error("database is locked")],
  ])("gives the defaults for %s", async (_label, answer) => {
    await expect(loadAppearance(reading(answer))).resolves.toEqual(defaultAppearance);
  });

  it("lays a stored object over the defaults, unknown keys kept, nothing validated", async () => {
    const a = await loadAppearance(reading('{"theme":"light","fontScale":9,"extra":true}'));
    expect(a).toEqual({ ...defaultAppearance, theme: "light", fontScale: 9, extra: true });
  });
});

describe("saveAppearance", () => {
  it("writes the whole record as compact JSON", async () => {
    const writes: [string, string][] = [];
    await saveAppearance(
      { setSetting: (k, v) => (writes.push([k, v]), Promise.resolve(null)) },
      { ...defaultAppearance, theme: "light" },
    );
    expect(writes).toEqual([
      [
        "appearance_settings_v1",
        '{"theme":"light","accent":"burgundy","density":"comfortable","fontScale":1,"reduceMotion":false}',
      ],
    ]);
  });
});

describe("applyAppearance", () => {
  const root = () => document.createElement("html");

  it.each([
    ["system", true, "light"],
    ["system", false, "dark"],
    ["system", undefined, "dark"],
    ["light", false, "light"],
    ["sepia", true, "sepia"],
  ])("theme %s with a light system %s sets data-theme %s", (theme, light, expected) => {
    const el = root();
    applyAppearance({ ...defaultAppearance, theme }, el, (q) => {
      expect(q).toBe("(prefers-color-scheme: light)");
      return light;
    });
    expect(el.getAttribute("data-theme")).toBe(expected);
  });

  it("sets and removes the accent, density and motion attributes and the font scale", () => {
    const el = root();
    applyAppearance(
      { ...defaultAppearance, accent: "teal", density: "compact", reduceMotion: true, fontScale: 1.3 },
      el,
    );
    expect(el.getAttribute("data-accent")).toBe("teal");
    expect(el.getAttribute("data-density")).toBe("compact");
    expect(el.getAttribute("data-motion")).toBe("reduced");
    expect(el.style.getPropertyValue("--qx-font-scale")).toBe("1.3");
    applyAppearance({ ...defaultAppearance, accent: "violet" }, el);
    expect(el.hasAttribute("data-accent")).toBe(false);
    expect(el.hasAttribute("data-density")).toBe(false);
    expect(el.hasAttribute("data-motion")).toBe(false);
    expect(el.style.getPropertyValue("--qx-font-scale")).toBe("1");
  });
});

describe("a stored appearance written back", () => {
  it("keeps the stored keys in their own order, integer-like ones included", async () => {
    const a = await loadAppearance(reading('{"theme":"light","zeta":1,"7":2}'));
    const writes: string[] = [];
    await saveAppearance({ setSetting: (_k, v) => (writes.push(v), Promise.resolve(null)) }, a);
    expect(writes).toEqual([
      '{"theme":"light","accent":"burgundy","density":"comfortable","fontScale":1,"reduceMotion":false,"zeta":1,"7":2}',
    ]);
  });
});
