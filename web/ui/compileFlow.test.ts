import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createBackendClient } from "../bridge/backendClient";
import type { Prompt } from "../bridge/records";
import type { CompiledRecord } from "./compileEngine";
import {
  createCompileFlow,
  replayStepMs,
  shownStageNames,
  titleFromText,
  type CompileHost,
  type CompileInputs,
} from "./compileFlow";
import { databaseSummary, genericSummary } from "./errors";
import { createFakeEngine, type FakeEngine } from "./testing/fakeEngine";
import { createFakeStore, type FakeStore } from "./testing/fakeStore";

let store: FakeStore;
let engine: FakeEngine;

beforeEach(() => {
  vi.useFakeTimers();
  store = createFakeStore();
  engine = createFakeEngine();
});
afterEach(() => vi.useRealTimers());

/** A host that records what the flow changes, in order, and answers from plain values. */
function recordingHost(inputs: Partial<CompileInputs> = {}, active: Prompt | null = null) {
  const log: [string, unknown][] = [];
  const state = {
    inputs: {
      rawInput: "a plan",
      mode: "quick",
      maxRounds: 2,
      domainOverride: "auto",
      reduceMotion: false,
      compiled: null,
      ...inputs,
    } as CompileInputs,
    active,
  };
  const note =
    (name: string) =>
    (value?: unknown): void => {
      log.push([name, value]);
    };
  const host: CompileHost = {
    inputs: () => state.inputs,
    activePrompt: () => state.active,
    setActivePrompt: (p) => {
      state.active = p;
      log.push(["activePrompt", p.title]);
    },
    restoreEditorText: note("restoreEditorText"),
    setError: (e) => log.push(["error", e?.summary ?? null]),
    setCompiling: note("compiling"),
    setRecompiling: note("recompiling"),
    setCompiled: (r) => log.push(["compiled", r === null ? null : "record"]),
    setActiveIndex: note("activeIndex"),
    setMasterStageNames: (n) => log.push(["masterStageNames", n.length]),
    setRecompileStageNames: (n) => log.push(["recompileStageNames", n.length]),
    setSnapshots: (s) => log.push(["snapshots", s.length]),
    clearSelectedBucket: note("clearSelectedBucket"),
    setStudioTab: note("studioTab"),
    refreshPrompts: async () => void log.push(["refreshPrompts", undefined]),
    addNotification: (category, message) => log.push(["notification", `${category}: ${message}`]),
  };
  return { host, log, state };
}

const flowFor = (host: CompileHost) => createCompileFlow(createBackendClient(store.invoke), engine, host);
const run = async (p: Promise<void>) => {
  await vi.runAllTimersAsync();
  await p;
};

describe("compilePrompt", () => {
  it("replays, creates the prompt, stores, re-reads, clears the drafts, notifies and opens Preview", async () => {
    const { host, log } = recordingHost({ rawInput: `  ${"x".repeat(70)}` });
    const flow = flowFor(host);
    await run(flow.compilePrompt());
    const created = store.prompts[0];
    expect(created).toMatchObject({ title: "x".repeat(60), raw_input: `  ${"x".repeat(70)}` });
    expect(log).toEqual([
      ["error", null],
      ["compiling", true],
      ["compiled", null],
      ["activeIndex", -1],
      ["snapshots", 5],
      ["clearSelectedBucket", undefined],
      ...[0, 1, 2, 3, 4].map((i) => ["activeIndex", i]),
      ["activeIndex", 5],
      ["compiled", "record"],
      ["activePrompt", created.title],
      ["refreshPrompts", undefined],
      ["notification", `compilation: Compiled "${created.title}" (QUICK)`],
      ["studioTab", "preview"],
      ["compiling", false],
    ]);
    expect(store.compiles).toMatchObject([{ prompt_id: created.id, mode: "quick" }]);
    expect(store.settings.get(`draft_prompt_${created.id}`)).toBe("");
    expect(store.settings.get("draft_new_prompt")).toBe("");
    expect(flow.running()).toBe(false);
  });

  it("stores under the open prompt without creating one, and ignores a second start while running", async () => {
    const open = (await createBackendClient(store.invoke).createPrompt("Open", "raw")) as Prompt;
    const { host, log } = recordingHost({ mode: "master", maxRounds: 1 }, open);
    const flow = flowFor(host);
    const first = flow.compilePrompt();
    expect(flow.running()).toBe(true);
    await flow.compilePrompt();
    await run(first);
    expect(engine.runs).toHaveLength(1);
    expect(engine.runs[0].options?.maxRounds).toBe(1);
    expect(store.prompts).toHaveLength(1);
    expect(store.compiles).toMatchObject([{ prompt_id: open.id, mode: "master" }]);
    expect(log).toContainEqual(["masterStageNames", 18]);
    expect(store.settings.has("draft_new_prompt")).toBe(false);
  });

  it("names a MASTER run's stages as reported, the second round's with its suffix", async () => {
    const { host } = recordingHost({ mode: "master", maxRounds: 2 });
    let names: readonly string[] = [];
    host.setMasterStageNames = (n) => (names = n);
    await run(flowFor(host).compilePrompt());
    expect(names).toHaveLength(22);
    expect(names.slice(12, 20)).toEqual([
      "critique",
      "conflict",
      "alternativeGeneration",
      "decisionScoring",
      "critique (round 2)",
      "conflict (round 2)",
      "alternativeGeneration (round 2)",
      "decisionScoring (round 2)",
    ]);
  });

  it.each([
    [
      "the engine throws",
      () => (engine.failWith = Object.assign(new Error("pass exploded"), { stack: "" })),
      genericSummary,
      0,
    ],
    ["create_prompt fails", () => store.fail("create_prompt", "database is locked"), databaseSummary, 0],
    ["save_compile fails", () => store.fail("save_compile", "database is locked"), databaseSummary, 1],
  ])("when %s: the error, an errors notification, and compiling ends", async (_case, breakIt, summary, prompts) => {
    breakIt();
    const { host, log } = recordingHost();
    const flow = flowFor(host);
    await run(flow.compilePrompt());
    expect(log).toContainEqual(["error", summary]);
    expect(log.slice(-2)).toEqual([
      ["notification", "errors: Compile failed — see the error note in Diroda Duzaru."],
      ["compiling", false],
    ]);
    expect(store.prompts).toHaveLength(prompts);
    expect(store.compiles).toHaveLength(0);
  });

  it("waits one step per stage, none with reduced motion, and stops at once when skipped", async () => {
    for (const [reduceMotion, expected] of [
      [false, 5 * replayStepMs],
      [true, 0],
    ] as const) {
      const { host } = recordingHost({ reduceMotion });
      const flow = flowFor(host);
      const started = Date.now();
      await run(flow.compilePrompt());
      expect(Date.now() - started).toBe(expected);
    }
    const { host, log } = recordingHost({ mode: "architect" });
    const flow = flowFor(host);
    const started = Date.now();
    const pending = flow.compilePrompt();
    await vi.advanceTimersByTimeAsync(replayStepMs);
    flow.skipReplay();
    await run(pending);
    expect(Date.now() - started).toBe(replayStepMs);
    expect(log.filter(([name, i]) => name === "activeIndex" && (i as number) >= 0)).toEqual([
      ["activeIndex", 0],
      ["activeIndex", 1],
      ["activeIndex", 15],
    ]);
    // Skipped or not, each compile is stored.
    expect(store.compiles).toHaveLength(3);
  });
});

describe("confirmAndRecompile and saveAnsweredCompile", () => {
  const answered: CompiledRecord = {
    domain: "web",
    userRequirements: [{ text: "A bakery", source: "user-answered-question" }],
  };

  it("does nothing without an answered item", async () => {
    const { host, log } = recordingHost({ compiled: { domain: "web", userRequirements: [] } });
    await run(flowFor(host).confirmAndRecompile());
    expect(log).toEqual([]);
    expect(engine.runs).toEqual([]);
  });

  it("recompiles, stores under the open prompt and notifies; without one it stores nothing", async () => {
    const open = (await createBackendClient(store.invoke).createPrompt("Open", "raw")) as Prompt;
    for (const active of [open, null]) {
      const { host, log } = recordingHost({ compiled: answered, mode: "architect" }, active);
      await run(flowFor(host).confirmAndRecompile());
      expect(log).toContainEqual(["recompileStageNames", 11]);
      expect(log.slice(-3)).toEqual([
        ["notification", "compilation: Recompiled with your answers applied."],
        ["compiling", false],
        ["recompiling", false],
      ]);
    }
    expect(store.compiles).toHaveLength(1);
    expect(store.prompts).toHaveLength(1);
  });

  it("shows an answered record and stores it only for an open prompt", async () => {
    const { host, log, state } = recordingHost();
    const flow = flowFor(host);
    await run(flow.saveAnsweredCompile(answered));
    expect(store.compiles).toHaveLength(0);
    state.active = (await createBackendClient(store.invoke).createPrompt("Open", "raw")) as Prompt;
    await run(flow.saveAnsweredCompile(answered));
    expect(store.compiles).toHaveLength(1);
    expect(log).toEqual([
      ["compiled", "record"],
      ["compiled", "record"],
      ["refreshPrompts", undefined],
    ]);
  });
});

describe("titles and stage names", () => {
  it.each([
    ["", "Untitled prompt"],
    ["   ", "Untitled prompt"],
    [`${"x".repeat(59)}😀`, "x".repeat(59)],
  ])("titles %j as %j", (text, title) => expect(titleFromText(text)).toBe(title));

  it("shows the recompile's names while it runs, else the mode's", () => {
    const run = { recompiling: false, recompileStageNames: ["r"], masterStageNames: ["m"] };
    expect(shownStageNames(engine, "quick", run)).toBe(engine.quickStageNames);
    expect(shownStageNames(engine, "architect", run)).toBe(engine.architectStageNames);
    expect(shownStageNames(engine, "master", run)).toEqual(["m"]);
    expect(shownStageNames(engine, "quick", { ...run, recompiling: true })).toEqual(["r"]);
  });
});
