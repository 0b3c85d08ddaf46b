import { describe, expect, it } from "vitest";
import { defaultSectionOrder, normalizeSectionOrder, outputSections } from "./sections";

const all = [...defaultSectionOrder];

describe("normalizeSectionOrder", () => {
  it.each([
    ["nothing", undefined, all],
    ["null", null, all],
    ["an empty list", [], all],
    ["unknown keys only", ["nope", 3, null, "Objective"], all],
    ["a full permutation", [...all].reverse(), [...all].reverse()],
    [
      "keys with a repeat and a stranger",
      ["requirements", "objective", "requirements", "bogus"],
      [
        "requirements",
        "objective",
        "role",
        "context",
        "constraints",
        "process",
        "examples",
        "outputFormat",
        "evaluation",
      ],
    ],
    ["a setting that is not a list", "objective" as unknown as string[], all],
  ])("of %s", (_label, order, expected) => {
    expect(normalizeSectionOrder(order as unknown[] | undefined)).toEqual(expected);
  });

  it("starts from the nine sections in default order, two without backing data", () => {
    expect(defaultSectionOrder).toEqual([
      "objective",
      "role",
      "context",
      "constraints",
      "process",
      "requirements",
      "examples",
      "outputFormat",
      "evaluation",
    ]);
    expect(outputSections.filter((section) => !section.hasBackingData).map((section) => section.key)).toEqual([
      "examples",
      "evaluation",
    ]);
  });
});
