// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { useCallback, useEffect, useState } from "react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { createBackendClient, type BackendClient } from "../../bridge/backendClient";
import type { Template } from "../../bridge/records";
import { createFakeStore, type FakeStore } from "../testing/fakeStore";
import { addTemplate } from "./libraryFixture";
import { LibraryView } from "./LibraryView";
import { TemplatesView } from "./TemplatesView";

let store: FakeStore;
let used: string[];
let changed: number;
let asked: string[];
let answer: boolean;

beforeEach(() => {
  store = createFakeStore();
  used = [];
  changed = 0;
  asked = [];
  answer = true;
});
afterEach(cleanup);

const settle = () => act(async () => void (await new Promise((r) => setTimeout(r, 0))));

async function mount({ confirmDestructive = true, refreshKey = 0 } = {}) {
  const client = createBackendClient(store.invoke);
  const ui = (key: number) => (
    <TemplatesView
      client={client}
      templatesRefreshKey={key}
      onUseTemplate={(body) => used.push(body)}
      onTemplatesChanged={() => (changed += 1)}
      confirmDestructive={confirmDestructive}
      confirm={(m) => (asked.push(m), answer)}
    />
  );
  const view = render(ui(refreshKey));
  await settle();
  return { refresh: async (key: number) => (view.rerender(ui(key)), await settle()) };
}

const cardTitles = () => [...document.querySelectorAll(".qx-ws-template .qx-ws-card-title")].map((e) => e.textContent);
const card = (title: string) => within(screen.getByTitle(title).closest(".qx-ws-card") as HTMLElement);
const search = (text: string) =>
  fireEvent.change(screen.getByPlaceholderText("Search templates…"), { target: { value: text } });
const choose = (category: string) =>
  fireEvent.change(screen.getByRole("combobox", { name: "Category" }), { target: { value: category } });
const emptyText =
  'No templates yet. Compile a prompt in Diroda Duzaru, then use "Save as Template" from the output panel.';

describe("TemplatesView", () => {
  it("shows Loading… until list_templates answers, then the empty text", async () => {
    const release = store.hold("list_templates");
    await mount();
    screen.getByText("Loading…");
    release();
    await screen.findByText(emptyText);
    expect(screen.queryByText("Loading…")).toBeNull();
  });

  it("ends Loading… on a failed first read with the empty text", async () => {
    addTemplate(store, "Hidden");
    store.fail("list_templates", "database is locked");
    await mount();
    screen.getByText(emptyText);
    expect(screen.queryByText("Loading…")).toBeNull();
  });

  it("offers All categories and the twelve fixed categories, exactly as written", async () => {
    await mount();
    const options = within(screen.getByRole("combobox", { name: "Category" })).getAllByRole("option");
    expect(options.map((o) => [o.getAttribute("value"), o.textContent])).toEqual([
      ["all", "All categories"],
      ...[
        "general",
        "coding",
        "research",
        "writing",
        "analysis",
        "business",
        "design",
        "automation",
        "game development",
        "ai agents",
        "debugging",
        "planning",
      ].map((c) => [c, c]),
    ]);
  });

  it("filters by category and title; web passes only under All categories; an empty result shows no text", async () => {
    addTemplate(store, "Landing page", { category: "web" });
    addTemplate(store, "Code review", { category: "coding", body: "landing" });
    addTemplate(store, "Research brief", { category: "research" });
    await mount();
    expect(cardTitles()).toEqual(["Research brief", "Code review", "Landing page"]);
    choose("coding");
    expect(cardTitles()).toEqual(["Code review"]);
    search("  LANDING ");
    expect(cardTitles()).toEqual([]);
    expect(screen.queryByText(emptyText)).toBeNull();
    choose("all");
    expect(cardTitles()).toEqual(["Landing page"]);
  });

  it("shows a body of 140 characters whole and cuts one of 141 with an ellipsis", async () => {
    addTemplate(store, "Exact", { body: "e".repeat(140) });
    addTemplate(store, "Longer", { body: "l".repeat(141) });
    await mount();
    expect(card("Exact").getByText("e".repeat(140))).toBeTruthy();
    expect(card("Longer").getByText("l".repeat(140) + "…")).toBeTruthy();
  });

  it("uses a template's whole body", async () => {
    const body = "b".repeat(500);
    addTemplate(store, "Long", { body });
    await mount();
    fireEvent.click(card("Long").getByRole("button", { name: "Use" }));
    expect(used).toEqual([body]);
  });

  it("toggles a favourite, reads the list again and reports templates changed", async () => {
    addTemplate(store, "Plan");
    await mount();
    fireEvent.click(card("Plan").getByRole("button", { name: "☆ Favorite" }));
    await card("Plan").findByRole("button", { name: "★ Favorited" });
    fireEvent.click(card("Plan").getByRole("button", { name: "★ Favorited" }));
    await card("Plan").findByRole("button", { name: "☆ Favorite" });
    expect(store.calls.filter((c) => c.command === "set_template_favorite").map((c) => c.args.isFavorite)).toEqual([
      true,
      false,
    ]);
    expect(changed).toBe(2);
  });

  it("a failed favourite call leaves the card and reports nothing", async () => {
    addTemplate(store, "Plan");
    store.fail("set_template_favorite", "database is locked");
    await mount();
    fireEvent.click(card("Plan").getByRole("button", { name: "☆ Favorite" }));
    await settle();
    card("Plan").getByRole("button", { name: "☆ Favorite" });
    expect(store.commandLog()).toEqual(["list_templates", "set_template_favorite"]);
    expect(changed).toBe(0);
  });

  it("reads the list again when templatesRefreshKey changes", async () => {
    const view = await mount();
    screen.getByText(emptyText);
    addTemplate(store, "Saved");
    await view.refresh(1);
    expect(cardTitles()).toEqual(["Saved"]);
    expect(store.commandLog()).toEqual(["list_templates", "list_templates"]);
  });

  it("keeps only the newest read's answer when reads overlap", async () => {
    addTemplate(store, "Old");
    // The first read takes its answer now and hands it over late, after the second read has answered.
    const real = createBackendClient(store.invoke);
    let handOver = () => {};
    let first = true;
    const client: BackendClient = {
      ...real,
      listTemplates: async () => {
        if (!first) return real.listTemplates();
        first = false;
        const answer = await real.listTemplates();
        await new Promise<void>((r) => (handOver = r));
        return answer;
      },
    };
    const ui = (key: number) => (
      <TemplatesView
        client={client}
        templatesRefreshKey={key}
        onUseTemplate={() => undefined}
        onTemplatesChanged={() => undefined}
        confirmDestructive={false}
      />
    );
    const view = render(ui(0));
    await settle();
    addTemplate(store, "New");
    view.rerender(ui(1));
    await waitFor(() => expect(cardTitles()).toEqual(["New", "Old"]));
    handOver();
    await settle();
    expect(cardTitles()).toEqual(["New", "Old"]);
    expect(screen.queryByText("Loading…")).toBeNull();
  });

  const question = 'Delete the template "Plan"? This cannot be undone.';
  it.each([
    ["asks and stops when declined", true, false, [question], false],
    ["asks and deletes when accepted", true, true, [question], true],
    ["deletes without asking while the setting is off", false, false, [], true],
  ])("delete %s", async (_name, confirmDestructive, accept, questions, deleted) => {
    addTemplate(store, "Plan");
    answer = accept;
    await mount({ confirmDestructive });
    fireEvent.click(card("Plan").getByRole("button", { name: "Delete" }));
    await settle();
    expect(asked).toEqual(questions);
    expect(cardTitles()).toEqual(deleted ? [] : ["Plan"]);
    expect(changed).toBe(deleted ? 1 : 0);
  });
});

describe("TemplatesView at 1,000 templates", () => {
  it("draws only the cards on screen; a search narrows the grid and every card is reachable by scrolling", async () => {
    for (let i = 0; i < 1000; i++) addTemplate(store, `Template ${i}`, { category: i % 2 ? "coding" : "writing" });
    await mount();
    const drawn = cardTitles();
    expect(drawn.length).toBeGreaterThan(0);
    expect(drawn.length).toBeLessThan(60);
    expect(drawn[0]).toBe("Template 999");
    const kept = screen.getByTitle("Template 998").closest(".qx-ws-card");

    // A favourite re-reads the list; the other cards keep their elements.
    fireEvent.click(card("Template 999").getByRole("button", { name: "☆ Favorite" }));
    await card("Template 999").findByRole("button", { name: "★ Favorited" });
    expect(screen.getByTitle("Template 998").closest(".qx-ws-card")).toBe(kept);

    const grid = screen.getByRole("grid", { name: "Templates" });
    Object.defineProperty(grid, "scrollTop", { configurable: true, writable: true, value: 1000 * 188 });
    fireEvent.scroll(grid);
    expect(cardTitles()).toContain("Template 0");

    search("template 12");
    choose("writing");
    expect(cardTitles()).toEqual([
      "Template 128",
      "Template 126",
      "Template 124",
      "Template 122",
      "Template 120",
      "Template 12",
    ]);
  });
});

/** Templates and Library sharing AppRoot's template list, as AppRoot hosts them (one at a time). */
function TwoWorkspaces({ client, workspace }: { client: BackendClient; workspace: "templates" | "library" }) {
  const [templates, setTemplates] = useState<Template[]>([]);
  const refreshTemplates = useCallback(() => void client.listTemplates().then(setTemplates), [client]);
  useEffect(refreshTemplates, [refreshTemplates]);
  return workspace === "templates" ? (
    <TemplatesView
      client={client}
      templatesRefreshKey={0}
      onUseTemplate={() => undefined}
      onTemplatesChanged={refreshTemplates}
      confirmDestructive={false}
    />
  ) : (
    <LibraryView prompts={[]} templates={templates} onOpenPrompt={() => undefined} />
  );
}

describe("Templates and Library together", () => {
  it("reads Templates (15) with 12 titles, then Templates (14) after a delete in Templates", async () => {
    for (let i = 0; i < 15; i++) addTemplate(store, `T${i}`);
    const client = createBackendClient(store.invoke);
    const view = render(<TwoWorkspaces client={client} workspace="library" />);
    await screen.findByText("Templates (15)");
    expect([...document.querySelectorAll(".qx-ws-title-box")].map((e) => e.textContent)).toEqual(
      Array.from({ length: 12 }, (_, i) => `T${14 - i}`),
    );
    view.rerender(<TwoWorkspaces client={client} workspace="templates" />);
    await waitFor(() => expect(cardTitles()).toHaveLength(15));
    fireEvent.click(card("T3").getByRole("button", { name: "Delete" }));
    await waitFor(() => expect(cardTitles()).toHaveLength(14));
    view.rerender(<TwoWorkspaces client={client} workspace="library" />);
    await screen.findByText("Templates (14)");
  });
});
