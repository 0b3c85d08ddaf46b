// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type { Prompt, Template } from "../../bridge/records";
import { createFakeStore } from "../testing/fakeStore";
import { HistoryView } from "./HistoryView";
import { addPrompt, addTemplate, listedPrompts } from "./libraryFixture";
import { LibraryView } from "./LibraryView";
import { formatCreatedDate } from "./promptLists";

afterEach(cleanup);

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
  it("lists every prompt, newest first, with its creation date, and opens one", async () => {
    const store = createFakeStore();
    for (let i = 0; i < 30; i++) addPrompt(store, i === 0 ? "" : `P${i}`);
    const prompts = await listedPrompts(store);
    const opened: Prompt[] = [];
    render(<HistoryView prompts={prompts} onOpenPrompt={(p) => opened.push(p)} />);
    const rows = screen.getAllByRole("button");
    expect(rows).toHaveLength(30);
    expect(rows[0].querySelector(".qx-ws-prompt-title")?.textContent).toBe("P29");
    expect(rows[29].querySelector(".qx-ws-prompt-title")?.textContent).toBe("Untitled prompt");
    expect(rows[0].querySelector(".qx-ws-prompt-aside")?.textContent).toBe(formatCreatedDate(prompts[0].created_at));
    fireEvent.click(rows[5]);
    expect(opened).toEqual([prompts[5]]);
  });

  it("shows Nothing compiled yet. with no prompt", () => {
    render(<HistoryView prompts={[]} onOpenPrompt={() => undefined} />);
    screen.getByText("Nothing compiled yet.");
  });
});
