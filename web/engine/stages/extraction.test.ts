import { describe, expect, it } from "vitest";
import { requirementExtraction } from "./extraction";
import { fakeTagger, lookupOf, sampleRecord, stateFor } from "./fixtures";

const bakery = sampleRecord("bakery", {
  defaultRequirements: [
    { text: "Define the opening hours", category: "functional" },
    { text: "Stay within the oven capacity", category: "constraint" },
    { text: "Warm tone; staff need to smile", category: "preference" },
  ],
});
const deps = { findDomain: lookupOf(bakery), tagger: fakeTagger() };

describe("requirementExtraction", () => {
  it("routes clauses by negation and follows them with the domain defaults", () => {
    const next = requirementExtraction(stateFor("It must load fast. Users should have no ads.", "bakery"), deps);
    expect(next.requirements.map((i) => [i.text, i.kind, i.source, i.confidence, i.status])).toEqual([
      ["must load fast", "user", "user-input", 1, "accepted"],
      ["should have no ads", "user", "user-input", 1, "accepted"],
      ["Define the opening hours", "default", "domain:bakery", 0.6, "pending"],
      ["Stay within the oven capacity", "default", "domain:bakery", 0.6, "pending"],
      ["Warm tone; staff need to smile", "default", "domain:bakery", 0.6, "pending"],
    ]);
    expect(next.requirementCategories).toEqual([
      "userRequirements",
      "constraints",
      "functionalRequirements",
      "constraints",
      "preferences",
    ]);
    expect(next.requirements[0].evidence).toEqual([
      "matched explicit must requirement phrase in raw input",
      "negated:false",
    ]);
    expect(next.requirements[1].evidence).toEqual([
      "matched explicit should requirement phrase in raw input",
      "negated:true (this clause excludes the stated item)",
    ]);
    expect(next.requirements[4].evidence).toEqual(["domain:bakery default requirement category:preference"]);
    expect(next.stagesRun).toEqual(["requirementExtraction"]);
  });

  it("names the modal row in the evidence", () => {
    const next = requirementExtraction(stateFor("It needs to scale", "none"), deps);
    expect(next.requirements[0].evidence[0]).toBe("matched explicit need to requirement phrase in raw input");
  });

  it("makes only the defaults for an empty input, and only clauses for a domain with no record", () => {
    expect(requirementExtraction(stateFor("", "bakery"), deps).requirements).toHaveLength(3);
    const unknown = requirementExtraction(stateFor("It must work", "nowhere"), deps);
    expect(unknown.requirements.map((i) => i.text)).toEqual(["must work"]);
    expect(unknown.stagesRun).toEqual(["requirementExtraction"]);
  });

  it("falls back to the wider patterns when the clause extraction fails", () => {
    const failing = {
      ...deps,
      extractClauses: () => {
        throw new Error("broken");
      },
    };
    const next = requirementExtraction(
      stateFor("The app must not crash. THE APP MUST NOT CRASH. It needs to sync", "bakery"),
      failing,
    );
    const clauses = next.requirements.filter((i) => i.source === "user-input");
    expect(clauses.map((i) => i.text)).toEqual(["The app must not crash", "It needs to sync"]);
    expect(clauses[0].evidence).toEqual(["matched explicit requirement phrase in raw input (fallback path)"]);
    // No negation test on this path: the negated clause still goes to the user's requirements.
    expect(next.requirementCategories.slice(0, 2)).toEqual(["userRequirements", "userRequirements"]);
    expect(next.requirements).toHaveLength(5);
  });
});
