// @vitest-environment jsdom
// The workspaces as AppRoot shows them: a view is made when its workspace is chosen and dropped when
// another is, and what a view reports reaches the others through AppRoot's lists.
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { createBackendClient } from "../../bridge/backendClient";
import { AppRoot } from "../AppRoot";
import { createFakeEngine } from "../testing/fakeEngine";
import { createFakeStore, type FakeStore } from "../testing/fakeStore";
import { addProject, addPrompt, addTemplate } from "./libraryFixture";

let store: FakeStore;
let asked: string[];

beforeEach(() => {
  store = createFakeStore();
  store.settings.set("onboarding_seen", "1");
  asked = [];
});
afterEach(cleanup);

const settle = () => act(async () => void (await new Promise((r) => setTimeout(r, 0))));
const rail = (label: string) =>
  within(screen.getByRole("navigation", { name: "Workspaces" })).getByRole("button", { name: label });
const go = async (label: string) => {
  fireEvent.click(rail(label));
  await settle();
};

async function mount() {
  render(
    <AppRoot
      client={createBackendClient(store.invoke)}
      engine={createFakeEngine()}
      confirm={(m) => (asked.push(m), true)}
    />,
  );
  await settle();
}

describe("workspaces in AppRoot", () => {
  it("drops a view's search and selection when another workspace is chosen, and reads again on return", async () => {
    addTemplate(store, "Alpha");
    addTemplate(store, "Beta");
    addProject(store, "Site");
    await mount();
    await go("Templates");
    fireEvent.change(screen.getByPlaceholderText("Search templates…"), { target: { value: "alp" } });
    expect(screen.queryByTitle("Beta")).toBeNull();
    await go("Projects");
    fireEvent.click(screen.getByRole("button", { name: "Site" }));
    screen.getByRole("button", { name: "← All Projects" });

    await go("Templates");
    expect((screen.getByPlaceholderText("Search templates…") as HTMLInputElement).value).toBe("");
    screen.getByTitle("Beta");
    await go("Projects");
    screen.getByRole("button", { name: "Create" });
    expect(store.commandLog().filter((c) => c === "list_templates" || c === "list_projects")).toEqual([
      "list_templates", // AppRoot's own list
      "list_templates",
      "list_projects",
      "list_templates",
      "list_projects",
    ]);
  });

  it("asks before a template delete while confirm_destructive is on, and the Library follows", async () => {
    for (let i = 0; i < 15; i++) addTemplate(store, `T${i}`);
    await mount();
    await go("Library");
    screen.getByText("Templates (15)");
    await go("Templates");
    const card = screen.getByTitle("T4").closest(".qx-ws-card") as HTMLElement;
    fireEvent.click(within(card).getByRole("button", { name: "Delete" }));
    await settle();
    expect(asked).toEqual(['Delete the template "T4"? This cannot be undone.']);
    await go("Library");
    screen.getByText("Templates (14)");
  });

  it("deletes a project without asking when confirm_destructive is off; Home counts it no more", async () => {
    store.settings.set("confirm_destructive", "0");
    const site = addProject(store, "Site");
    addPrompt(store, "Mine", { project_id: site.id });
    await mount();
    const inUse = () => screen.getByRole("group", { name: "Projects in use" }).firstElementChild?.textContent;
    expect(inUse()).toBe("1");
    await go("Projects");
    fireEvent.click(
      within(screen.getByTitle("Site").closest(".qx-ws-card") as HTMLElement).getByRole("button", { name: "Delete" }),
    );
    await settle();
    expect(asked).toEqual([]);
    await go("Home");
    expect(inUse()).toBe("0");
  });

  it("uses a template in Diroda Duzaru and opens a prompt from History", async () => {
    addTemplate(store, "Plan", { body: "Plan a launch." });
    addPrompt(store, "Older", { raw_input: "older text" });
    await mount();
    await go("Templates");
    fireEvent.click(screen.getByRole("button", { name: "Use" }));
    await settle();
    expect((screen.getByLabelText("Raw input") as HTMLTextAreaElement).value).toBe("Plan a launch.");
    await go("History");
    fireEvent.click(screen.getByText("Older"));
    await settle();
    expect((screen.getByLabelText("Raw input") as HTMLTextAreaElement).value).toBe("older text");
  });
});
