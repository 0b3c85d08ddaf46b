// A scrolling list that puts only the rows on screen (plus a few either side) in the page.
//
//   <WindowedList
//     items={prompts}                      // the whole list, 10,000 entries is fine
//     itemKey={(p) => p.id}                // stable key: a row keeps its element while its record lives
//     rowHeight={48}                       // px; a number, or (item, index) => px for rows of known sizes
//     measure                              // optional: measure drawn rows and use their real height
//     heightClass={(p) => "row"}           // optional, with measure: rows of one class share one measured
//                                          // height (cheap for 10,000 rows); by default each row is its own
//     renderRow={(p) => <Row prompt={p} onOpen={open} />}   // return a React.memo row with stable props
//     overscan={6}                         // rows drawn beyond each edge (default 6)
//     viewportHeight={400}                 // used only when the pane has no height of its own (jsdom)
//     className="qx-scrollpane" aria-label="Prompts" handle={ref}
//   />
//
// The pane itself scrolls (give it a height through its class). Rows sit absolutely at their offsets inside
// a spacer as tall as the whole list, so the scroll bar is true. Keyboard: every row is reachable with Tab
// (the next row is always drawn, and focusing it scrolls it in), ArrowUp/ArrowDown move to the same control
// of the neighbouring row, Home/End to the first/last row; a focused row stays drawn while scrolled away.
// `handle` offers scrollToIndex(i) and focusIndex(i). A row redraws only when renderRow's element for it
// changes props, so pass records (kept identical while unchanged, see reconcileRecords) and stable callbacks.
import {
  useCallback,
  useEffect,
  useImperativeHandle,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
  type CSSProperties,
  type FocusEvent,
  type KeyboardEvent,
  type ReactNode,
  type Ref,
} from "react";
import { rowOffsets, scrollToReveal, visibleRows } from "./windowRange";

export interface WindowedListHandle {
  /** Scrolls so row `index` is fully in view. */
  scrollToIndex(index: number): void;
  /** Scrolls row `index` into view and moves keyboard focus to its first control. */
  focusIndex(index: number): void;
}

export interface WindowedListProps<T> {
  items: readonly T[];
  itemKey(item: T, index: number): string;
  rowHeight: number | ((item: T, index: number) => number);
  measure?: boolean;
  heightClass?(item: T, index: number): string;
  renderRow(item: T, index: number): ReactNode;
  overscan?: number;
  viewportHeight?: number;
  className?: string;
  style?: CSSProperties;
  role?: string;
  rowRole?: string;
  "aria-label"?: string;
  handle?: Ref<WindowedListHandle>;
  /** The pane's inner size whenever it changes (a grid lays its columns out from the width). */
  onResize?(size: { width: number; height: number }): void;
}

export const defaultOverscan = 6;
const fallbackViewport = 600;
const focusable = 'button, [href], input, select, textarea, [tabindex]:not([tabindex="-1"])';

const hasResizeObserver = () => typeof ResizeObserver !== "undefined";

export function WindowedList<T>(props: WindowedListProps<T>) {
  const { items, itemKey, rowHeight, measure = false, renderRow, overscan = defaultOverscan } = props;
  const paneRef = useRef<HTMLDivElement>(null);
  const spacerRef = useRef<HTMLDivElement>(null);
  // The latest scroll position; the state only asks for a new drawing.
  const topRef = useRef(0);
  const [, redraw] = useState(0);
  const [paneHeight, setPaneHeight] = useState(0);
  // Measured heights by height class (the key by default); the version makes offsets follow a new measurement.
  const measured = useRef(new Map<string, number>());
  const [measureVersion, setMeasureVersion] = useState(0);
  const [focusedKey, setFocusedKey] = useState<string | null>(null);
  const pendingFocus = useRef<{ index: number; slot: number } | null>(null);

  const viewport = paneHeight > 0 ? paneHeight : (props.viewportHeight ?? fallbackViewport);

  const offsets = useMemo(() => {
    const sizes = measured.current;
    let typical = typeof rowHeight === "number" ? rowHeight : 0;
    if (measure && typeof rowHeight === "number" && sizes.size > 0) {
      // Rows not drawn yet most likely look like the ones that were.
      let sum = 0;
      for (const h of sizes.values()) sum += h;
      typical = sum / sizes.size;
    }
    return rowOffsets(items.length, (i) => {
      const item = items[i];
      if (measure) {
        const h = sizes.get(props.heightClass ? props.heightClass(item, i) : itemKey(item, i));
        if (h !== undefined) return h;
      }
      return typeof rowHeight === "number" ? typical : rowHeight(item, i);
    });
    // itemKey and rowHeight are read through the items they describe; a new function each render is fine.
  }, [items, measure, typeof rowHeight === "number" ? rowHeight : 0, measureVersion]);

  // A list that got shorter than the scroll position shows its end, as the browser will clamp to.
  const top = Math.min(topRef.current, Math.max(0, offsets[items.length] - viewport));
  const range = visibleRows(offsets, top, viewport, overscan);
  const drawn: number[] = [];
  for (let i = range.start; i < range.end; i++) drawn.push(i);
  if (focusedKey !== null) {
    const inRange = drawn.some((i) => itemKey(items[i], i) === focusedKey);
    if (!inRange) {
      const at = items.findIndex((item, i) => itemKey(item, i) === focusedKey);
      if (at >= 0) drawn.push(at);
    }
  }

  // Scroll events come often; the list draws again only when the drawn range would change.
  const rangeRef = useRef(range);
  rangeRef.current = range;
  const offsetsRef = useRef(offsets);
  offsetsRef.current = offsets;
  const viewportRef = useRef(viewport);
  viewportRef.current = viewport;
  const onScroll = useCallback(() => {
    const pane = paneRef.current;
    if (!pane) return;
    topRef.current = pane.scrollTop;
    const next = visibleRows(offsetsRef.current, pane.scrollTop, viewportRef.current, overscan);
    const now = rangeRef.current;
    if (next.start !== now.start || next.end !== now.end) redraw((n) => n + 1);
  }, [overscan]);

  // The pane's own size: measured once at mount and then followed.
  const onResize = useRef(props.onResize);
  onResize.current = props.onResize;
  useLayoutEffect(() => {
    const pane = paneRef.current;
    if (!pane) return;
    const read = () => {
      setPaneHeight(pane.clientHeight);
      onResize.current?.({ width: pane.clientWidth, height: pane.clientHeight });
    };
    read();
    if (!hasResizeObserver()) return;
    const observer = new ResizeObserver(read);
    observer.observe(pane);
    return () => observer.disconnect();
  }, []);

  // Row measurement: a ResizeObserver follows each drawn row (a row that grows later is seen too).
  const rowObserver = useRef<ResizeObserver | null>(null);
  const observed = useRef(new Set<Element>());
  const record = useCallback((rows: Iterable<Element>) => {
    let changed = false;
    for (const row of rows) {
      const key = (row as HTMLElement).dataset.hclass ?? (row as HTMLElement).dataset.key;
      const h = (row as HTMLElement).offsetHeight;
      if (key === undefined || h <= 0 || measured.current.get(key) === h) continue;
      measured.current.set(key, h);
      changed = true;
    }
    if (changed) setMeasureVersion((v) => v + 1);
  }, []);
  useEffect(() => {
    if (!measure || !hasResizeObserver()) return;
    const seen = observed.current;
    const observer = new ResizeObserver((entries) => record(entries.map((e) => e.target)));
    rowObserver.current = observer;
    return () => {
      observer.disconnect();
      rowObserver.current = null;
      seen.clear();
    };
  }, [measure, record]);
  useLayoutEffect(() => {
    const spacer = spacerRef.current;
    if (!measure || !spacer) return;
    const rows = Array.from(spacer.children);
    const observer = rowObserver.current;
    if (!observer) {
      record(rows);
      return;
    }
    const now = new Set(rows);
    for (const row of observed.current) if (!now.has(row)) observer.unobserve(row);
    for (const row of rows) if (!observed.current.has(row)) observer.observe(row);
    observed.current = now;
  });

  const reveal = useCallback((index: number) => {
    const pane = paneRef.current;
    const list = offsetsRef.current;
    if (!pane || index < 0 || index >= list.length - 1) return;
    const top = scrollToReveal(list, index, pane.scrollTop, viewportRef.current);
    if (top !== pane.scrollTop) pane.scrollTop = top;
    // Draw at once; the scroll event (if any) then finds the range already current.
    if (topRef.current !== pane.scrollTop) {
      topRef.current = pane.scrollTop;
      redraw((n) => n + 1);
    }
  }, []);

  const moveFocus = useCallback(
    (index: number, slot: number) => {
      const count = offsetsRef.current.length - 1;
      if (count <= 0) return;
      const target = Math.max(0, Math.min(index, count - 1));
      pendingFocus.current = { index: target, slot };
      reveal(target);
      // Already drawn: focus now (no render may follow).
      if (focusRow(spacerRef.current, target, slot)) pendingFocus.current = null;
    },
    [reveal],
  );

  useLayoutEffect(() => {
    const want = pendingFocus.current;
    if (want && focusRow(spacerRef.current, want.index, want.slot)) pendingFocus.current = null;
  });

  useImperativeHandle(
    props.handle,
    () => ({ scrollToIndex: reveal, focusIndex: (index: number) => moveFocus(index, 0) }),
    [reveal, moveFocus],
  );

  const onKeyDown = (e: KeyboardEvent<HTMLDivElement>) => {
    const target = e.target as HTMLElement;
    if (target.closest("input, textarea, select, [contenteditable='true']")) return;
    const row = target.closest<HTMLElement>("[data-index]");
    const index = row ? Number(row.dataset.index) : -1;
    const slot = row ? Math.max(0, Array.from(row.querySelectorAll(focusable)).indexOf(target)) : 0;
    let next: number | null = null;
    if (e.key === "ArrowDown") next = row ? index + 1 : rangeRef.current.start;
    else if (e.key === "ArrowUp") next = row ? index - 1 : rangeRef.current.start;
    else if (e.key === "Home" && row) next = 0;
    else if (e.key === "End" && row) next = items.length - 1;
    if (next === null || next < 0 || next >= items.length) return;
    e.preventDefault();
    moveFocus(next, slot);
  };

  const onFocus = (e: FocusEvent<HTMLDivElement>) => {
    const row = (e.target as HTMLElement).closest<HTMLElement>("[data-key]");
    setFocusedKey(row?.dataset.key ?? null);
  };
  const onBlur = (e: FocusEvent<HTMLDivElement>) => {
    const next = e.relatedTarget as Node | null;
    if (!next || !paneRef.current?.contains(next)) setFocusedKey(null);
  };

  return (
    <div
      ref={paneRef}
      className={props.className}
      style={{ position: "relative", overflowY: "auto", ...props.style }}
      role={props.role}
      aria-label={props["aria-label"]}
      tabIndex={0}
      onScroll={onScroll}
      onKeyDown={onKeyDown}
      onFocus={onFocus}
      onBlur={onBlur}
    >
      <div ref={spacerRef} style={{ position: "relative", width: "100%", height: offsets[items.length] }}>
        {drawn.map((i) => {
          const item = items[i];
          const key = itemKey(item, i);
          return (
            <div
              key={key}
              data-key={key}
              data-index={i}
              data-hclass={measure && props.heightClass ? props.heightClass(item, i) : undefined}
              role={props.rowRole}
              style={{ position: "absolute", top: offsets[i], left: 0, right: 0, display: "flow-root" }}
            >
              {renderRow(item, i)}
            </div>
          );
        })}
      </div>
    </div>
  );
}

/** Focuses control number `slot` (or the last one there is) of drawn row `index`; false when it is not drawn. */
function focusRow(spacer: HTMLElement | null, index: number, slot: number): boolean {
  const row = spacer?.querySelector<HTMLElement>(`:scope > [data-index="${index}"]`);
  if (!row) return false;
  const controls = row.querySelectorAll<HTMLElement>(focusable);
  const control = controls[Math.min(slot, controls.length - 1)];
  if (control) control.focus();
  else {
    row.tabIndex = -1;
    row.focus();
  }
  return true;
}
