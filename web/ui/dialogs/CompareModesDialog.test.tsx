// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { useState } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createBackendClient } from "../../bridge/backendClient";
import type { CompileMode, Prompt } from "../../bridge/records";
import type { CompiledRecord } from "../compileEngine";
import { databaseSummary, genericSummary } from "../errors";
import { createFakeEngine, recordFor, type FakeEngine } from "../testing/fakeEngine";
import { createFakeStore, type FakeStore } from "../testing/fakeStore";
import { CompareModesDialog } from "./CompareModesDialog";

let store: FakeStore;
let engine: FakeEngine;
let used: [Prompt, CompileMode, CompiledRecord][];

beforeEach(() => {
  vi.useFakeTimers();
  store = createFakeStore();
  engine = createFakeEngine();
  used = [];
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

/** The dialog as AppRoot hosts it: closing removes it. */
function Host({ rawInput, activePrompt }: { rawInput: string; activePrompt: Prompt | null }) {
  const [open, setOpen] = useState(true);
  return open ? (
    <CompareModesDialog
      client={createBackendClient(store.invoke)}
      engine={engine}
      rawInput={rawInput}
      maxRounds={3}
      activePrompt={activePrompt}
      onUseResult={(p, m, r) => used.push([p, m, r])}
      onClose={() => setOpen(false)}
    />
  ) : null;
}

const mount = (rawInput = "  plan a trip  ", activePrompt: Prompt | null = null) =>
  render(<Host rawInput={rawInput} activePrompt={activePrompt} />);
/** Lets the next queued task run (one mode's compile) and the page draw its result. */
const nextTask = () => act(() => void vi.advanceTimersByTime(0));
const settle = () => act(async () => void (await vi.advanceTimersByTimeAsync(0)));
async function runAll() {
  for (let i = 0; i < 3; i++) nextTask();
  await settle();
}
const column = (label: string) => within(screen.getByRole("region", { name: label }));
const useButton = (label: string) => column(label).getByRole("button") as HTMLButtonElement;
const status = () => document.querySelector(".qx-compare-dialog > .qx-label")?.textContent;

describe("CompareModesDialog", () => {
  it("draws before the first compile and compiles QUICK, ARCHITECT, MASTER as separate tasks on the input as typed", () => {
    mount();
    expect(engine.runs).toEqual([]);
    expect(status()).toBe("Running QUICK / ARCHITECT / MASTER on the current input… MASTER max rounds: 3.");
    expect(column("QUICK").getByText("Compiling…")).toBeTruthy();
    expect(column("ARCHITECT").getByText("Compiling…")).toBeTruthy();
    expect(column("MASTER").getByText("Running deliberation loop…")).toBeTruthy();

    nextTask();
    expect(engine.runs.map((r) => r.kind)).toEqual(["quick"]);
    expect(column("QUICK").getByText("Use this")).toBeTruthy();
    expect(column("ARCHITECT").getByText("Compiling…")).toBeTruthy();
    nextTask();
    nextTask();
    expect(engine.runs.map((r) => [r.kind, r.rawInput])).toEqual([
      ["quick", "  plan a trip  "],
      ["architect", "  plan a trip  "],
      ["master", "  plan a trip  "],
    ]);
    expect(engine.runs.map((r) => [r.options?.forceDomain, r.options?.onStage, r.options?.maxRounds])).toEqual([
      [undefined, undefined, undefined],
      [undefined, undefined, undefined],
      [undefined, undefined, 3],
    ]);
    expect(status()).toBe("All three modes finished. MASTER max rounds: 3.");
  });

  it("never compiles MASTER when closed before its turn", () => {
    mount();
    nextTask();
    nextTask();
    fireEvent.click(screen.getByText("Close"));
    expect(screen.queryByRole("dialog")).toBeNull();
    for (let i = 0; i < 5; i++) nextTask();
    expect(engine.runs.map((r) => r.kind)).toEqual(["quick", "architect"]);
  });

  it("tabulates each result's statistics with the dashes and the alert of their rules", async () => {
    const rich: CompiledRecord = {
      ...recordFor("x", "architect"),
      nonNegotiables: [
        { text: "n", kind: "default", source: "critique-engine", confidence: 1, evidence: [], status: "accepted" },
      ],
      assumptions: [
        {
          text: "q1",
          kind: "unresolved",
          source: "ambiguity-checklist",
          confidence: 0.5,
          evidence: [],
          status: "pending",
        },
        { text: "q2", kind: "unresolved", source: "conflict-engine", confidence: 0.5, evidence: [], status: "pending" },
      ],
      architecture: [{ component: "API", dependsOn: [], note: "REST", source: "architect-specialist" }],
    };
    engine.runArchitectPipeline = () => ({ compiled: rich, stagesRun: [] });
    engine.runMasterPipeline = () => {
      throw new Error("master broke");
    };
    mount();
    await runAll();
    const rows = (label: string) =>
      [...column(label).getAllByRole("row")].map((tr) => [
        tr.querySelector("th")!.textContent,
        tr.querySelector("td")!.textContent,
        tr.classList.contains("qx-stat-alert"),
      ]);
    expect(rows("QUICK")).toEqual([
      ["User requirements", "1", false],
      ["Non-negotiables", "0", false],
      ["Preferences", "0", false],
      ["Constraints", "0", false],
      ["Assumptions", "0", false],
      ["Functional requirements", "0", false],
      ["Total requirements", "1", false],
      ["Architecture notes", "—", false],
      ["Critique/conflict findings", "—", false],
      ["Unresolved items", "0", false],
    ]);
    expect(rows("ARCHITECT").slice(6)).toEqual([
      ["Total requirements", "4", false],
      ["Architecture notes", "1", false],
      ["Critique/conflict findings", "2", false],
      ["Unresolved items", "2", true],
    ]);
    expect(column("MASTER").getByText(`Failed: ${genericSummary}`)).toBeTruthy();
    expect(column("MASTER").queryByRole("button")).toBeNull();
    expect(status()).toBe("All three modes finished. MASTER max rounds: 3.");
  });

  it.each([
    ["  plan a trip  ", "plan a trip"],
    ["   ", "Untitled prompt"],
  ])(
    "without an active prompt, Use this on %j creates a prompt titled %j and stores the compile",
    async (raw, title) => {
      mount(raw);
      await runAll();
      fireEvent.click(useButton("ARCHITECT"));
      await settle();
      expect(store.prompts.map((p) => [p.title, p.raw_input])).toEqual([[title, raw]]);
      expect(store.compiles.map((c) => [c.prompt_id, c.mode, c.compiled_json])).toEqual([
        [store.prompts[0].id, "architect", engine.toCompactJson(recordFor(raw, "architect"))],
      ]);
      expect(used).toEqual([[store.prompts[0], "architect", recordFor(raw, "architect")]]);
    },
  );

  it("with an active prompt, Use this adds one compile to it and creates no prompt", async () => {
    const client = createBackendClient(store.invoke);
    const active = await client.createPrompt("mine", "my text");
    await client.saveCompile(active.id, "quick", "{}");
    mount("my text", active);
    await runAll();
    fireEvent.click(useButton("MASTER"));
    await settle();
    expect(store.prompts).toHaveLength(1);
    expect((await client.listCompiles(active.id)).map((c) => c.mode)).toEqual(["master", "quick"]);
    expect(used.map(([p, m]) => [p.id, m])).toEqual([[active.id, "master"]]);
  });

  it("reads Saving… on the column being saved and disables every Use this meanwhile", async () => {
    mount();
    await runAll();
    const release = store.hold("save_compile");
    fireEvent.click(useButton("QUICK"));
    await settle();
    expect(["QUICK", "ARCHITECT", "MASTER"].map((m) => [useButton(m).textContent, useButton(m).disabled])).toEqual([
      ["Saving…", true],
      ["Use this", true],
      ["Use this", true],
    ]);
    await act(async () => release());
    await settle();
    expect(used.map(([, m]) => m)).toEqual(["quick"]);
    expect(useButton("QUICK").textContent).toBe("Use this");
  });

  it("after a failed save keeps the new prompt without a compile, not made active, and the next Use this creates another", async () => {
    mount();
    await runAll();
    store.fail("save_compile", "database is locked");
    fireEvent.click(useButton("ARCHITECT"));
    await settle();
    expect(screen.getByText(databaseSummary)).toBeTruthy();
    expect(used).toEqual([]);
    expect(store.prompts).toHaveLength(1);
    expect(store.compiles).toHaveLength(0);
    expect(screen.getByRole("dialog")).toBeTruthy();

    store.heal("save_compile");
    fireEvent.click(useButton("ARCHITECT"));
    await settle();
    expect(screen.queryByText(databaseSummary)).toBeNull();
    expect(store.prompts).toHaveLength(2);
    expect(store.compiles.map((c) => c.prompt_id)).toEqual([store.prompts[1].id]);
    expect(used.map(([p]) => p.id)).toEqual([store.prompts[1].id]);
  });
});
