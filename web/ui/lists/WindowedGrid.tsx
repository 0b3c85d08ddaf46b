// A card grid drawn as a windowed list of rows: as many columns as fit (at least one), only the rows on
// screen in the page.
//
//   <WindowedGrid
//     items={templates} itemKey={(t) => t.id}
//     minColumnWidth={240}                 // px; columns = floor((width + gap) / (minColumnWidth + gap))
//     rowHeight={180}                      // px of one row of cards, gap included; `measure` as in WindowedList
//     gap={12}
//     renderCell={(t) => <Card template={t} onUse={use} />}   // a React.memo card with stable props
//     viewportWidth={800} viewportHeight={600}   // used only when the pane has no size (jsdom)
//     className="qx-scrollpane" aria-label="Templates"
//   />
//
// Keyboard as in WindowedList: Tab through every card; ArrowUp/ArrowDown move to the card above/below.
import { useCallback, useMemo, useState, type CSSProperties, type ReactNode, type Ref } from "react";
import { WindowedList, type WindowedListHandle } from "./WindowedList";

export interface WindowedGridProps<T> {
  items: readonly T[];
  itemKey(item: T, index: number): string;
  minColumnWidth: number;
  rowHeight: number;
  measure?: boolean;
  gap?: number;
  renderCell(item: T, index: number): ReactNode;
  overscan?: number;
  viewportWidth?: number;
  viewportHeight?: number;
  className?: string;
  style?: CSSProperties;
  "aria-label"?: string;
  /** Indices given to the handle are row indices; rowOf(itemIndex) = floor(itemIndex / columns). */
  handle?: Ref<WindowedListHandle>;
}

const fallbackWidth = 800;

/** How many columns of at least `min` px, `gap` px apart, fit in `width` px. */
export function columnsFor(width: number, min: number, gap: number): number {
  return Math.max(1, Math.floor((width + gap) / (Math.max(1, min) + gap)));
}

interface GridRow<T> {
  first: number;
  cells: readonly T[];
}

export function WindowedGrid<T>(props: WindowedGridProps<T>) {
  const { items, itemKey, minColumnWidth, gap = 0, renderCell } = props;
  const [paneWidth, setPaneWidth] = useState(0);
  const width = paneWidth > 0 ? paneWidth : (props.viewportWidth ?? fallbackWidth);
  const columns = columnsFor(width, minColumnWidth, gap);

  const rows = useMemo(() => {
    const out: GridRow<T>[] = [];
    for (let first = 0; first < items.length; first += columns) {
      out.push({ first, cells: items.slice(first, first + columns) });
    }
    return out;
  }, [items, columns]);

  const onResize = useCallback((size: { width: number }) => setPaneWidth(size.width), []);
  const rowStyle: CSSProperties = {
    display: "grid",
    gridTemplateColumns: `repeat(${columns}, minmax(0, 1fr))`,
    gap,
    paddingBottom: gap,
  };

  return (
    <WindowedList
      items={rows}
      itemKey={(row) => itemKey(row.cells[0], row.first)}
      rowHeight={props.rowHeight}
      measure={props.measure}
      overscan={props.overscan ?? 2}
      viewportHeight={props.viewportHeight}
      className={props.className}
      style={props.style}
      role="grid"
      rowRole="row"
      aria-label={props["aria-label"]}
      handle={props.handle}
      onResize={onResize}
      renderRow={(row) => (
        <div style={rowStyle}>
          {row.cells.map((cell, c) => (
            <div key={itemKey(cell, row.first + c)} role="gridcell" style={{ minWidth: 0 }}>
              {renderCell(cell, row.first + c)}
            </div>
          ))}
        </div>
      )}
    />
  );
}
