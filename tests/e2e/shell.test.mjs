// Whole-application scenarios of the shell: the real binary in Xvfb, driven through WebKitWebDriver.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { chmodSync, existsSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { describe, test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";

import { dbFile } from "./lib/appData.mjs";
import { answerQuestion, answerShellQuestion, shellRoundTrip } from "./lib/page.mjs";
import { setting } from "./lib/store.mjs";
import { waitUntil } from "./lib/wait.mjs";
import { closeWindow, visibleWindows, windowOf, windowsNamed, xdotool } from "./lib/x11.mjs";
import {
  App,
  binary,
  freshHome,
  installUrlHandler,
  isPageProcess,
  processTree,
  withApp,
  xdgEnv,
} from "./lib/webdriver.mjs";

// Makes a script that appends each URL it is given to a file the default handler of `schemes` in `home`;
// returns the URLs it has been given so far, sorted.
function recordOpenedUrls(home, schemes) {
  const record = path.join(home.base, "opened.txt");
  const script = path.join(home.base, "record-url.sh");
  writeFileSync(script, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${record}'\n`);
  chmodSync(script, 0o755);
  installUrlHandler(home, schemes, script);
  return () => (existsSync(record) ? readFileSync(record, "utf8").split("\n").filter(Boolean).sort() : []);
}

describe("the window", () => {
  test("opens with the title Korvanta and the page from the app's scheme", () =>
    withApp("window-opens", async (app) => {
      assert.equal(await app.title(), "Korvanta");
      assert.match(await app.url(), /^korvanta:\/\/localhost\/index\.html$/);
      // Its restored size is 1400x900 (Xvfb has no window manager to honour the maximize request).
      const rect = await app.cmd("GET", "/window/rect");
      assert.deepEqual([rect.width, rect.height], [1400, 900]);
    }));
});

describe("the bridge", () => {
  test("set_setting then get_setting round-trips and lands in the database file", () =>
    withApp("setting-round-trip", async (app, home) => {
      const value = `dark \u00e9 ${Date.now()}`;
      assert.deepEqual(await app.invoke("set_setting", { key: "theme", value }), { ok: true, value: null });
      assert.deepEqual(await app.invoke("get_setting", { key: "theme" }), { ok: true, value });
      assert.equal(setting(home, "theme"), value);
    }));

  test("answers service calls by the grant and unknown names as not found", () =>
    withApp("grant", async (app) => {
      const cases = [
        { cmd: "no_such_command", args: {}, error: "Command no_such_command not found" },
        { cmd: "", args: {}, error: "Command  not found" },
        { cmd: "plugin:clipboard-manager|write_text", args: { text: "x" }, error: /not allowed/ },
        { cmd: "plugin:window|set_title", args: { value: "x" }, error: /not allowed/ },
        // Granted, but no service of this shell answers it yet: past the grant, not found.
        {
          cmd: "plugin:window|internal_toggle_maximize",
          args: {},
          error: "Command plugin:window|internal_toggle_maximize not found",
        },
        { cmd: "plugin:app|version", args: {}, value: "0.2.0" },
        { cmd: "plugin:opener|open_url", args: { url: "file:///etc/passwd" }, error: /Not allowed to open url/ },
        { cmd: "plugin:fs|read_text_file", args: { path: "/etc/passwd" }, error: /forbidden path/ },
      ];
      for (const c of cases) {
        const answer = await app.invoke(c.cmd, c.args);
        if ("value" in c) {
          assert.deepEqual(answer, { ok: true, value: c.value }, c.cmd);
        } else {
          assert.equal(answer.ok, false, c.cmd);
          assert.equal(answer.type, "string", c.cmd);
          if (c.error instanceof RegExp) assert.match(answer.error, c.error, c.cmd);
          else assert.equal(answer.error, c.error, c.cmd);
        }
      }
    }));
});

describe("malformed calls", () => {
  test("every malformed message gets an error answer and the app goes on", () =>
    withApp("malformed", async (app) => {
      // Messages that bypass invoke carry no token: each is answered, none is handled.
      const raw = await app.executeAsync(
        `const done = arguments[0];
         const channel = window.webkit.messageHandlers.korvanta;
         Promise.all([5, "x", null, [1, 2], { cmd: "get_setting", json: "{}" }, { token: 1, cmd: {} }]
           .map((m) => Promise.resolve(channel.postMessage(m)).catch((e) => ["rejected", String(e)])))
           .then(done, (e) => done(String(e)));`,
      );
      for (const reply of raw) assert.deepEqual(reply, [false, "calls from this page are not allowed"]);

      const cases = [
        { cmd: 123, args: {}, error: "Command 123 not found" },
        { cmd: "get_setting", args: [1, 2], error: /missing required key key/ },
        { cmd: "get_setting", args: "text", error: /missing required key key/ },
        // A lone surrogate is refused under its own argument by the store, as the text is read; a
        // service's call with one is no JSON.
        {
          cmd: "create_prompt",
          args: { title: "cut at half a pair \ud83d", rawInput: "r" },
          error:
            "invalid args `title` for command `create_prompt`: invalid value: string with an unpaired surrogate, expected a string",
        },
        {
          cmd: "set_setting",
          args: { key: "k", value: "\ud800" },
          error: /^invalid args `value` for command `set_setting`: .*unpaired surrogate/,
        },
        { cmd: "plugin:fs|mkdir", args: { path: "\udc00" }, error: /not JSON/ },
        { cmd: "plugin:fs|mkdir", args: { path: 5, options: "x" }, error: /expected a text/ },
        { cmd: "plugin:fs|write_text_file", args: { path: "/tmp/x", data: { a: 1 } }, error: /forbidden path/ },
        { cmd: "plugin:dialog|message", args: { message: { a: 1 } }, error: /expected a text/ },
        { cmd: "plugin:opener|open_url", args: { url: null }, error: /missing required key url/ },
        { cmd: "plugin:process|exit", args: { code: 1e300 }, error: /expected a whole number/ },
      ];
      for (const c of cases) {
        const answer = await app.invoke(c.cmd, c.args);
        assert.equal(answer.ok, false, String(c.cmd));
        assert.match(answer.error, c.error instanceof RegExp ? c.error : new RegExp(`^${c.error}$`), String(c.cmd));
      }
      const bytes = await app.executeAsync(
        `const done = arguments[0];
         window.__korvanta.invoke("plugin:fs|write_text_file", new Uint8Array([1, 2])).then(done, (e) => done(String(e)));`,
      );
      assert.match(bytes, /expected an object/);
      const deep = await app.executeAsync(
        `const done = arguments[0];
         let value = "x";
         for (let i = 0; i < 5000; i++) value = [value];
         window.__korvanta.invoke("set_setting", { key: "k", value }).then(() => done("resolved"), (e) => done(String(e)));`,
      );
      assert.match(deep, /expected a string/);

      // A 20 MiB text goes in and comes back whole.
      const size = await app.executeAsync(
        `const done = arguments[0];
         const k = window.__korvanta;
         k.invoke("set_setting", { key: "big", value: "a".repeat(20 * 1024 * 1024) })
           .then(() => k.invoke("get_setting", { key: "big" }))
           .then((v) => done(v.length), (e) => done(String(e)));`,
      );
      assert.equal(size, 20 * 1024 * 1024);
      assert.deepEqual(await app.invoke("plugin:app|version", {}), { ok: true, value: "0.2.0" });
    }));
});

describe("raw bodies and the file-system scope", () => {
  test("bytes travel to the app's folder and back; raw-byte bodies reach the store", () =>
    withApp("fs-bytes", async (app, home) => {
      const folder = path.join(home.data, "com.quorvel.app", "exports", "deep");
      const file = path.join(folder, "prompt.md");
      const answer = await app.executeAsync(
        `const [folder, file, done] = arguments;
         const k = window.__korvanta;
         (async () => {
           await k.invoke("plugin:fs|mkdir", { path: folder, options: { recursive: true } });
           await k.invoke("plugin:fs|write_text_file", { path: file, data: new TextEncoder().encode("h\u00e9llo") });
           const text = await k.invoke("plugin:fs|read_text_file", { path: file });
           const raw = await k.invoke("set_setting", new Uint8Array([1, 2, 3])).then(() => "resolved", (e) => typeof e);
           return { text, raw };
         })().then(done, (e) => done({ error: String(e) }));`,
        folder,
        file,
      );
      assert.deepEqual(answer, { text: "h\u00e9llo", raw: "string" });
      assert.equal(readFileSync(file, "utf8"), "h\u00e9llo");
    }));
});

describe("page scripts", () => {
  test("confirm returns the answer given in the dialog; alert returns at once", () =>
    withApp("confirm-alert", async (app) => {
      for (const [answer, expected] of [
        [true, true],
        [false, false],
        ["Escape", false],
      ]) {
        await app.execute("window.__answer = 'waiting';");
        const question = await answerQuestion(
          app,
          () => app.execute("setTimeout(() => { window.__answer = confirm('Delete it?'); }, 0);"),
          answer,
          {
            // The caller is held while the question is open.
            whileOpen: async () =>
              assert.equal(await app.execute("return window.__answer").catch(() => "held"), "held"),
          },
        );
        assert.equal(question, "Delete it?");
        await app.waitFor(
          async () => (await app.execute("return window.__answer")) === expected,
          `${answer} gives ${expected}`,
        );
      }
      // alert goes to the dialog service's message box and does not hold the caller.
      assert.equal(await app.execute("alert('Saved.'); return 'went on';"), "went on");
    }));

  test("only new-window clicks on http, https, mailto and tel links go to the URL opener", () => {
    let opened;
    // [href, target, click options, taken over]
    const cases = [
      ["https://example.com/blank", "_blank", {}, true],
      ["http://example.com/ctrl", "", { ctrlKey: true }, true],
      ["mailto:someone@example.com", "", { shiftKey: true }, true],
      ["tel:+4912345", "_blank", {}, true],
      ["https://example.com/plain", "", {}, false], // a plain click is the web view's (and it stays put)
      ["ftp://example.com/file", "_blank", {}, false], // another scheme
      ["https://example.com/alt", "_blank", { altKey: true }, false],
      ["https://example.com/meta", "_blank", { metaKey: true }, false],
      ["https://example.com/middle", "_blank", { button: 1 }, false],
      ["https://example.com/cancelled", "_blank", { cancelled: true }, false],
      // Clicked last: once its URL is recorded, every click before it has been dealt with.
      ["https://example.com/last", "_blank", {}, true],
    ];
    return withApp(
      "link-cases",
      async (app) => {
        const outcome = await app.executeAsync(
          `const [cases, done] = arguments;
           for (const [href, target, options] of cases) {
             const a = document.createElement("a");
             a.href = href;
             if (target) a.target = target;
             const span = a.appendChild(document.createElement("span")); // the click starts inside the link
             document.body.appendChild(a);
             if (options.cancelled) a.addEventListener("click", (e) => e.preventDefault(), { once: true });
             const { cancelled, ...init } = options;
             const event = new MouseEvent("click", { bubbles: true, cancelable: true, composed: true, ...init });
             span.dispatchEvent(event);
             a.remove();
           }
           // A task after the clicks' own, then a call the shell answers after every request they made.
           setTimeout(() => window.__korvanta.invoke("plugin:app|version", {}).then(() => done(location.href)));`,
          cases,
        );
        assert.match(outcome, /^korvanta:\/\/localhost\//);
        const expected = cases
          .filter((c) => c[3])
          .map((c) => c[0])
          .sort();
        await app.waitFor(() => opened().includes("https://example.com/last"), "the last click's URL");
        await app.waitFor(() => expected.every((url) => opened().includes(url)), "the opener");
        assert.deepEqual(opened(), expected);
        assert.match(await app.url(), /^korvanta:\/\/localhost\//);
      },
      {
        prepare(home) {
          opened = recordOpenedUrls(home, ["http", "https", "mailto", "tel", "ftp"]);
        },
      },
    );
  });

  test("a _blank https link goes to the URL opener and the page stays", () => {
    let opened;
    return withApp(
      "link-opener",
      async (app) => {
        await app.execute(`
          const a = document.createElement('a');
          a.id = 'outside'; a.href = 'https://example.com/docs?x=1'; a.target = '_blank'; a.textContent = 'docs';
          a.style.cssText = 'position:fixed;top:10px;left:10px;z-index:99999;font-size:32px;background:#fff';
          document.body.appendChild(a);`);
        await app.click(await app.find("#outside"));
        await app.waitFor(() => opened().length > 0, "the opener");
        assert.deepEqual(opened(), ["https://example.com/docs?x=1"]);
        await shellRoundTrip(app);
        assert.match(await app.url(), /^korvanta:\/\/localhost\//);
        // Nor does the window itself ever leave the app's origin. The assignment starts its navigation in
        // a task of its own; the round trip begins after that task.
        await app.executeAsync(
          "const done = arguments[0]; location.href = 'https://example.com/'; setTimeout(() => done());",
        );
        await shellRoundTrip(app);
        assert.match(await app.url(), /^korvanta:\/\/localhost\//);
      },
      {
        prepare(home) {
          opened = recordOpenedUrls(home, ["http", "https"]);
        },
      },
    );
  });
});

// Starts the binary directly (not through the driver); resolves with its exit code, or "running" when it
// is still up after `ms`.
function startPlain(home, { args = [], env = xdgEnv(home), ms = 20000 } = {}) {
  const child = spawn(binary, args, { env, stdio: ["ignore", "ignore", "pipe"] });
  let stderr = "";
  child.stderr.on("data", (d) => (stderr += d));
  const ended = new Promise((resolve) => child.once("exit", (c) => resolve(c)));
  return {
    child,
    stderr: () => stderr,
    result: Promise.race([ended, sleep(ms).then(() => "running")]),
    async stop() {
      if (child.exitCode === null) {
        child.kill("SIGTERM");
        await ended;
      }
    },
  };
}

describe("start-up", () => {
  test("command-line arguments change nothing", async () => {
    const home = freshHome("arguments");
    const run = startPlain(home, { args: ["--help", "--version", "file:///etc/passwd"], ms: 15000 });
    try {
      await waitUntil(() => existsSync(dbFile(home)) || run.child.exitCode !== null, "the store").catch(() => {});
      assert.ok(existsSync(dbFile(home)), `the store was not opened: ${run.stderr()}`);
      assert.equal(run.child.exitCode, null, run.stderr());
    } finally {
      await run.stop();
    }
  });

  test("a second start is a second, independent process with its own window on the same database file", async () => {
    const home = freshHome("second-start");
    const first = startPlain(home);
    const second = startPlain(home);
    // The process behind each window named "Korvanta".
    const owners = () => windowsNamed("^Korvanta$").map((w) => Number(xdotool("getwindowpid", w)));
    try {
      const want = [first.child.pid, second.child.pid].sort();
      let seen = [];
      const windowsShown = () =>
        (seen = owners()
          .filter((pid) => want.includes(pid))
          .sort()).length >= 2;
      await waitUntil(windowsShown, "a window of each").catch(() => {});
      assert.deepEqual(seen, want, `one window each: ${first.stderr()} ${second.stderr()}`);
      // The window is shown just before the set-up hook opens the store.
      await waitUntil(() => existsSync(dbFile(home)), "the store", 5000).catch(() => {});
      assert.ok(existsSync(dbFile(home)));
      assert.equal(first.child.exitCode, null, first.stderr());
      assert.equal(second.child.exitCode, null, second.stderr());
    } finally {
      await first.stop();
      await second.stop();
    }
  });

  test("no display ends the process with 101 and the run-failure message", async () => {
    const home = freshHome("no-display");
    const env = xdgEnv(home);
    delete env.DISPLAY;
    delete env.WAYLAND_DISPLAY;
    const run = startPlain(home, { env });
    assert.equal(await run.result, 101, run.stderr());
    assert.match(run.stderr(), /^error while running korvanta application: .*display/m);
    assert.ok(!existsSync(dbFile(home)), "the store is not opened");
  });
});

describe("fatal start", () => {
  test("a regular file in place of the data directory ends the process with 101", async () => {
    const home = freshHome("fatal-data-dir");
    writeFileSync(path.join(home.data, "com.quorvel.app"), "not a folder");
    const before = new Set(visibleWindows());
    const run = startPlain(home);
    const code = await run.result;
    await run.stop();
    assert.equal(code, 101, run.stderr());
    assert.match(run.stderr(), /^failed to create app data dir: .+/m);
    // A window the ended process showed goes once the X server has dropped its connection; one kept open
    // (by a process it left behind) stays, and the wait fails.
    const newWindows = () => visibleWindows().filter((w) => !before.has(w));
    await waitUntil(() => newWindows().length === 0, "no window to be left open").catch(() => {});
    assert.deepEqual(newWindows(), [], "no window is left open");
  });
});

describe("the page's process ending", () => {
  // The driver's session ends with the page it drove, so the scenario watches the process tree, the X
  // windows and the store: the account gate stamps the store each time it admits the stored session.
  test(
    "a new one loads the page three times in five minutes; past that the window stays until the user closes it",
    {
      timeout: 180000,
    },
    async () => {
      const home = freshHome("page-ended");
      const app = await App.launch({ home });
      try {
        const pid = app.pid();
        // A killed one may stay a zombie for a moment: it counts as gone.
        const pageProcesses = () =>
          processTree(pid)
            .filter((p) => isPageProcess(p) && p.state !== "Z")
            .map((p) => p.pid);
        let window;
        await app.waitFor(() => (window = windowOf(pid)), "the application's window");
        const verified = () => Number(setting(home, "auth_last_verified_at"));
        for (let end = 1; end <= 4; end++) {
          const ended = pageProcesses();
          assert.equal(ended.length, 1, `one page process before end ${end}`);
          const at = Date.now();
          // The user is told in a box of the shell's own, which is answered with its OK button.
          await answerShellQuestion(() => process.kill(ended[0], "SIGKILL"), "Return");
          if (end <= 3) {
            await app.waitFor(
              () => pageProcesses().some((p) => !ended.includes(p)),
              `a new page process after end ${end}`,
            );
            await app.waitFor(() => verified() >= at, `the page to pass the account gate after end ${end}`, 30000);
          }
        }
        // The shell starts a reload's process before it shows the box, so none has come by now.
        assert.deepEqual(pageProcesses(), [], "the fourth end in five minutes is not reloaded");
        assert.equal(app.ended(), false, "the program stays open");
        closeWindow(window);
        await app.waitFor(() => app.ended(), "the application to end");
      } finally {
        await app.quit();
      }
    },
  );
});
