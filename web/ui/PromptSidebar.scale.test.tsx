// @vitest-environment jsdom
// The sidebar at library scale: only the rows on screen are in the page, and a row draws again only when
// its own record changes. Row drawings are counted through the date formatter every row calls.
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createBackendClient } from "../bridge/backendClient";
import type { Prompt } from "../bridge/records";
import { reconcileRecords } from "./lists";
import { PromptSidebar } from "./PromptSidebar";
import { createFakeStore } from "./testing/fakeStore";

const drawn = vi.hoisted(() => ({ ids: [] as string[] }));
vi.mock("./format", async (original) => {
  const real = await original<typeof import("./format")>();
  return {
    ...real,
    formatCreated: (stamp: string) => {
      drawn.ids.push(stamp);
      return real.formatCreated(stamp);
    },
  };
});

beforeEach(() => void (drawn.ids.length = 0));
afterEach(cleanup);

const library = (n: number, favouriteEvery = 0): Prompt[] =>
  Array.from({ length: n }, (_, i) => ({
    id: `p${i}`,
    title: `Prompt ${i}`,
    raw_input: i % 2 === 0 ? `text about gardens ${i}` : `text about ROBOTS ${i}`,
    // Each row's stamp is its own, so the formatter's calls name the rows drawn.
    created_at: new Date(Date.UTC(2025, 0, 1) + i * 60_000).toISOString(),
    is_favorite: favouriteEvery > 0 && i % favouriteEvery === 0,
    project_id: null,
    updated_at: "u",
    deleted: false,
  }));

const client = createBackendClient(createFakeStore().invoke);

function sidebar(prompts: readonly Prompt[], activePromptId: string | null = null) {
  // New callbacks on every call, as a parent that re-renders makes them.
  return (
    <PromptSidebar
      client={client}
      prompts={prompts}
      activePromptId={activePromptId}
      onOpenPrompt={() => undefined}
      onNewPrompt={() => undefined}
      onPromptsChanged={() => undefined}
      onOpenSettings={() => undefined}
      onOpenBatch={() => undefined}
      confirm={() => true}
    />
  );
}
const titles = () => [...document.querySelectorAll(".qx-prompt-title")].map((e) => e.textContent);
const scroll = (top: number) => {
  const pane = screen.getByLabelText("Prompts");
  Object.defineProperty(pane, "scrollTop", { configurable: true, writable: true, value: top });
  fireEvent.scroll(pane);
};

describe("the sidebar with 10,000 prompts", () => {
  it("puts only the rows on screen in the page; scrolling and searching reach every prompt", () => {
    render(sidebar(library(10_000)));
    expect(document.querySelectorAll(".qx-prompt-row").length).toBeLessThan(40);
    expect(titles()[0]).toBe("Prompt 0");
    scroll(50 * 9_990);
    expect(titles()).toContain("Prompt 9999");
    expect(titles()).not.toContain("Prompt 0");
    fireEvent.change(screen.getByLabelText("Search prompts"), { target: { value: "robots 999" } });
    expect(titles()).toEqual(["Prompt 999", "Prompt 9991", "Prompt 9993", "Prompt 9995", "Prompt 9997", "Prompt 9999"]);
    // Narrowing and widening again give the same answers as a fresh search.
    fireEvent.change(screen.getByLabelText("Search prompts"), { target: { value: "robots 9999" } });
    expect(titles()).toEqual(["Prompt 9999"]);
    fireEvent.change(screen.getByLabelText("Search prompts"), { target: { value: "gardens 999" } });
    expect(titles()).toEqual(["Prompt 9990", "Prompt 9992", "Prompt 9994", "Prompt 9996", "Prompt 9998"]);
  });

  it("folds the favourites, which stay part of the same list", () => {
    render(sidebar(library(200, 10)));
    const header = screen.getByText("Favorites (20)").closest("button") as HTMLButtonElement;
    expect(titles().slice(0, 3)).toEqual(["Prompt 0", "Prompt 10", "Prompt 20"]);
    fireEvent.click(header);
    expect(header.getAttribute("aria-expanded")).toBe("false");
    expect(titles().slice(0, 3)).toEqual(["Prompt 0", "Prompt 1", "Prompt 2"]);
  });

  it("draws no row again for a parent's new render, and only the changed rows for a re-read", () => {
    const first = library(10_000);
    const view = render(sidebar(first));
    const onScreen = drawn.ids.length;
    expect(onScreen).toBeGreaterThan(5);
    drawn.ids.length = 0;
    view.rerender(sidebar(first));
    expect(drawn.ids).toEqual([]);
    // The store answers with new objects; reconciled, only the renamed one is new.
    const answer = library(10_000).map((p) => (p.id === "p3" ? { ...p, title: "Renamed" } : p));
    view.rerender(sidebar(reconcileRecords(first, answer)));
    expect(drawn.ids).toEqual([first[3].created_at]);
    drawn.ids.length = 0;
    view.rerender(sidebar(reconcileRecords(first, answer), "p1"));
    expect(drawn.ids).toEqual([first[1].created_at]);
  });
});
