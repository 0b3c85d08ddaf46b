// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import {
  applyAnswer,
  architectStageNames,
  defaultSectionOrder,
  quickStageNames,
  recompileWithAnswers,
  runArchitectPipeline,
  runMasterPipeline,
  type CompiledPrompt,
  type RequirementItem,
} from "../../engine/index";
import type { RunState } from "../compileEngine";
import { moveSection, SectionOrderEditor } from "./SectionOrderEditor";
import { StageBucketBar, StageInspector, StageStepper } from "./StageDisplays";

afterEach(cleanup);

describe("SectionOrderEditor", () => {
  const record = {
    domain: "web",
    userRequirements: [{ text: "a" }, { text: "b" }],
    constraints: [{ text: "c" }],
    objective: "o",
  };

  function editor(order: readonly string[] = defaultSectionOrder) {
    const orders: string[][] = [];
    render(<SectionOrderEditor compiled={record} groupOrder={order} onReorder={(o) => orders.push(o)} />);
    const rows = () => [...document.querySelectorAll<HTMLElement>(".qx-section-row")];
    return { orders, rows };
  }

  it("lists the sections with their labels and counts, unbuilt ones marked", () => {
    const { rows } = editor();
    expect(rows().map((r) => r.textContent)).toEqual([
      "⠿Objective1",
      "⠿Role0",
      "⠿Context0",
      "⠿Constraints1",
      "⠿Process0",
      "⠿Requirements2",
      "⠿Examplesnot yet built",
      "⠿Output Format0",
      "⠿Evaluationnot yet built",
    ]);
  });

  it.each([
    [0, 2, ["role", "context", "objective", "constraints"]],
    [8, 1, ["objective", "evaluation", "role", "context"]],
  ])("dragging row %i onto row %i reorders", (from, to, head) => {
    const { orders, rows } = editor();
    fireEvent.dragStart(rows()[from]);
    expect(rows()[from].className).toContain("qx-dragging");
    fireEvent.dragOver(rows()[to]);
    expect(rows()[to].className).toContain("qx-drop-target");
    fireEvent.drop(rows()[to]);
    expect(orders).toHaveLength(1);
    expect(orders[0].slice(0, 4)).toEqual(head);
    expect([...orders[0]].sort()).toEqual([...defaultSectionOrder].sort());
    expect(rows().some((r) => /qx-dragging|qx-drop-target/.test(r.className))).toBe(false);
  });

  it("does nothing for a drop on the dragged row or without a drag", () => {
    const { orders, rows } = editor();
    fireEvent.drop(rows()[3]);
    fireEvent.dragStart(rows()[3]);
    fireEvent.drop(rows()[3]);
    fireEvent.dragStart(rows()[1]);
    fireEvent.dragEnd(rows()[1]);
    fireEvent.drop(rows()[4]);
    expect(orders).toEqual([]);
  });

  it("moveSection keeps every key once", () => {
    expect(moveSection(["a", "b", "c", "d"], 1, 3)).toEqual(["a", "c", "d", "b"]);
    expect(moveSection(["a", "b", "c", "d"], 3, 0)).toEqual(["d", "a", "b", "c"]);
  });
});

describe("StageBucketBar", () => {
  it("enables only buckets that hold stages and hands back the click", () => {
    const picked: string[] = [];
    render(
      <StageBucketBar
        stageNames={["intentAnalysis", "domainDetection", "critique (round 2)", "synthesis"]}
        activeIndex={2}
        running
        hasCompiled={false}
        selectedBucket="conflictCheck"
        onSelectBucket={(b) => picked.push(b)}
      />,
    );
    const buttons = [...document.querySelectorAll<HTMLButtonElement>("button.qx-bucket")];
    expect(buttons.map((b) => b.textContent)).toEqual([
      "Input",
      "Analysis",
      "Decomposition",
      "Specialist Passes",
      "Conflict Check",
      "Structural Rebuild",
      "Quality Control",
      "Final Prompt",
    ]);
    expect(buttons.map((b) => b.disabled)).toEqual([true, false, true, true, false, false, true, true]);
    expect(buttons.map((b) => b.dataset.state)).toEqual([
      "done",
      "done",
      "idle",
      "idle",
      "active",
      "idle",
      "idle",
      "idle",
    ]);
    expect(buttons[1].title).toBe("Inspect Analysis");
    expect(buttons[0].title).toBe("");
    expect(buttons[4].className).toContain("qx-selected");
    fireEvent.click(buttons[4]);
    fireEvent.click(buttons[0]);
    expect(picked).toEqual(["conflictCheck"]);
  });
});

describe("StageInspector", () => {
  const snapshots: RunState[] = [];
  runArchitectPipeline("Build a portfolio website with a gallery", {
    onStage: (_n, i, s) => (snapshots[i] = s as unknown as RunState),
  });

  it("lists what each stage of the bucket added", () => {
    render(
      <StageInspector
        selectedBucket="specialistPasses"
        stageNames={architectStageNames}
        snapshots={snapshots}
        onClose={() => {}}
      />,
    );
    expect(screen.getByText("Specialist Passes — what ran")).toBeTruthy();
    const stages = [...document.querySelectorAll(".qx-inspector-stage")];
    expect(stages.map((s) => s.querySelector(".qx-inspector-name")!.textContent)).toEqual(
      architectStageNames.slice(4, 11),
    );
    const architect = stages[0];
    expect(architect.querySelector(".qx-inspector-summary")!.textContent).toMatch(
      /^\+\d+ requirements? · \+[1-9]\d* architecture notes?$/,
    );
    const lines = [...architect.querySelectorAll(".qx-inspector-line")].map((l) => l.textContent!);
    expect(lines.filter((l) => l.startsWith("· ["))).toHaveLength(
      Math.min(
        4,
        (snapshots[4] as unknown as { requirements: unknown[] }).requirements.length -
          (snapshots[3] as unknown as { requirements: unknown[] }).requirements.length,
      ),
    );
    expect(lines.filter((l) => !l.startsWith("· [")).length).toBeLessThanOrEqual(3);
  });

  it("describes a snapshot only under the stage that made it", () => {
    // A recompile's run (passes first) shown against the architect names of the current mode.
    const recompile: RunState[] = [];
    runArchitectPipeline("Build a portfolio website", {
      onStage: (_n, i, s) => {
        if (i >= 4) recompile[i - 4] = s as unknown as RunState;
      },
    });
    render(
      <StageInspector
        selectedBucket="analysis"
        stageNames={architectStageNames}
        snapshots={recompile}
        onClose={() => {}}
      />,
    );
    expect(screen.getByText("intentAnalysis — not run yet")).toBeTruthy();
    expect(screen.getByText("domainDetection — not run yet")).toBeTruthy();
    expect(document.querySelector(".qx-inspector-stage")).toBeNull();
  });

  describe("after a recompile, under the names of the mode", () => {
    const raw = "Build a portfolio website with a gallery";
    const compiled = runArchitectPipeline(raw).compiled as CompiledPrompt;
    const question = (compiled.assumptions as RequirementItem[]).find((i) => i.kind === "unresolved")!;
    const answered = applyAnswer(compiled, question, "Photographers");
    const recompile = (mode: string) => {
      const states: RunState[] = [];
      const names: string[] = [];
      recompileWithAnswers(answered, raw, mode, {
        onStage: (n, i, s) => {
          names[i] = n;
          states[i] = s as unknown as RunState;
        },
      });
      return { names, states };
    };
    const boxes = () =>
      [...document.querySelectorAll(".qx-inspector-stage")].map((b) => [
        b.querySelector(".qx-inspector-name")!.textContent,
        b.querySelector(".qx-inspector-summary")!.textContent,
      ]);
    const pending = () => [...document.querySelectorAll(".qx-inspector-pending")].map((p) => p.textContent);
    const count = (key: string) => (answered[key] as unknown[]).length;

    it("shows each stage the recompile ran, its first stage reporting the whole record as added", () => {
      const { names, states } = recompile("architect");
      expect(names.slice(0, 2)).toEqual(["architectSpecialistPass", "technicalSpecialistPass"]);
      render(
        <StageInspector
          selectedBucket="specialistPasses"
          stageNames={architectStageNames}
          snapshots={states}
          onClose={() => {}}
        />,
      );
      const shown = boxes();
      expect(shown.map(([n]) => n)).toEqual(architectStageNames.slice(4, 11));
      // Every item that is not an open question, every note, and the questions still open.
      const questions = (answered.assumptions as RequirementItem[]).filter((i) => i.kind === "unresolved").length;
      const items =
        [
          "userRequirements",
          "nonNegotiables",
          "preferences",
          "constraints",
          "assumptions",
          "functionalRequirements",
        ].reduce((sum, key) => sum + count(key), 0) - questions;
      const open = questions - 1;
      expect(shown[0][1]).toBe(
        `+${items} requirements · +${count("architecture")} architecture notes${open === 0 ? "" : ` · +${open} ambiguit${open === 1 ? "y" : "ies"}`}`,
      );
      expect(pending()).toEqual([]);
      cleanup();
      render(
        <StageInspector
          selectedBucket="analysis"
          stageNames={architectStageNames}
          snapshots={states}
          onClose={() => {}}
        />,
      );
      expect(pending()).toEqual(["intentAnalysis — not run yet", "domainDetection — not run yet"]);
    });

    it("pairs a quick recompile's two stages with the quick names", () => {
      const { states } = recompile("quick");
      expect(states).toHaveLength(2);
      render(
        <StageInspector
          selectedBucket="structuralRebuild"
          stageNames={quickStageNames}
          snapshots={states}
          onClose={() => {}}
        />,
      );
      expect(boxes().map(([n]) => n)).toEqual(["synthesis"]);
      cleanup();
      render(
        <StageInspector
          selectedBucket="decomposition"
          stageNames={quickStageNames}
          snapshots={states}
          onClose={() => {}}
        />,
      );
      expect(pending()).toEqual(["requirementExtraction — not run yet"]);
    });
  });

  it("pairs a master round's stage with the snapshot of that round", () => {
    const states: RunState[] = [];
    const names: string[] = [];
    runMasterPipeline("Build a portfolio website with a gallery and a contact form", {
      maxRounds: 2,
      onStage: (n, i, s) => {
        names[i] = n;
        states[i] = s as unknown as RunState;
      },
    });
    expect(names).toContain("critique (round 2)");
    render(<StageInspector selectedBucket="conflictCheck" stageNames={names} snapshots={states} onClose={() => {}} />);
    const shown = [...document.querySelectorAll(".qx-inspector-name")].map((n) => n.textContent);
    expect(shown).toEqual(names.filter((n) => /^(critique|conflict|alternativeGeneration|decisionScoring)\b/.test(n)));
    // The second round adds nothing, so its critique reports nothing added.
    const second = [...document.querySelectorAll(".qx-inspector-stage")].find(
      (b) => b.querySelector(".qx-inspector-name")!.textContent === "critique (round 2)",
    )!;
    expect(second.querySelector(".qx-inspector-summary")!.textContent).toBe("+0 requirements · +0 architecture notes");
  });

  it("says what has not run", () => {
    const closed: number[] = [];
    render(
      <StageInspector
        selectedBucket="analysis"
        stageNames={architectStageNames}
        snapshots={[]}
        onClose={() => closed.push(1)}
      />,
    );
    expect(screen.getByText("intentAnalysis — not run yet")).toBeTruthy();
    expect(screen.getByText("domainDetection — not run yet")).toBeTruthy();
    fireEvent.click(screen.getByText("Close"));
    expect(closed).toEqual([1]);
    cleanup();
    render(
      <StageInspector
        selectedBucket="conflictCheck"
        stageNames={["intentAnalysis"]}
        snapshots={[]}
        onClose={() => {}}
      />,
    );
    expect(screen.getByText("No stage from this pass has run yet.")).toBeTruthy();
  });
});

describe("StageStepper", () => {
  it.each([
    [1, true, ["done", "active", "idle"]],
    [3, false, ["done", "done", "done"]],
    // A finished run with fewer stages than the names shown (a recompile): all done.
    [2, false, ["done", "done", "done"]],
    [-1, false, ["idle", "idle", "idle"]],
  ])("index %i running %s", (activeIndex, running, states) => {
    render(<StageStepper stageNames={["a", "critique (round 2)", "c"]} activeIndex={activeIndex} running={running} />);
    const steps = [...document.querySelectorAll<HTMLElement>(".qx-step")];
    expect(steps.map((s) => s.dataset.state)).toEqual(states);
    expect(steps[1].textContent).toBe("critique (round 2)");
  });
});

describe("the Compile tab after a recompile", async () => {
  const { AppRoot } = await import("../AppRoot");
  const { createBackendClient } = await import("../../bridge/backendClient");
  const { realEngine } = await import("../realEngine");
  const { createFakeStore } = await import("../testing/fakeStore");

  it("shows every stage and bucket done once the recompile's replay has ended", async () => {
    vi.useFakeTimers();
    try {
      const store = createFakeStore();
      store.settings.set("onboarding_seen", "1");
      store.settings.set("start_workspace", "studio");
      const advance = (ms: number) => act(async () => void (await vi.advanceTimersByTimeAsync(ms)));
      render(<AppRoot client={createBackendClient(store.invoke)} engine={realEngine} confirm={() => true} />);
      await advance(0);
      fireEvent.change(screen.getByLabelText("Raw input"), {
        target: { value: "Build a portfolio website with a gallery" },
      });
      fireEvent.click(screen.getByRole("button", { name: "Compile" }));
      await advance(5000);
      const answer = screen.getAllByPlaceholderText("Your answer…")[0];
      fireEvent.change(answer, { target: { value: "Photographers" } });
      fireEvent.keyDown(answer, { key: "Enter" });
      await advance(0);
      fireEvent.click(screen.getByRole("button", { name: "Confirm & Recompile (1 answered)" }));
      await advance(5000);
      expect(screen.queryByText("Recompiling…")).toBeNull();
      fireEvent.click(screen.getByRole("tab", { name: "Compile" }));
      const steps = [...document.querySelectorAll<HTMLElement>(".qx-step")];
      expect(steps.map((s) => s.textContent)).toEqual([...architectStageNames]);
      expect(steps.map((s) => s.dataset.state)).toEqual(architectStageNames.map(() => "done"));
      const buckets = [...document.querySelectorAll<HTMLElement>(".qx-bucket")];
      expect(buckets.map((b) => b.dataset.state)).toEqual(buckets.map(() => "done"));
      // What the recompile ran shows under the mode's names; what it did not run is said to be so.
      fireEvent.click(screen.getByRole("button", { name: "Specialist Passes" }));
      expect(document.querySelectorAll(".qx-inspector-stage")).toHaveLength(7);
      fireEvent.click(screen.getByRole("button", { name: "Analysis" }));
      expect([...document.querySelectorAll(".qx-inspector-pending")].map((p) => p.textContent)).toEqual([
        "intentAnalysis — not run yet",
        "domainDetection — not run yet",
      ]);
    } finally {
      vi.useRealTimers();
    }
  });
});
