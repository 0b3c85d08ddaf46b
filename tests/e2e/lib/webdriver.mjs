// A small W3C WebDriver client for whole-application tests: starts WebKitWebDriver, which starts the real
// binary with automation allowed, and drives the window. One App per scenario, each with its own fresh
// XDG folders.
import { spawn } from "node:child_process";
import { chmodSync, mkdtempSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import path from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { passGate, sharedStandin } from "./account.mjs";
import { frames } from "./page.mjs";
import { binary, screenshotDir } from "./paths.mjs";
import { waitUntil } from "./wait.mjs";

export { binary, buildDir, root, screenshotDir } from "./paths.mjs";

const W3C_ELEMENT = "element-6066-11e4-a52e-4f735466cecf";

// Starting or ending a session starts or ends the application. A request for it that the driver never
// answers (seen on a loaded machine) would hold the scenario until the HTTP client gives up minutes later;
// these bounds make a start fail with the processes' states at that moment. Ending is cleanup: what it
// leaves running is ended by `quit`.
const sessionStartMs = 60000;
const sessionEndMs = 20000;
// The driver also never answers when the application it started ends before taking the session (it could
// not open the display, say): the request is given up as soon as that process is seen gone. It can end
// between two looks at the process list, so the driver starts it through a launcher that first writes the
// process id (kept by `exec`) to a file; the watch then asks after that one process.
const appWatchMs = 100;
// A screenshot has no time limit in the driver (a script has its script timeout): a scenario's last
// picture must not hold it forever.
const screenshotMs = 30000;

// The driver's processes with their states ("S sleeping", "D disk", ...), for a message.
const processStates = (driver) =>
  processTree(driver.pid)
    .map((p) => `${p.pid} ${p.name} ${p.state}`)
    .join(", ") || "none";

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// Fresh XDG folders for one scenario; the data folder holds the store.
export function freshHome(label) {
  const base = mkdtempSync(path.join(tmpdir(), `korvanta-e2e-${label}-`));
  const dirs = {
    base,
    data: path.join(base, "data"),
    config: path.join(base, "config"),
    cache: path.join(base, "cache"),
  };
  for (const d of [dirs.data, dirs.config, dirs.cache]) mkdirSync(d, { recursive: true });
  return dirs;
}

export function xdgEnv(home) {
  return { ...process.env, XDG_DATA_HOME: home.data, XDG_CONFIG_HOME: home.config, XDG_CACHE_HOME: home.cache };
}

// Makes `script` the system's default handler for the given URL schemes inside `home`.
export function installUrlHandler(home, schemes, script) {
  const apps = path.join(home.data, "applications");
  mkdirSync(apps, { recursive: true });
  writeFileSync(
    path.join(apps, "korvanta-test-handler.desktop"),
    `[Desktop Entry]\nType=Application\nName=Test handler\nExec=${script} %u\n` +
      `MimeType=${schemes.map((s) => `x-scheme-handler/${s}`).join(";")};\nNoDisplay=true\n`,
  );
  writeFileSync(
    path.join(home.config, "mimeapps.list"),
    `[Default Applications]\n${schemes.map((s) => `x-scheme-handler/${s}=korvanta-test-handler.desktop`).join("\n")}\n`,
  );
}

export class WebDriverError extends Error {
  constructor(status, value) {
    super(`${value?.error ?? status}: ${value?.message ?? ""}`);
    this.code = value?.error;
  }
}

export class App {
  // `onSessionRequest` runs just before the driver is asked to start the binary (a benchmark's clock);
  // with `waitLoaded: false` the call returns as soon as the session is there, before the page has loaded;
  // `program` is another build of the application (the update tests' copy). `gate: false` leaves the window
  // at the account gate; otherwise the home's account is signed in.
  static async launch({
    home,
    env = xdgEnv(home),
    onSessionRequest,
    waitLoaded = true,
    program = binary,
    gate = true,
  }) {
    await sharedStandin({ restart: false });
    const port = await freePort();
    const driver = spawn("WebKitWebDriver", [`--port=${port}`], { env, stdio: ["ignore", "ignore", "pipe"] });
    let driverLog = "";
    driver.stderr.on("data", (d) => (driverLog += d));
    const app = new App(`http://127.0.0.1:${port}`, driver, () => driverLog);
    try {
      await app.#waitReady();
      const launcher = writeLauncher(home, program);
      onSessionRequest?.();
      const capabilities = {
        alwaysMatch: {
          unhandledPromptBehavior: "ignore",
          "webkitgtk:browserOptions": { binary: launcher.path, args: [] },
        },
      };
      app.pidFile = launcher.pidFile;
      const session = await app.#startSession({ capabilities }, launcher.pidFile);
      app.sessionId = session.sessionId;
      if (!waitLoaded) return app;
      await app.waitFor(async () => (await app.url()).startsWith("korvanta://"), "the page to load");
      await app.waitFor(() => app.execute("return document.readyState === 'complete'"), "the page to finish");
      if (gate) await passGate(app, home);
    } catch (e) {
      await app.quit();
      throw new Error(`${e.message}\n${driverLog}`);
    }
    return app;
  }

  constructor(base, driver, log) {
    this.base = base;
    this.driver = driver;
    this.log = log;
  }

  #waitReady() {
    return waitUntil(async () => (await fetch(`${this.base}/status`)).ok, "WebKitWebDriver to start", 10000);
  }

  async #startSession(body, pidFile) {
    const ended = new AbortController();
    const watch = setInterval(() => {
      if (this.driver.exitCode !== null || launchedAndGone(pidFile)) ended.abort();
    }, appWatchMs);
    try {
      return await this.#send("POST", "/session", body, sessionStartMs, ended.signal);
    } catch (e) {
      if (!ended.signal.aborted) throw e;
      throw new Error("the application ended before WebKitWebDriver started its session (its output follows)");
    } finally {
      clearInterval(watch);
    }
  }

  async #send(method, route, body, timeoutMs, cancel) {
    const signals = [timeoutMs && AbortSignal.timeout(timeoutMs), cancel].filter(Boolean);
    let r;
    try {
      r = await fetch(`${this.base}${route}`, {
        method,
        headers: body ? { "content-type": "application/json" } : {},
        body: body ? JSON.stringify(body) : undefined,
        signal: signals.length ? AbortSignal.any(signals) : undefined,
      });
    } catch (e) {
      if (e.name !== "TimeoutError") throw e;
      throw new Error(
        `WebKitWebDriver gave no answer to ${method} ${route} in ${timeoutMs / 1000} s; its processes: ${processStates(this.driver)}`,
      );
    }
    const json = await r.json().catch(() => ({}));
    if (!r.ok) throw new WebDriverError(r.status, json.value);
    return json.value;
  }

  cmd(method, route, body) {
    return this.#send(method, `/session/${this.sessionId}${route}`, body);
  }

  title() {
    return this.cmd("GET", "/title");
  }
  url() {
    return this.cmd("GET", "/url");
  }
  execute(script, ...args) {
    return this.cmd("POST", "/execute/sync", { script, args });
  }
  executeAsync(script, ...args) {
    return this.cmd("POST", "/execute/async", { script, args });
  }
  alertText() {
    return this.cmd("GET", "/alert/text");
  }
  acceptAlert() {
    return this.cmd("POST", "/alert/accept", {});
  }
  dismissAlert() {
    return this.cmd("POST", "/alert/dismiss", {});
  }

  // Calls window.__korvanta.invoke in the page; resolves to { ok, value } or { ok: false, error }.
  invoke(cmd, args) {
    return this.executeAsync(
      `const [cmd, args, done] = arguments;
       window.__korvanta.invoke(cmd, args).then(
         (value) => done({ ok: true, value }),
         (error) => done({ ok: false, error, type: typeof error }));`,
      cmd,
      args,
    );
  }

  async find(css) {
    const found = await this.cmd("POST", "/element", { using: "css selector", value: css });
    return found[W3C_ELEMENT];
  }

  click(element) {
    return this.cmd("POST", `/element/${element}/click`, {});
  }

  // Presses and releases each key in turn through the window's own input (WebDriver key actions), into
  // whatever has focus. Keys are characters or WebDriver key codes such as "\uE003" (Backspace).
  pressKeys(...keys) {
    return this.cmd("POST", "/actions", {
      actions: [
        {
          type: "key",
          id: "keyboard",
          actions: keys.flatMap((value) => [
            { type: "keyDown", value },
            { type: "keyUp", value },
          ]),
        },
      ],
    });
  }

  /** The application's process id, as its launcher recorded it. */
  pid() {
    return Number(readFileSync(this.pidFile, "utf8").trim());
  }

  /** Whether the application's process has ended. */
  ended() {
    return launchedAndGone(this.pidFile);
  }

  // Process ids of the driver's descendants (the application and its web processes) with their names.
  descendants() {
    return processTree(this.driver.pid);
  }

  async screenshot(name) {
    mkdirSync(screenshotDir, { recursive: true });
    const png = await this.#send("GET", `/session/${this.sessionId}/screenshot`, undefined, screenshotMs);
    writeFileSync(path.join(screenshotDir, `${name}.png`), Buffer.from(png, "base64"));
  }

  waitFor(check, what, timeoutMs) {
    return waitUntil(check, what, timeoutMs);
  }

  async quit() {
    // The application the driver started; should ending the session leave it running (a slow machine),
    // it would outlive the driver and hold the test's output pipe open.
    const started = this.driver.exitCode === null ? processTree(this.driver.pid).map((p) => p.pid) : [];
    if (this.sessionId)
      await this.#send("DELETE", `/session/${this.sessionId}`, undefined, sessionEndMs).catch(() => {});
    this.sessionId = undefined;
    if (this.driver.exitCode === null) {
      const exited = new Promise((r) => this.driver.once("exit", r));
      this.driver.kill("SIGTERM");
      await Promise.race([exited, sleep(3000)]);
      if (this.driver.exitCode === null) this.driver.kill("SIGKILL");
    }
    for (const pid of started) {
      try {
        process.kill(pid, "SIGTERM");
      } catch {}
    }
  }
}

// A launcher in the scenario's folder that records its process id, then becomes `program` with the
// driver's arguments. A second launch from the same folder starts with no id recorded.
function writeLauncher(home, program) {
  const file = path.join(home.base, "launch-korvanta");
  const pidFile = `${file}.pid`;
  const quote = (s) => `'${s.replaceAll("'", `'\\''`)}'`;
  rmSync(pidFile, { force: true });
  writeFileSync(file, `#!/bin/sh\necho $$ > ${quote(pidFile)}\nexec ${quote(program)} "$@"\n`);
  chmodSync(file, 0o755);
  return { path: file, pidFile };
}

// Whether the launcher has started the application and that process has ended (gone, or a zombie not
// yet reaped).
function launchedAndGone(pidFile) {
  let pid;
  try {
    pid = readFileSync(pidFile, "utf8").trim();
  } catch {
    return false;
  }
  if (!/^\d+$/.test(pid)) return false;
  try {
    return procStat(`/proc/${pid}/stat`).fields[0] === "Z";
  } catch {
    return true;
  }
}

// A process's or thread's stat file (`/proc/PID/stat`, `/proc/PID/task/TID/stat`): its name, which sits in
// parentheses and may hold spaces, and the fields after it (state, parent id, ...). Throws once it is gone.
export function procStat(file) {
  const stat = readFileSync(file, "utf8");
  const close = stat.lastIndexOf(")");
  return { name: stat.slice(stat.indexOf("(") + 1, close), fields: stat.slice(close + 2).split(" ") };
}

// Whether a process of processTree() is a page process: WebKitWebProcess, its name cut to 15 characters as
// the kernel keeps it.
export const isPageProcess = (p) => p.name.startsWith("WebKitWebProces");

// Every descendant of `root` as { pid, name, state, rssKiB } from /proc (Linux).
export function processTree(root) {
  const parentOf = new Map();
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const { name, fields } = procStat(`/proc/${entry}/stat`);
      parentOf.set(Number(entry), { ppid: Number(fields[1]), name, state: fields[0] });
    } catch {}
  }
  const out = [];
  const inTree = (pid) => {
    for (let p = pid, hops = 0; p > 1 && hops < 64; p = parentOf.get(p)?.ppid ?? 0, hops++) if (p === root) return true;
    return false;
  };
  for (const [pid, { name, state }] of parentOf) {
    if (pid === root || !inTree(pid)) continue;
    let rssKiB = 0;
    try {
      const m = /VmRSS:\s+(\d+) kB/.exec(readFileSync(`/proc/${pid}/status`, "utf8"));
      rssKiB = m ? Number(m[1]) : 0;
    } catch {}
    out.push({ pid, name, state, rssKiB });
  }
  return out;
}

// Runs a scenario with a fresh application; keeps a screenshot of its end under build/e2e/.
export async function withApp(name, body, { prepare } = {}) {
  const home = freshHome(name);
  if (prepare) prepare(home);
  const app = await App.launch({ home });
  try {
    await body(app, home);
  } finally {
    // Two frames, so the picture shows what the scenario's last step drew.
    await frames(app).catch(() => {});
    await app.screenshot(name).catch(() => {});
    await app.quit();
  }
}

// Signs the home's account in once and closes the window, so the next start finds the stored session and
// the gate admits it the way it admits a returning user (a benchmark then times that start).
export async function signInOnce(home) {
  const app = await App.launch({ home });
  await app.quit();
}
