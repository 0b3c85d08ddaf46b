import { describe, expect, it } from "vitest";
import { emptyCompiledPrompt } from "../model/state";
import type { CompiledPrompt, RequirementItem } from "../model/types";
import { renderMarkdown } from "./markdown";
import { defaultSectionOrder } from "./sections";
import { targetProfiles, type TargetProfileId } from "./targets";

function item(text: string, kind: RequirementItem["kind"], source = "domain:web"): RequirementItem {
  return { text, kind, source, confidence: 0.6, evidence: [], status: "pending" };
}

// The worked case: a web record rendered for a coding agent in the default order.
const worked: CompiledPrompt = {
  ...emptyCompiledPrompt("web"),
  constraints: [item("Define hosting/deployment target", "default")],
  assumptions: [item("Target audience is unspecified", "unresolved")],
  functionalRequirements: [item("Site must be responsive across common device sizes", "default")],
  domainConfidence: 0.75,
  domainScores: { web: 3, game: 0 },
  architecture: [
    { component: "frontend", dependsOn: [], note: "Client-side UI layer", source: "architect-specialist" },
    {
      component: "backend",
      dependsOn: ["frontend"],
      note: "Server-side logic / API layer",
      source: "architect-specialist",
    },
  ],
  objective: 'build task in domain "web"',
};

describe("renderMarkdown", () => {
  it("renders the worked coding-agent case line for line", () => {
    expect(renderMarkdown(worked, "coding-agent")).toBe(
      [
        "# Task Specification",
        "",
        "_Task specification for an autonomous coding agent. Treat non-negotiables and constraints as hard requirements._",
        "",
        "- Target profile: Coding Agent",
        "- Domain: web",
        "",
        "## Objective",
        "",
        'build task in domain "web"',
        "",
        "## Constraints",
        "",
        "- [default] Define hosting/deployment target",
        "",
        "## Architecture",
        "",
        "- **frontend**: Client-side UI layer",
        "- **backend**: Server-side logic / API layer (depends on: frontend)",
        "",
        "## Functional Requirements",
        "",
        "- [default] Site must be responsive across common device sizes",
        "",
        "## Assumptions",
        "",
        "- [unresolved] Target audience is unspecified",
        "",
      ].join("\n"),
    );
  });

  // Every section filled, so each target's headings show.
  const full: CompiledPrompt = {
    ...worked,
    nonNegotiables: [item("Must ship by Friday", "recommendation", "constraint-specialist")],
    userRequirements: [item("Add a contact form\nwith two fields", "user", "user-input")],
    preferences: [item("Prefer muted colours", "default")],
    role: "Senior engineer",
    mission: "Ship the site",
    context: "Small bakery",
    outputFormat: "A zip file",
    architecture: [
      { component: "frontend", dependsOn: [], note: "UI", source: "architect-specialist" },
      { component: "api", dependsOn: ["frontend", "backend"], note: "Glue", source: "architect-specialist" },
    ],
  };

  const body = (heading: { role: string; mission: string; nonNegotiables: string }) =>
    [
      "## Objective",
      "",
      'build task in domain "web"',
      "",
      `## ${heading.role}`,
      "",
      "Senior engineer",
      "",
      `## ${heading.mission}`,
      "",
      "Ship the site",
      "",
      "## Context",
      "",
      "Small bakery",
      "",
      `## ${heading.nonNegotiables}`,
      "",
      "- [recommendation] Must ship by Friday",
      "",
      "## Constraints",
      "",
      "- [default] Define hosting/deployment target",
      "",
      "## Architecture",
      "",
      "- **frontend**: UI",
      "- **api**: Glue (depends on: frontend, backend)",
      "",
      "## User Requirements",
      "",
      "- [user] Add a contact form",
      "with two fields",
      "",
      "## Functional Requirements",
      "",
      "- [default] Site must be responsive across common device sizes",
      "",
      "## Preferences",
      "",
      "- [default] Prefer muted colours",
      "",
      "## Assumptions",
      "",
      "- [unresolved] Target audience is unspecified",
      "",
      "## Output Format",
      "",
      "A zip file",
    ].join("\n");
  const plain = { role: "Role", mission: "Mission", nonNegotiables: "Non-Negotiables" };

  it.each([
    ["generic", "# Compiled Prompt\n\n- Target profile: Generic AI\n- Domain: web\n\n", plain],
    [
      "claude",
      "# Compiled Prompt\n\n_Structured for a Claude conversation — treat the sections below as your operating brief._\n\n" +
        "- Target profile: Claude\n- Domain: web\n\n",
      plain,
    ],
    [
      "chatgpt",
      "# Compiled Prompt\n\n_Paste this into ChatGPT as your system/instructions message._\n\n" +
        "- Target profile: ChatGPT\n- Domain: web\n\n",
      plain,
    ],
    [
      "coding-agent",
      "# Task Specification\n\n_Task specification for an autonomous coding agent. Treat non-negotiables and constraints as hard requirements._\n\n" +
        "- Target profile: Coding Agent\n- Domain: web\n\n",
      { role: "Role", mission: "Objective (Mission)", nonNegotiables: "Non-Negotiables (must satisfy)" },
    ],
    [
      "image-model",
      "# Image Prompt Brief\n\n_Prompt brief for an image-generation model. Treat requirements below as visual/style directives._\n\n" +
        "- Target profile: Image Model\n- Domain: web\n\n",
      { role: "Style / Role", mission: "Mission", nonNegotiables: "Non-Negotiables" },
    ],
  ] as const)("renders every section for %s", (target, head, headings) => {
    expect(renderMarkdown(full, target as TargetProfileId)).toBe(`${head}${body(headings)}\n`);
  });

  it("follows the section order and skips keys without data or meaning", () => {
    const text = renderMarkdown(full, "generic", ["evaluation", "requirements", "examples", "objective", "nope"]);
    const headings = text.split("\n").filter((line) => line.startsWith("## "));
    expect(headings).toEqual([
      "## User Requirements",
      "## Functional Requirements",
      "## Preferences",
      "## Assumptions",
      "## Objective",
    ]);
  });

  it("renders a bare record as the title lines alone", () => {
    expect(renderMarkdown({ domain: "generic", userRequirements: [] })).toBe(
      "# Compiled Prompt\n\n- Target profile: Generic AI\n- Domain: generic\n",
    );
    expect(renderMarkdown({ domain: "x", userRequirements: [] }, "chatgpt", defaultSectionOrder)).toBe(
      "# Compiled Prompt\n\n_Paste this into ChatGPT as your system/instructions message._\n\n" +
        "- Target profile: ChatGPT\n- Domain: x\n",
    );
  });

  it("writes the user requirements alone for a record holding only them", () => {
    expect(renderMarkdown({ domain: "web", userRequirements: [item("Do it", "user", "user-input")] })).toBe(
      "# Compiled Prompt\n\n- Target profile: Generic AI\n- Domain: web\n\n## User Requirements\n\n- [user] Do it\n",
    );
  });

  it("drops trailing blanks and line breaks of the last text but nothing else", () => {
    const record = { domain: "web", userRequirements: [], outputFormat: "  Plain text  \r\n\n  " };
    expect(renderMarkdown(record)).toBe(
      "# Compiled Prompt\n\n- Target profile: Generic AI\n- Domain: web\n\n## Output Format\n\n  Plain text\n",
    );
  });

  it.each([
    [
      "wrong-typed members",
      { domain: 7, userRequirements: "x", role: 5, mission: "", architecture: {}, constraints: [null, 4] },
    ],
    ["items with wrong-typed members", { domain: "web", userRequirements: [{ text: 3, kind: [] }, "text"] }],
    [
      "notes with wrong-typed members",
      { domain: "web", userRequirements: [], architecture: [{ component: 1, dependsOn: "a" }, null] },
    ],
    ["null", null],
    ["a text", "hello"],
  ])("renders a record with %s without failing", (_label, record) => {
    for (const profile of targetProfiles) {
      const text = renderMarkdown(record, profile.id);
      expect(text.endsWith("\n")).toBe(true);
      expect(text.startsWith(profile.title)).toBe(true);
    }
  });
});
