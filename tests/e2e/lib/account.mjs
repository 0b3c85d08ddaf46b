// The account side of whole-application scenarios: the local account and cloud service the build signs in
// against, and passing the application's sign-in screen the way a user does.
import { spawn } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { appDataDir } from "./appData.mjs";
import { buildDir } from "./paths.mjs";
import { sqlite } from "./store.mjs";
import { waitUntil } from "./wait.mjs";

const standinBinary = path.join(buildDir, "tools", "cloud-standin", "korvanta-cloud-standin");
export const services = () => JSON.parse(readFileSync(path.join(buildDir, "services.json"), "utf8"));

export class Standin {
  // Starts the service on the port the build talks to, keeping its accounts and records in `dataDir`.
  static async start(dataDir, { confirm = "off" } = {}) {
    const url = new URL(services().authUrl);
    mkdirSync(dataDir, { recursive: true });
    const control = path.join(dataDir, "..", `${path.basename(dataDir)}.control`);
    writeFileSync(control, "");
    const child = spawn(
      standinBinary,
      [
        "--data",
        dataDir,
        "--port",
        url.port,
        "--services",
        path.join(buildDir, "services.json"),
        "--confirm",
        confirm,
        "--control",
        control,
      ],
      { stdio: ["ignore", "pipe", "pipe"] },
    );
    let log = "";
    child.stdout.on("data", (d) => (log += d));
    child.stderr.on("data", (d) => (log += d));
    try {
      await waitUntil(() => log.includes("listening") || child.exitCode !== null, "the cloud stand-in", 5000);
    } catch {
      child.kill("SIGKILL");
      throw new Error(`the cloud stand-in did not start: ${log}`);
    }
    if (!log.includes("listening")) throw new Error(`the cloud stand-in ended: ${log}`);
    // The service must not keep a test file's process alive once its scenarios are done.
    child.unref();
    child.stdout.unref();
    child.stderr.unref();
    return new Standin(child, dataDir, control, url.origin);
  }

  constructor(child, dataDir, controlFile, origin) {
    this.child = child;
    this.dataDir = dataDir;
    this.controlFile = controlFile;
    this.origin = origin;
  }

  // "unavailable" answers 503 to everything, "refuse-tokens" refuses every access token, "" is normal.
  control(word) {
    writeFileSync(this.controlFile, word);
  }

  async stop() {
    if (this.child.exitCode !== null) return;
    const exited = new Promise((r) => this.child.once("exit", r));
    this.child.kill("SIGTERM");
    await Promise.race([exited, sleep(3000)]);
    if (this.child.exitCode === null) this.child.kill("SIGKILL");
  }
}

// Whether something answers on the service's port (another test run's service, say).
async function answering() {
  try {
    await fetch(`${new URL(services().authUrl).origin}/auth/v1/verify`);
    return true;
  } catch {
    return false;
  }
}

// One service for the whole test file, started on first use; scenarios keep apart by their accounts. When
// another run's service already answers on the port, this run uses it (accounts are made per home).
// Launching the application starts it only the first time: a scenario that stopped it keeps it stopped
// until it asks for it again.
let shared;
export async function sharedStandin({ restart = true } = {}) {
  if (shared && (shared.child.exitCode === null || !restart)) return shared;
  if (!shared && (await answering())) return { control() {}, async stop() {}, borrowed: true };
  const base = shared ? path.dirname(shared.dataDir) : mkdtempSync(path.join(tmpdir(), "korvanta-e2e-cloud-"));
  shared = await Standin.start(path.join(base, "cloud-standin"));
  process.once("exit", () => shared?.child.kill("SIGKILL"));
  return shared;
}
export const stopSharedStandin = async () => {
  await shared?.stop();
  shared = undefined;
};

const gateState = (app) =>
  app.execute(`
    if (document.querySelector('.qx-auth-checking')) return 'checking';
    if (document.querySelector('.qx-signin')) return 'sign-in';
    return document.getElementById('root')?.childElementCount ? 'app' : 'loading';`);

export const waitForGate = async (app, want) => {
  await app.waitFor(async () => (await gateState(app)) === want, `the account gate to show ${want}`, 30000);
};

// The account a scenario's home signs in with: made on first use, kept beside the home's folders.
export function accountOf(home) {
  const file = path.join(home.base, "account.json");
  if (existsSync(file)) return JSON.parse(readFileSync(file, "utf8"));
  const account = {
    email: `user-${path
      .basename(home.base)
      .replace(/[^a-z0-9]/gi, "")
      .toLowerCase()}@example.com`,
    password: "correct horse",
  };
  writeFileSync(file, JSON.stringify(account));
  return { ...account, isNew: true };
}

// Fills the sign-in screen as a user does: the mode, the e-mail, the password, then the submit button.
export async function submitSignIn(app, { email, password, mode }) {
  const modeIndex = mode === "sign-up" ? 2 : 1;
  await app.click(await app.find(`.qx-signin-modes button:nth-child(${modeIndex})`));
  for (const [css, text] of [
    ["#qx-signin-email", email],
    ["#qx-signin-password", password],
  ]) {
    const input = await app.find(css);
    await app.cmd("POST", `/element/${input}/clear`, {});
    await app.cmd("POST", `/element/${input}/value`, { text });
  }
  await app.click(await app.find(".qx-signin-submit"));
}

// The web view keeps the session in its local storage and writes it to disk a moment later; a scenario that
// restarts the application waits for that, as a user's next start finds it there (or finds it gone).
function storedSessions(home) {
  const file = path.join(appDataDir(home), "webview", "localstorage", "korvanta_localhost_0.localstorage");
  if (!existsSync(file)) return null;
  try {
    return Number(sqlite(file, "SELECT count(*) FROM ItemTable WHERE key = 'sb-127-auth-token'"));
  } catch {
    return null; // the web view has not made its table yet
  }
}

export const waitForStoredSession = (app, home) =>
  app.waitFor(async () => storedSessions(home) === 1, "the session to be stored", 30000);
export const waitForSessionRemoved = (app, home) =>
  app.waitFor(async () => storedSessions(home) === 0, "the stored session to be removed", 30000);

// Takes the window past the account gate: signs the home's account up on first use, in afterwards. A
// service that no longer knows the account (it was started anew elsewhere) gets it signed up again.
export async function passGate(app, home) {
  await app.waitFor(async () => ["sign-in", "app"].includes(await gateState(app)), "the account gate", 30000);
  if ((await gateState(app)) === "app") return;
  const account = accountOf(home);
  for (const mode of account.isNew ? ["sign-up"] : ["sign-in", "sign-up"]) {
    await submitSignIn(app, { ...account, mode });
    try {
      await waitForGate(app, "app");
      await waitForStoredSession(app, home);
      return;
    } catch (e) {
      if (mode === "sign-up") throw e;
    }
  }
}
