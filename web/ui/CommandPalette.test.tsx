// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createBackendClient } from "../bridge/backendClient";
import type { Project, Prompt, Template } from "../bridge/records";
import { buildPaletteItems, CommandPalette, matchPaletteItems, type PaletteActions } from "./CommandPalette";
import { createFakeStore, type FakeStore } from "./testing/fakeStore";
import { WelcomeOverlay } from "./WelcomeOverlay";

const promptOf = (i: number, title = `Prompt ${i}`) =>
  ({ id: `p${i}`, title, raw_input: "", created_at: "" }) as Prompt;
const projectOf = (i: number, name = `Project ${i}`) => ({ id: `j${i}`, name }) as Project;
const templateOf = (i: number, title = `Template ${i}`) => ({ id: `t${i}`, title, body: `body ${i}` }) as Template;

let log: string[];
const actions: PaletteActions = {
  newPrompt: () => log.push("newPrompt"),
  compile: () => log.push("compile"),
  navigate: (w) => log.push(`navigate:${w}`),
  openSettings: () => log.push("settings"),
  openImport: () => log.push("import"),
  openPrompt: (p) => log.push(`open:${p.id}`),
  useTemplate: (b) => log.push(`template:${b}`),
};

beforeEach(() => {
  log = [];
});
afterEach(cleanup);

describe("palette items", () => {
  it("builds ten commands, then at most 30 prompts, 20 projects and 20 templates", () => {
    const items = buildPaletteItems(
      actions,
      Array.from({ length: 35 }, (_, i) => promptOf(i)),
      Array.from({ length: 25 }, (_, i) => projectOf(i)),
      Array.from({ length: 25 }, (_, i) => templateOf(i)),
    );
    expect(items).toHaveLength(80);
    expect(items.slice(0, 10).map((i) => i.id)).toEqual([
      "new-prompt",
      "compile",
      "go-home",
      "go-studio",
      "go-projects",
      "go-templates",
      "go-library",
      "go-history",
      "settings",
      "import",
    ]);
    expect(items.slice(0, 10).every((i) => i.hint === undefined)).toBe(true);
    expect(items[10]).toMatchObject({ id: "prompt-p0", label: "Prompt 0", hint: "Prompt" });
    expect(items[40]).toMatchObject({ id: "project-j0", hint: "Project" });
    expect(items[60]).toMatchObject({ id: "template-t0", hint: "Template" });
  });

  it("runs each kind of item", () => {
    const items = buildPaletteItems(actions, [promptOf(1, "")], [projectOf(1)], [templateOf(1)]);
    expect(items[10].label).toBe("Untitled prompt");
    for (const i of items) i.run();
    expect(log).toEqual([
      "newPrompt",
      "compile",
      "navigate:home",
      "navigate:studio",
      "navigate:projects",
      "navigate:templates",
      "navigate:library",
      "navigate:history",
      "settings",
      "import",
      "open:p1",
      "navigate:projects",
      "template:body 1",
    ]);
  });

  const sample = () =>
    buildPaletteItems(
      actions,
      [promptOf(1, "Good plan"), promptOf(2, ""), promptOf(3, "Prompt for a shop")],
      [projectOf(1, "Project X"), projectOf(2, "Cargo")],
      [templateOf(1, "Logo")],
    );

  it.each([
    [
      "GO",
      [
        "Go to Home",
        "Go to Diroda Duzaru",
        "Go to Projects",
        "Go to Templates",
        "Go to Library",
        "Go to History",
        "Good plan",
        "Cargo",
        "Logo",
      ],
    ],
    ["prompt", ["New Prompt", "Untitled prompt", "Prompt for a shop"]],
    ["project", ["Go to Projects", "Project X"]],
    ["  cargo ", ["Cargo"]],
    ["zzz", []],
  ])("the query %j keeps %j in order, matching labels only", (q, labels) => {
    expect(matchPaletteItems(sample(), q).map((i) => i.label)).toEqual(labels);
  });
});

describe("CommandPalette", () => {
  let store: FakeStore;
  let closed: number;

  beforeEach(() => {
    store = createFakeStore();
    closed = 0;
  });

  async function open(prompts: Prompt[] = []) {
    render(
      <CommandPalette
        client={createBackendClient(store.invoke)}
        prompts={prompts}
        actions={actions}
        onClose={() => (closed += 1)}
      />,
    );
    await act(async () => undefined);
  }
  const selected = () =>
    screen.getAllByRole("option").find((o) => o.getAttribute("aria-selected") === "true")?.textContent;
  const key = (k: string) => fireEvent.keyDown(window, { key: k });

  it("reads projects and templates when it opens and focuses the query", async () => {
    store.projects.push({ id: "j", name: "Atlas", description: "", created_at: "1", updated_at: "1", deleted: false });
    store.fail("list_templates", "database is locked");
    await open();
    expect(store.commandLog()).toEqual(["list_projects", "list_templates"]);
    expect(screen.getByText("Atlas")).toBeTruthy();
    expect(document.activeElement).toBe(screen.getByPlaceholderText("Type a command or search prompts…"));
  });

  it("shows stored prompt, project and template names as text, never as markup", async () => {
    const markup = '<img src=x onerror="alert(1)">';
    store.projects.push({
      id: "j",
      name: `${markup}j`,
      description: "",
      created_at: "1",
      updated_at: "1",
      deleted: false,
    });
    store.templates.push({
      id: "t",
      title: `${markup}t`,
      category: "",
      body: "",
      is_favorite: false,
      created_at: "1",
      updated_at: "1",
      deleted: false,
    });
    await open([promptOf(1, `${markup}p`)]);
    expect(document.querySelector(".qx-palette img")).toBeNull();
    for (const suffix of ["p", "j", "t"]) expect(screen.getByText(`${markup}${suffix}`)).toBeTruthy();
  });

  it("moves the selection with the arrows, stopping at both ends, and resets it when the query changes", async () => {
    await open();
    expect(selected()).toBe("New Prompt");
    key("ArrowUp");
    expect(selected()).toBe("New Prompt");
    for (let i = 0; i < 15; i++) key("ArrowDown");
    expect(selected()).toBe("Import…");
    fireEvent.mouseEnter(screen.getByText("Compile"));
    expect(selected()).toBe("Compile");
    fireEvent.change(screen.getByLabelText("Command"), { target: { value: "go" } });
    expect(selected()).toBe("Go to Home");
  });

  it("runs the selected item on Enter and closes", async () => {
    await open([promptOf(7, "Seven")]);
    fireEvent.change(screen.getByLabelText("Command"), { target: { value: "seven" } });
    key("Enter");
    expect(log).toEqual(["open:p7"]);
    expect(closed).toBe(1);
  });

  it("does nothing on Enter with no matches; Escape and the backdrop close without running", async () => {
    await open();
    fireEvent.change(screen.getByLabelText("Command"), { target: { value: "zzz" } });
    expect(screen.getByText("No matches")).toBeTruthy();
    key("Enter");
    expect(closed).toBe(0);
    key("Escape");
    expect(closed).toBe(1);
    fireEvent.mouseDown(screen.getByRole("dialog"));
    expect(closed).toBe(1);
    fireEvent.mouseDown(screen.getByRole("dialog").parentElement!);
    expect(closed).toBe(2);
    expect(log).toEqual([]);
  });

  it("runs a clicked item", async () => {
    await open();
    fireEvent.click(screen.getByText("Go to History"));
    expect(log).toEqual(["navigate:history"]);
    expect(closed).toBe(1);
  });
});

describe("WelcomeOverlay", () => {
  it("reads its two paragraphs and closes only through Got it", () => {
    const dismiss = vi.fn();
    render(<WelcomeOverlay onDismiss={dismiss} />);
    const [first, second] = Array.from(document.querySelectorAll(".qx-welcome p")).map((p) => p.textContent);
    expect(first).toBe(
      "The left rail switches between workspaces — Home for recents and quick actions, Diroda Duzaru to compose and compile, Projects to group related prompts, Templates and Library for reusable starting points, and History for everything you've compiled. Press ⌘/Ctrl+K anywhere to jump straight to a command or prompt.",
    );
    expect(second).toBe(
      "In Diroda Duzaru: describe what you want, plainly — Korvanta turns it into a structured, verifiable prompt. Pick a mode: ARCHITECT runs the full multi-specialist pipeline for a thorough compile; QUICK is a fast single-pass compile for simple requests; MASTER runs a deliberation loop across specialists to resolve conflicts before producing a final output. Compile, then review the structured output, its Architecture tree, and any unresolved questions in the decisions panel.",
    );
    expect(Array.from(document.querySelectorAll("strong")).map((s) => s.textContent)).toEqual([
      "Home",
      "Diroda Duzaru",
      "Projects",
      "Templates",
      "Library",
      "History",
      "⌘/Ctrl+K",
      "ARCHITECT",
      "QUICK",
      "MASTER",
    ]);
    fireEvent.keyDown(window, { key: "Escape" });
    fireEvent.click(document.querySelector(".qx-welcome-backdrop")!);
    expect(dismiss).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole("button", { name: "Got it" }));
    expect(dismiss).toHaveBeenCalledTimes(1);
  });
});
