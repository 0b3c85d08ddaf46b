// "Check for Updates" in the real binary against a feed this test serves on 127.0.0.1. The setup builds the
// program twice in build/e2e-updater/, both trusting a key made here and asking this test's feed: first
// reporting 0.3.0 (the newer program the feed offers), then, reconfigured, the release's own version (the
// program under test). The second build reuses the first one's objects and relinks little. A temporary copy
// of the program is run, never the build's own file; the restart is checked from outside the session.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { copyFileSync, mkdtempSync, readFileSync, readdirSync, readlinkSync, rmSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";

import { services } from "./lib/account.mjs";
import { answerQuestion, byXPath, lit } from "./lib/page.mjs";
import { startInStudio } from "./lib/studio.mjs";
import { App, buildDir, freshHome, root } from "./lib/webdriver.mjs";

const updaterBuild = path.join(buildDir, "e2e-updater");
const scratch = mkdtempSync(path.join(tmpdir(), "korvanta-e2e-updater-"));
const running = JSON.parse(readFileSync(path.join(root, "config/app.json"), "utf8")).product.version;
const newer = "0.3.0";

// A minisign key pair without a password; `pubkey` is the public-key file in base64, as the build takes it.
function makeKey(name) {
  const pub = path.join(scratch, `${name}.pub`);
  const sec = path.join(scratch, `${name}.key`);
  execFileSync("minisign", ["-G", "-W", "-p", pub, "-s", sec], { stdio: "ignore" });
  return { sec, pubkey: readFileSync(pub).toString("base64") };
}

// The signature of `file` with `key`, as the feed's "signature" field holds it: the .minisig file in base64.
function sign(key, file) {
  const sig = path.join(scratch, `${path.basename(file)}.${path.basename(key.sec)}.minisig`);
  execFileSync("minisign", ["-S", "-s", key.sec, "-m", file, "-x", sig, "-t", "file:korvanta"], { stdio: "ignore" });
  return readFileSync(sig).toString("base64");
}

// The feed: the manifest (an object, or a text served as it is) and the program file it names; `asked`
// records every path requested.
let manifest = null;
const files = new Map();
const asked = [];
const feed = createServer((req, res) => {
  asked.push(req.url);
  if (req.url === "/latest.json" && manifest) {
    res.writeHead(200, { "content-type": "application/json" });
    return res.end(typeof manifest === "string" ? manifest : JSON.stringify(manifest));
  }
  const file = files.get(req.url);
  if (file) {
    res.writeHead(200, { "content-type": "application/octet-stream" });
    return res.end(file);
  }
  res.writeHead(404).end();
});
const feedUrl = (p) => `http://127.0.0.1:${feed.address().port}${p}`;

function offer(version, file, signature) {
  files.set("/korvanta", file);
  manifest = {
    version,
    notes: "Test release",
    pub_date: "2026-12-01T10:00:00Z",
    platforms: { "linux-x86_64": { url: feedUrl("/korvanta"), signature } },
  };
}

function build(version) {
  const configure = [
    "-S",
    root,
    "-B",
    updaterBuild,
    "-G",
    "Ninja",
    "-DKORVANTA_BUILD_TESTS=OFF",
    "-DKORVANTA_BUILD_BENCH=OFF",
    `-DKORVANTA_UPDATER_ENDPOINT=${feedUrl("/latest.json")}`,
    `-DKORVANTA_UPDATER_PUBKEY=${trusted.pubkey}`,
    `-DKORVANTA_VERSION=${version}`,
    // The account service this run's main build signs in against.
    `-DKORVANTA_AUTH_URL=${services().authUrl}`,
    `-DKORVANTA_CLOUD_API_HOST=${services().cloudApiHost}`,
  ];
  execFileSync("cmake", configure, { stdio: ["ignore", "ignore", "inherit"] });
  execFileSync("cmake", ["--build", updaterBuild, "--target", "korvanta"], { stdio: ["ignore", "ignore", "inherit"] });
}

let trusted, stranger, program, newerFile, newerBytes;

before(async () => {
  await new Promise((resolve) => feed.listen(0, "127.0.0.1", resolve));
  trusted = makeKey("trusted");
  stranger = makeKey("stranger");
  newerFile = path.join(scratch, "korvanta-newer");
  build(newer);
  copyFileSync(path.join(updaterBuild, "korvanta"), newerFile);
  build(""); // the release's own version
  program = path.join(scratch, "bin", "korvanta");
  execFileSync("mkdir", ["-p", path.dirname(program)]);
  copyFileSync(path.join(updaterBuild, "korvanta"), program);
  newerBytes = readFileSync(newerFile);
});

after(() => {
  feed.close();
  rmSync(scratch, { recursive: true, force: true });
});

// Processes whose program is `file` (a replaced file's old process names it "… (deleted)").
function runningFrom(file) {
  const out = [];
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      if (readlinkSync(`/proc/${entry}/exe`) === file) out.push(Number(entry));
    } catch {}
  }
  return out;
}

const updatesText = (app) =>
  app.execute("const d = document.querySelector('[role=dialog]'); return d ? d.innerText : ''");
const checkButton = (app) => byXPath(app, "//button[contains(@class,'qx-updater-check')]");
const message = (app) =>
  app.execute("return document.querySelector('.qx-updater .qx-settings-help')?.textContent ?? null");

// Presses "Check for Updates" and waits for the message that ends the check.
async function check(app, expected) {
  await app.click(await checkButton(app));
  await app.waitFor(async () => (await message(app)) === expected, lit(expected), 30000);
}

test(
  "check for updates: up to date, a deep manifest refused, declined, another key refused, installed and restarted",
  { timeout: 900000 },
  async () => {
    const home = freshHome("updater");
    const app = await App.launch({ home, program });
    const original = readFileSync(program);
    const started = runningFrom(program);
    assert.equal(started.length, 1, "the copy runs once");
    let restarted = [];
    try {
      await startInStudio(app);
      await app.click(await byXPath(app, "//button[normalize-space(.)='Settings']"));
      await app.click(await byXPath(app, "//*[@role='dialog']//button[normalize-space(.)='Updates']"));
      await app.waitFor(async () => (await updatesText(app)).includes(`Version ${running}`), "the version");

      // The same version, given with a "v": nothing to install.
      offer(`v${running}`, original, sign(trusted, program));
      await check(app, "You are up to date.");
      assert.deepEqual(asked, ["/latest.json"]);

      // A manifest with an extra key nested 100,000 deep is refused as unreadable; the window carries on.
      const deep = 100000;
      const valid = JSON.stringify({ ...manifest, version: newer });
      manifest = `${valid.slice(0, -1)},"extra":${"[".repeat(deep)}${"]".repeat(deep)}}`;
      await check(app, "Update check failed (offline or no release found).");

      // A newer signed build offered and declined: nothing is downloaded.
      offer(newer, newerBytes, sign(trusted, newerFile));
      asked.length = 0;
      const question = await answerQuestion(app, async () => app.click(await checkButton(app)), false, {
        timeoutMs: 30000,
      });
      assert.equal(question, `Update available: v${newer} — Restart to install?`);
      await app.waitFor(
        async () => (await message(app)) === `Update v${newer} available (not installed).`,
        "the declined message",
      );
      assert.deepEqual(asked, ["/latest.json"]);

      // Signed with a key the build does not trust: accepted, downloaded, refused; the file stays as it was.
      offer(newer, newerBytes, sign(stranger, newerFile));
      asked.length = 0;
      await answerQuestion(app, async () => app.click(await checkButton(app)), true, { timeoutMs: 30000 });
      await app.waitFor(
        async () => (await message(app)) === "Update check failed (offline or no release found).",
        "the failure message",
        30000,
      );
      assert.deepEqual(asked, ["/latest.json", "/korvanta"]);
      assert.ok(readFileSync(program).equals(original), "the program's file is unchanged");
      assert.deepEqual(readdirSync(path.dirname(program)), ["korvanta"], "nothing is left beside it");
      await app.screenshot("updater-refused");

      // The trusted signature: the file is replaced by the download and the restart starts it.
      offer(newer, newerBytes, sign(trusted, newerFile));
      await app.screenshot("updater-updates");
      await answerQuestion(app, async () => app.click(await checkButton(app)), true, { timeoutMs: 30000 });
      await app.waitFor(
        () => (restarted = runningFrom(program).filter((p) => !started.includes(p))).length > 0,
        "the restarted program",
        60000,
      );
      assert.ok(readFileSync(program).equals(newerBytes), "the program's file holds the signed download");
      assert.notDeepEqual(readFileSync(program), original);
      // The old process ends; the new one runs from the same path, its file not the replaced one.
      await app.waitFor(
        () =>
          runningFrom(`${program} (deleted)`).length === 0 && !started.some((p) => runningFrom(program).includes(p)),
        "the old process to end",
        30000,
      );
      const cmdline = readFileSync(`/proc/${restarted[0]}/cmdline`, "utf8").split("\0")[0];
      assert.equal(cmdline, program);
    } finally {
      await app.quit();
      for (const pid of restarted) {
        try {
          process.kill(pid, "SIGTERM");
        } catch {}
      }
    }
  },
);
