// Behaviours of the knowledge base that the stages rely on and that a careless edit would break.
import { describe, expect, test } from "vitest";
import { findDomainRecord, runArchitectPipeline, type CompiledPrompt, type RequirementItem } from "../index";
import { domainContent } from "./content";

function allItems(compiled: CompiledPrompt): RequirementItem[] {
  return [compiled.functionalRequirements, compiled.preferences, compiled.constraints].flat();
}

function component(id: string, name: string) {
  return domainContent[id].architectureTemplate.find((entry) => entry.component === name);
}

describe("architecture templates", () => {
  test.each([
    ["software-development", "CI/CD pipeline", ["build/packaging", "test suite"]],
    ["animation", "animation pass", ["rigging", "animatic"]],
    ["agriculture", "analytics and forecasting engine", ["crop/livestock data model", "field data ingestion"]],
  ])("%s %s keeps its dependsOn in the listed order", (id, name, expected) => {
    expect(component(id, name)?.dependsOn).toEqual(expected);
  });

  test.each([
    ["unity", "asset pipeline", 4],
    ["finance", "kyc/aml service", 3],
    ["finance", "encryption and key management", 8],
  ])("%s keeps %s, which needs nothing, at position %i", (id, name, position) => {
    const template = domainContent[id].architectureTemplate;
    expect(template[position - 1].component).toBe(name);
    expect(template[position - 1].dependsOn).toEqual([]);
  });

  test.each([
    ["blender", "we need rigging for the character", "rigging", true],
    ["architecture-interior", "an FF&E schedule for the lobby", "material and FF&E schedule", false],
  ])("%s: %j mentions %j: %s", (id, input, name, mentioned) => {
    const compiled = runArchitectPipeline(input, { forceDomain: id }).compiled;
    const recommendation = compiled.functionalRequirements.find(
      (item) => item.source === "architect-specialist" && item.text.startsWith(`Consider addressing "${name}": `),
    );
    expect(recommendation === undefined).toBe(mentioned);
  });
});

describe("default requirements", () => {
  test.each(["music", "finance", "generic"])("%s has no preference default", (id) => {
    expect(domainContent[id].defaultRequirements.some((entry) => entry.category === "preference")).toBe(false);
  });
});

describe("consideration aspects", () => {
  test.each([
    ["roblox", "we use httpservice for the leaderboard", "HttpService allow-list", false],
    ["roblox", "we need an HttpService allow-list", "HttpService allow-list", true],
    ["graphic-design", "the resolutions we need for print", "resolution", true],
  ])("%s: %j mentions %j: %s", (id, input, aspect, mentioned) => {
    const items = allItems(runArchitectPipeline(input, { forceDomain: id }).compiled);
    const about = items.filter((item) => item.text.includes(`"${aspect}": `) && item.source.endsWith("-specialist"));
    expect(about.length).toBeGreaterThan(0);
    expect(about.every((item) => item.kind === (mentioned ? "inferred" : "recommendation"))).toBe(true);
  });

  test("one aspect name carries its own category per record", () => {
    const originality = Object.entries(domainContent)
      .map(
        ([id, content]) =>
          [id, content.creativeConsiderations.find((entry) => entry.aspect === "originality")?.category] as const,
      )
      .filter(([, category]) => category !== undefined);
    expect(originality).toHaveLength(9);
    expect(originality.filter(([, category]) => category === "constraints").map(([id]) => id)).toEqual(["branding"]);

    const accessibility = Object.entries(domainContent)
      .map(
        ([id, content]) =>
          [id, content.uxConsiderations.find((entry) => entry.aspect === "accessibility")?.category] as const,
      )
      .filter(([, category]) => category !== undefined);
    expect(accessibility).toHaveLength(10);
    expect(accessibility.filter(([, category]) => category === "preferences").map(([id]) => id)).toEqual([
      "podcast-audio",
    ]);
  });

  test("shared constraint aspect names keep triggers and notes of their own", () => {
    const names = ["budget vs scope", "timeline vs complexity", "platform vs feature availability"];
    const branding = findDomainRecord("branding")!.constraintConsiderations.map((entry) => entry.aspect);
    expect(branding).toEqual(expect.arrayContaining(names));
    const budget = ["web", "game", "branding", "unity", "unreal", "small-business-branding"].map((id) =>
      domainContent[id].constraintConsiderations.find((entry) => entry.aspect === "budget vs scope")!,
    );
    expect(new Set(budget.map((entry) => entry.note)).size).toBe(budget.length);
  });
});
