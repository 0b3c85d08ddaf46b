// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createBackendClient } from "../bridge/backendClient";
import type { Prompt } from "../bridge/records";
import { filterPrompts, PromptSidebar } from "./PromptSidebar";
import { createFakeStore, type FakeStore } from "./testing/fakeStore";

let store: FakeStore;
let opened: Prompt[];
let changed: number;
let answer: boolean;
let asked: string[];

beforeEach(() => {
  vi.useFakeTimers();
  store = createFakeStore();
  opened = [];
  changed = 0;
  answer = true;
  asked = [];
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

const flush = () => act(async () => void (await vi.advanceTimersByTimeAsync(0)));
const advance = (ms: number) => act(async () => void (await vi.advanceTimersByTimeAsync(ms)));

function prompt(title: string, raw = `raw ${title}`, extra: Partial<Prompt> = {}): Prompt {
  const p: Prompt = {
    id: `id-${title}`,
    title,
    raw_input: raw,
    created_at: `2025-01-${String(store.prompts.length + 10)}T09:05:00+00:00`,
    is_favorite: false,
    project_id: null,
    updated_at: "u",
    deleted: false,
    ...extra,
  };
  store.prompts.push(p);
  return p;
}

/** The sidebar wired like AppRoot does: prompts changed re-reads the list and renders again. */
function mount(activeId: string | null = null) {
  const client = createBackendClient(store.invoke);
  const list = () => store.prompts.filter((p) => !p.deleted).sort((a, b) => (a.created_at < b.created_at ? 1 : -1));
  const ui = (prompts: Prompt[]) => (
    <PromptSidebar
      client={client}
      prompts={prompts}
      activePromptId={activeId}
      onOpenPrompt={(p) => opened.push(p)}
      onNewPrompt={() => undefined}
      onPromptsChanged={async () => {
        changed += 1;
        if (gone) return;
        view.rerender(ui((await client.listPrompts()) as Prompt[]));
      }}
      onOpenSettings={() => undefined}
      onOpenBatch={() => undefined}
      confirm={(m) => (asked.push(m), answer)}
    />
  );
  let gone = false;
  const view = render(ui(list()));
  return { unmount: () => ((gone = true), view.unmount()) };
}

const rowTitles = () =>
  screen
    .queryAllByTitle(/./)
    .filter((e) => e.className === "qx-prompt-title")
    .map((e) => e.textContent);
const rowOf = (title: string) => screen.getAllByTitle(title).map((t) => t.closest(".qx-prompt-row") as HTMLElement)[0];

describe("filterPrompts", () => {
  const list = [
    { id: "1", title: "Portfolio", raw_input: "photographer site" },
    { id: "2", title: "Game", raw_input: "ROBOT platformer" },
  ] as Prompt[];
  it.each([
    ["", ["1", "2"]],
    ["   ", ["1", "2"]],
    [" robot ", ["2"]],
    ["PORT", ["1"]],
    ["nothing", []],
  ])("%j keeps %j", (q, ids) => expect(filterPrompts(list, q, new Set()).map((p) => p.id)).toEqual(ids));

  it("sets pending deletions aside", () => {
    expect(filterPrompts(list, "", new Set(["1"])).map((p) => p.id)).toEqual(["2"]);
  });
});

describe("PromptSidebar", () => {
  it("lists a favourite twice, marks every row of the active prompt, and counts only matching favourites", () => {
    prompt("Alpha", "a", { is_favorite: true });
    prompt("Beta", "b", { is_favorite: true });
    prompt("Gamma", "g");
    mount("id-Alpha");
    expect(rowTitles()).toEqual(["Beta", "Alpha", "Gamma", "Beta", "Alpha"]);
    expect(screen.getByRole("button", { name: /Favorites \(2\)/ })).toBeTruthy();
    const activeRows = document.querySelectorAll(".qx-prompt-main.qx-active");
    expect(activeRows).toHaveLength(2);
    fireEvent.change(screen.getByLabelText("Search prompts"), { target: { value: "alp" } });
    expect(screen.getByRole("button", { name: /Favorites \(1\)/ })).toBeTruthy();
    fireEvent.change(screen.getByLabelText("Search prompts"), { target: { value: "zzz" } });
    expect(screen.getByText("No prompts match your search.")).toBeTruthy();
  });

  it("shows stored titles as text, never as markup", () => {
    prompt('<img src=x onerror="alert(1)">', "<b>raw</b>");
    mount();
    expect(document.querySelector(".qx-sidebar img, .qx-sidebar b")).toBeNull();
    expect(rowTitles()).toEqual(['<img src=x onerror="alert(1)">']);
  });

  it("opens a prompt on a click of its row", () => {
    prompt("Alpha");
    mount();
    fireEvent.click(screen.getByTitle("Alpha"));
    expect(opened.map((p) => p.id)).toEqual(["id-Alpha"]);
  });

  it("toggles a favourite, ignoring clicks while the call runs", async () => {
    prompt("Alpha");
    mount();
    const release = store.hold("set_favorite");
    const star = screen.getByTitle("Add to Favorites");
    fireEvent.click(star);
    fireEvent.click(star);
    expect((star as HTMLButtonElement).disabled).toBe(true);
    release();
    await flush();
    expect(store.commandLog()).toEqual(["set_favorite", "list_prompts"]);
    expect(store.prompts[0].is_favorite).toBe(true);
    expect(screen.getAllByTitle("Remove from Favorites")).toHaveLength(2);
  });

  it("re-enables the favourite after a failure without re-reading", async () => {
    prompt("Alpha");
    store.fail("set_favorite", "database is locked");
    mount();
    fireEvent.click(screen.getByTitle("Add to Favorites"));
    await flush();
    expect((screen.getByTitle("Add to Favorites") as HTMLButtonElement).disabled).toBe(false);
    expect(changed).toBe(0);
  });

  describe("rename", () => {
    it.each([
      ["a new title with Enter", "  Renamed  ", "Enter", "Renamed", 1],
      ["by leaving the field", "Renamed", "blur", "Renamed", 1],
      ["to a blank text", "   ", "Enter", "Alpha", 0],
      ["to the same title with spaces", "  Alpha ", "Enter", "Alpha", 0],
      ["cancelled with Escape", "Other", "Escape", "Alpha", 0],
    ])("%s", async (_label, typed, how, title, commands) => {
      prompt("Alpha");
      mount();
      fireEvent.click(within(rowOf("Alpha")).getByTitle("Rename"));
      const field = screen.getByLabelText("Prompt title") as HTMLInputElement;
      expect(field.value).toBe("Alpha");
      expect(document.activeElement).toBe(field);
      fireEvent.change(field, { target: { value: typed } });
      if (how === "blur") fireEvent.blur(field);
      else fireEvent.keyDown(field, { key: how });
      await flush();
      expect(store.commandLog().filter((c) => c === "rename_prompt")).toHaveLength(commands);
      expect(store.prompts[0].title).toBe(title);
      expect(screen.getAllByTitle(title).length).toBeGreaterThan(0);
      expect(opened).toEqual([]);
    });

    it("puts the old title back when the store refuses", async () => {
      prompt("Alpha");
      store.fail("rename_prompt", "database is locked");
      mount();
      fireEvent.click(screen.getByTitle("Rename"));
      fireEvent.change(screen.getByLabelText("Prompt title"), { target: { value: "New" } });
      fireEvent.keyDown(screen.getByLabelText("Prompt title"), { key: "Enter" });
      await flush();
      fireEvent.click(screen.getByTitle("Rename"));
      expect((screen.getByLabelText("Prompt title") as HTMLInputElement).value).toBe("Alpha");
    });
  });

  it("duplicates with the raw input, not the draft, then re-reads and opens the copy", async () => {
    prompt("Plan", "the original text");
    store.settings.set("draft_prompt_id-Plan", "edited later");
    mount();
    fireEvent.click(screen.getByTitle("Duplicate"));
    await flush();
    expect(store.commandLog()).toEqual(["create_prompt", "list_prompts"]);
    expect(opened).toHaveLength(1);
    expect(opened[0]).toMatchObject({ title: "Plan (copy)", raw_input: "the original text" });
    expect(store.compiles.filter((c) => c.prompt_id === opened[0].id)).toEqual([]);
  });

  describe("delete with undo", () => {
    it("asks first and does nothing when declined", async () => {
      prompt("Alpha");
      answer = false;
      mount();
      fireEvent.click(screen.getByTitle("Delete"));
      expect(asked).toEqual(['Delete "Alpha"? This also removes its compile history. This cannot be undone.']);
      await advance(6000);
      expect(store.commandLog()).toEqual([]);
      expect(screen.queryByRole("status")).toBeNull();
    });

    it("hides at once, deletes after 5 s, then re-reads", async () => {
      prompt("Alpha");
      mount();
      fireEvent.click(screen.getByTitle("Delete"));
      expect(screen.getByText("No prompts yet. Start a new one.")).toBeTruthy();
      expect(screen.getByRole("status").textContent).toBe('Deleted "Alpha"Undo');
      await advance(4999);
      expect(store.commandLog()).toEqual([]);
      await advance(1);
      expect(store.commandLog()).toEqual(["delete_prompt", "list_prompts"]);
      expect(store.prompts[0].deleted).toBe(true);
      expect(screen.queryByRole("status")).toBeNull();
    });

    it("stacks two toasts in order; Undo cancels only its own", async () => {
      prompt("Alpha");
      prompt("Beta");
      mount();
      fireEvent.click(within(rowOf("Alpha")).getByTitle("Delete"));
      await advance(1000);
      fireEvent.click(within(rowOf("Beta")).getByTitle("Delete"));
      expect(screen.getAllByRole("status").map((t) => t.textContent)).toEqual([
        'Deleted "Alpha"Undo',
        'Deleted "Beta"Undo',
      ]);
      fireEvent.click(within(screen.getAllByRole("status")[0]).getByText("Undo"));
      expect(rowTitles()).toEqual(["Alpha"]);
      await advance(4999);
      expect(store.commandLog()).toEqual([]);
      await advance(1);
      expect(store.calls.filter((c) => c.command === "delete_prompt").map((c) => c.args.id)).toEqual(["id-Beta"]);
      await advance(5000);
      expect(store.prompts.find((p) => p.id === "id-Alpha")?.deleted).toBe(false);
    });

    it("re-reads after a failed delete, so the prompt is listed again", async () => {
      prompt("Alpha");
      store.fail("delete_prompt", "database is locked");
      mount();
      fireEvent.click(screen.getByTitle("Delete"));
      await advance(5000);
      expect(changed).toBe(1);
      expect(rowTitles()).toEqual(["Alpha"]);
    });

    it("still deletes when the sidebar has gone", async () => {
      prompt("Alpha");
      const view = mount();
      fireEvent.click(screen.getByTitle("Delete"));
      view.unmount();
      await advance(5000);
      expect(store.prompts[0].deleted).toBe(true);
    });
  });
});
