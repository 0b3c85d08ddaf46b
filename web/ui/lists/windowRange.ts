// Pure arithmetic of a windowed list: where each row starts and which rows a viewport shows.

/** Start offset of every row plus the total height at the end: `offsets[i]` is row i's top, `offsets[n]` the sum. */
export function rowOffsets(count: number, heightOf: (index: number) => number): Float64Array {
  const offsets = new Float64Array(count + 1);
  for (let i = 0; i < count; i++) offsets[i + 1] = offsets[i] + Math.max(0, heightOf(i));
  return offsets;
}

/** Index of the row that holds the pixel `y` (clamped into 0..count-1; 0 for an empty list). */
export function rowAt(offsets: Float64Array, y: number): number {
  const count = offsets.length - 1;
  if (count <= 0) return 0;
  let lo = 0;
  let hi = count - 1;
  while (lo < hi) {
    const mid = (lo + hi + 1) >> 1;
    if (offsets[mid] <= y) lo = mid;
    else hi = mid - 1;
  }
  return lo;
}

export interface RowRange {
  /** First row drawn. */
  start: number;
  /** One past the last row drawn. */
  end: number;
}

/** Rows that meet the viewport [scrollTop, scrollTop + height), widened by `overscan` rows on each side. */
export function visibleRows(offsets: Float64Array, scrollTop: number, height: number, overscan: number): RowRange {
  const count = offsets.length - 1;
  if (count <= 0) return { start: 0, end: 0 };
  const top = Math.max(0, scrollTop);
  const first = rowAt(offsets, top);
  let last = rowAt(offsets, top + Math.max(0, height));
  // A row that starts exactly at the bottom edge is not on screen.
  if (last > first && offsets[last] >= top + height) last -= 1;
  return { start: Math.max(0, first - overscan), end: Math.min(count, last + 1 + overscan) };
}

/** The scroll position that brings row `index` fully into a viewport, or the current one when it is already in. */
export function scrollToReveal(offsets: Float64Array, index: number, scrollTop: number, height: number): number {
  const top = offsets[index];
  const bottom = offsets[index + 1];
  if (top < scrollTop) return top;
  if (bottom > scrollTop + height) return Math.max(0, Math.min(top, bottom - height));
  return scrollTop;
}
