// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { createBackendClient } from "../../bridge/backendClient";
import type { Invoke } from "../../bridge/invoke";
import type { CompileMode } from "../../bridge/records";
import { databaseSummary, genericSummary } from "../errors";
import { createFakeEngine, recordFor, type FakeEngine } from "../testing/fakeEngine";
import { createFakeStore, type FakeStore } from "../testing/fakeStore";
import { BatchCompileDialog } from "./BatchCompileDialog";

let store: FakeStore;
let engine: FakeEngine;
let log: string[];

beforeEach(() => {
  store = createFakeStore();
  engine = createFakeEngine();
  log = [];
});
afterEach(cleanup);

function mount(mode: CompileMode = "architect", { maxRounds = 2, invoke = store.invoke as Invoke } = {}) {
  render(
    <BatchCompileDialog
      client={createBackendClient(invoke)}
      engine={engine}
      mode={mode}
      maxRounds={maxRounds}
      onClose={() => log.push("close")}
      onDone={() => log.push("done")}
    />,
  );
}

const editor = () => screen.getByLabelText("Batch input") as HTMLTextAreaElement;
const type = (text: string) => fireEvent.change(editor(), { target: { value: text } });
const runButton = () => document.querySelector(".qx-batch-actions .qx-primary") as HTMLButtonElement;
const resultLines = () =>
  [...document.querySelectorAll(".qx-batch-results [role=listitem]")].map((li) => li.textContent);
const titles = () => store.calls.filter((c) => c.command === "create_prompt").map((c) => c.args.title);
async function runAll(timeout = 1000) {
  fireEvent.click(runButton());
  await waitFor(() => expect(log).toContain("done"), { timeout });
}

describe("BatchCompileDialog", () => {
  it("splits at CR LF, CR and LF, trims and skips blanks, and stores one prompt with one compile per line, in order", async () => {
    mount();
    expect(screen.getByText("One prompt per line · ARCHITECT mode · blank lines skipped")).toBeTruthy();
    expect(editor().placeholder.split("\n")).toHaveLength(3);
    type("a\r\n\r\n  b  \rc\n");
    expect(runButton().textContent).toBe("Compile 3 prompts");
    await runAll();

    expect(titles()).toEqual(["a", "b", "c"]);
    expect(store.commandLog()).toEqual([
      "create_prompt",
      "save_compile",
      "create_prompt",
      "save_compile",
      "create_prompt",
      "save_compile",
    ]);
    expect(store.prompts.map((p) => p.raw_input)).toEqual(["a", "b", "c"]);
    expect(store.compiles.map((c) => [c.prompt_id, c.mode, c.compiled_json])).toEqual(
      store.prompts.map((p) => [p.id, "architect", engine.toCompactJson(recordFor(p.raw_input, "architect"))]),
    );
    expect(screen.getByText("3 succeeded, 0 failed")).toBeTruthy();
    expect(resultLines()).toEqual(["✓ a", "✓ b", "✓ c"]);
    // Done is reported once; the dialog stays open with its results.
    expect(log).toEqual(["done"]);
    expect(runButton().textContent).toBe("Compile 3 prompts");
  });

  it.each([
    ["x", "Compile 1 prompt", false],
    [" \r\n\t\n \r ", "Compile prompts", true],
    ["", "Compile prompts", true],
  ])("reads the button for %j as %s (disabled: %s)", (text, label, disabled) => {
    mount();
    type(text);
    expect(runButton().textContent).toBe(label);
    expect(runButton().disabled).toBe(disabled);
    fireEvent.click(runButton());
    if (disabled) expect(store.calls).toEqual([]);
  });

  it.each([
    ["quick", "quick", undefined],
    ["architect", "architect", undefined],
    ["master", "master", 4],
  ] as const)(
    "compiles every line in %s mode with no forced domain and no stage reports",
    async (mode, kind, rounds) => {
      mount(mode, { maxRounds: 4 });
      type("one\ntwo");
      await runAll();
      expect(engine.runs.map((r) => [r.kind, r.rawInput])).toEqual([
        [kind, "one"],
        [kind, "two"],
      ]);
      for (const r of engine.runs) {
        expect(r.options?.forceDomain).toBeUndefined();
        expect(r.options?.onStage).toBeUndefined();
        expect(r.options?.maxRounds).toBe(rounds);
      }
      expect(store.compiles.map((c) => c.mode)).toEqual([mode, mode]);
    },
  );

  it("titles a long line with its first 60 characters and shows just those, never halving a character", async () => {
    const long = "L".repeat(100);
    const emoji = `${"e".repeat(59)}😀 and then some`;
    mount();
    type(`${long}\n${emoji}`);
    await runAll();
    expect(titles()).toEqual(["L".repeat(60), "e".repeat(59)]);
    expect(store.prompts.map((p) => p.raw_input)).toEqual([long, emoji]);
    expect(resultLines()).toEqual([`✓ ${"L".repeat(60)}`, `✓ ${"e".repeat(59)}`]);
  });

  // One line of three fails at a given step; the others are stored and the run goes on.
  it.each([
    ["the compile", "compile", genericSummary, 2, 2],
    ["create_prompt", "create_prompt", databaseSummary, 2, 2],
    ["save_compile", "save_compile", databaseSummary, 3, 2],
  ])("reports a line whose %s fails and goes on", async (_step, failing, summary, prompts, compiles) => {
    let seen = 0;
    const invoke: Invoke = (command, args) => {
      if (command === failing && ++seen === 2) return Promise.reject("database is locked");
      return store.invoke(command, args);
    };
    const run = engine.runArchitectPipeline;
    engine.runArchitectPipeline = (raw, options) => {
      if (failing === "compile" && raw === "b") throw new Error("engine broke");
      return run(raw, options);
    };
    mount("architect", { invoke });
    type("a\nb\nc");
    await runAll();
    expect(screen.getByText("2 succeeded, 1 failed")).toBeTruthy();
    expect(resultLines()).toEqual(["✓ a", `✗ b — ${summary}`, "✓ c"]);
    // A prompt whose compile could not be saved stays stored without one.
    expect(store.prompts).toHaveLength(prompts);
    expect(store.compiles).toHaveLength(compiles);
    expect(log).toEqual(["done"]);
  });

  it("shows its progress while running, with the editor and every way of closing shut, and clears old results on the next run", async () => {
    mount();
    type("first\nsecond");
    await runAll();
    expect(resultLines()).toHaveLength(2);

    const release = store.hold("create_prompt");
    fireEvent.click(runButton());
    await waitFor(() => expect(runButton().textContent).toBe("Compiling 0 of 2…"));
    expect(screen.getByText("0 of 2 compiled")).toBeTruthy();
    expect(resultLines()).toEqual([]);
    expect(runButton().disabled).toBe(true);
    expect(editor().disabled).toBe(true);
    expect((screen.getByText("Close") as HTMLButtonElement).disabled).toBe(true);
    const backdrop = document.querySelector(".qx-modal-backdrop")!;
    fireEvent.mouseDown(backdrop);
    fireEvent.click(backdrop);
    fireEvent.keyDown(editor(), { key: "Escape" });
    expect(log).toEqual(["done"]);

    const releaseSecond = store.hold("create_prompt");
    await act(async () => release());
    await waitFor(() => expect(runButton().textContent).toBe("Compiling 1 of 2…"));
    expect(screen.getByText("1 of 2 compiled")).toBeTruthy();
    await act(async () => releaseSecond());
    await waitFor(() => expect(log).toEqual(["done", "done"]));
    expect(resultLines()).toEqual(["✓ first", "✓ second"]);
    expect(editor().disabled).toBe(false);
    fireEvent.click(screen.getByText("Close"));
    expect(log).toEqual(["done", "done", "close"]);
  });

  it("draws only the result rows on screen for a long batch", async () => {
    mount("quick");
    type(Array.from({ length: 400 }, (_, i) => `line ${i}`).join("\n"));
    await runAll(20000);
    expect(screen.getByText("400 succeeded, 0 failed")).toBeTruthy();
    expect(store.prompts).toHaveLength(400);
    const drawn = resultLines();
    expect(drawn.length).toBeGreaterThan(0);
    expect(drawn.length).toBeLessThan(100);
    expect(drawn[0]).toBe("✓ line 0");
  });

  it("takes the focus into its editor", () => {
    mount();
    expect(document.activeElement).toBe(editor());
  });
});
