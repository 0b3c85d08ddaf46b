import { describe, expect, it } from "vitest";
import { formatCreated, formatLocaleDate, formatLocaleDateTime } from "./format";

describe("date formatting", () => {
  const stamp = "2025-03-01T09:15:00+00:00";
  const date = new Date(stamp);

  it("matches the locale methods it replaces", () => {
    const day = date.toLocaleDateString(undefined, { month: "short", day: "numeric" });
    const time = date.toLocaleTimeString(undefined, { hour: "numeric", minute: "2-digit" });
    expect(formatCreated(stamp)).toBe(`${day} · ${time}`);
    expect(formatLocaleDate(stamp)).toBe(date.toLocaleDateString());
    expect(formatLocaleDateTime(stamp)).toBe(date.toLocaleString());
  });

  it.each([formatCreated, formatLocaleDate, formatLocaleDateTime])(
    "%o shows a stamp that does not parse as it is",
    (f) => {
      expect(f("yesterday-ish")).toBe("yesterday-ish");
      expect(f("")).toBe("");
    },
  );
});
