// Row and card sizes of the workspaces' windowed lists and grids; the style sheet gives the same heights.

import type { Prompt } from "../../bridge/records";

/** One prompt line: a 36 px button and 4 px below it. */
export const promptRowHeight = 40;
/** A project card of 96 px and the 12 px gap under it. */
export const projectCardRow = 108;
/** A template card of 176 px and the 12 px gap under it. */
export const templateCardRow = 188;
export const cardGap = 12;

export const promptKey = (p: Prompt) => p.id;

/**
 * The height a short list's pane asks for: its whole content, so a list of three rows takes three rows'
 * room; the layout may shrink it (down to a few rows) and the pane then scrolls.
 */
export function paneStyle(rows: number, rowHeight: number, minRows = 3) {
  const whole = rows * rowHeight;
  return { flex: `0 1 ${whole}px`, minHeight: Math.min(whole, minRows * rowHeight) };
}
