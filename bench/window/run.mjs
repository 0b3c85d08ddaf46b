// The real-window benchmark: the application under Xvfb, driven by WebKitWebDriver, on seeded libraries of
// 10, 1,000 and 10,000 prompts. Each run starts the binary on a fresh copy of a library and measures start
// to the sidebar listed and painted, then every entry of measures.mjs, then the web processes' memory.
// Sizes take turns within each round, so a machine that slows down mid-way slows every size alike.
// usage (from bench/window/run):  node run.mjs --build DIR [--runs N] [--sizes 10,1000,10000]
import { copyFileSync, mkdirSync, rmSync } from "node:fs";
import path from "node:path";
import { App, freshHome, isPageProcess, signInOnce, xdgEnv } from "../../tests/e2e/lib/webdriver.mjs";
import { seededLibrary } from "./library.mjs";
import { measures, sidebarRow } from "./measures.mjs";
import { listCompilesTimes } from "./storeFloor.mjs";
import { allowLongScripts, pollUntil, settledPaintTime } from "./page.mjs";
import { buildDir, option } from "../lib/options.mjs";
import { median } from "../lib/stats.mjs";

const build = buildDir();
const runs = Number(option("runs", "3"));
const sizes = option("sizes", "10,1000,10000").split(",").map(Number);
const library = (size) => seededLibrary(build, size);

// Letters to type that do not repeat in step: each call gives the next.
function lettersFrom(seed) {
  const alphabet = "etaoinshrdlucmfwypvbgkqjxz";
  let i = seed;
  return () => alphabet[(i += 7) % alphabet.length];
}

async function oneRun(size, round) {
  const home = freshHome(`window-${size}`);
  const storeDir = path.join(home.data, "com.quorvel.app");
  mkdirSync(storeDir, { recursive: true });
  copyFileSync(library(size), path.join(storeDir, "quorvel.sqlite3"));
  const figures = {};
  // A returning user: signed in before, so the start includes the gate's check with the service.
  await signInOnce(home);
  let t0 = 0;
  const app = await App.launch({
    home,
    env: xdgEnv(home),
    waitLoaded: false,
    onSessionRequest: () => (t0 = Date.now()),
  });
  try {
    await allowLongScripts(app);
    await pollUntil(app, `location.protocol === "korvanta:" && document.querySelector(${JSON.stringify(sidebarRow)})`);
    figures["start to listed and painted"] = [(await settledPaintTime(app)) - t0];
    const ctx = { app, size, round, letter: lettersFrom(round * 13 + size) };
    for (const m of measures) figures[m.name] = await m.run(ctx);
    const web = app.descendants().filter(isPageProcess);
    figures["web process memory after 50 actions"] = [web.reduce((sum, p) => sum + p.rssKiB, 0) / 1024];
  } finally {
    await app.quit();
  }
  try {
    const storeTool = path.join(build, "tools", "korvanta-store", "korvanta-store");
    figures[storeShare] = await listCompilesTimes(storeTool, path.join(storeDir, "quorvel.sqlite3"));
  } finally {
    rmSync(home.base, { recursive: true, force: true });
  }
  return figures;
}

// Opening a prompt asks the store for its compiles; that share is measured apart, through the store's
// harness, and taken off the window's figure in a line of its own, so a slow store shows as such.
const storeShare = "store's list_compiles (harness, part of opening)";
const openName = "open a prompt and show its compile";
const openBeyondStore = "opening beyond the store's list_compiles";

const units = {
  "start to listed and painted": "ms",
  "web process memory after 50 actions": "MiB",
  [storeShare]: "ms",
  [openBeyondStore]: "ms",
};
const aims = { "start to listed and painted": 1.5, "web process memory after 50 actions": 1.5 };
for (const m of measures) {
  units[m.name] = m.unit;
  aims[m.name] = m.aim;
}

for (const size of sizes) library(size);
// results[name][size] = the median of each run
const results = {};
for (let round = 0; round < runs; round++) {
  for (const size of sizes) {
    const figures = await oneRun(size, round);
    if (figures[openName] && figures[storeShare]) {
      figures[openBeyondStore] = [median(figures[openName]) - median(figures[storeShare])];
    }
    const line = [];
    for (const [name, samples] of Object.entries(figures)) {
      ((results[name] ??= {})[size] ??= []).push(median(samples));
      line.push(`${name} ${median(samples).toFixed(1)}`);
    }
    console.error(`run ${round + 1}/${runs}, ${size} prompts: ${line.join(", ")}`);
  }
}

const base = sizes[0];
const header = ["what", ...sizes.map((s) => `${s} prompts`), ...sizes.slice(1).map((s) => `${s} / ${base}`), "aim"];
console.log(`\nReal window, medians of ${runs} runs (each run's own median of its samples):\n`);
console.log(`| ${header.join(" | ")} |`);
console.log(`|${header.map(() => "---").join("|")}|`);
let met = true;
for (const [name, bySize] of Object.entries(results)) {
  const med = sizes.map((s) => median(bySize[s]));
  const ratios = med.slice(1).map((v) => v / med[0]);
  const worst = Math.max(...ratios);
  if (aims[name] !== undefined && worst > aims[name]) met = false;
  console.log(
    `| ${name} | ${med.map((v) => `${v.toFixed(1)} ${units[name]}`).join(" | ")} | ${ratios
      .map((r) => `${r.toFixed(2)}x`)
      .join(" | ")} | ${aims[name] === undefined ? "" : `≤${aims[name]}x`} |`,
  );
}
console.log(met ? "\nevery aim met" : "\nsome aims not met");
