// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type { Prompt, Template } from "../../bridge/records";
import { createFakeStore } from "../testing/fakeStore";
import { HistoryView } from "./HistoryView";
import { addPrompt, addTemplate, listedPrompts } from "./libraryFixture";
import { LibraryView } from "./LibraryView";
import { formatLocaleDate } from "../format";

afterEach(cleanup);

// jsdom has no layout: the pane's scroll position is set by hand, then the scroll event is sent.
function scrollPane(pane: HTMLElement, top: number) {
  Object.defineProperty(pane, "scrollTop", { configurable: true, writable: true, value: top });
  fireEvent.scroll(pane);
}

const note =
  "Not built yet — no dedicated storage exists for these resource types. Flagging honestly rather than faking empty sections.";

describe("LibraryView", () => {
  it("shows every favourite prompt, the first 12 template titles and the note", async () => {
    const store = createFakeStore();
    for (let i = 0; i < 14; i++) addPrompt(store, i === 3 ? "" : `P${i}`, { is_favorite: i % 2 === 1 });
    const templates: Template[] = [];
    for (let i = 0; i < 15; i++) templates.unshift(addTemplate(store, `T${i}`));
    const prompts = await listedPrompts(store);
    const opened: Prompt[] = [];
    render(<LibraryView prompts={prompts} templates={templates} onOpenPrompt={(p) => opened.push(p)} />);

    screen.getByText("Saved prompts (7)");
    const saved = screen.getAllByRole("button").map((b) => b.textContent);
    expect(saved).toEqual(["P13", "P11", "P9", "P7", "P5", "Untitled prompt", "P1"]);
    fireEvent.click(screen.getByRole("button", { name: "P9" }));
    expect(opened.map((p) => p.title)).toEqual(["P9"]);

    screen.getByText("Templates (15)");
    const boxes = [...document.querySelectorAll(".qx-ws-title-box")];
    expect(boxes.map((b) => b.textContent)).toEqual(Array.from({ length: 12 }, (_, i) => `T${14 - i}`));
    expect(boxes.every((b) => b.tagName === "DIV")).toBe(true);

    screen.getByText("Variables, components, frameworks, presets");
    screen.getByText(note);
  });

  it("shows the empty texts with nothing saved", () => {
    render(<LibraryView prompts={[]} templates={[]} onOpenPrompt={() => undefined} />);
    screen.getByText("Saved prompts (0)");
    screen.getByText("Favorite a prompt to see it here.");
    screen.getByText("Templates (0)");
    screen.getByText("None saved yet — see the Templates workspace.");
  });
});

describe("HistoryView", () => {
  it("draws only the rows on screen of 10,000, newest first with dates; scrolling reaches the oldest", async () => {
    const store = createFakeStore();
    for (let i = 0; i < 10000; i++) addPrompt(store, i === 0 ? "" : `P${i}`);
    const prompts = await listedPrompts(store);
    const opened: Prompt[] = [];
    render(<HistoryView prompts={prompts} onOpenPrompt={(p) => opened.push(p)} />);
    const titles = () => [...document.querySelectorAll(".qx-ws-prompt-title")].map((e) => e.textContent);
    expect(titles().length).toBeLessThan(40);
    expect(titles()[0]).toBe("P9999");
    const first = screen.getAllByRole("button")[0];
    expect(first.querySelector(".qx-ws-prompt-aside")?.textContent).toBe(formatLocaleDate(prompts[0].created_at));

    scrollPane(screen.getByLabelText("History"), 10000 * 40);
    expect(titles().at(-1)).toBe("Untitled prompt");
    fireEvent.click(screen.getByText("Untitled prompt"));
    expect(opened).toEqual([prompts[9999]]);
  });

  it("shows Nothing compiled yet. with no prompt", () => {
    render(<HistoryView prompts={[]} onOpenPrompt={() => undefined} />);
    screen.getByText("Nothing compiled yet.");
  });
});
