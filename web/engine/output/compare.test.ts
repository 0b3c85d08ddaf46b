import { describe, expect, it } from "vitest";
import { emptyCompiledPrompt } from "../model/state";
import type { ArchitectureNote, CompiledPrompt, RequirementItem } from "../model/types";
import { splitBatchInput } from "./batch";
import { diffCompiles } from "./diff";
import { computeStats, computeWarnings } from "./stats";

function item(
  text: string,
  kind: RequirementItem["kind"] = "default",
  source = "domain:web",
  confidence = 0.6,
): RequirementItem {
  return { text, kind, source, confidence, evidence: [], status: "pending" };
}

function note(component: string, dependsOn: string[] = [], text = "n"): ArchitectureNote {
  return { component, dependsOn, note: text, source: "architect-specialist" };
}

const base: CompiledPrompt = {
  ...emptyCompiledPrompt("web"),
  userRequirements: [item("A", "user", "user-input")],
  constraints: [item("C1"), item("C2")],
  assumptions: [item("Q?", "unresolved")],
  domainConfidence: 0.8,
  domainScores: { web: 4, game: 1 },
  architecture: [note("frontend"), note("backend", ["frontend"])],
  objective: 'build task in domain "web"',
};

function emptyDiffOf(from: unknown, to: unknown) {
  const diff = diffCompiles(from, to);
  const changes = Object.values(diff.categories).flatMap((entry) => [...entry.added, ...entry.removed]);
  return (
    changes.length === 0 &&
    diff.fieldChanges.length === 0 &&
    diff.architecture.added.length + diff.architecture.removed.length + diff.architecture.changed.length === 0
  );
}

describe("diffCompiles", () => {
  it("finds nothing between a record and itself, or when only the domain or an item's details change", () => {
    expect(emptyDiffOf(base, base)).toBe(true);
    expect(emptyDiffOf(base, { ...base, domain: "game", domainConfidence: 0.1, domainScores: {} })).toBe(true);
    expect(
      emptyDiffOf(base, { ...base, constraints: [{ ...item("C1"), confidence: 0.9, kind: "user" }, item("C2")] }),
    ).toBe(true);
  });

  it("lists added and removed items by text, every copy, in list order", () => {
    const to = { ...base, constraints: [item("C2"), item("C3"), item("C3"), item("C1", "user", "other")] };
    const from = { ...base, constraints: [item("C1"), item("C0"), item("C2")] };
    const diff = diffCompiles(from, to);
    expect(diff.categories.constraints.added.map((entry) => entry.text)).toEqual(["C3", "C3"]);
    expect(diff.categories.constraints.removed.map((entry) => entry.text)).toEqual(["C0"]);
    expect(Object.keys(diff.categories)).toEqual([
      "userRequirements",
      "nonNegotiables",
      "preferences",
      "constraints",
      "assumptions",
      "functionalRequirements",
    ]);
  });

  it("reports a changed text field once with both values, absent against text included", () => {
    const to = { ...base, objective: 'fix task in domain "web"', role: "Editor" };
    expect(diffCompiles(base, to).fieldChanges).toEqual([
      { field: "objective", from: 'build task in domain "web"', to: 'fix task in domain "web"' },
      { field: "role", from: undefined, to: "Editor" },
    ]);
  });

  it.each([
    [
      "reordered dependencies",
      [note("frontend"), note("backend", ["b", "a"])],
      [note("frontend"), note("backend", ["a", "b"])],
      { changed: ["backend"] },
    ],
    [
      "a moved note",
      [note("frontend"), note("backend", ["frontend"])],
      [note("backend", ["frontend"]), note("frontend")],
      {},
    ],
    [
      "a new and a dropped note",
      [note("frontend"), note("db")],
      [note("frontend"), note("cache")],
      { added: ["cache"], removed: ["db"] },
    ],
    ["a changed text", [note("frontend")], [note("frontend", [], "other")], { changed: ["frontend"] }],
    ["a changed source", [note("frontend")], [{ ...note("frontend"), source: "import" }], { changed: ["frontend"] }],
    ["the later of two notes of one component", [note("x", [], "1"), note("x", [], "2")], [note("x", [], "2")], {}],
    ["no architecture in one record", [note("frontend")], undefined, { removed: ["frontend"] }],
  ])("compares architecture with %s", (_label, fromNotes, toNotes, expected) => {
    const diff = diffCompiles({ ...base, architecture: fromNotes }, { ...base, architecture: toNotes });
    expect({
      added: diff.architecture.added.map((entry) => entry.component),
      removed: diff.architecture.removed.map((entry) => entry.component),
      changed: diff.architecture.changed.map((entry) => entry.component),
    }).toEqual({ added: [], removed: [], changed: [], ...expected });
  });

  it("gives the From and To notes of a change", () => {
    const [change] = diffCompiles(base, { ...base, architecture: [note("frontend", [], "new")] }).architecture.changed;
    expect(change).toEqual({ component: "frontend", from: note("frontend"), to: note("frontend", [], "new") });
  });

  it.each([
    [{ domain: "web", userRequirements: [] }, base],
    [
      { domain: "web", userRequirements: "x", constraints: {}, architecture: [null, { component: 3 }], objective: 4 },
      base,
    ],
    [null, []],
  ])("compares hostile records without failing (%#)", (from, to) => {
    const diff = diffCompiles(from, to);
    expect(diff.fieldChanges.every((change) => change.from === undefined || typeof change.from === "string")).toBe(
      true,
    );
    expect(diffCompiles(to, from).categories.userRequirements).toBeDefined();
  });
});

describe("splitBatchInput", () => {
  it.each([
    ["one\r\ntwo\rthree\nfour", ["one", "two", "three", "four"]],
    ["  padded  \n\n \t \r\n last ", ["padded", "last"]],
    ["", []],
    [" \n\r\n\t ", []],
    ["single", ["single"]],
  ])("splits %j", (text, expected) => {
    expect(splitBatchInput(text)).toEqual(expected);
  });
});

describe("computeWarnings", () => {
  it.each([
    [
      "confidence 0.5 and no question",
      { ...base, assumptions: [], domainConfidence: 0.5 },
      { unresolvedCount: 0, lowDomainConfidence: false, hasWarnings: false },
    ],
    [
      "confidence 0.49",
      { ...base, assumptions: [], domainConfidence: 0.49 },
      { unresolvedCount: 0, lowDomainConfidence: true, hasWarnings: true },
    ],
    [
      "no confidence, one question",
      { ...base, domainConfidence: undefined },
      { unresolvedCount: 1, lowDomainConfidence: false, hasWarnings: true },
    ],
    [
      "a question outside assumptions",
      { domain: "web", userRequirements: [item("Q", "unresolved")] },
      { unresolvedCount: 0, lowDomainConfidence: false, hasWarnings: false },
    ],
    [
      "a confidence that is a text",
      { domain: "web", userRequirements: [], domainConfidence: "0.1" },
      { unresolvedCount: 0, lowDomainConfidence: false, hasWarnings: false },
    ],
  ])("with %s", (_label, record, expected) => {
    expect(computeWarnings(record)).toEqual(expected);
  });
});

describe("computeStats", () => {
  it("counts items, notes, review findings (not the alternatives) and open questions", () => {
    const record = {
      ...base,
      constraints: [
        item("C1"),
        item("Clash", "recommendation", "conflict-engine"),
        item("Alt", "recommendation", "alternative-generation"),
      ],
      assumptions: [
        item("Weak", "recommendation", "critique-engine"),
        item("Risk", "recommendation", "decision-scoring"),
        item("Q?", "unresolved"),
      ],
      functionalRequirements: [item("Q2", "unresolved")],
    };
    expect(computeStats(record)).toEqual({
      categoryCounts: {
        userRequirements: 1,
        nonNegotiables: 0,
        preferences: 0,
        constraints: 3,
        assumptions: 3,
        functionalRequirements: 1,
      },
      totalRequirements: 8,
      architectureNoteCount: 2,
      hasArchitectureNotes: true,
      critiqueConflictFindingCount: 2,
      hasCritiqueConflictFindings: true,
      unresolvedCount: 2,
    });
  });

  it("counts a bare record's user requirements only and survives hostile shapes", () => {
    const stats = computeStats({
      domain: "web",
      userRequirements: [item("A", "user")],
      architecture: "none",
      constraints: 3,
    });
    expect(stats.totalRequirements).toBe(1);
    expect(stats.architectureNoteCount).toBe(0);
    expect(stats.hasArchitectureNotes).toBe(false);
    expect(computeStats(null).totalRequirements).toBe(0);
  });
});
