// Where the repository, the build and its program are, for the whole-application tests and the benchmarks.
import path from "node:path";

export const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../../..");
export const buildDir = path.resolve(root, process.env.KORVANTA_BUILD_DIR ?? "build");
export const binary = path.join(buildDir, "korvanta");
export const screenshotDir = path.join(buildDir, "e2e");
/** Closes a window as a window manager's close button does (tools/close-window). */
export const closeWindowTool = path.join(buildDir, "tools/close-window/korvanta-close-window");
