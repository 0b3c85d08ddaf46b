// Start-up benchmark: from starting a program to its page's first contentful paint, and the peak memory of
// the program and its web process afterwards. The floor is the least a GTK/WebKitGTK program does to show a
// bare page (a heading and a paragraph, no script: minimal_view.cpp); the same program showing the whole
// front end from disk is a second reference. The application is the real binary started as a returning
// user (signed in on an earlier start, so its account gate checks the session with the service) on an
// empty library and on a copy of a seeded library of 10,000 prompts. Every program takes its turn in each
// round, so a machine that slows down mid-way slows all of them alike.
// usage (from bench/startup/run):  node run.mjs --build DIR [--runs N]
import { spawn } from "node:child_process";
import { copyFileSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import path from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { freshHome, isPageProcess, processTree, signInOnce, xdgEnv } from "../../tests/e2e/lib/webdriver.mjs";
import { seededLibrary } from "../window/library.mjs";
import { buildDir, option } from "../lib/options.mjs";
import { median } from "../lib/stats.mjs";

const build = buildDir();
const runs = Number(option("runs", "7"));
const aim = 1.4;

const minimalView = path.join(build, "bench", "startup", "korvanta_minimal_view");
const barePage = path.join(build, "bench", "startup", "bare.html");
writeFileSync(
  barePage,
  '<!doctype html><html lang="en"><head><meta charset="UTF-8"><title>Korvanta</title></head>' +
    "<body><h1>Korvanta</h1><p>A bare page: no script, no style sheet.</p></body></html>\n",
);

const peakKiB = (pid) => {
  try {
    const m = /VmHWM:\s+(\d+) kB/.exec(readFileSync(`/proc/${pid}/status`, "utf8"));
    return m ? Number(m[1]) : 0;
  } catch {
    return 0;
  }
};

async function end(child) {
  if (child.exitCode !== null || child.signalCode !== null) return;
  const exited = new Promise((r) => child.once("exit", r));
  child.kill("SIGTERM");
  await Promise.race([exited, sleep(3000)]);
  if (child.exitCode === null && child.signalCode === null) child.kill("SIGKILL");
}

// Starts the program and waits for the "korvanta-first-paint <monotonic ns>" line it prints under
// KORVANTA_STARTUP_TRACE (Node's hrtime reads the same monotonic clock).
async function startOnce(command, env) {
  const [program, ...rest] = command;
  const start = process.hrtime.bigint();
  const child = spawn(program, rest, {
    env: { ...env, KORVANTA_STARTUP_TRACE: "1" },
    stdio: ["ignore", "ignore", "pipe"],
  });
  try {
    const painted = await new Promise((resolve, reject) => {
      let log = "";
      const timer = setTimeout(() => reject(new Error(`${program}: no first paint within 60 s\n${log}`)), 60_000);
      child.stderr.on("data", (chunk) => {
        log = (log + chunk).slice(-20_000);
        const m = /korvanta-first-paint (\d+)/.exec(log);
        if (m) {
          clearTimeout(timer);
          resolve(BigInt(m[1]));
        }
      });
      child.once("exit", (code) => {
        clearTimeout(timer);
        reject(new Error(`${program} ended (${code}) before its first paint\n${log}`));
      });
    });
    // Let the page settle before reading the peaks.
    await sleep(1500);
    const web = processTree(child.pid).filter(isPageProcess);
    const memoryKiB = peakKiB(child.pid) + web.reduce((sum, p) => sum + peakKiB(p.pid), 0);
    return { paintMs: Number(painted - start) / 1e6, memoryMiB: memoryKiB / 1024 };
  } finally {
    await end(child);
  }
}

// A home whose store holds `library` (none: empty) and whose account signed in on an earlier start.
async function signedInHome(library) {
  const home = freshHome("startup");
  if (library) {
    const storeDir = path.join(home.data, "com.quorvel.app");
    mkdirSync(storeDir, { recursive: true });
    copyFileSync(library, path.join(storeDir, "quorvel.sqlite3"));
  }
  await signInOnce(home);
  return home;
}

const library10000 = seededLibrary(build, 10000);
const programs = [
  { name: "bare page (floor)", command: [minimalView, barePage] },
  { name: "whole front end from disk", command: [minimalView, path.join(build, "web-dist", "index.html")] },
  { name: "application, empty library", command: [path.join(build, "korvanta")], library: null },
  { name: "application, 10,000 prompts", command: [path.join(build, "korvanta")], library: library10000 },
];

const samples = new Map(programs.map((p) => [p.name, []]));
for (let round = 0; round < runs; round++) {
  // The homes are made first, so signing in is done before anything of the round is timed.
  const homes = new Map();
  for (const p of programs) if (p.library !== undefined) homes.set(p.name, await signedInHome(p.library));
  await sleep(1000);
  const line = [];
  for (const p of programs) {
    const home = homes.get(p.name);
    const sample = await startOnce(p.command, home ? xdgEnv(home) : process.env);
    samples.get(p.name).push(sample);
    line.push(`${p.name} ${sample.paintMs.toFixed(0)} ms`);
  }
  for (const home of homes.values()) rmSync(home.base, { recursive: true, force: true });
  console.error(`run ${round + 1}/${runs}: ${line.join(", ")}`);
}

const paint = (name) => median(samples.get(name).map((s) => s.paintMs));
const memory = (name) => median(samples.get(name).map((s) => s.memoryMiB));
const floor = programs[0].name;
const fullPage = programs[1].name;

console.log(`\nStart to first contentful paint, medians of ${runs} runs:\n`);
console.log("| program | first paint | / bare page | peak memory, program + web process | / front end from disk |");
console.log("|---|---|---|---|---|");
let met = true;
for (const p of programs) {
  const ratio = paint(p.name) / paint(floor);
  if (p.library !== undefined && ratio > aim) met = false;
  console.log(
    `| ${p.name} | ${paint(p.name).toFixed(0)} ms | ${ratio.toFixed(2)}x | ${memory(p.name).toFixed(0)} MiB | ` +
      `${(memory(p.name) / memory(fullPage)).toFixed(2)}x |`,
  );
}
console.log(`\nfirst paint of the application within ${aim}x of the bare page: ${met ? "met" : "not met"}`);
