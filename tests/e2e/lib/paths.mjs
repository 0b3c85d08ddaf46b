// Where the repository, the build and its program are, for the whole-application tests and the benchmarks.
import path from "node:path";

export const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../../..");
export const buildDir = path.resolve(root, process.env.KORVANTA_BUILD_DIR ?? "build");
export const binary = path.join(buildDir, "korvanta");
export const screenshotDir = path.join(buildDir, "e2e");
