// The benchmarks' command lines: `--name value` pairs, each optional.
import path from "node:path";
import { root } from "../../tests/e2e/lib/webdriver.mjs";

const args = process.argv.slice(2);

/** The value after `--name`, or `fallback` when the command line has none. */
export function option(name, fallback) {
  const i = args.indexOf(`--${name}`);
  return i >= 0 ? args[i + 1] : fallback;
}

/** The build folder: `--build`, else KORVANTA_BUILD_DIR, else build/ in the repository. */
export const buildDir = () => path.resolve(option("build", process.env.KORVANTA_BUILD_DIR ?? path.join(root, "build")));
