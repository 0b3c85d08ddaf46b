// Engine benchmark: compile time of generated inputs of 1 KB, 10 KB and 100 KB in Node and in the real
// window (the application under WebKitWebDriver, JavaScriptCore), against the floor measured in the same
// run: the engine as it stood at FLOOR_REV. No input is compiled twice by one engine and no sentence
// repeats; the floor and the current engine get the same inputs, in alternating order, and their outputs
// must be identical (SHA-256 of the whole final state), in Node and in the window alike.
// Run through bench/engine/run, which provides the screen.
import { createHash } from "node:crypto";
import { engineBundles } from "./bundles.mjs";
import { option } from "../lib/options.mjs";
import { median } from "../lib/stats.mjs";

// The engine before its clause analysis was given a cheap negation pass.
const FLOOR_REV = "ed0d9732b0235568e2ac03aac0337125b2685e30";

const floorRev = option("floor", FLOOR_REV);
const mode = option("mode", "architect");
const where = option("where", "both");

// Per size: inputs per timed batch (so one sample is long enough for the page's coarse clock) and samples.
const plan = [
  { label: "1 KB", bytes: 1024, batch: 16, samples: 11 },
  { label: "10 KB", bytes: 10 * 1024, batch: 3, samples: 9 },
  { label: "100 KB", bytes: 100 * 1024, batch: 1, samples: 7 },
];

const progress = (text) => process.stderr.write(`${text}\n`);

function load(code, name) {
  return new Function(`${code}\nreturn ${name};`)();
}

/** Every batch of every size: fresh texts from one generator, so nothing repeats anywhere. */
function makeBatches(inputs) {
  const generator = new inputs.InputGenerator(90210);
  let focus = 0;
  const next = (bytes, count) => Array.from({ length: count }, () => generator.text(bytes, (focus = (focus + 7) % 51)));
  return {
    warmUp: [next(1024, 8), next(10 * 1024, 2)],
    sizes: plan.map((size) => ({
      ...size,
      batches: Array.from({ length: size.samples }, () => next(size.bytes, size.batch)),
    })),
  };
}

function sha256(text) {
  return createHash("sha256").update(text).digest("hex");
}

/** A runner compiles one batch with one engine and answers the time and, per input, hash and size. */
function nodeRunner(engines) {
  return async (which, texts) => {
    const engine = engines[which];
    const states = [];
    const t0 = performance.now();
    for (const text of texts) states.push(engine.runPipeline(mode, text));
    const ms = performance.now() - t0;
    return { ms, outs: states.map((s) => [sha256(JSON.stringify(s)), JSON.stringify(s.compiled).length]) };
  };
}

const pageScript = `
const [which, texts, mode, done] = arguments;
const engine = globalThis[which];
const states = [];
const t0 = performance.now();
for (const text of texts) states.push(engine.runPipeline(mode, text));
const ms = performance.now() - t0;
const hex = (buffer) => Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, "0")).join("");
Promise.all(
  states.map(async (s) => [
    hex(await crypto.subtle.digest("SHA-256", new TextEncoder().encode(JSON.stringify(s)))),
    JSON.stringify(s.compiled).length,
  ]),
).then((outs) => done({ ms, outs }), (e) => done({ error: String(e) }));`;

function windowRunner(app) {
  return async (which, texts) => {
    const answer = await app.executeAsync(pageScript, which, texts, mode);
    if (answer.error) throw new Error(`in the window: ${answer.error}`);
    return answer;
  };
}

async function measure(label, run, batches) {
  progress(`${label}: warming up`);
  for (const texts of batches.warmUp) {
    await run("benchFloorEngine", texts);
    await run("benchEngine", texts);
  }
  const rows = [];
  for (const size of batches.sizes) {
    progress(`${label}: ${size.label}`);
    const times = { floor: [], current: [] };
    const ratios = [];
    const bytes = [];
    let differing = 0;
    for (const [i, texts] of size.batches.entries()) {
      // Alternate which engine goes first, so neither always meets a freshly collected heap.
      const order = i % 2 === 0 ? ["floor", "current"] : ["current", "floor"];
      const got = {};
      for (const which of order) {
        got[which] = await run(which === "floor" ? "benchFloorEngine" : "benchEngine", texts);
        times[which].push(got[which].ms / texts.length);
      }
      ratios.push(got.floor.ms / got.current.ms);
      for (const [k, [hash, size]] of got.current.outs.entries()) {
        if (hash !== got.floor.outs[k][0]) differing += 1;
        bytes.push(size);
      }
    }
    const floor = median(times.floor);
    const current = median(times.current);
    // The ratio is the median of the samples' own ratios: each pair ran back to back on the same inputs,
    // so a busy spell of the machine slows both sides of a pair alike.
    rows.push({ size: size.label, floor, current, ratio: median(ratios), output: median(bytes), differing });
  }
  console.log(`\n${label} (${mode} mode, median ms per compile; floor ${floorRev.slice(0, 10)})`);
  console.log("input     floor ms   current ms   floor/current   output bytes (median)   outputs differing");
  for (const r of rows) {
    console.log(
      `${r.size.padEnd(8)}${r.floor.toFixed(2).padStart(10)}${r.current.toFixed(2).padStart(13)}` +
        `${`${r.ratio.toFixed(2)}x`.padStart(16)}${String(r.output).padStart(24)}${String(r.differing).padStart(20)}`,
    );
  }
  return rows;
}

const bundles = await engineBundles(floorRev);
const inputs = load(bundles.inputs, "benchInputs");
const batches = makeBatches(inputs);
let failed = false;

if (where !== "window") {
  const engines = {
    benchFloorEngine: load(bundles.floor, "benchFloorEngine"),
    benchEngine: load(bundles.current, "benchEngine"),
  };
  const rows = await measure("Node", nodeRunner(engines), batches);
  failed ||= rows.some((r) => r.differing > 0);
}

if (where !== "node") {
  const { App, freshHome } = await import("../../tests/e2e/lib/webdriver.mjs");
  progress("starting the application");
  const app = await App.launch({ home: freshHome("engine-bench") });
  try {
    await app.cmd("POST", "/timeouts", { script: 600_000 });
    // The scripts are handed to the page by the benchmark alone; the application's own page has no way in.
    progress("handing the engines to the page");
    for (const [code, name] of [
      [bundles.floor, "benchFloorEngine"],
      [bundles.current, "benchEngine"],
    ]) {
      await app.execute(`${code}\n;globalThis.${name} = ${name}; return true;`);
    }
    const rows = await measure("Real window (JavaScriptCore)", windowRunner(app), batches);
    failed ||= rows.some((r) => r.differing > 0);
  } finally {
    await app.quit();
  }
}

if (failed) {
  console.error("\nthe current engine's output differs from the floor's");
  process.exit(1);
}
