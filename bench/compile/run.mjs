// The first compile after a start against later ones, in the real window: the application starts as a
// returning user on a copy of the seeded 10,000-prompt library, straight into the studio (ARCHITECT mode,
// reduced motion, so the stage replay costs no waiting). Two seconds after the studio is shown, a one-line
// input is compiled; then two more of the same length, each text its own. Each compile is timed from the
// click on Compile to the paint after the page's last change (the compile stored, the list re-read, the
// Preview shown). The floor is the third compile of the same run; the first is aimed to cost at most 1.3x.
// usage (from bench/compile/run):  node run.mjs --build DIR [--runs N]
import { copyFileSync, mkdirSync, rmSync } from "node:fs";
import path from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { ctrl, keys, shift } from "../../tests/e2e/lib/page.mjs";
import { App, freshHome, signInOnce, xdgEnv } from "../../tests/e2e/lib/webdriver.mjs";
import { openHarness } from "../lib/harness.mjs";
import { buildDir, option } from "../lib/options.mjs";
import { median } from "../lib/stats.mjs";
import { seededLibrary } from "../window/library.mjs";
import { allowLongScripts, elementBy, pollUntil, settledPaintTime, timeClick } from "../window/page.mjs";

const build = buildDir();
const runs = Number(option("runs", "3"));
const aim = 1.3;
const storeTool = path.join(build, "tools", "korvanta-store", "korvanta-store");
const editor = 'textarea[aria-label="Raw input"]';
const studioShown = `document.querySelector(${JSON.stringify(editor)}) && document.querySelector(".qx-sidebar-list .qx-prompt-main")`;

// One-line requests of one length that never repeat, across runs either.
const asks = ["Build a booking site for", "Make a mobile app for", "Design a brand kit for"];
const places = ["a bakery in Porto", "a dog groomer in Graz", "a climbing gym in Oslo"];
function inputLine(round, i) {
  const text = `${asks[i % asks.length]} ${places[(i + round) % places.length]}; it must work offline and load fast`;
  return `${text} (order ${String(round * 10 + i).padStart(4, "0")}).`.padEnd(110, ".");
}

// Settings as a returning user left them: the welcome seen, the studio as start workspace, ARCHITECT,
// reduced motion.
async function prepareStore(db) {
  const store = openHarness(storeTool, db);
  try {
    for (const [key, value] of [
      ["onboarding_seen", "1"],
      ["start_workspace", "studio"],
      ["default_mode", "architect"],
      ["appearance_settings_v1", JSON.stringify({ reduceMotion: true })],
    ])
      await store.call("set_setting", { key, value });
  } finally {
    await store.close();
  }
}

// Fills the editor the way typing does (React reads the native input event).
const fillScript = `
  const el = document.querySelector(arguments[0]);
  Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, "value").set.call(el, arguments[1]);
  el.dispatchEvent(new Event("input", { bubbles: true }));`;

// Each compile made its prompt with one stored compile.
async function checkStored(db, texts) {
  const store = openHarness(storeTool, db);
  try {
    const prompts = await store.call("list_prompts");
    for (const text of texts) {
      const prompt = prompts.find((p) => p.raw_input === text);
      const compiles = prompt ? await store.call("list_compiles", { promptId: prompt.id }) : [];
      if (compiles.length !== 1) throw new Error(`"${text}" was not stored with its compile`);
    }
  } finally {
    await store.close();
  }
}

async function compileOnce(app, text) {
  // A new prompt each time, as the first compile makes one: the Compose tab, then the new-prompt keys.
  await app.click(await elementBy(app, `return document.querySelector('[role=tab]') ?? null;`));
  await pollUntil(app, `document.querySelector(${JSON.stringify(editor)})`);
  await app.execute(`document.querySelector(arguments[0]).focus();`, editor);
  await keys(app, ctrl, shift, "N");
  await pollUntil(app, `document.querySelector(${JSON.stringify(editor)}).value === ""`);
  await app.execute(fillScript, editor, text);
  await pollUntil(app, `document.querySelector(${JSON.stringify(editor)}).value === ${JSON.stringify(text)}`);
  const compile = await elementBy(app, `return document.querySelector(".qx-compose .qx-row button.qx-primary");`);
  return timeClick(app, compile, { until: ".qx-compiled" });
}

async function oneRun(round) {
  const home = freshHome(`bench-compile-${round}`);
  const storeDir = path.join(home.data, "com.quorvel.app");
  mkdirSync(storeDir, { recursive: true });
  const db = path.join(storeDir, "quorvel.sqlite3");
  copyFileSync(seededLibrary(build, 10000), db);
  await prepareStore(db);
  await signInOnce(home);
  const app = await App.launch({ home, env: xdgEnv(home), waitLoaded: false });
  try {
    await allowLongScripts(app);
    await pollUntil(app, `location.protocol === "korvanta:" && ${studioShown}`);
    await settledPaintTime(app);
    await sleep(2000);
    const times = [];
    for (let i = 0; i < 3; i++) times.push(await compileOnce(app, inputLine(round, i)));
    // The page's own measure of its engine set-up after start: when it ran and how long it held the page.
    const [setup] = await app.execute(
      "return performance.getEntriesByName('korvanta-engine-prepare').map((e) => [e.startTime, e.duration]);",
    );
    await app.quit();
    await checkStored(
      db,
      [0, 1, 2].map((i) => inputLine(round, i)),
    );
    return { times, setup };
  } finally {
    await app.quit();
    rmSync(home.base, { recursive: true, force: true });
  }
}

const results = [];
for (let round = 0; round < runs; round++) {
  const { times, setup } = await oneRun(round);
  const [first, second, third] = times;
  results.push({ first, second, third, ratio: first / third });
  const setupText = setup
    ? `engine set-up ${setup[1].toFixed(0)} ms from ${setup[0].toFixed(0)} ms after the page's start`
    : "no engine set-up before the compiles";
  console.error(
    `run ${round + 1}/${runs}: first ${first.toFixed(0)} ms, second ${second.toFixed(0)} ms, ` +
      `third ${third.toFixed(0)} ms; first / third ${(first / third).toFixed(2)}x; ${setupText}`,
  );
}
const pick = (k) => median(results.map((r) => r[k]));
console.log(
  `\nARCHITECT compile of a one-line input, 10,000-prompt library, reduced motion, medians of ${runs} runs:\n` +
    `first (2 s after the studio is shown) ${pick("first").toFixed(0)} ms, second ${pick("second").toFixed(0)} ms, ` +
    `third ${pick("third").toFixed(0)} ms; first / third ${pick("ratio").toFixed(2)}x (aim: at most ${aim}x)`,
);
