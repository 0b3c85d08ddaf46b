// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { createBackendClient } from "../../bridge/backendClient";
import type { Prompt } from "../../bridge/records";
import { createFakeStore, type FakeStore } from "../testing/fakeStore";
import { addProject, addPrompt, listedPrompts } from "./libraryFixture";
import { ProjectsView } from "./ProjectsView";

let store: FakeStore;
let opened: Prompt[];
let changed: number;
let asked: string[];
let answer: boolean;

beforeEach(() => {
  store = createFakeStore();
  opened = [];
  changed = 0;
  asked = [];
  answer = true;
});
afterEach(cleanup);

/** The view wired as AppRoot wires it: prompts changed re-reads the prompt list and renders again. */
async function mount({ confirmDestructive = true } = {}) {
  const client = createBackendClient(store.invoke);
  const ui = (prompts: Prompt[]) => (
    <ProjectsView
      client={client}
      prompts={prompts}
      onOpenPrompt={(p) => opened.push(p)}
      onPromptsChanged={async () => {
        changed += 1;
        view.rerender(ui(await listedPrompts(store)));
      }}
      confirmDestructive={confirmDestructive}
      confirm={(m) => (asked.push(m), answer)}
    />
  );
  const view = render(ui(await listedPrompts(store)));
  await settle();
}

const settle = () => act(async () => void (await new Promise((r) => setTimeout(r, 0))));
const button = (name: string) => screen.getByRole("button", { name });
const cardOf = (name: string) => within(button(name).closest(".qx-ws-card") as HTMLElement);
const cardMeta = () => [...document.querySelectorAll(".qx-ws-card")].map((c) => c.textContent);
const nameField = () => screen.getByPlaceholderText("New project name") as HTMLInputElement;
const offered = () =>
  screen
    .queryAllByRole("button")
    .map((b) => b.textContent ?? "")
    .filter((t) => t.startsWith("+ "));

describe("ProjectsView list", () => {
  it("shows Loading… until list_projects answers, then the empty text", async () => {
    const release = store.hold("list_projects");
    await mount();
    screen.getByText("Loading…");
    expect(screen.queryByText(/No projects yet/)).toBeNull();
    release();
    await screen.findByText("No projects yet — create one to start grouping prompts.");
    expect(screen.queryByText("Loading…")).toBeNull();
  });

  it("ends Loading… on a failed first read and shows the empty text", async () => {
    addProject(store, "Hidden");
    store.fail("list_projects", "database is locked");
    await mount();
    screen.getByText("No projects yet — create one to start grouping prompts.");
    expect(screen.queryByText("Loading…")).toBeNull();
  });

  it("counts each project's prompts: 0 prompts, 1 prompt, 2 prompts", async () => {
    addProject(store, "None");
    const one = addProject(store, "One");
    const two = addProject(store, "Two");
    addPrompt(store, "a", { project_id: one.id });
    addPrompt(store, "b", { project_id: two.id });
    addPrompt(store, "c", { project_id: two.id });
    addPrompt(store, "d");
    await mount();
    expect(cardMeta()).toEqual(["Two2 promptsDelete", "One1 promptDelete", "None0 promptsDelete"]);
  });

  it("creates by button or Enter with the trimmed name and an empty description; blank names cannot", async () => {
    await mount();
    for (const blank of ["", "   "]) {
      fireEvent.change(nameField(), { target: { value: blank } });
      expect(button("Create")).toHaveProperty("disabled", true);
      fireEvent.keyDown(nameField(), { key: "Enter" });
    }
    expect(store.commandLog()).toEqual(["list_projects"]);

    fireEvent.change(nameField(), { target: { value: "  Site  " } });
    fireEvent.click(button("Create"));
    await screen.findByRole("button", { name: "Site" });
    fireEvent.change(nameField(), { target: { value: "Game" } });
    fireEvent.keyDown(nameField(), { key: "Enter" });
    await screen.findByRole("button", { name: "Game" });

    expect(nameField().value).toBe("");
    expect(store.calls.filter((c) => c.command === "create_project").map((c) => c.args)).toEqual([
      { name: "Site", description: "" },
      { name: "Game", description: "" },
    ]);
    expect(store.commandLog()).toEqual([
      "list_projects",
      "create_project",
      "list_projects",
      "create_project",
      "list_projects",
    ]);
  });

  it("keeps the name after a failed create and reads nothing again", async () => {
    store.fail("create_project", "disk I/O error");
    await mount();
    fireEvent.change(nameField(), { target: { value: "Site" } });
    fireEvent.click(button("Create"));
    await settle();
    expect(nameField().value).toBe("Site");
    expect(store.commandLog()).toEqual(["list_projects", "create_project"]);
    screen.getByText(/No projects yet/);
  });
});

describe("ProjectsView detail", () => {
  async function openProject(name: string) {
    fireEvent.click(button(name));
    await screen.findByRole("button", { name: "← All Projects" });
  }

  it("lists the project's prompts, assigns and removes, and offers no prompt of another project", async () => {
    const site = addProject(store, "Site");
    const game = addProject(store, "Game");
    addPrompt(store, "Mine", { project_id: site.id });
    addPrompt(store, "Theirs", { project_id: game.id });
    addPrompt(store, "Free");
    addPrompt(store, "", { project_id: "" });
    await mount();
    await openProject("Site");
    screen.getByText("Prompts in this project");
    screen.getByText("1 prompt");
    expect(offered()).toEqual(["+ Untitled prompt", "+ Free"]);

    fireEvent.click(button("Mine"));
    expect(opened.map((p) => p.title)).toEqual(["Mine"]);

    fireEvent.click(button("+ Free"));
    await waitFor(() => expect(offered()).toEqual(["+ Untitled prompt"]));
    screen.getByText("2 prompts");

    const removeButtons = screen.getAllByRole("button", { name: "Remove" });
    expect(removeButtons.map((b) => b.title)).toEqual(["Remove from project", "Remove from project"]);
    fireEvent.click(within(screen.getByLabelText("Mine")).getByRole("button", { name: "Remove" }));
    await waitFor(() => expect(offered()).toEqual(["+ Untitled prompt", "+ Mine"]));
    expect(store.calls.filter((c) => c.command === "set_prompt_project").map((c) => c.args)).toEqual([
      { id: "prompt-2", projectId: site.id },
      { id: "prompt-0", projectId: null },
    ]);
    expect(changed).toBe(2);

    fireEvent.click(button("← All Projects"));
    screen.getByRole("button", { name: "Create" });
  });

  it("shows No prompts assigned yet. and no offer when every prompt has a project", async () => {
    addProject(store, "Empty");
    const other = addProject(store, "Other");
    addPrompt(store, "Theirs", { project_id: other.id });
    await mount();
    await openProject("Empty");
    screen.getByText("0 prompts");
    screen.getByText("No prompts assigned yet.");
    expect(screen.queryByText("Add an unassigned prompt")).toBeNull();
  });

  it("a failed assign leaves the screen as it was and reports nothing", async () => {
    addProject(store, "Site");
    addPrompt(store, "Free");
    store.fail("set_prompt_project", "database is locked");
    await mount();
    await openProject("Site");
    fireEvent.click(button("+ Free"));
    await settle();
    expect(offered()).toEqual(["+ Free"]);
    expect(changed).toBe(0);
  });

  it("deleting the shown project returns to the list and offers its prompts in every other project", async () => {
    const site = addProject(store, "Site");
    addProject(store, "Game");
    addPrompt(store, "Mine", { project_id: site.id });
    await mount();
    await openProject("Site");
    fireEvent.click(button("Delete"));
    await screen.findByRole("button", { name: "Create" });
    expect(screen.queryByRole("button", { name: "Site" })).toBeNull();
    await waitFor(() => expect(changed).toBe(1));
    await openProject("Game");
    expect(offered()).toEqual(["+ Mine"]);
  });
});

describe("ProjectsView at 10,000 prompts", () => {
  it("offers every unassigned prompt, drawing only those on screen", async () => {
    addProject(store, "Site");
    for (let i = 0; i < 10000; i++) addPrompt(store, `P${i}`);
    await mount();
    fireEvent.click(button("Site"));
    const drawn = offered();
    expect(drawn.length).toBeLessThan(40);
    expect(drawn[0]).toBe("+ P9999");
    const pane = screen.getByLabelText("Add an unassigned prompt", { selector: "div" });
    Object.defineProperty(pane, "scrollTop", { configurable: true, writable: true, value: 10000 * 40 });
    fireEvent.scroll(pane);
    fireEvent.click(button("+ P0"));
    await waitFor(() => expect(screen.queryByRole("button", { name: "+ P0" })).toBeNull());
    screen.getByText("1 prompt");
  });
});

describe("ProjectsView delete confirmation", () => {
  const question = 'Delete the project "Site"? Its prompts stay in your library, without a project.';
  it.each([
    ["asks and stops when declined", true, false, [question], false],
    ["asks and deletes when accepted", true, true, [question], true],
    ["deletes without asking while the setting is off", false, false, [], true],
  ])("%s", async (_name, confirmDestructive, accept, questions, deleted) => {
    addProject(store, "Site");
    answer = accept;
    await mount({ confirmDestructive });
    fireEvent.click(cardOf("Site").getByRole("button", { name: "Delete" }));
    await settle();
    expect(asked).toEqual(questions);
    expect(store.commandLog().includes("delete_project")).toBe(deleted);
    expect(screen.queryByRole("button", { name: "Site" }) === null).toBe(deleted);
    expect(changed).toBe(deleted ? 1 : 0);
  });

  it("a failed delete leaves the card and reads nothing again", async () => {
    addProject(store, "Site");
    store.fail("delete_project", "database is locked");
    await mount({ confirmDestructive: false });
    fireEvent.click(cardOf("Site").getByRole("button", { name: "Delete" }));
    await settle();
    button("Site");
    expect(store.commandLog()).toEqual(["list_projects", "delete_project"]);
    expect(changed).toBe(0);
  });
});
