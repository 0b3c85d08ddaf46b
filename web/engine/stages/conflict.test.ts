import { describe, expect, it } from "vitest";
import type { PipelineState } from "../model/types";
import { alternativeGeneration } from "./alternatives";
import { conflict } from "./conflict";
import { stateFor } from "./fixtures";
import { securitySpecialistPass, technicalSpecialistPass, uxSpecialistPass } from "./specialists";

const passes = (state: PipelineState) => uxSpecialistPass(securitySpecialistPass(technicalSpecialistPass(state)));
const conflictsOf = (input: string, domain: string) =>
  conflict(passes(stateFor(input, domain))).requirements.filter((i) => i.source === "conflict-engine");

describe("conflict: no login", () => {
  it.each([
    ["a shop with no login", 1],
    ["a shop without an account", 1],
    ["no sign-up needed", 1],
    ["no  signup please", 1],
    ["a no-login shop", 0],
  ])("%j gives %d finding(s)", (input, count) => {
    expect(conflictsOf(input, "web")).toHaveLength(count);
  });

  it("words the finding exactly and files it under constraints", () => {
    const next = conflict(passes(stateFor("a shop with no login", "web")));
    const finding = next.requirements.at(-1)!;
    expect(finding.text).toBe(
      'Potential conflict: the stated "no login required" intent conflicts with SECURITY\'s unsafe-assumptions flag on unconfirmed no-auth/trusted-client assumptions, while UX is separately recommending a frictionless first-visit onboarding flow. Needs an explicit resolution (confirm no-auth is intentional and scope what stays public vs. gated, or add lightweight auth) \u2014 not silently picked for you.',
    );
    expect(finding).toMatchObject({ kind: "recommendation", confidence: 0.6, status: "pending" });
    expect(finding.evidence).toEqual([
      'security-specialist: Consider security aspect "unsafe assumptions": Flag any implicit "no login required" or "trusted client" assumption that has not been explicitly confirmed as intentional',
      'ux-specialist: Consider UX aspect "onboarding": Design a first-visit / onboarding flow (signup, empty states, guided tour) appropriate to the audience',
      "trigger: raw input explicitly states no login/signup/account required",
    ]);
    expect(next.requirementCategories.at(-1)).toBe("constraints");
  });

  it("needs the web domain and the specialists' decisions", () => {
    expect(conflictsOf("a shop with no login", "game")).toEqual([]);
    expect(conflict(stateFor("a shop with no login", "web")).requirements).toEqual([]);
  });
});

describe("conflict: multiplayer horror", () => {
  it.each([
    ["a multiplayer horror-themed game", 1],
    ["multiplayer with horrors", 0],
  ])("%j gives %d finding(s)", (input, count) => {
    expect(conflictsOf(input, "game")).toHaveLength(count);
    expect(conflictsOf(input, "web")).toEqual([]);
  });

  it("quotes the technical and UX decisions", () => {
    const [finding] = conflictsOf("a multiplayer horror game", "game");
    expect(finding.text).toMatch(
      /^Potential conflict: TECHNICAL's multiplayer networking consideration structurally tensions/,
    );
    expect(finding.text).toMatch(/scripted horror path\) \u2014 not silently picked for you\.$/);
    expect(finding.evidence[0]).toMatch(/^technical-specialist: Consider technical aspect "multiplayer networking": /);
    expect(finding.evidence[1]).toMatch(/^ux-specialist: Consider UX aspect "pacing and tension curve": /);
    expect(finding.evidence[2]).toBe('trigger: raw input mentions both "multiplayer" and "horror"');
  });

  it("adds no second copy of a finding the state already holds", () => {
    const once = conflict(passes(stateFor("a multiplayer horror game", "game")));
    expect(conflict(once).requirements).toEqual(once.requirements);
  });
});

describe("alternativeGeneration", () => {
  it("offers one alternative per open conflict, labelled by its sides, and none a second time", () => {
    const withConflict = conflict(passes(stateFor("a multiplayer horror game", "game")));
    const once = alternativeGeneration(withConflict);
    const added = once.requirements.slice(withConflict.requirements.length);
    expect(added).toHaveLength(1);
    expect(added[0].text).toBe(
      "Alternative resolution for conflict (technical-specialist vs. ux-specialist): either (a) scope one side out explicitly (pick which concern takes priority and document the tradeoff), or (b) make both sides conditional/configurable so they coexist without contradiction. Neither option is applied automatically \u2014 this conflict still requires an explicit decision.",
    );
    const conflictItem = withConflict.requirements.at(-1)!;
    expect(added[0].evidence).toEqual([
      `addresses-conflict:${conflictItem.text}`,
      ...conflictItem.evidence.slice(0, 2),
    ]);
    expect(added[0]).toMatchObject({ source: "alternative-generation", confidence: 0.55, kind: "recommendation" });
    expect(once.requirementCategories.at(-1)).toBe("constraints");
    expect(alternativeGeneration(once).requirements).toEqual(once.requirements);
  });

  it("names the conflicting specialists when a conflict has no sides", () => {
    const state = {
      ...stateFor("", "web"),
      requirements: [
        {
          text: "c",
          kind: "recommendation" as const,
          source: "conflict-engine",
          confidence: 0.6,
          evidence: ["trigger: x", "plain"],
          status: "pending" as const,
        },
      ],
      requirementCategories: ["constraints" as const],
    };
    const [alt] = alternativeGeneration(state).requirements.slice(1);
    expect(alt.text).toMatch(/^Alternative resolution for conflict \(the conflicting specialists\)/);
    expect(alt.evidence).toEqual(["addresses-conflict:c"]);
  });
});
