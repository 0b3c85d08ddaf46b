import { describe, expect, it } from "vitest";
import { resolvedBy } from "../knowledge/types";
import { ambiguityDetection } from "./ambiguity";
import { lookupOf, sampleRecord, stateFor } from "./fixtures";

const shop = sampleRecord("shop", {
  ambiguityChecklist: [
    { field: "platform", description: "Target platform is unspecified", isResolved: resolvedBy(/\bweb\b/i) },
    { field: "audience", description: "Audience is unspecified", isResolved: resolvedBy(/\bfor\b/i) },
    {
      field: "budget",
      description: "Budget is unspecified",
      isResolved: () => {
        throw new Error("cannot tell");
      },
    },
  ],
});
const deps = { findDomain: lookupOf(shop) };
const openFields = (input: string) =>
  ambiguityDetection(stateFor(input, "shop"), deps).ambiguities.map((q) => q.source.split(":").pop());

describe("ambiguityDetection", () => {
  it("turns each unsettled checklist entry into an open question", () => {
    const next = ambiguityDetection(stateFor("a shop", "shop"), deps);
    expect(next.ambiguities[0]).toEqual({
      text: "Target platform is unspecified",
      kind: "unresolved",
      source: "domain:shop:ambiguity-checklist:platform",
      confidence: 0.5,
      evidence: ['required field "platform" not detected in raw input'],
      status: "pending",
    });
    expect(next.ambiguities).toHaveLength(3);
    expect(next.requirements).toEqual([]);
    expect(next.stagesRun).toEqual(["ambiguityDetection"]);
  });

  it.each([
    ["the entry's own test", "a web shop for kids", ["budget"]],
    ["a platform word", "a shop on my iPhone", ["audience", "budget"]],
    ["a platform word inside a longer word (pc in upcoming)", "an upcoming sale", ["audience", "budget"]],
    ['only as a substring: "spec" holds no platform word', "a spec sheet", ["platform", "audience", "budget"]],
    ["machine holds mac", "a machine", ["audience", "budget"]],
    ["scenarios holds ios", "scenarios", ["audience", "budget"]],
  ])("settles entries through %s", (_name, input, open) => {
    expect(openFields(input)).toEqual(open);
  });

  it("adds nothing for a domain with no record", () => {
    const next = ambiguityDetection(stateFor("x", "nowhere"), deps);
    expect(next.ambiguities).toEqual([]);
    expect(next.stagesRun).toEqual(["ambiguityDetection"]);
  });

  it("settles the web record's platform question through the word iphone", () => {
    const fields = ambiguityDetection(stateFor("an app for my iPhone", "web")).ambiguities.map((q) => q.source);
    expect(fields).not.toContain("domain:web:ambiguity-checklist:platform");
  });
});
