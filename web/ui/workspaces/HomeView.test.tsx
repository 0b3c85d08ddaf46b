// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { Prompt } from "../../bridge/records";
import { createFakeStore } from "../testing/fakeStore";
import { HomeView } from "./HomeView";
import { addPrompt, listedPrompts } from "./libraryFixture";

afterEach(cleanup);

function mount(prompts: Prompt[]) {
  const calls = {
    open: vi.fn(),
    newPrompt: vi.fn(),
    navigate: vi.fn(),
    palette: vi.fn(),
    importDialog: vi.fn(),
  };
  render(
    <HomeView
      prompts={prompts}
      onOpenPrompt={calls.open}
      onNewPrompt={calls.newPrompt}
      onNavigate={calls.navigate}
      onOpenPalette={calls.palette}
      onOpenImport={calls.importDialog}
    />,
  );
  return calls;
}

const figure = (label: string) => screen.getByRole("group", { name: label }).firstElementChild?.textContent;
const column = (label: string) => within(screen.getByRole("region", { name: label }));
const listed = (label: string) =>
  column(label)
    .queryAllByRole("button")
    .map((b) => b.textContent);

describe("HomeView", () => {
  it("counts 12 favourites and lists 8 of them, and the 8 newest prompts", async () => {
    const store = createFakeStore();
    for (let i = 0; i < 14; i++) addPrompt(store, `P${i}`, { is_favorite: i < 12 });
    mount(await listedPrompts(store));
    expect(figure("Prompts")).toBe("14");
    expect(figure("Favorites")).toBe("12");
    expect(figure("Projects in use")).toBe("0");
    expect(listed("Recent")).toEqual(["P13", "P12", "P11", "P10", "P9", "P8", "P7", "P6"]);
    expect(listed("Favorites")).toEqual(["P11", "P10", "P9", "P8", "P7", "P6", "P5", "P4"]);
  });

  it("shows zero figures and both empty texts for an empty library", () => {
    mount([]);
    for (const label of ["Prompts", "Favorites", "Projects in use"]) expect(figure(label)).toBe("0");
    column("Recent").getByText("Nothing yet — compile your first prompt.");
    column("Favorites").getByText("None pinned yet.");
  });

  it("counts two projects in use however many prompts they hold", async () => {
    const store = createFakeStore();
    addPrompt(store, "a", { project_id: "one" });
    addPrompt(store, "b", { project_id: "one" });
    addPrompt(store, "c", { project_id: "two" });
    addPrompt(store, "d", { project_id: "" });
    mount(await listedPrompts(store));
    expect(figure("Projects in use")).toBe("2");
  });

  it("opens a listed prompt; an empty title reads Untitled prompt and a long one is cut whole", async () => {
    const store = createFakeStore();
    const long = "L".repeat(199) + "😀" + "tail";
    addPrompt(store, long);
    addPrompt(store, "");
    const prompts = await listedPrompts(store);
    const calls = mount(prompts);
    const [untitled, cut] = column("Recent").getAllByRole("button");
    expect(untitled.textContent).toBe("Untitled prompt");
    expect(cut.getAttribute("title")).toBe(long);
    expect(cut.textContent).toMatch(/^L+…$/);
    fireEvent.click(cut);
    expect(calls.open).toHaveBeenCalledWith(prompts[1]);
  });

  it.each([
    ["New Prompt", "newPrompt", []],
    ["Compile Prompt", "navigate", ["studio"]],
    ["New Project", "navigate", ["projects"]],
    ["Template Library", "navigate", ["templates"]],
    ["Import", "importDialog", []],
    ["Search · ⌘K", "palette", []],
  ] as const)("%s", (label, call, args) => {
    const calls = mount([]);
    fireEvent.click(screen.getByRole("button", { name: label }));
    expect(calls[call]).toHaveBeenCalledTimes(1);
    expect(calls[call]).toHaveBeenCalledWith(...args);
    const others = Object.entries(calls).filter(([name]) => name !== call);
    for (const [, fn] of others) expect(fn).not.toHaveBeenCalled();
  });
});
