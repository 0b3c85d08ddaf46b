// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { architectStageNames, defaultSectionOrder, runArchitectPipeline } from "../../engine/index";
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
      "⠿Objective1", "⠿Role0", "⠿Context0", "⠿Constraints1", "⠿Process0", "⠿Requirements2",
      "⠿Examplesnot yet built", "⠿Output Format0", "⠿Evaluationnot yet built",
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
      "Input", "Analysis", "Decomposition", "Specialist Passes", "Conflict Check", "Structural Rebuild", "Quality Control", "Final Prompt",
    ]);
    expect(buttons.map((b) => b.disabled)).toEqual([true, false, true, true, false, false, true, true]);
    expect(buttons.map((b) => b.dataset.state)).toEqual(["done", "done", "idle", "idle", "active", "idle", "idle", "idle"]);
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
    render(<StageInspector selectedBucket="specialistPasses" stageNames={architectStageNames} snapshots={snapshots} onClose={() => {}} />);
    expect(screen.getByText("Specialist Passes — what ran")).toBeTruthy();
    const stages = [...document.querySelectorAll(".qx-inspector-stage")];
    expect(stages.map((s) => s.querySelector(".qx-inspector-name")!.textContent)).toEqual(architectStageNames.slice(4, 11));
    const architect = stages[0];
    expect(architect.querySelector(".qx-inspector-summary")!.textContent).toMatch(/^\+\d+ requirements? · \+[1-9]\d* architecture notes?$/);
    const lines = [...architect.querySelectorAll(".qx-inspector-line")].map((l) => l.textContent!);
    expect(lines.filter((l) => l.startsWith("· ["))).toHaveLength(
      Math.min(4, (snapshots[4] as unknown as { requirements: unknown[] }).requirements.length -
        (snapshots[3] as unknown as { requirements: unknown[] }).requirements.length),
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
    render(<StageInspector selectedBucket="analysis" stageNames={architectStageNames} snapshots={recompile} onClose={() => {}} />);
    expect(screen.getByText("intentAnalysis — not run yet")).toBeTruthy();
    expect(screen.getByText("domainDetection — not run yet")).toBeTruthy();
    expect(document.querySelector(".qx-inspector-stage")).toBeNull();
  });

  it("says what has not run", () => {
    const closed: number[] = [];
    render(<StageInspector selectedBucket="analysis" stageNames={architectStageNames} snapshots={[]} onClose={() => closed.push(1)} />);
    expect(screen.getByText("intentAnalysis — not run yet")).toBeTruthy();
    expect(screen.getByText("domainDetection — not run yet")).toBeTruthy();
    fireEvent.click(screen.getByText("Close"));
    expect(closed).toEqual([1]);
    cleanup();
    render(<StageInspector selectedBucket="conflictCheck" stageNames={["intentAnalysis"]} snapshots={[]} onClose={() => {}} />);
    expect(screen.getByText("No stage from this pass has run yet.")).toBeTruthy();
  });
});

describe("StageStepper", () => {
  it.each([
    [1, true, ["done", "active", "idle"]],
    [3, false, ["done", "done", "done"]],
    [-1, false, ["idle", "idle", "idle"]],
  ])("index %i running %s", (activeIndex, running, states) => {
    render(<StageStepper stageNames={["a", "critique (round 2)", "c"]} activeIndex={activeIndex} running={running} />);
    const steps = [...document.querySelectorAll<HTMLElement>(".qx-step")];
    expect(steps.map((s) => s.dataset.state)).toEqual(states);
    expect(steps[1].textContent).toBe("critique (round 2)");
  });
});
