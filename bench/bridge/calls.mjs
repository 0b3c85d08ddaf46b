// The bridge's cost per call in the real window, for a small argument and a 30 KB one: the batch dialog's
// own calls on a library of 10,000 prompts, `create_prompt` (about 150 bytes) and `save_compile` of a 30 KB
// compiled record. The floor is measured in the same run: the same calls, in the same order, sent through
// the store's harness (tools/korvanta-store) on a copy of the same library. Every argument is new (no text
// repeats), and the window and the harness take turns each round.
// usage:  xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" node bench/bridge/calls.mjs [--build DIR] [--runs N] [--calls N]
import { existsSync, rmSync } from "node:fs";
import path from "node:path";
import { openHarness } from "../lib/harness.mjs";
import { buildDir, option } from "../lib/options.mjs";
import { median } from "../lib/stats.mjs";
import { seededLibrary } from "../window/library.mjs";
import { appOnLibrary } from "./launch.mjs";

const build = buildDir();
const runs = Number(option("runs", "3"));
const calls = Number(option("calls", "100"));
const recordBytes = 30 * 1024;
const aim = 1.3;
const storeTool = path.join(build, "tools", "korvanta-store", "korvanta-store");
if (!existsSync(storeTool)) throw new Error(`no korvanta-store under ${build}; build the project first`);

// A compiled record of `recordBytes` whose every requirement text is its own.
function compiledRecord(round, i) {
  const items = [];
  let size = 60;
  for (let n = 0; size < recordBytes; n++) {
    const text = `Requirement ${n} of record ${i} in round ${round}: the page keeps the user's work safe (${n * 7919 + i}).`;
    items.push({ id: `r${round}-${i}-${n}`, text, kind: "functional", source: "user" });
    size += text.length + 70;
  }
  return JSON.stringify({ domain: "general", userRequirements: items });
}

// The arguments of one round: `calls` prompts, then one 30 KB compile for each.
function roundInputs(round) {
  const prompts = [];
  const records = [];
  for (let i = 0; i < calls; i++) {
    const raw = `Round ${round}, request ${i}: build a booking page for shop number ${round * 1000 + i} with reminders.`;
    prompts.push({ title: raw.slice(0, 60), rawInput: raw });
    records.push(compiledRecord(round, i));
  }
  return { prompts, records };
}

// Each kind of call in a row, timed as a whole (the page's clock counts whole milliseconds).
const windowScript = `
  const [prompts, records, done] = arguments;
  const invoke = window.__korvanta.invoke;
  (async () => {
    const ids = [];
    let t0 = performance.now();
    for (const p of prompts) ids.push((await invoke("create_prompt", p)).id);
    const small = (performance.now() - t0) / prompts.length;
    t0 = performance.now();
    for (let i = 0; i < ids.length; i++)
      await invoke("save_compile", { promptId: ids[i], mode: "architect", compiledJson: records[i] });
    const large = (performance.now() - t0) / ids.length;
    done({ small, large });
  })().catch((e) => done({ error: String(e) }));`;

async function harnessCalls(db, { prompts, records }) {
  const store = openHarness(storeTool, db);
  try {
    const ids = [];
    let t0 = performance.now();
    for (const p of prompts) ids.push((await store.call("create_prompt", p)).id);
    const small = (performance.now() - t0) / prompts.length;
    t0 = performance.now();
    for (let i = 0; i < ids.length; i++)
      await store.call("save_compile", { promptId: ids[i], mode: "architect", compiledJson: records[i] });
    const large = (performance.now() - t0) / ids.length;
    return { small, large };
  } finally {
    await store.close();
  }
}

async function oneRun(round) {
  const { app, home, floorDb } = await appOnLibrary(seededLibrary(build, 10000), `bench-bridge-calls-${round}`);
  try {
    const inputs = roundInputs(round);
    const page = await app.executeAsync(windowScript, inputs.prompts, inputs.records);
    if (page.error) throw new Error(page.error);
    const floor = await harnessCalls(floorDb, inputs);
    return { page, floor };
  } finally {
    await app.quit();
    rmSync(home.base, { recursive: true, force: true });
  }
}

const results = [];
for (let round = 0; round < runs; round++) {
  const r = await oneRun(round);
  results.push(r);
  console.error(
    `run ${round + 1}/${runs}: create_prompt ${r.page.small.toFixed(2)} ms (harness ${r.floor.small.toFixed(2)}), ` +
      `save_compile 30 KB ${r.page.large.toFixed(2)} ms (harness ${r.floor.large.toFixed(2)})`,
  );
}
console.log(`\nThe bridge's cost per call against the harness's, 10,000-prompt library, medians of ${runs} runs:\n`);
console.log("| call | window | harness | ratio | aim |");
console.log("|---|---|---|---|---|");
for (const [kind, label] of [
  ["small", "create_prompt (small argument)"],
  ["large", "save_compile (30 KB argument)"],
]) {
  const w = median(results.map((r) => r.page[kind]));
  const h = median(results.map((r) => r.floor[kind]));
  const ratio = median(results.map((r) => r.page[kind] / r.floor[kind]));
  console.log(`| ${label} | ${w.toFixed(2)} ms | ${h.toFixed(2)} ms | ${ratio.toFixed(2)}x | ≤${aim}x |`);
}
