// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { defaultSectionOrder, runArchitectPipeline, runQuickPipeline } from "../../engine/index";
import type { CompiledRecord } from "../compileEngine";
import { CompiledView } from "./CompiledView";
import { DecisionsPanel } from "./DecisionsPanel";
import { OutputBoundary, unreadableRecordText } from "./OutputBoundary";

afterEach(cleanup);

const item = (text: string, kind: string, source: string, extra: Record<string, unknown> = {}) => ({
  text,
  kind,
  source,
  confidence: 0.55,
  evidence: [],
  status: "pending",
  ...extra,
});

const record: CompiledRecord = {
  domain: "web",
  userRequirements: [item("A gallery", "user", "user-input", { confidence: 1, status: "accepted" })],
  nonNegotiables: [item("Keep it fast", "recommendation", "constraint-specialist")],
  preferences: [item("Serif type", "default", "domain:web")],
  constraints: [item("Two goals clash", "recommendation", "conflict-engine", { confidence: 0.6 })],
  assumptions: [
    item("Looks thin", "recommendation", "critique-engine", { evidence: ["e1", "e2"] }),
    item("Risky guess", "recommendation", "decision-scoring", { confidence: 0.4, risk: "high" }),
    item("Who is the audience?", "unresolved", "domain:web:ambiguity-checklist:audience", { confidence: 0.5 }),
    item("Which platform?", "unresolved", "domain:web:ambiguity-checklist:platform", { confidence: 0.5 }),
  ],
  functionalRequirements: [item("Responsive", "default", "domain:web", { confidence: 0.6 })],
  domainConfidence: 0.6,
  domainScores: { web: 3, game: 1, branding: 3 },
  architecture: [
    { component: "frontend", dependsOn: [], note: "Client-side UI layer", source: "architect-specialist" },
    { component: "backend", dependsOn: ["frontend", "db"], note: "API layer", source: "architect-specialist" },
  ],
  objective: 'build task in domain "web"',
};

const view = (props: Partial<Parameters<typeof CompiledView>[0]> = {}) =>
  render(
    <CompiledView
      client={undefined as never}
      engine={undefined as never}
      compiled={record}
      title="Site"
      mode="architect"
      groupOrder={defaultSectionOrder}
      {...props}
    />,
  );

describe("CompiledView", () => {
  it("shows only its hint without a record", () => {
    view({ compiled: null });
    expect(document.body.textContent).toBe("Compile a prompt to see structured output here.");
  });

  it("heads the record with its domain and the score tip", () => {
    view();
    expect(screen.getByText("Compiled Prompt")).toBeTruthy();
    expect(screen.getByText("domain: web")).toBeTruthy();
    expect(document.querySelector(".qx-score-trigger")!.textContent).toBe("60%");
    expect(document.querySelector(".qx-score-bubble")!.textContent).toBe("→ web: 3\n   branding: 3\n   game: 1");
  });

  it.each([
    [{ ...record, domainScores: undefined }, null],
    [{ ...record, domainScores: {} }, null],
    [{ ...record, domainConfidence: undefined }, "why?"],
  ])("score tip trigger %#", (compiled, trigger) => {
    view({ compiled });
    expect(document.querySelector(".qx-score-trigger")?.textContent ?? null).toBe(trigger);
  });

  it("draws the sections in the given order, each group with its count and source headings", () => {
    view({ groupOrder: ["requirements", "process", "constraints", "objective", "examples", "nonsense"] });
    const labels = [
      ...document.querySelectorAll(".qx-compiled-section > * > .qx-label, .qx-compiled-section .qx-group-header"),
    ].map((e) => e.textContent);
    expect(labels).toEqual([
      "User Requirements (1)",
      "Unresolved — needs your input (2)",
      "Functional Requirements (1)",
      "▸Preferences (1)",
      "▸Assumptions (2)",
      "Architecture",
      "Non-Negotiables (1)",
      "Constraints (1)",
      "Objective",
    ]);
    expect(screen.getByText("depends on: frontend, db")).toBeTruthy();
    expect(screen.getAllByText("Domain:web")).toHaveLength(1); // preferences are folded
    fireEvent.click(screen.getByText("Assumptions (2)"));
    expect(screen.getByText("Critique")).toBeTruthy();
    expect(screen.getByText("Decision Scoring")).toBeTruthy();
  });

  it("shows mission, context, role and output format of an outside record, and nothing for a bare one", () => {
    view({ compiled: { domain: 5, userRequirements: [], mission: "M", context: "C", role: "", outputFormat: "JSON" } });
    expect(screen.getByText("domain: unknown")).toBeTruthy();
    for (const label of ["Mission", "Context", "Output Format"]) expect(screen.getByText(label)).toBeTruthy();
    expect(screen.queryByText("Role")).toBeNull();
    expect(screen.queryByText(/User Requirements/)).toBeNull();
  });

  it("hands the export bar the untitled title when no prompt is active", () => {
    view({ title: null });
    expect(screen.getByText("Export Project Folder")).toBeTruthy();
  });
});

const panel = (props: Partial<Parameters<typeof DecisionsPanel>[0]> = {}) => {
  const log: unknown[] = [];
  render(
    <DecisionsPanel
      compiled={record}
      recompiling={false}
      onAnswered={(r) => log.push(r)}
      onConfirmAndRecompile={() => log.push("recompile")}
      {...props}
    />,
  );
  return log;
};
const cell = (label: string) =>
  screen
    .getAllByText(label)
    .find((e) => e.closest(".qx-summary-cell"))!
    .closest(".qx-summary-cell")!;

describe("DecisionsPanel", () => {
  it("shows only its hint without a record", () => {
    panel({ compiled: null });
    expect(document.body.textContent).toBe(
      "Decisions, assumptions, and unresolved items will appear here after compiling.",
    );
  });

  it("summarises the inferred items", () => {
    panel();
    expect(cell("Requirements").textContent).toBe("Requirements8");
    expect(cell("Unresolved").textContent).toBe("Unresolved2");
    expect(cell("Unresolved").className).toContain("qx-accent");
    expect(cell("Conflicts").textContent).toBe("Conflicts1");
    expect(cell("Specialists").textContent).toBe("SpecialistsConstraint Specialist");
    expect(screen.getByText("Unresolved — needs your input (2)")).toBeTruthy();
    expect(screen.getByText("Conflicts (1)")).toBeTruthy();
    expect(screen.queryByText(/Confirm & Recompile/)).toBeNull();
  });

  it("tips and details read source, percent, risk, status and evidence", () => {
    panel();
    fireEvent.click(screen.getByText("Decisions & Assumptions (5)"));
    const bubbles = [...document.querySelectorAll(".qx-tip-bubble")].map((b) => b.textContent);
    expect(bubbles).toContain("Critique · 55%");
    expect(bubbles).toContain("Decision Scoring · 40% · high risk");
    expect(screen.getByText("Critique (1)")).toBeTruthy();
    const critique = screen.getByText("Looks thin").closest(".qx-item-row")!;
    expect([...critique.querySelectorAll(".qx-item-details-body > div")].map((d) => d.textContent)).toEqual([
      "source: Critique",
      "confidence: 55%",
      "status: pending",
      "evidence: e1; e2",
    ]);
    const risky = screen.getByText("Risky guess").closest(".qx-item-row")!;
    expect(within(risky as HTMLElement).getByText("confidence: 40% · risk: high")).toBeTruthy();
  });

  it("answers a question with the trimmed text, by button or Enter; blanks cannot be sent", () => {
    const log = panel();
    const field = screen.getByLabelText("Answer: Who is the audience?") as HTMLInputElement;
    const answer = within(field.parentElement!).getByText("Answer") as HTMLButtonElement;
    fireEvent.change(field, { target: { value: "   " } });
    expect(answer.disabled).toBe(true);
    fireEvent.keyDown(field, { key: "Enter" });
    expect(log).toEqual([]);
    fireEvent.change(field, { target: { value: "  Photographers  " } });
    fireEvent.click(answer);
    expect(field.value).toBe("");
    const second = screen.getByLabelText("Answer: Which platform?") as HTMLInputElement;
    fireEvent.change(second, { target: { value: "Web" } });
    fireEvent.keyDown(second, { key: "Enter" });
    expect(log).toHaveLength(2);
    const first = log[0] as Record<string, unknown>;
    expect(Object.keys(first)).toEqual(Object.keys(record));
    expect((first.userRequirements as unknown[]).at(-1)).toEqual({
      text: "Photographers",
      kind: "user",
      source: "user-answered-question",
      confidence: 1,
      evidence: ["Who is the audience?"],
      status: "accepted",
    });
  });

  it("keeps what is typed in one question while another is answered", () => {
    const log: unknown[] = [];
    const props = {
      recompiling: false,
      onConfirmAndRecompile: () => {},
      onAnswered: (r: CompiledRecord) => log.push(r),
    };
    const { rerender } = render(<DecisionsPanel compiled={record} {...props} />);
    const second = () => screen.getByLabelText("Answer: Which platform?") as HTMLInputElement;
    fireEvent.change(second(), { target: { value: "Mobile, half typed" } });
    const first = screen.getByLabelText("Answer: Who is the audience?");
    fireEvent.change(first, { target: { value: "Photographers" } });
    fireEvent.keyDown(first, { key: "Enter" });
    // The root shows the answered record; the first question moves to "Answered".
    rerender(<DecisionsPanel compiled={log[0] as CompiledRecord} {...props} />);
    expect(screen.queryByLabelText("Answer: Who is the audience?")).toBeNull();
    expect(second().value).toBe("Mobile, half typed");
  });

  it("offers the recompile once a question is answered", () => {
    const answered = {
      ...record,
      userRequirements: [
        ...(record.userRequirements as unknown[]),
        item("Photographers", "user", "user-answered-question", { evidence: ["Who is the audience?"] }),
      ],
    };
    const log = panel({ compiled: answered });
    expect(cell("Unresolved").textContent).toBe("Unresolved1");
    fireEvent.click(screen.getByText("Confirm & Recompile (1 answered)"));
    expect(log).toEqual(["recompile"]);
    expect(screen.getByText("Answered (1)").getAttribute("aria-expanded")).toBe("false");
    cleanup();
    panel({ compiled: answered, recompiling: true });
    expect((screen.getByText("Recompiling…") as HTMLButtonElement).disabled).toBe(true);
  });

  it("says nothing was inferred for a record of the user's own items only", () => {
    panel({ compiled: { domain: "web", userRequirements: [item("Mine", "user", "user-input")] } });
    expect(cell("Requirements").textContent).toBe("Requirements0");
    expect(cell("Specialists").textContent).toBe("Specialists—");
    expect(screen.getByText("Nothing inferred beyond what you stated.")).toBeTruthy();
  });

  it("lists the architecture notes open, each with its source", () => {
    panel();
    expect(screen.getByText("Architecture Notes (2)").getAttribute("aria-expanded")).toBe("true");
    expect(screen.getAllByText("source: Architect")).toHaveLength(2);
  });

  it("shows real compiles of both kinds without failing", () => {
    const architect = runArchitectPipeline("Build a portfolio website with a contact form").compiled;
    panel({ compiled: architect as CompiledRecord });
    expect(screen.getByText(/Architecture Notes/)).toBeTruthy();
    cleanup();
    panel({ compiled: runQuickPipeline("Build a portfolio website").compiled as CompiledRecord });
    expect(screen.queryByText(/Architecture Notes/)).toBeNull();
  });
});

describe("OutputBoundary", () => {
  function Boom({ record }: { record: unknown }): null {
    if (record === "bad") throw new Error("cannot draw");
    return null;
  }
  it("shows a note instead of a broken panel and tries again with the next record", () => {
    const quiet = console.error;
    console.error = () => {};
    try {
      const { rerender } = render(
        <OutputBoundary resetKey="bad">
          <Boom record="bad" />
        </OutputBoundary>,
      );
      expect(screen.getByText(unreadableRecordText)).toBeTruthy();
      rerender(
        <OutputBoundary resetKey="good">
          <Boom record="good" />
        </OutputBoundary>,
      );
      expect(screen.queryByText(unreadableRecordText)).toBeNull();
    } finally {
      console.error = quiet;
    }
  });
});

describe("a malformed record from outside", () => {
  const hostile = {
    domain: { not: "text" },
    userRequirements: [1, "a", null, { text: 5, kind: {}, source: 7, confidence: "x", evidence: "no", risk: 3 }],
    nonNegotiables: [{ text: "kept", kind: "default", source: "", confidence: Number.NaN }],
    assumptions: { broken: true },
    constraints: "nope",
    architecture: [{ component: 4, dependsOn: "x" }, null, "note"],
    domainScores: { a: "1", b: null, c: 2 },
    domainConfidence: "0.3",
    objective: ["x"],
    mission: "Ship it",
  };

  it("is shown as far as it reads by every panel", async () => {
    const { SectionOrderEditor } = await import("../stages/SectionOrderEditor");
    render(
      <>
        <CompiledView
          client={undefined as never}
          engine={undefined as never}
          compiled={hostile}
          title="T"
          mode="quick"
          groupOrder={defaultSectionOrder}
        />
        <DecisionsPanel compiled={hostile} recompiling={false} onAnswered={() => {}} onConfirmAndRecompile={() => {}} />
        <SectionOrderEditor compiled={hostile} groupOrder={defaultSectionOrder} onReorder={() => {}} />
      </>,
    );
    expect(screen.getByText("domain: unknown")).toBeTruthy();
    expect(screen.getByText("Ship it")).toBeTruthy();
    expect(screen.getByText("kept")).toBeTruthy();
    expect(document.querySelector(".qx-score-trigger")!.textContent).toBe("why?");
    expect(document.querySelector(".qx-score-bubble")!.textContent).toBe("   c: 2");
    expect(screen.getByText("Non-Negotiables (1)")).toBeTruthy();
    expect(screen.getByText("Architecture Notes (1)")).toBeTruthy();
    expect(screen.queryByText(unreadableRecordText)).toBeNull();
  });

  // A synchronised compile's text may hold any JSON value at all.
  it.each([[42], ["text"], [[{ domain: "web", userRequirements: [] }]], [true], [{}]])(
    "%j reads as an empty compile",
    (value) => {
      render(
        <>
          <CompiledView
            client={undefined as never}
            engine={undefined as never}
            compiled={value as never}
            title="T"
            mode="quick"
            groupOrder={defaultSectionOrder}
          />
          <DecisionsPanel
            compiled={value as never}
            recompiling={false}
            onAnswered={() => {}}
            onConfirmAndRecompile={() => {}}
          />
        </>,
      );
      expect(screen.getByText("domain: unknown")).toBeTruthy();
      expect(screen.getByText("Nothing inferred beyond what you stated.")).toBeTruthy();
      expect(screen.getByText("Export .json")).toBeTruthy();
    },
  );
});
