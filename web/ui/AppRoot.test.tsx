// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createBackendClient } from "../bridge/backendClient";
import { createPlatformServices, type PlatformServices } from "../bridge/platform";
import type { Prompt } from "../bridge/records";
import { AppRoot } from "./AppRoot";
import { databaseSummary, genericSummary, networkSummary } from "./errors";
import { createFakeEngine, type FakeEngine } from "./testing/fakeEngine";
import { createFakeStore, type FakeStore } from "./testing/fakeStore";

let store: FakeStore;
let engine: FakeEngine;

beforeEach(() => {
  vi.useFakeTimers();
  store = createFakeStore();
  store.settings.set("onboarding_seen", "1");
  store.settings.set("start_workspace", "studio");
  engine = createFakeEngine();
});

afterEach(() => {
  cleanup();
  vi.useRealTimers();
  document.documentElement.removeAttribute("data-theme");
});

const flush = () => act(async () => void (await vi.advanceTimersByTimeAsync(0)));
const advance = (ms: number) => act(async () => void (await vi.advanceTimersByTimeAsync(ms)));

async function mount() {
  const client = createBackendClient(store.invoke);
  const view = render(<AppRoot client={client} engine={engine} confirm={() => true} />);
  await flush();
  return view;
}

const editor = () => screen.getByLabelText("Raw input") as HTMLTextAreaElement;
const type = (text: string) => fireEvent.change(editor(), { target: { value: text } });
const button = (name: string) => screen.getByRole("button", { name });
// The Compose tab's History button (the rail's History workspace button carries a hint).
const historyButton = () => screen.getAllByRole("button", { name: "History" }).find((b) => !b.title)!;
const tab = (name: string) => screen.getByRole("tab", { name });
const settingWrites = () =>
  store.calls.filter((c) => c.command === "set_setting").map((c) => [c.args.key, c.args.value] as [string, string]);
const storedNotifications = () =>
  JSON.parse(store.settings.get("notifications_v1") ?? "[]") as { category: string; message: string }[];

function seedPrompt(title: string, raw: string): Prompt {
  const p: Prompt = {
    id: `id-${title}`,
    title,
    raw_input: raw,
    created_at: `2025-01-0${store.prompts.length + 1}T00:00:00+00:00`,
    is_favorite: false,
    project_id: null,
    updated_at: "2025-01-01T00:00:00+00:00",
    deleted: false,
  };
  store.prompts.push(p);
  return p;
}

describe("start-up reads", () => {
  it("applies stored settings, each by its own rule", async () => {
    store.settings.set("default_mode", "quick");
    store.settings.set("appearance_settings_v1", '{"theme":"light"}');
    store.settings.set(
      "notifications_v1",
      JSON.stringify([{ id: "1-a", category: "system", message: "m", createdAt: "t", read: false }]),
    );
    await mount();
    expect(screen.getByText("Raw Input · QUICK mode")).toBeTruthy();
    expect(document.documentElement.getAttribute("data-theme")).toBe("light");
    expect(screen.getByRole("button", { name: /^Notifications/ }).textContent).toBe("Notifications1");
    expect(tab("Compose").getAttribute("aria-selected")).toBe("true");
  });

  it.each([
    ["ARCHITECT", "0"],
    ["fast", "6"],
    ["", "abc"],
  ])("ignores default_mode %j and master_max_rounds %j", async (modeText, roundsText) => {
    store.settings.set("default_mode", modeText);
    store.settings.set("master_max_rounds", roundsText);
    await mount();
    expect(screen.getByText("Raw Input · ARCHITECT mode")).toBeTruthy();
    fireEvent.click(button("MASTER"));
    type("x");
    fireEvent.click(button("Compile"));
    expect(engine.runs[0].options?.maxRounds).toBe(2);
  });

  it("falls back to every default when the store fails each read", async () => {
    for (const c of ["get_setting", "list_prompts", "list_templates"]) store.fail(c, "database is locked");
    await mount();
    // start_workspace could not be read: the rail opens Home, whose view comes later.
    expect(screen.getByRole("button", { name: "Home" }).className).toBe("qx-primary");
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(document.documentElement.getAttribute("data-theme")).toBe("dark");
  });

  it.each([
    ["1", false],
    ["0", true],
    [null, true],
  ])("onboarding_seen %j shows the welcome overlay: %j", async (seen, shown) => {
    if (seen === null) store.settings.delete("onboarding_seen");
    else store.settings.set("onboarding_seen", seen);
    await mount();
    expect(screen.queryByText("Korvanta, in brief") !== null).toBe(shown);
  });

  it("writes nothing at start", async () => {
    store.settings.set("draft_new_prompt", "kept");
    await mount();
    await advance(2000);
    expect(settingWrites()).toEqual([]);
    expect(store.settings.get("draft_new_prompt")).toBe("kept");
  });

  it("prepares the engine once, after the prompt and template lists are read, and never after unmounting", async () => {
    const releaseList = store.hold("list_prompts");
    const view = await mount();
    await advance(1000);
    expect(engine.preparations).toBe(0);
    releaseList();
    await advance(100);
    expect(engine.preparations).toBe(1);
    view.unmount();

    store.fail("list_templates", "database is locked");
    const releaseAgain = store.hold("list_prompts");
    const second = await mount();
    releaseAgain();
    second.unmount();
    await advance(1000);
    expect(engine.preparations).toBe(1);
  });
});

describe("compilePrompt", () => {
  it("replays, then creates, stores, re-reads, clears drafts, notifies and opens Preview, in that order", async () => {
    await mount();
    type("  Build me a portfolio site for a photographer with a gallery, an about page and more  ");
    store.calls.length = 0;
    fireEvent.click(button("Compile"));
    expect(tab("Compile").getAttribute("aria-selected")).toBe("true");
    expect(screen.getByRole("status").textContent).toBe("Compiling… ");
    // The architect replay takes 15 steps of 90 ms before anything is stored.
    await advance(1349);
    expect(store.commandLog()).toEqual([]);
    await advance(1);
    await flush();
    const created = store.prompts[0];
    expect(created.title).toBe("Build me a portfolio site for a photographer with a gallery,");
    expect(created.raw_input).toBe(
      "  Build me a portfolio site for a photographer with a gallery, an about page and more  ",
    );
    expect(store.commandLog({ settings: true })).toEqual([
      "set_setting",
      "create_prompt",
      "save_compile",
      "list_prompts",
      "set_setting",
      "set_setting",
      "set_setting",
    ]);
    expect(settingWrites()).toEqual([
      // The saver's own write of the typed text, 500 ms after typing, during the replay.
      ["draft_new_prompt", created.raw_input],
      [`draft_prompt_${created.id}`, ""],
      ["draft_new_prompt", ""],
      ["notifications_v1", expect.any(String)],
    ]);
    expect(store.compiles[0]).toMatchObject({ prompt_id: created.id, mode: "architect" });
    expect(JSON.parse(store.compiles[0].compiled_json).userRequirements[0].text).toBe(created.raw_input);
    expect(storedNotifications()[0]).toMatchObject({
      category: "compilation",
      message: `Compiled "${created.title}" (ARCHITECT)`,
    });
    expect(tab("Preview").getAttribute("aria-selected")).toBe("true");
    // The saver writes the compiled text back under the new prompt's key 500 ms after the re-read.
    await advance(500);
    expect(store.settings.get(`draft_prompt_${created.id}`)).toBe(created.raw_input);
    expect(store.settings.get("draft_new_prompt")).toBe("");
  });

  it.each([
    ["", "Untitled prompt"],
    ["    ", "Untitled prompt"],
    ["x".repeat(80), "x".repeat(60)],
    // A character outside the basic plane at the edge is left out whole, never cut in half.
    [`${"x".repeat(59)}😀 tail`, "x".repeat(59)],
  ])("titles the input %j as %j", async (text, title) => {
    await mount();
    type(text);
    fireEvent.click(button("Compile"));
    await advance(2000);
    expect(store.prompts[0]).toMatchObject({ title, raw_input: text });
  });

  it.each([
    ["quick", 5],
    ["master", 22],
  ])("%s replays %i steps of 90 ms", async (mode, steps) => {
    await mount();
    fireEvent.click(button(mode.toUpperCase()));
    type("make a game");
    store.calls.length = 0;
    fireEvent.click(button("Compile"));
    await advance(steps * 90 - 1);
    expect(store.commandLog()).toEqual([]);
    await advance(1);
    await flush();
    expect(store.compiles[0]?.mode).toBe(mode);
  });

  it("skips the replay on Escape and still stores, notifies and opens Preview", async () => {
    await mount();
    type("a site");
    fireEvent.click(button("Compile"));
    await advance(180);
    fireEvent.keyDown(window, { key: "Escape" });
    // The step under way ends at once: no fake time passes before the compile is stored.
    await flush();
    expect(store.compiles).toHaveLength(1);
    expect(storedNotifications()[0].category).toBe("compilation");
    expect(tab("Preview").getAttribute("aria-selected")).toBe("true");
  });

  it("waits no time with reduced motion", async () => {
    store.settings.set("appearance_settings_v1", '{"reduceMotion":true}');
    await mount();
    type("a site");
    fireEvent.click(button("Compile"));
    // Zero-delay steps yield to the page without any timer: no fake time passes.
    for (let i = 0; i < 5; i++) await flush();
    expect(store.compiles).toHaveLength(1);
  });

  it("stores a compile of an open prompt under that prompt without creating one", async () => {
    const p = seedPrompt("Plan", "the plan");
    await mount();
    fireEvent.click(screen.getAllByText("Plan")[0]);
    await flush();
    fireEvent.click(button("QUICK"));
    fireEvent.click(button("Compile"));
    await advance(450);
    await flush();
    expect(store.commandLog()).toEqual([
      "list_prompts",
      "list_templates",
      "list_compiles",
      "save_compile",
      "list_prompts",
    ]);
    expect(store.compiles[0]).toMatchObject({ prompt_id: p.id, mode: "quick" });
    expect(settingWrites().filter(([k]) => k.startsWith("draft"))).toEqual([[`draft_prompt_${p.id}`, ""]]);
    expect(storedNotifications()[0].message).toBe('Compiled "Plan" (QUICK)');
  });

  it("stores under the prompt it started on when another is opened during the replay", async () => {
    const a = seedPrompt("A", "raw of A");
    seedPrompt("B", "raw of B");
    await mount();
    fireEvent.click(screen.getAllByText("A")[0]);
    await flush();
    fireEvent.click(button("Compile"));
    await advance(200);
    fireEvent.click(screen.getAllByText("B")[0]);
    await advance(2000);
    expect(store.compiles.map((c) => c.prompt_id)).toEqual([a.id]);
    fireEvent.click(tab("Compose"));
    expect(editor().value).toBe("raw of B");
    // B has no compile of its own, so nothing is on display for it.
    expect(button("Save as Template").hasAttribute("disabled")).toBe(true);
  });

  it("a prompt it creates after another was opened during the replay keeps the compiled text as its draft", async () => {
    const b = seedPrompt("B", "raw of B");
    await mount();
    type("the new text");
    fireEvent.click(button("Compile"));
    await advance(200);
    fireEvent.click(screen.getAllByText("B")[0]);
    await flush();
    await advance(3000);
    await advance(600);
    const created = store.prompts.find((p) => p.title === "the new text")!;
    expect(store.compiles.map((c) => c.prompt_id)).toEqual([created.id]);
    expect(store.settings.get(`draft_prompt_${created.id}`)).toBe("the new text");
    expect(store.settings.get(`draft_prompt_${b.id}`)).toBe("raw of B");
    fireEvent.click(tab("Compose"));
    expect(editor().value).toBe("the new text");
  });

  it("passes the forced domain and ignores Ctrl+Enter and a second Compile while running", async () => {
    await mount();
    fireEvent.change(screen.getByLabelText("Domain override"), { target: { value: "game" } });
    type("x");
    fireEvent.keyDown(window, { key: "Enter", ctrlKey: true });
    fireEvent.keyDown(window, { key: "Enter", metaKey: true });
    expect(button("Compiling…").hasAttribute("disabled")).toBe(true);
    expect(button("QUICK").hasAttribute("disabled")).toBe(true);
    await advance(2000);
    expect(engine.runs).toHaveLength(1);
    expect(engine.runs[0].options?.forceDomain).toBe("game");
    // Ctrl+Enter starts a compile without opening the Compile tab first.
    fireEvent.click(tab("Compose"));
    fireEvent.keyDown(window, { key: "Enter", ctrlKey: true });
    expect(engine.runs).toHaveLength(2);
    expect(tab("Compose").getAttribute("aria-selected")).toBe("true");
    expect(screen.getByRole("button", { name: "View progress" })).toBeTruthy();
  });
});

describe("compile failures", () => {
  it("an engine exception: error note, errors notification, nothing stored, nothing shown", async () => {
    engine.failWith = new Error("stage exploded");
    engine.failWith.stack = "Error: stage exploded";
    await mount();
    type("x");
    fireEvent.click(button("Compile"));
    await flush();
    fireEvent.click(tab("Compose"));
    expect(screen.getByRole("alert").textContent).toContain(genericSummary);
    expect(store.commandLog()).toEqual(["list_prompts", "list_templates"]);
    expect(storedNotifications()[0]).toMatchObject({
      category: "errors",
      message: "Compile failed — see the error note in Diroda Duzaru.",
    });
    expect(button("Save as Template").hasAttribute("disabled")).toBe(true);
    expect(button("Compile").hasAttribute("disabled")).toBe(false);
  });

  it("a failed create_prompt keeps the result on display and stores it nowhere", async () => {
    store.fail("create_prompt", "database is locked");
    await mount();
    type("x");
    fireEvent.click(button("Compile"));
    await advance(2000);
    fireEvent.click(tab("Compose"));
    expect(screen.getByRole("alert").textContent).toContain(databaseSummary);
    expect(button("Save as Template").hasAttribute("disabled")).toBe(false);
    expect(store.commandLog().filter((c) => c === "save_compile")).toEqual([]);
    expect(storedNotifications()[0].category).toBe("errors");
  });

  it("a failed save_compile leaves the new prompt active but unlisted until the next refresh", async () => {
    store.fail("save_compile", "FOREIGN KEY constraint failed");
    await mount();
    type("x");
    fireEvent.click(button("Compile"));
    await advance(2000);
    fireEvent.click(tab("Compose"));
    expect(screen.getByRole("alert").textContent).toContain(databaseSummary);
    expect(historyButton().hasAttribute("disabled")).toBe(false);
    expect(store.prompts).toHaveLength(1);
    expect(screen.getByText("No prompts yet. Start a new one.")).toBeTruthy();
    // The drafts are not cleared: the typed text stays saved.
    expect(store.settings.get("draft_new_prompt")).toBe("x");
  });

  it("a failed re-read shows the note, yet the compile ends with its notification and Preview", async () => {
    await mount();
    store.fail("list_prompts", "Failed to fetch");
    type("x");
    fireEvent.click(button("Compile"));
    await advance(2000);
    expect(tab("Preview").getAttribute("aria-selected")).toBe("true");
    expect(storedNotifications()[0].category).toBe("compilation");
    fireEvent.click(tab("Compose"));
    expect(screen.getByRole("alert").textContent).toContain(networkSummary);
  });

  it("adds no notification for a category switched off", async () => {
    store.settings.set("notification_settings_v1", '{"compilation":false}');
    await mount();
    type("x");
    fireEvent.click(button("Compile"));
    await advance(2000);
    expect(store.compiles).toHaveLength(1);
    expect(store.settings.has("notifications_v1")).toBe(false);
  });
});

describe("drafts and opening prompts", () => {
  it("opens a prompt with its draft, else its raw input, and its newest compile", async () => {
    const a = seedPrompt("A", "raw of A");
    const b = seedPrompt("B", "raw of B");
    store.settings.set(`draft_prompt_${a.id}`, "draft of A");
    store.settings.set(`draft_prompt_${b.id}`, "");
    store.compiles.push({
      id: "c1",
      prompt_id: b.id,
      mode: "quick",
      compiled_json: '{"domain":"web","userRequirements":[]}',
      created_at: "2025-02-01T00:00:00+00:00",
    });
    await mount();
    fireEvent.click(screen.getAllByText("A")[0]);
    await flush();
    expect(editor().value).toBe("draft of A");
    expect(button("Save as Template").hasAttribute("disabled")).toBe(true);
    fireEvent.click(screen.getAllByText("B")[0]);
    await flush();
    expect(editor().value).toBe("raw of B");
    expect(button("Save as Template").hasAttribute("disabled")).toBe(false);
    // Opening changed the active prompt and the text: 500 ms later the text is saved under B's key only.
    await advance(500);
    expect(settingWrites().filter(([k]) => k.startsWith("draft"))).toEqual([[`draft_prompt_${b.id}`, "raw of B"]]);
  });

  it("never stores one prompt's text under another's key while the draft read is slow", async () => {
    const a = seedPrompt("A", "raw of A");
    await mount();
    type("unsaved new text");
    const release = store.hold("get_setting");
    fireEvent.click(screen.getAllByText("A")[0]);
    await advance(800);
    expect(store.settings.has(`draft_prompt_${a.id}`)).toBe(false);
    release();
    await flush();
    expect(editor().value).toBe("raw of A");
    await advance(500);
    expect(store.settings.get(`draft_prompt_${a.id}`)).toBe("raw of A");
  });

  it("a compiled text that does not parse shows the error and no record", async () => {
    const a = seedPrompt("A", "raw");
    store.compiles.push({
      id: "c1",
      prompt_id: a.id,
      mode: "quick",
      compiled_json: "{broken",
      created_at: "2025-02-01T00:00:00+00:00",
    });
    await mount();
    fireEvent.click(screen.getAllByText("A")[0]);
    await flush();
    expect(screen.getByRole("alert")).toBeTruthy();
    expect(button("Save as Template").hasAttribute("disabled")).toBe(true);
  });

  it("saves the editor text 500 ms after the last change, under the new-prompt key", async () => {
    await mount();
    type("a");
    await advance(400);
    type("ab");
    await advance(499);
    expect(store.settings.has("draft_new_prompt")).toBe(false);
    await advance(1);
    expect(store.settings.get("draft_new_prompt")).toBe("ab");
  });

  it.each([
    ["opening another prompt", () => fireEvent.click(screen.getAllByText("B")[0])],
    ["New Prompt", () => fireEvent.click(button("+ New Prompt"))],
    ["Ctrl+Shift+N", () => fireEvent.keyDown(window, { key: "N", ctrlKey: true, shiftKey: true })],
  ])("text typed 100 ms before %s is stored under the prompt it was typed for", async (_how, switchAway) => {
    const a = seedPrompt("A", "raw of A");
    seedPrompt("B", "raw of B");
    await mount();
    fireEvent.click(screen.getAllByText("A")[0]);
    await advance(600);
    type("raw of A and the last words");
    await advance(100);
    switchAway();
    await flush();
    expect(store.settings.get(`draft_prompt_${a.id}`)).toBe("raw of A and the last words");
    await advance(1000);
    // Nothing of A's text went under another key.
    expect(settingWrites().filter(([, v]) => v === "raw of A and the last words")).toEqual([
      [`draft_prompt_${a.id}`, "raw of A and the last words"],
    ]);
  });

  describe("when the window closes", () => {
    // The shell's closing call as the page receives it: the handler the root set, if any.
    async function mountWithShell() {
      const shell: { closing?: () => Promise<unknown> } = {};
      const platform: PlatformServices = {
        ...createPlatformServices(store.invoke),
        onWindowClosing: (handler) => {
          shell.closing = handler;
          return () => {
            if (shell.closing === handler) shell.closing = undefined;
          };
        },
      };
      const client = createBackendClient(store.invoke);
      render(<AppRoot client={client} engine={engine} platform={platform} confirm={() => true} />);
      await flush();
      return shell;
    }

    it.each([
      ["no prompt is active", null],
      ["a prompt is active", "A"],
    ])("the text typed just before is stored, and the close waits for the store, when %s", async (_when, open) => {
      const a = seedPrompt("A", "raw of A");
      const shell = await mountWithShell();
      if (open) {
        fireEvent.click(screen.getAllByText("A")[0]);
        await advance(600);
      }
      const key = open ? `draft_prompt_${a.id}` : "draft_new_prompt";
      type("the last words");
      await advance(100);
      const release = store.hold("set_setting");
      let closed = false;
      const closing = shell.closing!().then(() => (closed = true));
      await flush();
      expect(closed).toBe(false);
      release();
      await act(() => closing);
      expect(store.settings.get(key)).toBe("the last words");
      // The timer was cancelled: the text is not written a second time.
      await advance(1000);
      expect(settingWrites().filter(([, v]) => v === "the last words")).toEqual([[key, "the last words"]]);
    });

    it("writes nothing when no text is waiting", async () => {
      const shell = await mountWithShell();
      type("saved in time");
      await advance(500);
      const before = settingWrites().length;
      await act(() => shell.closing!());
      expect(settingWrites()).toHaveLength(before);
    });
  });

  it("Ctrl+Shift+N brings the stored new-prompt draft into the editor", async () => {
    const a = seedPrompt("A", "raw of A");
    store.settings.set("draft_new_prompt", "half-typed");
    await mount();
    fireEvent.click(screen.getAllByText("A")[0]);
    await flush();
    fireEvent.keyDown(window, { key: "N", ctrlKey: true, shiftKey: true });
    await flush();
    expect(editor().value).toBe("half-typed");
    expect(historyButton().hasAttribute("disabled")).toBe(true);
    expect(a.id).toBeTruthy();
  });

  it("drops a deleted active prompt on re-read and keeps the text for the new-prompt draft", async () => {
    seedPrompt("A", "raw of A");
    seedPrompt("B", "raw of B");
    store.compiles.push({
      id: "c1",
      prompt_id: "id-A",
      mode: "quick",
      compiled_json: '{"domain":"web","userRequirements":[]}',
      created_at: "2025-02-01T00:00:00+00:00",
    });
    await mount();
    fireEvent.click(screen.getAllByText("A")[0]);
    await advance(600);
    expect(button("Save as Template").hasAttribute("disabled")).toBe(false);
    store.prompts[0].deleted = true;
    // Any re-read drops it; here the one after B's favourite changes.
    fireEvent.click(screen.getAllByTitle("Add to Favorites")[0]);
    await flush();
    expect(historyButton().hasAttribute("disabled")).toBe(true);
    expect(button("Save as Template").hasAttribute("disabled")).toBe(true);
    expect(editor().value).toBe("raw of A");
    await advance(500);
    expect(store.settings.get("draft_new_prompt")).toBe("raw of A");
  });
});

describe("confirmAndRecompile", () => {
  const answered = JSON.stringify({
    domain: "web",
    userRequirements: [
      {
        text: "Yes, mobile too",
        kind: "user",
        source: "user-answered-question",
        confidence: 1,
        evidence: ["Which platform?"],
        status: "accepted",
      },
    ],
    assumptions: [
      {
        text: "Which platform?",
        kind: "unresolved",
        source: "domain:web:ambiguity-checklist:platform",
        confidence: 0.5,
        evidence: [],
        status: "pending",
      },
    ],
  });

  it("replays the reported stages, then stores under the open prompt, re-reads and notifies", async () => {
    const a = seedPrompt("A", "raw of A");
    store.compiles.push({
      id: "c1",
      prompt_id: a.id,
      mode: "architect",
      compiled_json: answered,
      created_at: "2025-02-01T00:00:00+00:00",
    });
    await mount();
    fireEvent.click(screen.getAllByText("A")[0]);
    await flush();
    store.calls.length = 0;
    fireEvent.click(screen.getByRole("button", { name: /Confirm & Recompile/ }));
    expect(engine.runs.at(-1)).toMatchObject({ kind: "recompile", rawInput: "raw of A", mode: "architect" });
    // The fake reports 11 architect recompile stages: 990 ms of replay before anything is stored.
    await advance(989);
    expect(store.commandLog()).toEqual([]);
    await advance(1);
    await flush();
    expect(store.commandLog()).toEqual(["save_compile", "list_prompts"]);
    expect(JSON.parse(store.compiles.at(-1)!.compiled_json).recompiled).toBe(true);
    expect(storedNotifications()[0]).toMatchObject({
      category: "compilation",
      message: "Recompiled with your answers applied.",
    });
  });

  it("stores under the prompt it started on, and leaves another prompt opened during the replay on display", async () => {
    const a = seedPrompt("A", "raw of A");
    const b = seedPrompt("B", "raw of B");
    store.compiles.push({
      id: "c1",
      prompt_id: a.id,
      mode: "architect",
      compiled_json: answered,
      created_at: "2025-02-01T00:00:00+00:00",
    });
    store.compiles.push({
      id: "c2",
      prompt_id: b.id,
      mode: "architect",
      compiled_json: '{"domain":"game"}',
      created_at: "2025-02-01T00:00:01+00:00",
    });
    await mount();
    fireEvent.click(screen.getAllByText("A")[0]);
    await flush();
    fireEvent.click(screen.getByRole("button", { name: /Confirm & Recompile/ }));
    await advance(200);
    fireEvent.click(screen.getAllByText("B")[0]);
    await advance(2000);
    expect(store.compiles.filter((c) => c.prompt_id === b.id).map((c) => c.id)).toEqual(["c2"]);
    expect(store.compiles.filter((c) => c.prompt_id === a.id)).toHaveLength(2);
    expect(JSON.parse(store.compiles.at(-1)!.compiled_json).recompiled).toBe(true);
    // B's own record stays on display: nothing answered in it, so no recompile is offered.
    expect(screen.queryByRole("button", { name: /Confirm & Recompile/ })).toBeNull();
  });

  it("a failing recompile shows the note and its own notification", async () => {
    const a = seedPrompt("A", "raw of A");
    store.compiles.push({
      id: "c1",
      prompt_id: a.id,
      mode: "quick",
      compiled_json: answered,
      created_at: "2025-02-01T00:00:00+00:00",
    });
    await mount();
    fireEvent.click(screen.getAllByText("A")[0]);
    await flush();
    engine.failWith = new Error("pass exploded");
    fireEvent.click(screen.getByRole("button", { name: /Confirm & Recompile/ }));
    await flush();
    expect(storedNotifications()[0]).toMatchObject({
      category: "errors",
      message: "Recompile failed — see the error note in Diroda Duzaru.",
    });
    expect(store.compiles).toHaveLength(1);
    expect(screen.getByRole("alert")).toBeTruthy();
  });
});

describe("saveAsTemplate", () => {
  it.each([
    ["the open prompt's title", "Plan", "  body text  ", "Plan"],
    ["the text cut to 60 characters", null, `  ${"y".repeat(70)}`, "y".repeat(60)],
    ["the text cut before a split emoji", null, `${"y".repeat(59)}😀`, "y".repeat(59)],
  ])("titles the template with %s and keeps the body untrimmed", async (_l, promptTitle, text, title) => {
    if (promptTitle) {
      seedPrompt(promptTitle, text);
      store.compiles.push({
        id: "c1",
        prompt_id: `id-${promptTitle}`,
        mode: "quick",
        compiled_json: '{"domain":"game","userRequirements":[]}',
        created_at: "2025-02-01T00:00:00+00:00",
      });
    }
    await mount();
    if (promptTitle) {
      fireEvent.click(screen.getAllByText(promptTitle)[0]);
      await flush();
    } else {
      type(text);
      fireEvent.click(button("Compile"));
      await advance(2000);
      fireEvent.click(tab("Compose"));
    }
    store.calls.length = 0;
    fireEvent.click(button("Save as Template"));
    await flush();
    expect(store.commandLog()).toEqual(["create_template", "list_templates"]);
    expect(store.templates[0]).toMatchObject({ title, category: promptTitle ? "game" : "web", body: text });
  });
});

describe("keyboard and overlays", () => {
  it("Ctrl+K toggles the palette; Got it dismisses the welcome for good", async () => {
    store.settings.delete("onboarding_seen");
    await mount();
    fireEvent.keyDown(window, { key: "k", ctrlKey: true });
    expect(screen.getByRole("dialog", { name: "Command palette" })).toBeTruthy();
    fireEvent.keyDown(window, { key: "K", metaKey: true });
    expect(screen.queryByRole("dialog", { name: "Command palette" })).toBeNull();
    fireEvent.keyDown(window, { key: "Escape" });
    expect(screen.getByText("Korvanta, in brief")).toBeTruthy();
    fireEvent.click(button("Got it"));
    await flush();
    expect(screen.queryByText("Korvanta, in brief")).toBeNull();
    expect(store.settings.get("onboarding_seen")).toBe("1");
  });

  // Each modal dialog, opened as a user opens it.
  const openDialog: Record<string, () => Promise<void>> = {
    "Batch Compile": async () => void fireEvent.click(button("Batch Compile…")),
    "Version History": async () => {
      fireEvent.click(screen.getAllByText("Plan")[0]);
      await flush();
      fireEvent.click(historyButton());
    },
    "Compare Modes": async () => {
      type("a plan");
      fireEvent.click(tab("Compare"));
      fireEvent.click(button("Run Comparison"));
    },
    Import: async () => {
      fireEvent.keyDown(window, { key: "k", ctrlKey: true });
      fireEvent.change(screen.getByLabelText("Command"), { target: { value: "import" } });
      fireEvent.keyDown(window, { key: "Enter" });
    },
  };

  it.each(Object.keys(openDialog))(
    "%s keeps Tab inside it and closes on Escape wherever the focus is",
    async (name) => {
      seedPrompt("Plan", "a plan");
      await mount();
      await openDialog[name]();
      await flush();
      const dialog = screen.getByRole("dialog", { name });
      // The rail behind the backdrop: Tab and Shift+Tab from there land in the dialog, and never leave it.
      const behind = screen.getByRole("button", { name: "Diroda Duzaru" });
      for (const shiftKey of [false, true]) {
        behind.focus();
        for (let i = 0; i < 12; i++) {
          fireEvent.keyDown(document.activeElement ?? document.body, { key: "Tab", shiftKey });
          expect(dialog.contains(document.activeElement)).toBe(true);
        }
      }
      behind.focus();
      fireEvent.keyDown(behind, { key: "Escape" });
      await flush();
      expect(screen.queryByRole("dialog", { name })).toBeNull();
    },
  );

  it("the palette over a dialog keeps its own Escape, and the dialog its focus rules after it", async () => {
    await mount();
    fireEvent.click(button("Batch Compile…"));
    fireEvent.keyDown(window, { key: "k", ctrlKey: true });
    const query = screen.getByLabelText("Command");
    expect(document.activeElement).toBe(query);
    fireEvent.keyDown(query, { key: "Escape" });
    expect(screen.queryByRole("dialog", { name: "Command palette" })).toBeNull();
    const dialog = screen.getByRole("dialog", { name: "Batch Compile" });
    fireEvent.keyDown(document.activeElement ?? document.body, { key: "Tab" });
    expect(dialog.contains(document.activeElement)).toBe(true);
    // The settings opened from the palette above it: Escape there (the settings have none) leaves the
    // dialog below alone.
    fireEvent.keyDown(window, { key: "k", ctrlKey: true });
    fireEvent.change(screen.getByLabelText("Command"), { target: { value: "settings" } });
    fireEvent.keyDown(window, { key: "Enter" });
    await flush();
    const settings = screen.getByRole("dialog", { name: "Settings" });
    fireEvent.keyDown(document.activeElement ?? settings, { key: "Escape" });
    expect(screen.getByRole("dialog", { name: "Batch Compile" })).toBe(dialog);
  });

  it("the palette's Compile switches to Diroda Duzaru and compiles", async () => {
    store.settings.set("start_workspace", "home");
    await mount();
    fireEvent.keyDown(window, { key: "k", ctrlKey: true });
    fireEvent.change(screen.getByLabelText("Command"), { target: { value: "compile" } });
    fireEvent.keyDown(window, { key: "Enter" });
    await advance(2000);
    expect(engine.runs).toHaveLength(1);
    expect(screen.getByRole("button", { name: "Diroda Duzaru" }).className).toBe("qx-primary");
  });

  it("a template use resets the studio and fills the editor", async () => {
    store.templates.push({
      id: "t1",
      title: "Starter",
      category: "web",
      body: "template body",
      is_favorite: false,
      created_at: "2025-01-01T00:00:00+00:00",
      updated_at: "x",
      deleted: false,
    });
    store.settings.set("start_workspace", "home");
    await mount();
    fireEvent.keyDown(window, { key: "k", ctrlKey: true });
    await flush();
    fireEvent.click(screen.getByText("Starter"));
    expect(editor().value).toBe("template body");
  });
});
