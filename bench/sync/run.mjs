// The sync benchmark: "Sync Now" in the real window on a library of 1,000 prompts with 3 compiles each,
// against the local service, whose pull brings as many records pushed from another machine. Each phase the
// page times (korvanta-sync-reads, -push, -pull, -apply) stands beside its floor measured in the same run:
// the same store commands sent one at a time through tools/korvanta-store on a copy of the library as it
// was before the sync, and the same bodies posted and fetched by node's fetch with the window's own token
// against the service put back as it was before the sync. Every run has a fresh library, a fresh service
// and a fresh account; no text repeats within or across runs.
// usage (from bench/sync/run):  node run.mjs --build DIR [--runs N] [--prompts 1000]
import { execFileSync } from "node:child_process";
import { copyFileSync, existsSync, mkdirSync, readFileSync, renameSync, rmSync } from "node:fs";
import path from "node:path";
import { Standin, accountOf, services } from "../../tests/e2e/lib/account.mjs";
import { dbFile } from "../../tests/e2e/lib/appData.mjs";
import { clickButton, pageText } from "../../tests/e2e/lib/page.mjs";
import { App, freshHome, root } from "../../tests/e2e/lib/webdriver.mjs";
import { untilDrawingStops } from "../lib/drawing.mjs";
import { openHarness } from "../lib/harness.mjs";
import { buildDir, option } from "../lib/options.mjs";
import { median } from "../lib/stats.mjs";

const build = buildDir();
const runs = Number(option("runs", "3"));
const promptCount = Number(option("prompts", "1000"));
const compilesPerPrompt = 3;
const storeBinary = path.join(build, "tools", "korvanta-store", "korvanta-store");
const phases = ["reads", "push", "pull", "apply"];
const aim = 1.2;
const work = path.join(build, "bench", "sync");

// ---- Compile bodies: real engine output per mode, made unique per compile by its marker ----
const modes = ["quick", "architect", "master"];
function compilePool() {
  const file = path.join(work, "pool-v1.json");
  if (!existsSync(file)) {
    mkdirSync(work, { recursive: true });
    console.error("compiling the pool of engine output (once; kept as build/bench/sync/pool-v1.json)");
    execFileSync("npx", ["vite-node", "../bench/sync/pool.ts", "--", `${file}.part`], {
      cwd: path.join(root, "web"),
      stdio: "inherit",
    });
    renameSync(`${file}.part`, file);
  }
  return JSON.parse(readFileSync(file, "utf8"));
}

// ---- Texts that never repeat: a run's own words plus a serial number ----
const things = ["booking system", "dashboard", "online store", "newsletter", "quiz", "REST API", "support portal"];
const owners = ["bakery", "gym", "florist", "charity", "language school", "car rental", "law firm", "theatre"];
const places = ["Lisbon", "Cork", "Osaka", "Nairobi", "Ghent", "Denver", "Leeds", "Lyon", "Hobart", "Split"];
const needs = [
  "must load in under two seconds on a phone",
  "should work offline and sync later",
  "must keep customer data in the EU",
  "needs a search with filters",
  "has to take card payments",
  "should export reports as CSV",
];

let serial = Date.now() % 1_000_000_000;
function library(machine, runId) {
  const pool = compilePool();
  const start = Date.parse("2025-01-01T08:00:00Z");
  const span = 365 * 24 * 3600 * 1000;
  const prompts = [];
  const compiles = [];
  for (let i = 0; i < promptCount; i++) {
    const n = (serial += 1);
    const at = new Date(start + Math.floor((i / promptCount) * span) + (machine === "other" ? 60_000 : 0));
    const thing = things[n % things.length];
    const owner = owners[(n >> 3) % owners.length];
    const place = places[(n >> 6) % places.length];
    const id = crypto.randomUUID();
    prompts.push({
      id,
      title: `${thing} for a ${owner} in ${place} (${machine} ${runId}-${i + 1})`,
      raw_input: `Build a ${thing} for a ${owner} in ${place}. It ${needs[n % needs.length]}. Reference ${runId}-${n}.`,
      created_at: at.toISOString(),
      is_favorite: i % 50 === 0,
      project_id: null,
      updated_at: at.toISOString(),
      deleted: false,
    });
    for (let c = 0; c < compilesPerPrompt; c++) {
      const mode = modes[c % modes.length];
      const entry = pool[mode][(n + c) % pool[mode].length];
      // Same width as the pool's marker, so the body keeps its size.
      const marker = String(1_000_000_000 + ((n * compilesPerPrompt + c) % 8_000_000_000));
      compiles.push({
        id: crypto.randomUUID(),
        prompt_id: id,
        mode,
        compiled_json: entry.json.replaceAll(entry.marker, marker),
        created_at: new Date(at.getTime() + (c + 1) * 1000).toISOString(),
      });
    }
  }
  return { projects: [], templates: [], prompts, compiles };
}

async function seedStore(db, lib) {
  const store = openHarness(storeBinary, db);
  const calls = [
    store.call("set_setting", { key: "onboarding_seen", value: "1" }),
    ...lib.prompts.map((prompt) => store.call("upsert_prompt_from_sync", { prompt })),
    ...lib.compiles.map((compile) => store.call("insert_compile_from_sync", { compile })),
  ];
  await Promise.all(calls);
  await store.close();
}

// ---- The service over plain HTTP ----
const auth = () => services().authUrl.replace(/\/+$/, "");
const syncUrl = () => `${services().cloudApiHost.replace(/\/+$/, "")}/api/korvanta/sync`;
async function authCall(route, body) {
  const r = await fetch(`${auth()}${route}`, {
    method: "POST",
    headers: { apikey: services().authAnonKey, "content-type": "application/json" },
    body: JSON.stringify(body),
  });
  const answer = await r.json();
  if (!r.ok) throw new Error(`${route}: ${r.status} ${JSON.stringify(answer)}`);
  return answer;
}
async function push(token, payload) {
  const r = await fetch(syncUrl(), {
    method: "POST",
    headers: { "content-type": "application/json", authorization: `Bearer ${token}` },
    body: JSON.stringify(payload),
  });
  if (!r.ok) throw new Error(`push: ${r.status} ${await r.text()}`);
  return r.json();
}
async function pull(token) {
  const r = await fetch(syncUrl(), {
    headers: { "content-type": "application/json", authorization: `Bearer ${token}` },
  });
  if (!r.ok) throw new Error(`pull: ${r.status} ${await r.text()}`);
  return r.json();
}

const sqlite = (db, command) => execFileSync("sqlite3", ["-cmd", ".timeout 5000", db, command]);
const withDeletedFlag = (record) => ({ ...record, deleted: Boolean(record.deleted) });

async function oneRun(runId) {
  const home = freshHome("sync-bench");
  const serviceDir = path.join(home.base, "service");
  let standin = await Standin.start(serviceDir);
  let app;
  try {
    // The library on this machine, and a copy of it as it is before the sync for the floors.
    const local = library("here", runId);
    mkdirSync(path.dirname(dbFile(home)), { recursive: true });
    await seedStore(dbFile(home), local);
    const floorDb = path.join(home.base, "floor.sqlite3");
    copyFileSync(dbFile(home), floorDb);

    // A fresh account, and the other machine's library pushed by a second session of it.
    const account = accountOf(home);
    await authCall("/auth/v1/signup", { email: account.email, password: account.password });
    const other = await authCall("/auth/v1/token?grant_type=password", account);
    const remote = library("other", runId);
    // Setting up, not measured: a busy machine's service may drop a large upload, so it is sent again.
    let pushed;
    for (let attempt = 1; !pushed; attempt++) {
      pushed = await push(other.access_token, remote).catch((e) => {
        if (attempt === 3) throw e;
        console.error(`the other machine's push failed (${e.cause?.code ?? e.message}); sending it again`);
      });
    }
    const expected = remote.prompts.length + remote.compiles.length;
    if (pushed.changed !== expected) throw new Error(`the other machine pushed ${pushed.changed} of ${expected}`);

    app = await App.launch({ home });
    await app.cmd("POST", "/timeouts", { script: 600000, pageLoad: 180000, implicit: 30000 });
    // The service as the window's sync will find it (its session included), to put back for the floors.
    const snapshot = path.join(home.base, "service-before.sqlite3");
    sqlite(path.join(serviceDir, "standin.sqlite3"), `.backup '${snapshot}'`);

    await clickButton(app, "Settings");
    await clickButton(app, "Account");
    // The window idle, its start's drawing done, so the sync shares the processor with nothing of the start.
    await untilDrawingStops(app);
    await app.execute("performance.clearMeasures()");
    await clickButton(app, "Sync Now").catch(async (e) => {
      await app.screenshot("sync-bench-no-button");
      throw e;
    });
    let text = "";
    await app.waitFor(
      async () => /Synced — \d+ pushed, \d+ pulled\.|Sync failed/.test((text = await pageText(app))),
      "the sync",
      600000,
    );
    const outcome = /Synced — (\d+) pushed, (\d+) pulled\./.exec(text);
    if (!outcome) throw new Error(`the sync failed: ${/Sync failed.*/.exec(text)?.[0]}`);
    const localCount = local.prompts.length + local.compiles.length;
    if (Number(outcome[1]) !== localCount || Number(outcome[2]) !== expected) {
      throw new Error(
        `the window pushed ${outcome[1]} and pulled ${outcome[2]}; expected ${localCount} and ${expected}`,
      );
    }
    const page = await app.execute(
      `return arguments[0].map((p) => {
         const list = performance.getEntriesByName("korvanta-sync-" + p);
         return list.length === 1 ? list[0].duration : null;
       })`,
      phases,
    );
    if (page.some((ms) => ms === null)) throw new Error(`the window's measures: ${JSON.stringify(page)}`);
    const token = await app.execute(`return JSON.parse(localStorage.getItem("sb-127-auth-token")).access_token`);
    await app.quit();
    app = undefined;

    // The floors, with the window closed. The service first goes back to how the window's sync found it.
    await standin.stop();
    for (const suffix of ["", "-wal", "-shm"])
      rmSync(path.join(serviceDir, `standin.sqlite3${suffix}`), { force: true });
    copyFileSync(snapshot, path.join(serviceDir, "standin.sqlite3"));
    standin = await Standin.start(serviceDir);

    const store = openHarness(storeBinary, floorDb);
    await store.call("get_setting", { key: "onboarding_seen" });
    const floor = {};
    let t = performance.now();
    const projects = await store.call("list_projects_for_sync");
    const templates = await store.call("list_templates_for_sync");
    const prompts = await store.call("list_prompts_for_sync");
    const compiles = [];
    for (const p of prompts) compiles.push(...(await store.call("list_compiles", { promptId: p.id })));
    floor.reads = performance.now() - t;
    const body = { projects, templates, prompts, compiles };
    if (prompts.length + compiles.length !== localCount) throw new Error("the floor read another library");

    t = performance.now();
    await push(token, body);
    floor.push = performance.now() - t;

    t = performance.now();
    const answer = await pull(token);
    floor.pull = performance.now() - t;
    if (answer.prompts.length + answer.compiles.length !== expected) throw new Error("the floor pulled another set");

    t = performance.now();
    for (const project of answer.projects)
      await store.call("upsert_project_from_sync", { project: withDeletedFlag(project) });
    for (const template of answer.templates)
      await store.call("upsert_template_from_sync", { template: withDeletedFlag(template) });
    for (const prompt of answer.prompts)
      await store.call("upsert_prompt_from_sync", { prompt: withDeletedFlag(prompt) });
    for (const compile of answer.compiles) await store.call("insert_compile_from_sync", { compile });
    floor.apply = performance.now() - t;
    await store.close();

    return Object.fromEntries(phases.map((p, i) => [p, { page: page[i], floor: floor[p] }]));
  } finally {
    await app?.quit();
    await standin.stop();
    rmSync(home.base, { recursive: true, force: true });
  }
}

try {
  await fetch(`${auth()}/auth/v1/verify`);
  throw new Error(`another service answers on ${auth()}; stop it first (the benchmark starts its own each run)`);
} catch (e) {
  if (e.message.startsWith("another service")) throw e;
}
compilePool();
const results = Object.fromEntries(phases.map((p) => [p, { page: [], floor: [] }]));
const runStamp = Date.now().toString(36);
for (let r = 0; r < runs; r++) {
  const figures = await oneRun(`${runStamp}${r}`);
  for (const p of phases) {
    results[p].page.push(figures[p].page);
    results[p].floor.push(figures[p].floor);
  }
  console.error(
    `run ${r + 1}/${runs}: ${phases
      .map((p) => `${p} ${figures[p].page.toFixed(0)}/${figures[p].floor.toFixed(0)} ms`)
      .join(", ")}  (page/floor)`,
  );
}

console.log(
  `\nSync Now, ${promptCount} prompts with ${compilesPerPrompt} compiles each pushed and as many pulled; medians of ${runs} runs:\n`,
);
console.log("| phase | page ms | floor ms | ratio | aim |");
console.log("|---|---|---|---|---|");
let met = true;
for (const p of phases) {
  const page = median(results[p].page);
  const floor = median(results[p].floor);
  const ratio = median(results[p].page.map((v, i) => v / results[p].floor[i]));
  if (ratio > aim) met = false;
  console.log(`| ${p} | ${page.toFixed(0)} | ${floor.toFixed(0)} | ${ratio.toFixed(2)}x | ≤${aim}x |`);
}
console.log(met ? "\nevery aim met" : "\nsome aims not met");
