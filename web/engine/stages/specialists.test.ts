import { describe, expect, it } from "vitest";
import { item, lookupOf, sampleRecord, stateFor, stateWithItems } from "./fixtures";
import {
  applySpecialistDecisions,
  architectSpecialistPass,
  buildArchitectDecisions,
  constraintSpecialistPass,
  creativeSpecialistPass,
  qaSpecialistPass,
  securitySpecialistPass,
  technicalSpecialistPass,
  uxSpecialistPass,
} from "./specialists";

const RECLASSIFY = "Item extracted as a preference reads like a non-negotiable and may need reclassification: ";

describe("architectSpecialistPass", () => {
  it("outlines every component, recommends the unmentioned ones and suggests the build order", () => {
    const next = architectSpecialistPass(stateFor("A frontend for my bakery", "web"));
    expect(next.architectureNotes.map((n) => [n.component, n.dependsOn, n.source])).toEqual([
      ["frontend", [], "architect-specialist"],
      ["backend", ["frontend"], "architect-specialist"],
      ["data layer", ["backend"], "architect-specialist"],
      ["deployment", ["frontend", "backend"], "architect-specialist"],
    ]);
    expect(next.requirements.map((i) => [i.text, i.confidence])).toEqual([
      ['Consider addressing "backend": Server-side logic / API layer', 0.6],
      ['Consider addressing "data layer": Persistence / database', 0.6],
      ['Consider addressing "deployment": Hosting and CI/CD target', 0.6],
      ["Suggested implementation sequence: frontend -> backend -> data layer -> deployment", 0.7],
    ]);
    expect(next.requirementCategories).toEqual([
      "functionalRequirements",
      "functionalRequirements",
      "functionalRequirements",
      "preferences",
    ]);
    expect(next.requirements[0].evidence).toEqual([
      "domain:web architecture template",
      'user input did not mention "backend"',
    ]);
    expect(next.requirements[3].evidence).toEqual(["domain:web architecture template dependency order"]);
    expect(next.decisions).toHaveLength(8);
    expect(next.stagesRun).toEqual(["architectSpecialistPass"]);
  });

  it("emits each note followed by its recommendation", () => {
    const types = buildArchitectDecisions(stateFor("frontend", "web")).map((d) =>
      d.type === "architectureNote" ? d.note.component : `rec:${d.item.text.slice(0, 12)}`,
    );
    expect(types).toEqual([
      "frontend",
      "backend",
      "rec:Consider add",
      "data layer",
      "rec:Consider add",
      "deployment",
      "rec:Consider add",
      "rec:Suggested im",
    ]);
  });

  it("still suggests the sequence when every component is mentioned", () => {
    const next = architectSpecialistPass(stateFor("frontend, backend, data layer and deployment", "web"));
    expect(next.requirements.map((i) => i.text)).toEqual([
      "Suggested implementation sequence: frontend -> backend -> data layer -> deployment",
    ]);
  });
});

describe("the consideration passes", () => {
  it("writes an inferred note for a mentioned aspect and a recommendation otherwise", () => {
    const next = technicalSpecialistPass(stateFor("a capital city guide", "web")); // "api" inside "capital"
    const api = next.requirements.find((i) => i.text.includes('"api"'));
    expect(api).toEqual({
      text: 'Technical note on "api": Define API contract/versioning strategy between frontend and backend',
      kind: "inferred",
      source: "technical-specialist",
      confidence: 0.85,
      evidence: ["domain:web technical considerations", 'user input mentioned "api"'],
      status: "pending",
    });
    expect(next.requirements[0]).toEqual({
      text: 'Consider technical aspect "hosting": Choose a hosting/deployment target (e.g. static host, serverless, VPS) suited to expected traffic',
      kind: "recommendation",
      source: "technical-specialist",
      confidence: 0.6,
      evidence: ["domain:web technical considerations", 'user input did not mention "hosting"'],
      status: "pending",
    });
    expect(next.requirements).toHaveLength(6);
    expect(next.requirementCategories[0]).toBe("constraints");
    expect(next.architectureNotes).toEqual([]);
  });

  it.each([
    [uxSpecialistPass, "UX note on", "Consider UX aspect", "domain:web ux considerations", "ux-specialist"],
    [
      securitySpecialistPass,
      "Security note on",
      "Consider security aspect",
      "domain:web security considerations",
      "security-specialist",
    ],
    [
      creativeSpecialistPass,
      "Creative note on",
      "Consider creative aspect",
      "domain:web creative considerations",
      "creative-specialist",
    ],
    [qaSpecialistPass, "QA note on", "Consider QA aspect", "domain:web qa considerations", "qa-specialist"],
  ])("%o words its items by its own view", (pass, noteOn, consider, evidence, source) => {
    // "navigation", "authentication", "originality" and "test cases" are mentioned; the rest are not.
    const next = pass(stateFor("navigation, authentication, originality and test cases", "web"));
    expect(next.requirements).toHaveLength(6);
    expect(next.requirements.every((i) => i.source === source && i.evidence[0] === evidence)).toBe(true);
    expect(next.requirements.filter((i) => i.text.startsWith(noteOn))).toHaveLength(1);
    expect(next.requirements.filter((i) => i.text.startsWith(consider))).toHaveLength(5);
  });

  it("keeps the aspect's letter case in the text and ignores it in the mention test", () => {
    const next = uxSpecialistPass(stateFor("show the hud and feedback", "game"));
    expect(next.requirements.map((i) => i.text)).toContain(
      'UX note on "HUD and feedback": Define UI/HUD hierarchy so critical state (health, objectives, prompts) is legible at a glance',
    );
  });
});

describe("constraintSpecialistPass", () => {
  it("warns about a combination whose two signals both occur", () => {
    const next = constraintSpecialistPass(stateFor("A static site with user accounts", "web"));
    expect(next.requirements[0]).toMatchObject({
      kind: "recommendation",
      source: "constraint-specialist",
      confidence: 0.7,
      evidence: [
        "domain:web constraint considerations",
        'trigger: both signals for "platform vs feature availability" present in raw input',
      ],
    });
    expect(next.requirements[0].text).toMatch(
      /^Potential infeasible\/high-risk combination \("platform vs feature availability"\): Static hosting/,
    );
    expect(next.requirementCategories).toEqual(["constraints"]);
  });

  it.each([
    ["no budget, but a custom platform", true],
    ["custom platform on a shoestring budget", true],
    ["a custom platform with a tight budget", false],
  ])("budget vs scope on %j: %s", (input, fires) => {
    const texts = constraintSpecialistPass(stateFor(input, "web")).requirements.map((i) => i.text);
    expect(texts.some((t) => t.includes('("budget vs scope")'))).toBe(fires);
  });

  it("flags preference items worded as hard requirements, and only those", () => {
    const state = stateWithItems([
      [item("Users must sign in", { source: "domain:web", kind: "default" }), "preferences"],
      [item("Nice colours"), "preferences"],
      [item("It must be fast"), "constraints"],
      [item("It must be fast"), "functionalRequirements"],
      [item("Something required", { source: "constraint-specialist" }), "preferences"],
      [item("Staff need to smile", { source: "domain:bakery" }), "preferences"],
    ]);
    const next = constraintSpecialistPass({ ...state, domain: "nowhere" });
    expect(next.requirements.slice(6)).toEqual([
      {
        text: `${RECLASSIFY}"Users must sign in"`,
        kind: "recommendation",
        source: "constraint-specialist",
        confidence: 0.65,
        evidence: [
          "references: domain:web: Users must sign in",
          "trigger: preference-routed item text contains hard-requirement language",
        ],
        status: "pending",
      },
      expect.objectContaining({ text: `${RECLASSIFY}"Staff need to smile"` }),
    ]);
    expect(next.requirementCategories.slice(6)).toEqual(["nonNegotiables", "nonNegotiables"]);
    expect(next.requirements[0]).toBe(state.requirements[0]); // the flagged item stays, unchanged
  });

  it("flags the web security item on unsafe assumptions in every compile of that domain", () => {
    let state = stateFor("a shop", "web");
    state = securitySpecialistPass(state);
    const next = constraintSpecialistPass(state);
    const flags = next.requirements.filter((i) => i.source === "constraint-specialist");
    expect(flags).toHaveLength(1);
    expect(flags[0].text).toBe(
      `${RECLASSIFY}"Consider security aspect "unsafe assumptions": Flag any implicit "no login required" or "trusted client" assumption that has not been explicitly confirmed as intentional"`,
    );
  });
});

describe("passes for a domain with no record", () => {
  it("add nothing but their stage names, except the constraint pass's flags", () => {
    const state = stateWithItems([[item("It must work"), "preferences"]], { domain: "imported-thing" });
    for (const pass of [
      architectSpecialistPass,
      technicalSpecialistPass,
      uxSpecialistPass,
      securitySpecialistPass,
      creativeSpecialistPass,
      qaSpecialistPass,
    ]) {
      const next = pass(state);
      expect(next.requirements).toBe(state.requirements);
      expect(next.decisions).toEqual([]);
      expect(next.stagesRun).toHaveLength(1);
    }
    expect(constraintSpecialistPass(state).requirements).toHaveLength(2);
  });
});

describe("passes with a sample record", () => {
  it("read the record they are handed", () => {
    const record = sampleRecord("tea", {
      architectureTemplate: [{ component: "Kettle", dependsOn: [], note: "Boils water" }],
      qaConsiderations: [{ aspect: "Taste", note: "Taste it", category: "preferences" }],
    });
    const findDomain = lookupOf(record);
    expect(
      architectSpecialistPass(stateFor("a KETTLE", "tea"), { findDomain }).requirements.map((i) => i.text),
    ).toEqual(["Suggested implementation sequence: Kettle"]);
    expect(qaSpecialistPass(stateFor("tea", "tea"), { findDomain }).requirements[0].text).toBe(
      'Consider QA aspect "Taste": Taste it',
    );
  });
});

describe("applySpecialistDecisions", () => {
  it("files items with their buckets and notes in decision order, and keeps every decision", () => {
    const note = { component: "c", dependsOn: [], note: "n", source: "architect-specialist" };
    const decisions = [
      { type: "requirement" as const, category: "preferences" as const, item: item("same") },
      { type: "architectureNote" as const, note },
      { type: "requirement" as const, category: "constraints" as const, item: item("same") },
    ];
    const next = applySpecialistDecisions(stateWithItems([[item("old"), "assumptions"]]), decisions, "x");
    expect(next.requirements.map((i) => i.text)).toEqual(["old", "same", "same"]);
    expect(next.requirementCategories).toEqual(["assumptions", "preferences", "constraints"]);
    expect(next.architectureNotes).toEqual([note]);
    expect(next.decisions).toEqual(decisions);
    expect(next.stagesRun).toEqual(["x"]);
  });
});
