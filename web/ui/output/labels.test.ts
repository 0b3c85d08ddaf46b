import { describe, expect, it } from "vitest";
import { parseJson, readCompiledPrompt, runArchitectPipeline } from "../../engine/index";
import { decisionSets, groupBySource, percent, scoreTipLines, scoreTipTrigger, sourceLabel } from "./labels";

const item = (text: string, kind: string, source: string, extra: Record<string, unknown> = {}) => ({
  text,
  kind,
  source,
  confidence: 0.5,
  evidence: [],
  status: "pending",
  ...extra,
});

describe("sourceLabel", () => {
  it.each([
    ["architect-specialist", "Architect"],
    ["ux-specialist", "UX"],
    ["qa-specialist", "QA"],
    ["critique-engine", "Critique"],
    ["conflict-engine", "Conflict"],
    ["user-input", "User Input"],
    ["ambiguity-checklist", "Ambiguity Checklist"],
    ["constraint-specialist", "Constraint Specialist"],
    ["user-answered-question", "User Answered Question"],
    ["decision-scoring", "Decision Scoring"],
    ["unknown", "Unknown"],
    ["domain:web", "Domain:web"],
    ["domain:web:ambiguity-checklist:platform", "Domain:web:ambiguity Checklist:platform"],
    ["", ""],
    ["aBC-dEF", "ABC DEF"],
  ])("%j reads %j", (source, label) => {
    expect(sourceLabel(source)).toBe(label);
  });

  it("does not take inherited names for fixed labels", () => {
    expect(sourceLabel("constructor")).toBe("Constructor");
  });
});

describe("percent", () => {
  it.each([
    [0.55, "55%"],
    [0.4, "40%"],
    [1, "100%"],
    [0, "0%"],
    [0.125, "13%"],
    [0.3333333333333333, "33%"],
    [0.005, "1%"],
  ])("%d reads %s", (c, text) => expect(percent(c)).toBe(text));
});

describe("groupBySource", () => {
  it("groups by first occurrence and keeps list order inside a group", () => {
    const items = [item("a", "default", "x"), item("b", "default", "y"), item("c", "default", "x")];
    expect(groupBySource(items).map((g) => [g.source, g.items.map((i) => i.text)])).toEqual([
      ["x", ["a", "c"]],
      ["y", ["b"]],
    ]);
  });
});

describe("decisionSets", () => {
  const record = {
    domain: "web",
    userRequirements: [
      item("mine", "user", "user-input"),
      item("Blue", "user", "user-answered-question", { evidence: ["Which colour?"] }),
    ],
    nonNegotiables: [item("must", "recommendation", "constraint-specialist")],
    preferences: [],
    constraints: [item("clash", "recommendation", "conflict-engine"), item("tech", "inferred", "technical-specialist")],
    assumptions: [
      item("critique", "recommendation", "critique-engine"),
      item("Which colour?", "unresolved", "domain:web:ambiguity-checklist:colour"),
      item("Which size?", "unresolved", "domain:web:ambiguity-checklist:size"),
    ],
    functionalRequirements: [
      item("arch", "recommendation", "architect-specialist"),
      item("tech2", "inferred", "technical-specialist"),
    ],
    architecture: [{ component: "frontend", dependsOn: [], note: "UI", source: "architect-specialist" }],
  };

  it("sorts the inferred items into questions, conflicts and decisions in bucket order", () => {
    const s = decisionSets(record);
    expect(s.inferred.map((i) => i.text)).toEqual([
      "must",
      "clash",
      "tech",
      "critique",
      "Which colour?",
      "Which size?",
      "arch",
      "tech2",
    ]);
    expect(s.answered.map((i) => i.text)).toEqual(["Which colour?"]);
    expect(s.unanswered.map((i) => i.text)).toEqual(["Which size?"]);
    expect(s.conflicts.map((i) => i.text)).toEqual(["clash"]);
    expect(s.decisions.map((i) => i.text)).toEqual(["must", "tech", "critique", "arch", "tech2"]);
    // The non-negotiable is walked second, so its specialist comes first.
    expect(s.specialists).toEqual(["constraint-specialist", "technical-specialist", "architect-specialist"]);
    expect(s.notes.map((n) => n.component)).toEqual(["frontend"]);
  });

  it("answers count only by exact evidence text from an answer source", () => {
    const notAnswer = {
      ...record,
      userRequirements: [
        item("Blue", "user", "user-input", { evidence: ["Which colour?"] }),
        item("Big", "user", "user-answered-question", { evidence: ["which size?"] }),
      ],
    };
    const s = decisionSets(notAnswer);
    expect(s.answered).toEqual([]);
    expect(s.unanswered.map((i) => i.text)).toEqual(["Which colour?", "Which size?"]);
  });

  it("reads a malformed record as far as it goes", () => {
    const s = decisionSets({
      domain: 3,
      userRequirements: [null, 7],
      assumptions: "nope",
      constraints: [{ kind: "default" }],
    });
    expect(s.inferred).toHaveLength(1);
    expect(s.inferred[0].source).toBe("unknown");
    expect(s.notes).toEqual([]);
  });

  it("on a real compile every inferred item lands in exactly one list", () => {
    const compiled = runArchitectPipeline(
      "Build me a portfolio website for a photographer with a contact form.",
    ).compiled;
    const s = decisionSets(compiled);
    expect(s.unanswered.length + s.answered.length + s.conflicts.length + s.decisions.length).toBe(s.inferred.length);
    expect(s.unanswered.length).toBeGreaterThan(0);
    expect(s.specialists).toContain("architect-specialist");
  });
});

describe("score tip", () => {
  it("lists at most six scores, highest first, ties in table order, the domain marked", () => {
    const view = readCompiledPrompt({
      domain: "b",
      userRequirements: [],
      domainConfidence: 0.425,
      domainScores: { a: 1, b: 5, c: 5, d: 0, e: 2, f: 3, g: 4, h: 1 },
    });
    expect(scoreTipLines(view)).toEqual(["→ b: 5", "   c: 5", "   g: 4", "   f: 3", "   e: 2", "   a: 1"]);
    expect(scoreTipTrigger(view)).toBe("43%");
  });

  it("keeps the table's own order for ties, also for ids a plain object would move first", () => {
    const record = parseJson('{"domain":"10","userRequirements":[],"domainScores":{"b":1,"10":1,"a":2,"7":"x"}}');
    expect(scoreTipLines(readCompiledPrompt(record), record)).toEqual(["   a: 2", "   b: 1", "→ 10: 1"]);
  });

  it("reads why? without a confidence", () => {
    expect(scoreTipTrigger(readCompiledPrompt({ domain: "x", userRequirements: [], domainScores: { x: 1 } }))).toBe(
      "why?",
    );
  });
});
