import { describe, expect, it } from "vitest";
import { requirementExpansion } from "./expansion";
import { stateFor } from "./fixtures";

describe("requirementExpansion", () => {
  it("infers a requirement for each component of the template the input does not mention", () => {
    const next = requirementExpansion(stateFor("a frontend for my shop", "web"));
    expect(next.requirements.map((i) => i.text)).toEqual([
      'Adjacent requirement implied by domain "web": "backend" \u2014 Server-side logic / API layer',
      'Adjacent requirement implied by domain "web": "data layer" \u2014 Persistence / database',
      'Adjacent requirement implied by domain "web": "deployment" \u2014 Hosting and CI/CD target',
    ]);
    expect(next.requirements[0]).toMatchObject({
      kind: "inferred",
      source: "requirement-expansion",
      confidence: 0.5,
      status: "pending",
    });
    expect(next.requirements[0].evidence).toEqual([
      "domain:web architecture-template component:backend",
      "dependsOn:frontend",
      "not explicitly mentioned in raw input",
    ]);
    expect(next.requirements[2].evidence[1]).toBe("dependsOn:frontend,backend");
    expect(next.requirementCategories).toEqual([
      "functionalRequirements",
      "functionalRequirements",
      "functionalRequirements",
    ]);
  });

  it("writes dependsOn:none for a component that needs nothing, and mentions ignore case", () => {
    const next = requirementExpansion(stateFor("A BACKEND", "web"));
    expect(next.requirements[0].evidence[1]).toBe("dependsOn:none");
    expect(next.requirements.map((i) => i.evidence[0])).not.toContain(
      "domain:web architecture-template component:backend",
    );
  });

  it("adds nothing for a domain with no record", () => {
    const next = requirementExpansion(stateFor("x", "nowhere"));
    expect(next.requirements).toEqual([]);
    expect(next.stagesRun).toEqual(["requirementExpansion"]);
  });
});
