// The engine as the page runs it, bundled from its sources for a test or benchmark process.
import { execFileSync } from "node:child_process";
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { root } from "./webdriver.mjs";

/** Bundles web/engine into a temporary file named `file`, with esbuild's `options`; returns the file's path. */
export function bundleEngine(file, options) {
  const out = path.join(mkdtempSync(path.join(tmpdir(), "korvanta-engine-")), file);
  execFileSync(path.join(root, "web/node_modules/.bin/esbuild"), [
    path.join(root, "web/engine/index.ts"),
    "--bundle",
    ...options,
    "--log-level=warning",
    `--outfile=${out}`,
  ]);
  return out;
}

/** The engine's module, built once per process from web/engine. */
export const loadEngine = () => import(bundleEngine("engine.mjs", ["--format=esm", "--platform=node"]));
