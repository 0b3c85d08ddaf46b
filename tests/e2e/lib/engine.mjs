// The engine as the page runs it, bundled from its sources for this test process.
import { execFileSync } from "node:child_process";
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { root } from "./webdriver.mjs";

/** The engine's module, built once per process from web/engine. */
export async function loadEngine() {
  const out = path.join(mkdtempSync(path.join(tmpdir(), "korvanta-e2e-engine-")), "engine.mjs");
  execFileSync(path.join(root, "web/node_modules/.bin/esbuild"), [
    path.join(root, "web/engine/index.ts"),
    "--bundle",
    "--format=esm",
    "--platform=node",
    "--log-level=warning",
    `--outfile=${out}`,
  ]);
  return import(out);
}
