// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { memo, useState } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { reconcileRecords } from "./reconcile";
import { WindowedGrid, columnsFor } from "./WindowedGrid";
import { WindowedList, type WindowedListHandle } from "./WindowedList";
import { rowOffsets, scrollToReveal, visibleRows } from "./windowRange";

afterEach(cleanup);

interface Rec {
  id: string;
  title: string;
}
const records = (n: number, from = 0): Rec[] =>
  Array.from({ length: n }, (_, i) => ({ id: `r${i + from}`, title: `Row ${i + from}` }));

// jsdom has no layout: the pane's scroll position is set by hand, then the scroll event is sent.
function scrollPane(pane: HTMLElement, top: number) {
  Object.defineProperty(pane, "scrollTop", { configurable: true, writable: true, value: top });
  fireEvent.scroll(pane);
}
// jsdom lays nothing out: row heights come from `heightOf` for the length of `body`.
function withHeights(heightOf: (row: HTMLElement) => number, body: () => void) {
  const real = Object.getOwnPropertyDescriptor(HTMLElement.prototype, "offsetHeight");
  Object.defineProperty(HTMLElement.prototype, "offsetHeight", {
    configurable: true,
    get(this: HTMLElement) {
      return heightOf(this);
    },
  });
  try {
    body();
  } finally {
    if (real) Object.defineProperty(HTMLElement.prototype, "offsetHeight", real);
  }
}
const drawnTitles = () => screen.queryAllByRole("button").map((b) => b.textContent);

describe("window arithmetic", () => {
  const fixed = rowOffsets(100, () => 20);
  it.each([
    // scrollTop, height, overscan, start, end
    [0, 100, 0, 0, 5],
    [0, 100, 2, 0, 7],
    [10, 100, 0, 0, 6],
    [200, 100, 3, 7, 18],
    [1990, 100, 2, 97, 100],
    [5000, 100, 0, 99, 100],
  ])("scrollTop %d, height %d, overscan %d draws rows %d..%d", (top, height, over, start, end) => {
    expect(visibleRows(fixed, top, height, over)).toEqual({ start, end });
  });

  it("handles rows of different heights and an empty list", () => {
    const mixed = rowOffsets(4, (i) => [10, 50, 10, 30][i]);
    expect(Array.from(mixed)).toEqual([0, 10, 60, 70, 100]);
    expect(visibleRows(mixed, 15, 50, 0)).toEqual({ start: 1, end: 3 });
    expect(
      visibleRows(
        rowOffsets(0, () => 10),
        0,
        100,
        4,
      ),
    ).toEqual({ start: 0, end: 0 });
  });

  it.each([
    [2, 0, 100, 0],
    [5, 0, 100, 20],
    [5, 200, 100, 100],
    [50, 0, 100, 920],
  ])("revealing row %d from %d in %d px scrolls to %d", (index, top, height, want) => {
    expect(scrollToReveal(fixed, index, top, height)).toBe(want);
  });
});

describe("WindowedList", () => {
  function List({ items, onRender }: { items: readonly Rec[]; onRender?: (id: string) => void }) {
    return (
      <WindowedList
        items={items}
        itemKey={(r) => r.id}
        rowHeight={20}
        overscan={2}
        viewportHeight={100}
        aria-label="Records"
        renderRow={(r) => <Row rec={r} onRender={onRender} />}
      />
    );
  }
  const Row = memo(function Row({ rec, onRender }: { rec: Rec; onRender?: (id: string) => void }) {
    onRender?.(rec.id);
    return <button type="button">{rec.title}</button>;
  });

  it("draws only the rows on screen of 10,000, and scrolling brings others in", () => {
    render(<List items={records(10_000)} />);
    const pane = screen.getByLabelText("Records");
    expect(drawnTitles()).toEqual(["Row 0", "Row 1", "Row 2", "Row 3", "Row 4", "Row 5", "Row 6"]);
    expect((pane.firstChild as HTMLElement).style.height).toBe("200000px");
    scrollPane(pane, 100_000);
    expect(drawnTitles()).toEqual(
      ["Row 4998", "Row 4999", "Row 5000", "Row 5001", "Row 5002", "Row 5003"].concat([
        "Row 5004",
        "Row 5005",
        "Row 5006",
      ]),
    );
    const row = screen.getByText("Row 5000").parentElement as HTMLElement;
    expect(row.style.top).toBe("100000px");
    scrollPane(pane, 199_900);
    expect(drawnTitles().at(-1)).toBe("Row 9999");
  });

  it("redraws only rows whose record changed", () => {
    const drawn: string[] = [];
    const log = (id: string) => void drawn.push(id);
    const first = records(10);
    const view = render(<List items={first} onRender={log} />);
    drawn.length = 0;
    const next = reconcileRecords(first, [
      ...records(10).slice(0, 3),
      { id: "r3", title: "Renamed" },
      ...records(6, 4),
    ]);
    view.rerender(<List items={next} onRender={log} />);
    expect(drawn).toEqual(["r3"]);
    expect(screen.getByText("Renamed")).toBeTruthy();
  });

  it("moves focus row by row with the arrows, drawing rows as it goes, and keeps the focused row drawn", () => {
    let handle: WindowedListHandle | null = null;
    function WithHandle() {
      return (
        <WindowedList
          items={records(1000)}
          itemKey={(r) => r.id}
          rowHeight={20}
          overscan={1}
          viewportHeight={100}
          aria-label="Records"
          handle={(h) => void (handle = h)}
          renderRow={(r) => (
            <div>
              <button type="button">{r.title}</button>
              <button type="button">{`Edit ${r.title}`}</button>
            </div>
          )}
        />
      );
    }
    render(<WithHandle />);
    const pane = screen.getByLabelText("Records");
    screen.getByText("Edit Row 5").focus();
    for (let i = 0; i < 10; i++) fireEvent.keyDown(document.activeElement as Element, { key: "ArrowDown" });
    expect(document.activeElement?.textContent).toBe("Edit Row 15");
    fireEvent.keyDown(document.activeElement as Element, { key: "End" });
    expect(document.activeElement?.textContent).toBe("Edit Row 999");
    fireEvent.keyDown(document.activeElement as Element, { key: "Home" });
    expect(document.activeElement?.textContent).toBe("Edit Row 0");
    // Scrolled far away, the focused row stays in the page so focus is not lost.
    scrollPane(pane, 10_000);
    expect(screen.getByText("Edit Row 0")).toBe(document.activeElement);
    expect(screen.getByText("Row 500")).toBeTruthy();
    act(() => (handle as unknown as WindowedListHandle).focusIndex(700));
    expect(document.activeElement?.textContent).toBe("Row 700");
  });

  it("measures drawn rows when asked to and places the rows after them accordingly", () => {
    const heights: Record<string, number> = { r0: 50, r1: 30 };
    withHeights(
      (row) => heights[row.dataset.key ?? ""] ?? 0,
      () => {
        render(
          <WindowedList
            items={records(5)}
            itemKey={(r) => r.id}
            rowHeight={20}
            measure
            viewportHeight={100}
            renderRow={(r) => <span>{r.title}</span>}
          />,
        );
        const top = (t: string) => (screen.getByText(t).parentElement as HTMLElement).style.top;
        // Rows 2.. were not measured (0 px in jsdom): they take the measured rows' mean, 40 px.
        expect([top("Row 1"), top("Row 2"), top("Row 3")]).toEqual(["50px", "80px", "120px"]);
      },
    );
  });

  it("gives every row of a height class the height measured for that class", () => {
    const heights: Record<string, number> = { even: 50, odd: 30 };
    withHeights(
      (row) => heights[row.dataset.hclass ?? ""] ?? 0,
      () => {
        render(
          <WindowedList
            items={records(6)}
            itemKey={(r) => r.id}
            rowHeight={20}
            measure
            heightClass={(_r, i) => (i % 2 === 0 ? "even" : "odd")}
            viewportHeight={100}
            renderRow={(r) => <span>{r.title}</span>}
          />,
        );
        const tops = records(6).map((r) => (screen.getByText(r.title).parentElement as HTMLElement).style.top);
        expect(tops).toEqual(["0px", "50px", "80px", "130px", "160px", "210px"]);
      },
    );
  });

  it("follows a list that shrinks under the scroll position", () => {
    function Filtered() {
      const [items, setItems] = useState(records(1000));
      return (
        <>
          <button type="button" onClick={() => setItems(records(3))}>
            shrink
          </button>
          <List items={items} />
        </>
      );
    }
    render(<Filtered />);
    const pane = screen.getByLabelText("Records");
    scrollPane(pane, 10_000);
    fireEvent.click(screen.getByText("shrink"));
    scrollPane(pane, 0);
    expect(drawnTitles()).toEqual(["shrink", "Row 0", "Row 1", "Row 2"]);
  });
});

describe("WindowedGrid", () => {
  it.each([
    [800, 240, 12, 3],
    [100, 240, 12, 1],
    [252, 120, 12, 2],
  ])("%d px at %d px minimum and %d px gap holds %d columns", (width, min, gap, n) => {
    expect(columnsFor(width, min, gap)).toBe(n);
  });

  it("draws only the rows of cards on screen and brings others in by scrolling", () => {
    render(
      <WindowedGrid
        items={records(1000)}
        itemKey={(r) => r.id}
        minColumnWidth={190}
        gap={10}
        rowHeight={100}
        overscan={0}
        viewportWidth={800}
        viewportHeight={250}
        aria-label="Cards"
        renderCell={(r) => <button type="button">{r.title}</button>}
      />,
    );
    // 4 columns, 3 rows on screen.
    expect(drawnTitles()).toEqual(Array.from({ length: 12 }, (_, i) => `Row ${i}`));
    expect(screen.getAllByRole("row")[0].querySelectorAll("[role=gridcell]")).toHaveLength(4);
    // The bottom: 250 rows of 100 px under a 250 px viewport.
    scrollPane(screen.getByLabelText("Cards"), 24_750);
    expect(drawnTitles()).toEqual(Array.from({ length: 12 }, (_, i) => `Row ${988 + i}`));
  });
});

describe("reconcileRecords", () => {
  it("keeps unchanged records and returns the old list when nothing changed", () => {
    const prev = records(3);
    expect(reconcileRecords(prev, records(3))).toBe(prev);
    const moved = reconcileRecords(prev, [records(3)[2], records(3)[0], records(3)[1]]);
    expect(moved).not.toBe(prev);
    expect(moved.map((r) => prev.indexOf(r))).toEqual([2, 0, 1]);
  });

  it.each([
    ["a changed value", { id: "r1", title: "Other" }],
    ["an extra key", { id: "r1", title: "Row 1", is_favorite: true }],
    ["a new id", { id: "r9", title: "Row 1" }],
  ])("takes the new record on %s", (_label, changed) => {
    const prev = records(3);
    const next = reconcileRecords(prev, [prev[0], changed as Rec, records(3)[2]]);
    expect(next[1]).toBe(changed);
    expect(next[0]).toBe(prev[0]);
    expect(next[2]).toBe(prev[2]);
  });
});
