// Lists built for 10,000 entries: windowed list and grid, record reconciliation, stable callbacks.
export { WindowedList, defaultOverscan, type WindowedListHandle, type WindowedListProps } from "./WindowedList";
export { WindowedGrid, columnsFor, type WindowedGridProps } from "./WindowedGrid";
export { lowered } from "./lowered";
export { reconcileRecords, sameRecord } from "./reconcile";
export { useStableCallback } from "./useStableCallback";
export { rowAt, rowOffsets, scrollToReveal, visibleRows, type RowRange } from "./windowRange";
