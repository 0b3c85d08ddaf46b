// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { InvokeArgs } from "../../bridge/invoke";
import { createPlatformServices } from "../../bridge/platform";
import { importMaxBytes, notCompiledText, notJsonText } from "./importedFile";
import { ImportDialog } from "./ImportDialog";
import { createFakeShell, type FakeShell } from "./testing/fakeShell";

let shell: FakeShell;
let log: unknown[][];

function renderDialog(platform = createPlatformServices(shell.invoke)) {
  return render(
    <ImportDialog
      platform={platform}
      onRawImport={(text) => log.push(["raw", text])}
      onCompiledImport={(record) => log.push(["compiled", record])}
      onClose={() => log.push(["close"])}
    />,
  );
}

const settle = () =>
  act(async () => {
    for (let i = 0; i < 20; i++) await Promise.resolve();
  });
const choose = async () => {
  fireEvent.click(screen.getByText("Choose file…"));
  await settle();
};
const error = () => document.querySelector(".qx-import-error")?.textContent ?? null;

beforeEach(() => {
  shell = createFakeShell();
  log = [];
});
afterEach(cleanup);

describe("ImportDialog", () => {
  it("picks one file with the Prompt files filter and hands a text file to the raw import", async () => {
    shell.files.set("/in/notes.md", '{"domain":"web","userRequirements":[]}');
    shell.dialogAnswers.push("/in/notes.md");
    renderDialog();
    await choose();
    expect(shell.calls[0]).toEqual({
      command: "plugin:dialog|open",
      args: {
        options: {
          multiple: false,
          filters: [{ name: "Prompt files", extensions: ["txt", "md", "markdown", "json"] }],
        },
      },
    });
    expect(log).toEqual([["raw", '{"domain":"web","userRequirements":[]}'], ["close"]]);
  });

  it("hands an accepted compiled prompt to the compiled import and closes", async () => {
    shell.files.set("/in/p.Json", '{"compiled":{"domain":"game","userRequirements":[]}}');
    shell.dialogAnswers.push("/in/p.Json");
    renderDialog();
    await choose();
    expect(log).toEqual([["compiled", { domain: "game", userRequirements: [] }], ["close"]]);
  });

  it.each([
    ["bad.json", "{oops", notJsonText],
    ["list.json", "[]", notCompiledText],
    [
      "big.txt, one byte over 16 MiB,",
      "x".repeat(importMaxBytes + 1),
      "That file is too large to import (over 16 MiB).",
    ],
  ])("stays open with the message for %s and can be used again", async (name, text, message) => {
    shell.files.set(`/in/${name}`, text);
    shell.dialogAnswers.push(`/in/${name}`);
    renderDialog();
    await choose();
    expect(error()).toBe(message);
    expect(log).toEqual([]);
    shell.files.set("/in/ok.txt", "hello");
    shell.dialogAnswers.push("/in/ok.txt");
    await choose();
    expect(error()).toBeNull();
    expect(log).toEqual([["raw", "hello"], ["close"]]);
  });

  it.each([
    ["a cancel", null, null],
    ["a list", ["/a.txt", "/b.txt"], null],
  ])("does nothing on %s", async (_l, answer, message) => {
    shell.dialogAnswers.push(answer);
    renderDialog();
    await choose();
    expect(error()).toBe(message);
    expect(log).toEqual([]);
    expect((screen.getByText("Choose file…") as HTMLButtonElement).disabled).toBe(false);
  });

  it("says Import failed. for a refused read, and an exception's own message otherwise", async () => {
    shell.dialogAnswers.push("/missing.txt");
    renderDialog();
    await choose();
    expect(error()).toBe("Import failed.");
    cleanup();
    const platform = {
      ...createPlatformServices(shell.invoke),
      pickFile: () => Promise.reject(new Error("picker broke")),
    };
    renderDialog(platform);
    await choose();
    expect(error()).toBe("picker broke");
  });

  // Lengths stand in for the texts, so a failure does not print 16 MiB.
  const imported = () => log.map(([kind, text]) => (typeof text === "string" ? [kind, text.length] : [kind]));

  it("imports a file of exactly 16 MiB, the most it reads", async () => {
    // Answered with the text itself, as the native shell does; the fake's list of byte values would take
    // seconds to build at this size.
    const asked: unknown[] = [];
    const invoke = (command: string, args?: InvokeArgs) => {
      if (command !== "plugin:fs|read_text_file") return shell.invoke(command, args);
      asked.push(args);
      return Promise.resolve("x".repeat(importMaxBytes));
    };
    shell.dialogAnswers.push("/in/big.txt");
    renderDialog(createPlatformServices(invoke));
    await choose();
    expect(asked).toEqual([{ path: "/in/big.txt", options: { maxBytes: 16 * 1024 * 1024 } }]);
    expect(error()).toBeNull();
    expect(imported()).toEqual([["raw", importMaxBytes], ["close"]]);
  });

  it("reads Reading… while busy", async () => {
    let release: (v: unknown) => void = () => {};
    const invoke = (command: string, args?: InvokeArgs) =>
      command === "plugin:dialog|open" ? new Promise((r) => (release = r)) : shell.invoke(command, args);
    renderDialog(createPlatformServices(invoke));
    fireEvent.click(screen.getByText("Choose file…"));
    expect((screen.getByText("Reading…") as HTMLButtonElement).disabled).toBe(true);
    release(null);
    await settle();
    expect(screen.getByText("Choose file…")).toBeTruthy();
  });

  it("closes on Close and on the backdrop, not on the panel", () => {
    const { container } = renderDialog();
    fireEvent.click(screen.getByRole("dialog"));
    expect(log).toEqual([]);
    fireEvent.click(container.querySelector(".qx-import-backdrop")!);
    fireEvent.click(screen.getByText("Close"));
    expect(log).toEqual([["close"], ["close"]]);
  });
});

describe("the import handlers in the application", async () => {
  const { AppRoot } = await import("../AppRoot");
  const { createBackendClient } = await import("../../bridge/backendClient");
  const { realEngine } = await import("../realEngine");
  const { createFakeStore } = await import("../testing/fakeStore");
  const { databaseSummary } = await import("../errors");
  const { toCompactJson } = await import("../../engine/index");

  let store: ReturnType<typeof createFakeStore>;
  beforeEach(() => {
    vi.useFakeTimers();
    store = createFakeStore();
    store.settings.set("onboarding_seen", "1");
  });
  afterEach(() => vi.useRealTimers());

  const flush = () => act(async () => void (await vi.advanceTimersByTimeAsync(0)));
  async function openImport(path: string, text: string) {
    const invoke = (command: string, args?: InvokeArgs) =>
      command.startsWith("plugin:") ? shell.invoke(command, args) : store.invoke(command, args);
    render(
      <AppRoot
        client={createBackendClient(store.invoke)}
        engine={realEngine}
        platform={createPlatformServices(invoke)}
        confirm={() => true}
      />,
    );
    await flush();
    shell.files.set(path, text);
    shell.dialogAnswers.push(path);
    fireEvent.keyDown(window, { key: "k", ctrlKey: true });
    fireEvent.click(screen.getByText("Import…"));
    fireEvent.click(screen.getByText("Choose file…"));
    await flush();
  }
  const promptCommands = () =>
    store.commandLog().filter((c) => ["list_prompts", "create_prompt", "save_compile"].includes(c));
  const notifications = () =>
    JSON.parse(store.settings.get("notifications_v1") ?? "[]").map((n: { message: string }) => n.message);

  it("a compiled file becomes a prompt with that one compile, stored exactly as imported", async () => {
    const text =
      '{"domain":"web","userRequirements":[],"zeta":1,"10":"ten","objective":"build task in domain \\"web\\""}';
    await openImport("/in/x.json", text);
    expect(promptCommands()).toEqual(["list_prompts", "create_prompt", "save_compile", "list_prompts"]);
    expect(store.prompts.map((p) => [p.title, p.raw_input])).toEqual([['build task in domain "web"', ""]]);
    expect(store.compiles[0].compiled_json).toBe(text);
    expect(store.compiles[0].mode).toBe("architect");
    expect(notifications()).toEqual(['Imported "build task in domain "web"" as a compiled prompt.']);
    expect(screen.queryByText("Choose file…")).toBeNull();
    // Diroda Duzaru shows the record in the decisions column.
    expect(screen.getByText("Inspectability")).toBeTruthy();
    expect(toCompactJson(JSON.parse(text))).not.toBe(text); // the plain parser would have reordered "10"
  });

  it("a failed save keeps the created prompt, shows the error and adds no notification", async () => {
    store.fail("save_compile", "FOREIGN KEY constraint failed");
    await openImport("/in/x.json", '{"domain":"web","userRequirements":[]}');
    expect(store.prompts.map((p) => p.title)).toEqual(["Imported prompt"]);
    expect(notifications()).toEqual([]);
    // The workspace did not switch to Diroda Duzaru, so its error note is not on screen yet.
    expect(screen.queryByText("Inspectability")).toBeNull();
    fireEvent.keyDown(window, { key: "k", ctrlKey: true });
    fireEvent.click(screen.getAllByText(/Diroda Duzaru/)[0]);
    expect(screen.getByRole("alert").textContent).toContain(databaseSummary);
  });

  it("a text file becomes the editor's text of a new unsaved prompt", async () => {
    await openImport("/in/notes.txt", "Plan a trip");
    expect(promptCommands()).toEqual(["list_prompts"]);
    expect((screen.getByLabelText("Raw input") as HTMLTextAreaElement).value).toBe("Plan a trip");
    expect(notifications()).toEqual(["Imported a new prompt draft."]);
  });
});
