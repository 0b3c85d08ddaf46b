// The bridge's round trip in the real window: `list_prompts` sent from the page through
// window.__korvanta.invoke to the store and back as JSON text, parsed once in the page, on seeded libraries
// of 1,000 and 10,000 prompts. Its floor is measured in the same run: the same command through the store's harness
// (tools/korvanta-store) on a copy of the same library, plus JSON.parse of the harness's answer text in the
// same page.
// usage:  xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" node bench/bridge/run.mjs [--build DIR] [--runs N] [--sizes 1000,10000]
import { existsSync } from "node:fs";
import path from "node:path";
import { parseArgs } from "node:util";
import { root } from "../../tests/e2e/lib/webdriver.mjs";
import { appOnLibrary } from "./launch.mjs";
import { openHarness } from "../lib/harness.mjs";
import { seededLibrary } from "../window/library.mjs";
import { median } from "../lib/stats.mjs";

const { values: options } = parseArgs({
  options: {
    build: { type: "string", default: process.env.KORVANTA_BUILD_DIR ?? path.join(root, "build") },
    runs: { type: "string", default: "3" },
    sizes: { type: "string", default: "1000,10000" },
  },
});
const build = path.resolve(options.build);
const runs = Number(options.runs);
const sizes = options.sizes.split(",").map(Number);
const callsPerRun = 5;
const storeTool = path.join(build, "tools", "korvanta-store", "korvanta-store");
if (!existsSync(storeTool)) throw new Error(`no korvanta-store under ${build}; build the project first`);

// The real-window benchmark's libraries (texts that never repeat, compiles, projects, templates), shared
// with it: seeded once and kept in the build folder.
const library = (size) => seededLibrary(build, size);

const roundTripScript = `
  const done = arguments[0];
  const t0 = performance.now();
  window.__korvanta.invoke("list_prompts", {}).then(
    (list) => done({ ms: performance.now() - t0, count: list.length }),
    (e) => done({ error: String(e) }));`;

const parseScript = `
  const t0 = performance.now();
  const list = JSON.parse(arguments[0]);
  return { ms: performance.now() - t0, count: list.length };`;

async function oneRun(size, round) {
  const { app, floorDb } = await appOnLibrary(library(size), `bench-bridge-${size}-${round}`);
  const store = openHarness(storeTool, floorDb);
  const figures = { window: [], store: [], parse: [] };
  try {
    await store.timed("list_prompts");
    for (let i = 0; i < callsPerRun; i++) {
      const trip = await app.executeAsync(roundTripScript);
      if (trip.error) throw new Error(trip.error);
      const answer = await store.timed("list_prompts");
      const parsed = await app.execute(parseScript, answer.text);
      if (trip.count !== size || parsed.count !== size) throw new Error(`listed ${trip.count} and ${parsed.count}`);
      figures.window.push(trip.ms);
      figures.store.push(answer.ms);
      figures.parse.push(parsed.ms);
    }
  } finally {
    await store.close();
    await app.quit();
  }
  return figures;
}

const all = Object.fromEntries(sizes.map((s) => [s, { window: [], store: [], parse: [] }]));
for (let round = 0; round < runs; round++) {
  for (const size of sizes) {
    const f = await oneRun(size, round);
    for (const k of Object.keys(f)) all[size][k].push(...f[k]);
  }
}
console.log("list_prompts round trip page → store → page (median ms; floor = harness + JSON.parse in the page)");
for (const size of sizes) {
  const w = median(all[size].window);
  const s = median(all[size].store);
  const p = median(all[size].parse);
  console.log(
    `${String(size).padStart(6)} prompts: window ${w.toFixed(1)}  floor ${(s + p).toFixed(1)} ` +
      `(store ${s.toFixed(1)} + parse ${p.toFixed(1)})  ratio ${(w / (s + p)).toFixed(2)}x`,
  );
}
