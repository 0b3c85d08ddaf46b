// The X side of the test's screen: xdotool, the windows on it and their focus. Without a window manager a
// new window is focused by hand.
import { execFileSync } from "node:child_process";
import { closeWindowTool } from "./paths.mjs";
import { waitUntil } from "./wait.mjs";

export const xdotool = (...args) =>
  execFileSync("xdotool", args, { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] }).trim();

const search = (...args) => {
  try {
    return xdotool("search", "--onlyvisible", ...args)
      .split("\n")
      .filter(Boolean);
  } catch {
    return []; // xdotool fails when nothing matches
  }
};

/** The X windows on screen now, by id. */
export const visibleWindows = () => search("--name", "");
/** The visible windows whose name matches the regular expression `pattern`. */
export const windowsNamed = (pattern) => search("--name", pattern);

/** Waits for a window that is not in `before` and passes `accept`; resolves to its id. */
export async function newWindow(before, what, { accept = () => true, timeoutMs = 15000 } = {}) {
  let found;
  await waitUntil(
    () => (found = visibleWindows().find((w) => !before.has(w) && accept(w))) !== undefined,
    what,
    timeoutMs,
  );
  return found;
}

/** Gives `window` the keyboard focus and waits until the X server reports it has it. */
export const focusWindow = (window, what) =>
  waitUntil(() => {
    xdotool("windowfocus", window);
    return xdotool("getwindowfocus") === window;
  }, `${what} to take the focus`);

/** The screen position of the window's top-left corner. */
export function windowOrigin(window) {
  const place = /Position: (\d+),(\d+)/.exec(xdotool("getwindowgeometry", window));
  return [Number(place[1]), Number(place[2])];
}

/** The window "Korvanta" of the process `pid`; undefined while it has none. */
export const windowOf = (pid) => windowsNamed("^Korvanta$").find((w) => Number(xdotool("getwindowpid", w)) === pid);

/** Asks `window` to close, as the title bar's close button does: a WM_DELETE_WINDOW message. */
export const closeWindow = (window) =>
  execFileSync(closeWindowTool, [window], { encoding: "utf8", stdio: ["ignore", "pipe", "pipe"] });
