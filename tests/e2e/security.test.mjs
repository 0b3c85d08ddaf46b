// Whole-application scenarios of a hostile page: what crosses the bridge cannot reach past the names, the
// token or the store's own file.
import assert from "node:assert/strict";
import { existsSync, readFileSync } from "node:fs";
import { describe, test } from "node:test";

import { dbFile } from "./lib/appData.mjs";
import { App, freshHome, withApp } from "./lib/webdriver.mjs";

describe("names crossing the bridge", () => {
  test("a name followed by a NUL is no command, and the app goes on", () =>
    withApp("nul-names", async (app) => {
      for (const cmd of ["list_prompts\0", "plugin:process|exit\0", "plugin:app|version\0x", "get_setting\0"]) {
        const answer = await app.invoke(cmd, { key: "k" });
        assert.deepEqual(answer, { ok: false, error: `Command ${cmd} not found`, type: "string" }, JSON.stringify(cmd));
      }
      // Still running and answering: the exit above was not taken.
      assert.equal(await app.title(), "Korvanta");
      assert.deepEqual(await app.invoke("list_prompts", {}), { ok: true, value: [] });
    }));
});

describe("the bridge token", () => {
  test("a page script that replaces postMessage learns no token, and calls still work", () =>
    withApp("token-capture", async (app) => {
      const seen = await app.executeAsync(
        `const done = arguments[0];
         const handler = window.webkit.messageHandlers.korvanta;
         const captured = [];
         const spy = (message) => { captured.push(JSON.stringify(message)); return Promise.resolve([false, "spied"]); };
         try { handler.postMessage = spy; } catch {}
         try { Object.defineProperty(handler, "postMessage", { value: spy }); } catch {}
         try { Object.getPrototypeOf(handler).postMessage = spy; } catch {}
         window.__korvanta.invoke("get_setting", { key: "theme" }).then(
           (value) => done({ captured, value }),
           (error) => done({ captured, error: String(error) }));`,
      );
      assert.deepEqual(seen, { captured: [], value: null });
    }));
});

describe("the store's own file", () => {
  test("write_text_file on the database file and beside it is refused, and the library survives a restart", async () => {
    const home = freshHome("db-file");
    let app = await App.launch({ home });
    let before;
    try {
      const created = await app.invoke("create_prompt", { title: "Kept", rawInput: "a prompt that must survive" });
      assert.equal(created.ok, true, JSON.stringify(created));
      before = readFileSync(dbFile(home));
      for (const suffix of ["", "-journal", "-wal", "-shm"]) {
        const target = dbFile(home) + suffix;
        for (const [cmd, args] of [
          ["plugin:fs|write_text_file", { path: target, data: "not a database" }],
          ["plugin:fs|mkdir", { path: target, options: { recursive: true } }],
        ]) {
          const answer = await app.invoke(cmd, args);
          assert.deepEqual(answer, { ok: false, error: `forbidden path: ${target}`, type: "string" }, cmd + suffix);
        }
        if (suffix) assert.equal(existsSync(target), false, `${target} was not created`);
      }
      assert.deepEqual(readFileSync(dbFile(home)), before);
    } finally {
      await app.quit();
    }
    app = await App.launch({ home });
    try {
      const listed = await app.invoke("list_prompts", {});
      assert.equal(listed.ok, true, JSON.stringify(listed));
      assert.deepEqual(
        listed.value.map((p) => [p.title, p.raw_input]),
        [["Kept", "a prompt that must survive"]],
      );
    } finally {
      await app.screenshot("db-file").catch(() => {});
      await app.quit();
    }
  });
});
