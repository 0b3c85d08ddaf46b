// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { DialogFrame } from "./DialogFrame";
import { useOverlayLayer } from "./modalLayer";

let closes: number;
let pageKeys: string[];
const pageListener = (e: KeyboardEvent) => pageKeys.push(e.key);

beforeEach(() => {
  closes = 0;
  pageKeys = [];
  // The page's own key listener, as AppRoot has one (Escape there cancels a compile's replay).
  window.addEventListener("keydown", pageListener);
});
afterEach(() => {
  window.removeEventListener("keydown", pageListener);
  cleanup();
});

/** An overlay opened above the dialog, standing in for the command palette. */
function Overlay() {
  useOverlayLayer();
  return <input aria-label="Palette" />;
}

/**
 * A page with an opener button and a rail button behind the dialog, the dialog while open, and an overlay
 * above it.
 */
function Page({ closeDisabled = false, overlay = false }: { closeDisabled?: boolean; overlay?: boolean }) {
  const [open, setOpen] = useState(false);
  return (
    <>
      <button type="button" onClick={() => setOpen(true)}>
        Open
      </button>
      <button type="button">Behind</button>
      {open && (
        <DialogFrame
          title="Sample"
          className="qx-sample"
          closeDisabled={closeDisabled}
          onClose={() => {
            closes += 1;
            setOpen(false);
          }}
        >
          <p>Inside</p>
          <input aria-label="Field" />
          <button type="button" disabled>
            Disabled
          </button>
          <select aria-label="Choice" />
        </DialogFrame>
      )}
      {open && overlay && <Overlay />}
    </>
  );
}

function openDialog(props: Parameters<typeof Page>[0] = {}) {
  render(<Page {...props} />);
  const opener = screen.getByText("Open");
  opener.focus();
  fireEvent.click(opener);
  return { opener, dialog: screen.getByRole("dialog") };
}

const backdrop = () => document.querySelector(".qx-modal-backdrop") as HTMLElement;
const clickOn = (down: Element, up: Element) => {
  fireEvent.mouseDown(down);
  fireEvent.mouseUp(up);
  fireEvent.click(up);
};

describe("DialogFrame", () => {
  it("is a modal dialog named by its heading, on a scrolling pane, with the focus moved into it", () => {
    const { dialog } = openDialog();
    expect(dialog.getAttribute("aria-modal")).toBe("true");
    expect(screen.getByRole("dialog", { name: "Sample" })).toBe(dialog);
    expect(dialog.classList.contains("qx-scrollpane")).toBe(true);
    expect(screen.getByRole("heading").textContent).toBe("Sample");
    expect(document.activeElement).toBe(dialog);
  });

  it.each([
    ["Close", () => fireEvent.click(screen.getByText("Close")), 1],
    ["a click on the backdrop", () => clickOn(backdrop(), backdrop()), 1],
    ["a click inside", () => clickOn(screen.getByText("Inside"), screen.getByText("Inside")), 0],
    ["a press inside released on the backdrop", () => clickOn(screen.getByText("Inside"), backdrop()), 0],
  ])("closes on %s only when it is meant to", (_what, act, expected) => {
    openDialog();
    act();
    expect(closes).toBe(expected);
  });

  it("returns the focus to the opener when it closes", () => {
    const { opener } = openDialog();
    fireEvent.click(screen.getByText("Close"));
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(document.activeElement).toBe(opener);
  });

  it.each([
    ["the dialog", () => screen.getByRole("dialog")],
    ["a field in it", () => screen.getByLabelText("Field")],
    ["nothing", () => document.body],
    ["a button behind its backdrop", () => screen.getByText("Behind")],
  ])("closes on Escape pressed in %s, and the page below never sees the key", (_where, target) => {
    openDialog();
    target().focus();
    fireEvent.keyDown(target(), { key: "Escape" });
    expect(closes).toBe(1);
    expect(pageKeys).toEqual([]);
  });

  it("while it may not be closed, ignores Close, the backdrop and Escape, and still keeps Escape from the page", () => {
    const { dialog } = openDialog({ closeDisabled: true });
    expect((screen.getByText("Close") as HTMLButtonElement).disabled).toBe(true);
    clickOn(backdrop(), backdrop());
    fireEvent.keyDown(dialog, { key: "Escape" });
    expect(closes).toBe(0);
    expect(pageKeys).toEqual([]);
    // Other keys go on as usual.
    fireEvent.keyDown(dialog, { key: "k", ctrlKey: true });
    expect(pageKeys).toEqual(["k"]);
  });

  it("leaves Escape and Tab to an overlay opened above it", () => {
    openDialog({ overlay: true });
    const palette = screen.getByLabelText("Palette");
    palette.focus();
    fireEvent.keyDown(palette, { key: "Escape" });
    expect(closes).toBe(0);
    expect(pageKeys).toEqual(["Escape"]);
    fireEvent.keyDown(palette, { key: "Tab" });
    expect(document.activeElement).toBe(palette);
  });

  // Tab and Shift+Tab go round the dialog's enabled controls (Close, the field, the choice) and never
  // reach the page behind the backdrop, wherever the focus starts.
  it.each([
    ["the dialog", false, () => screen.getByRole("dialog"), ["Close", "Field", "Choice", "Close"]],
    ["the dialog", true, () => screen.getByRole("dialog"), ["Choice", "Field", "Close", "Choice"]],
    ["its last control", false, () => screen.getByLabelText("Choice"), ["Close", "Field"]],
    ["a button behind it", false, () => screen.getByText("Behind"), ["Close", "Field"]],
    ["a button behind it", true, () => screen.getByText("Behind"), ["Choice", "Field"]],
    ["nothing", false, () => document.body, ["Close"]],
  ])("from %s, Tab (with Shift: %s) keeps the focus inside", (_from, shiftKey, start, expected) => {
    openDialog();
    start().focus();
    const reached: string[] = [];
    for (const _ of expected) {
      fireEvent.keyDown(document.activeElement ?? document.body, { key: "Tab", shiftKey });
      const e = document.activeElement as HTMLElement;
      reached.push(e.getAttribute("aria-label") ?? e.textContent ?? "");
    }
    expect(reached).toEqual(expected);
  });

  it("takes Shift+Tab as WebKitGTK reports it (key Unidentified, code Tab)", () => {
    openDialog();
    screen.getByText("Behind").focus();
    fireEvent.keyDown(document.activeElement!, { key: "Unidentified", code: "Tab", shiftKey: true });
    expect(document.activeElement).toBe(screen.getByLabelText("Choice"));
  });
});
