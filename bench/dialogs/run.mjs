// Batch compile in the real window: 100 distinct one-line inputs in ARCHITECT mode on a library of 10,000
// prompts, timed from the click on the run button to the paint of the result list, against its floor
// measured in the same run: the engine compiling the same lines in the same window (a bundle of the
// engine's own sources, injected by the driver, so nothing ships for the benchmark) plus the same
// create_prompt and save_compile calls sent through the store's harness on a copy of the same library.
// usage:  node bench/dialogs/run.mjs [--build DIR] [--runs N] [--lines N] [--library N]
import { copyFileSync, existsSync, mkdirSync, readFileSync, renameSync, rmSync } from "node:fs";
import path from "node:path";
import { bundleEngine } from "../../tests/e2e/lib/engine.mjs";
import { untilDrawingStops } from "../lib/drawing.mjs";
import { openHarness } from "../lib/harness.mjs";
import { App, freshHome } from "../../tests/e2e/lib/webdriver.mjs";
import { buildDir, option } from "../lib/options.mjs";
import { median } from "../lib/stats.mjs";

const build = buildDir();
const runs = Number(option("runs", "3"));
const lineCount = Number(option("lines", "100"));
const librarySize = Number(option("library", "10000"));

const storeTool = [
  path.join(build, "tools", "korvanta-store", "korvanta-store"),
  path.join(build, "korvanta-store"),
].find(existsSync);
if (!storeTool) throw new Error(`no korvanta-store under ${build}; build the project first`);

// ---- Inputs: one-line requests that never repeat, across several kinds of work ----
const asks = [
  "Build a website for",
  "Make a mobile app for",
  "Design a logo and brand kit for",
  "Write a marketing plan for",
  "Create an online store for",
  "Plan a data dashboard for",
  "Make a 2D game set in",
  "Write a short story about",
  "Set up a booking system for",
  "Draft a grant proposal for",
];
const subjects = [
  "a family bakery",
  "a dog grooming salon",
  "a climbing gym",
  "a vintage bicycle shop",
  "a rural veterinary clinic",
  "a jazz club",
  "a community garden",
  "a language school",
  "a ceramics studio",
  "a food truck",
  "a coworking space",
  "a small law firm",
];
const details = [
  "with a members area and monthly billing",
  "that works offline on cheap phones",
  "on a tight budget, launching next month",
  "aimed at teenagers, with no tracking cookies",
  "with Stripe payments and email reminders",
  "that must meet WCAG accessibility rules",
  "with a calm, earthy visual style",
  "in English and Spanish",
  "that syncs with Google Calendar",
  "with an admin panel for three staff",
];
export function batchLines(count) {
  const lines = [];
  for (let i = 0; i < count; i++) {
    const ask = asks[i % asks.length];
    const subject = subjects[Math.floor(i / asks.length) % subjects.length];
    const detail = details[(i * 3 + Math.floor(i / 7)) % details.length];
    lines.push(`${ask} ${subject} ${detail} (request ${i + 1}).`);
  }
  if (new Set(lines).size !== lines.length) throw new Error("inputs repeat");
  return lines;
}

// A library of 10,000 prompts with one compile each, made once and copied for every run.
async function library() {
  const dir = path.join(build, "bench", "dialogs");
  const file = path.join(dir, `library-${librarySize}.sqlite3`);
  if (existsSync(file)) return file;
  mkdirSync(dir, { recursive: true });
  const partial = `${file}.part`;
  rmSync(partial, { force: true });
  const store = openHarness(storeTool, partial);
  for (let i = 0; i < librarySize; i++) {
    const raw = `${asks[i % asks.length]} ${subjects[i % subjects.length]} ${details[i % details.length]} #${i}`;
    const prompt = await store.call("create_prompt", { title: raw.slice(0, 60), rawInput: raw });
    const compiled = JSON.stringify({ domain: "general", userRequirements: [{ text: raw }] });
    await store.call("save_compile", { promptId: prompt.id, mode: "architect", compiledJson: compiled });
  }
  await store.close();
  renameSync(partial, file);
  return file;
}

// The engine's own sources as one script that defines `__benchEngine`.
const engineBundle = () =>
  readFileSync(bundleEngine("engine.js", ["--format=iife", "--global-name=__benchEngine"]), "utf8");

// ---- Page scripts ----
const lit = (v) => JSON.stringify(v);
async function clickText(app, label) {
  const found = await app.cmd("POST", "/element", {
    using: "xpath",
    value: `//button[not(@role='tab') and normalize-space(.)=${lit(label)}]`,
  });
  await app.click(Object.values(found)[0]);
}
const waitFor = (app, script, what) => app.waitFor(() => app.execute(script), what, 180000);

// Arms the page: from the click's own time stamp to the paint after the result list appears.
const armScript = `
  const b = (window.__batchBench = { t0: null, ms: null });
  const afterPaint = (then) => requestAnimationFrame(() => {
    const ch = new MessageChannel();
    ch.port1.onmessage = then;
    ch.port2.postMessage(0);
  });
  const mo = new MutationObserver(() => {
    if (!document.querySelector(".qx-batch-results")) return;
    mo.disconnect();
    afterPaint(() => { b.ms = performance.now() - b.t0; });
  });
  window.addEventListener("click", (e) => {
    b.t0 = e.timeStamp;
    mo.observe(document.body, { subtree: true, childList: true });
  }, { capture: true, once: true });`;

// Fills the batch editor the way typing does (React reads the native input event).
const fillScript = `
  const el = document.querySelector('textarea[aria-label="Batch input"]');
  Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, "value").set.call(el, arguments[0]);
  el.dispatchEvent(new Event("input", { bubbles: true }));`;

// Compiles every line with the injected engine, as the batch does (compile, then the compact JSON).
const engineScript = `
  const E = window.__benchEngine;
  const lines = arguments[0];
  const t0 = performance.now();
  const texts = lines.map((line) => E.toCompactJson(E.runArchitectPipeline(line).compiled));
  return { ms: performance.now() - t0, texts };`;

// Not part of the floor: the same store calls sent from the page through the window's bridge, which shows
// how much of the batch's time above its floor is the bridge's.
const bridgeScript = `
  const [lines, texts, done] = arguments;
  const invoke = window.__korvanta.invoke;
  (async () => {
    const t0 = performance.now();
    for (let i = 0; i < lines.length; i++) {
      const p = await invoke("create_prompt", { title: lines[i].slice(0, 60), rawInput: lines[i] });
      await invoke("save_compile", { promptId: p.id, mode: "architect", compiledJson: texts[i] });
    }
    done(performance.now() - t0);
  })().catch((e) => done(String(e)));`;

async function oneRun(lines, engineSource, round) {
  const home = freshHome(`bench-dialogs-${round}`);
  const storeDir = path.join(home.data, "com.quorvel.app");
  mkdirSync(storeDir, { recursive: true });
  const lib = await library();
  copyFileSync(lib, path.join(storeDir, "quorvel.sqlite3"));
  const app = await App.launch({ home });
  try {
    await app.cmd("POST", "/timeouts", { script: 300000, pageLoad: 180000, implicit: 0 });
    await waitFor(app, "return document.body.textContent.includes('Korvanta, in brief')", "the welcome overlay");
    await clickText(app, "Got it");
    await clickText(app, "Diroda Duzaru");
    if (librarySize > 0)
      await waitFor(app, `return document.querySelectorAll('.qx-prompt-title').length > 0`, "the library listed");
    await clickText(app, "ARCHITECT");
    await clickText(app, "Batch Compile…");
    await app.execute(fillScript, lines.join("\n"));
    const label = `Compile ${lines.length} prompts`;
    await waitFor(
      app,
      `return [...document.querySelectorAll("button")].some((b) => b.textContent === ${lit(label)})`,
      "the count",
    );
    // The window idle, its start's drawing done, so the batch shares the processor with nothing of the start.
    await untilDrawingStops(app);
    await app.execute(armScript);
    await clickText(app, label);
    await waitFor(app, "return window.__batchBench.ms !== null", "the result list");
    const batchMs = await app.execute("return window.__batchBench.ms");
    const summary = await app.execute("return document.querySelector('[role=dialog] hr + .qx-label').textContent");
    if (summary !== `${lines.length} succeeded, 0 failed`) throw new Error(`the batch reported: ${summary}`);

    // Floor, part one: the same compiles in the same window.
    await app.execute(`${engineSource}; window.__benchEngine = __benchEngine;`);
    const engine = await app.execute(engineScript, lines);

    // Floor, part two: the same store calls through the harness, on a copy of the same library.
    const db = path.join(home.base, "floor.sqlite3");
    copyFileSync(lib, db);
    const store = openHarness(storeTool, db);
    const t0 = performance.now();
    for (let i = 0; i < lines.length; i++) {
      const prompt = await store.call("create_prompt", { title: lines[i].slice(0, 60), rawInput: lines[i] });
      await store.call("save_compile", { promptId: prompt.id, mode: "architect", compiledJson: engine.texts[i] });
    }
    const storeMs = performance.now() - t0;
    await store.close();
    const bridgeMs = await app.executeAsync(bridgeScript, lines, engine.texts);
    return { batchMs, engineMs: engine.ms, storeMs, bridgeMs };
  } finally {
    await app.quit();
    rmSync(home.base, { recursive: true, force: true });
  }
}

const lines = batchLines(lineCount);
const engineSource = engineBundle();
const results = [];
for (let round = 0; round < runs; round++) {
  const r = await oneRun(lines, engineSource, round);
  r.ratio = r.batchMs / (r.engineMs + r.storeMs);
  results.push(r);
  console.error(
    `run ${round + 1}: batch ${r.batchMs.toFixed(0)} ms; floor ${(r.engineMs + r.storeMs).toFixed(0)} ms ` +
      `(engine ${r.engineMs.toFixed(0)}, store ${r.storeMs.toFixed(0)}); ratio ${r.ratio.toFixed(2)}; ` +
      `the same store calls through the bridge ${Number(r.bridgeMs).toFixed(0)} ms`,
  );
}
const pick = (k) => median(results.map((r) => r[k]));
console.log(
  `batch of ${lines.length} ARCHITECT lines, ${librarySize}-prompt library, median of ${runs}: ` +
    `${pick("batchMs").toFixed(0)} ms against a floor of ${(pick("engineMs") + pick("storeMs")).toFixed(0)} ms ` +
    `(engine in the window ${pick("engineMs").toFixed(0)} ms, store calls ${pick("storeMs").toFixed(0)} ms); ` +
    `ratio ${pick("ratio").toFixed(2)}x (aim: at most 1.3x)`,
);
