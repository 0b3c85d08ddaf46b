// The main road through Diroda Duzaru in the real binary: the welcome overlay, an example, a compile in each
// mode with its replay, the notification, the prompt in the sidebar, then a restart on the same data folder
// and the prompt opened again with its draft and its newest compile.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import path from "node:path";
import { test } from "node:test";

import { App, freshHome } from "./lib/webdriver.mjs";

const dbFile = (home) => path.join(home.data, "com.quorvel.app", "quorvel.sqlite3");
const sql = (home, query) => execFileSync("sqlite3", [dbFile(home), query], { encoding: "utf8" }).trim();
const example =
  "Build me a portfolio website for a freelance photographer, with a gallery, an about page, and a contact form.";

async function byXPath(app, xpath) {
  const found = await app.cmd("POST", "/element", { using: "xpath", value: xpath });
  return Object.values(found)[0];
}
// Buttons other than the studio's tabs ("Compile" is both a tab and the action).
const button = (app, label) =>
  byXPath(app, `//button[not(@role='tab') and normalize-space(.)=${JSON.stringify(label)}]`);
const clickButton = async (app, label) => app.click(await button(app, label));
const clickTab = async (app, label) =>
  app.click(await byXPath(app, `//button[@role='tab' and normalize-space(.)=${JSON.stringify(label)}]`));
const pageText = (app) => app.execute("return document.body.innerText");
const selectedTab = (app) =>
  app.execute("const t = document.querySelector('[role=tab][aria-selected=true]'); return t ? t.textContent : null");
const unread = (app) =>
  app.execute("const c = document.querySelector('.qx-rail-count'); return c ? Number(c.textContent) : 0");
const editorText = (app) => app.execute("return document.querySelector('textarea').value");

async function compileIn(app, modeLabel, { skipReplay = false, watchReplay = false } = {}) {
  const before = await unread(app);
  await clickTab(app, "Compose");
  await clickButton(app, modeLabel);
  // Timed inside the page: from the click on Compile to the Preview tab being selected.
  await app.execute(`
    window.__clicked = undefined; window.__shown = undefined;
    document.addEventListener("click", () => { window.__clicked ??= performance.now(); }, { capture: true, once: true });
    const watch = new MutationObserver(() => {
      const t = document.querySelector("[role=tab][aria-selected=true]");
      if (t && t.textContent === "Preview") { window.__shown = performance.now(); watch.disconnect(); }
    });
    watch.observe(document.body, { subtree: true, attributes: true, attributeFilter: ["aria-selected"] });`);
  await clickButton(app, "Compile");
  if (skipReplay) {
    await app.cmd("POST", "/actions", {
      actions: [
        {
          type: "key",
          id: "kb",
          actions: [
            { type: "keyDown", value: "\uE00C" },
            { type: "keyUp", value: "\uE00C" },
          ],
        },
      ],
    });
  } else if (watchReplay) {
    // The replay runs on the Compile tab with the running strip showing.
    assert.equal(await selectedTab(app), "Compile");
    assert.match(await pageText(app), /Compiling…/);
  }
  await app.waitFor(async () => (await selectedTab(app)) === "Preview", `the ${modeLabel} compile to finish`);
  const elapsed = await app.execute("return window.__shown - window.__clicked");
  await app.waitFor(async () => (await unread(app)) === before + 1, "the compile's notification");
  // The Preview shows the compiled prompt.
  assert.match(await pageText(app), /Compiled Prompt[\s\S]*build task in domain "web"/);
  return elapsed;
}

test("compose, compile in each mode, restart and reopen", { timeout: 180000 }, async () => {
  const home = freshHome("studio-road");
  let app = await App.launch({ home });
  try {
    // First start: the welcome overlay, dismissed for good.
    await app.waitFor(async () => (await pageText(app)).includes("Korvanta, in brief"), "the welcome overlay");
    await clickButton(app, "Got it");
    await app.waitFor(async () => !(await pageText(app)).includes("Korvanta, in brief"), "the overlay to close");
    assert.equal(sql(home, "SELECT value FROM settings WHERE key = 'onboarding_seen'"), "1");

    await clickButton(app, "Diroda Duzaru");
    await clickButton(app, "web · Portfolio site");
    assert.equal(await editorText(app), example);

    await compileIn(app, "QUICK");
    const title = example.slice(0, 60);
    // The new prompt stands in the sidebar and holds the compile.
    await app.waitFor(
      async () =>
        (
          await app.execute("return [...document.querySelectorAll('.qx-prompt-title')].map((e) => e.textContent)")
        ).includes(title),
      "the prompt in the sidebar",
    );
    // MASTER replays 22 steps of 90 ms: long enough to watch.
    await compileIn(app, "MASTER", { watchReplay: true });
    const skipped = await compileIn(app, "ARCHITECT", { skipReplay: true });
    // Escape ends the 15-step, 1350 ms replay at once.
    assert.ok(skipped < 1000, `the skipped replay took ${skipped} ms`);

    assert.equal(sql(home, "SELECT count(*) FROM prompts"), "1");
    assert.equal(sql(home, "SELECT title FROM prompts"), title);
    assert.equal(
      sql(home, "SELECT group_concat(mode, ',') FROM (SELECT mode FROM compiles ORDER BY created_at)"),
      "quick,master,architect",
    );
    const notes = JSON.parse(sql(home, "SELECT value FROM settings WHERE key = 'notifications_v1'"));
    assert.deepEqual(
      notes.map((n) => n.message),
      ["ARCHITECT", "MASTER", "QUICK"].map((m) => `Compiled "${title}" (${m})`),
    );

    // Edit after the last compile: the draft is saved 500 ms later.
    await clickTab(app, "Compose");
    const editor = await byXPath(app, "//textarea");
    await app.cmd("POST", `/element/${editor}/value`, { text: " Add a blog." });
    await app.waitFor(
      () => sql(home, "SELECT value FROM settings WHERE key LIKE 'draft_prompt_%'") === `${example} Add a blog.`,
      "the draft to be saved",
    );
    await app.screenshot("studio-dark");
  } finally {
    await app.quit();
  }

  // The light theme, stored as the settings dialog would, shows at the next start.
  sqlWrite(home, `INSERT OR REPLACE INTO settings (key, value) VALUES ('appearance_settings_v1', '{"theme":"light"}')`);

  app = await App.launch({ home });
  try {
    await app.waitFor(
      async () => (await app.execute("return document.documentElement.dataset.theme")) === "light",
      "the light theme",
    );
    assert.ok(!(await pageText(app)).includes("Korvanta, in brief"), "the overlay stays dismissed");
    await clickButton(app, "Diroda Duzaru");
    const row = await byXPath(app, "//button[contains(@class,'qx-prompt-main')]");
    await app.click(row);
    await app.waitFor(async () => (await editorText(app)) === `${example} Add a blog.`, "the draft in the editor");
    // The newest compile is on display: saving it as a template is possible.
    await app.waitFor(
      async () =>
        !(await app.execute(
          "return [...document.querySelectorAll('button')].find((b) => b.textContent === 'Save as Template').disabled",
        )),
      "the newest compile",
    );
    assert.equal(await unread(app), 3);
    await clickTab(app, "Preview");
    assert.match(await pageText(app), /Compiled Prompt[\s\S]*build task in domain "web"/);
    await clickTab(app, "Compose");
    await app.screenshot("studio-light");
  } finally {
    await app.quit();
  }
});

function sqlWrite(home, statement) {
  execFileSync("sqlite3", [dbFile(home), statement]);
}

test("a stored record answered in the window keeps every key in its own order", { timeout: 120000 }, async () => {
  const home = freshHome("studio-key-order");
  const app = await App.launch({ home });
  const reload = async () => {
    await app.execute("location.reload()");
    await app.waitFor(
      async () => (await app.execute("return !!document.querySelector('textarea')")) === true,
      "the studio after a reload",
    );
  };
  try {
    await app.invoke("set_setting", { key: "onboarding_seen", value: "1" });
    await app.invoke("set_setting", { key: "start_workspace", value: "studio" });
    await reload();
    const editor = await byXPath(app, "//textarea");
    await app.cmd("POST", `/element/${editor}/value`, { text: "Build me a website" });
    await clickButton(app, "Compile");
    await app.waitFor(async () => (await selectedTab(app)) === "Preview", "the compile to finish");

    // The compile as an outside copy would hold it: an unknown member and an integer-like key at the end,
    // both of which the standard reader would move to the front.
    const [prompt] = (await app.invoke("list_prompts", {})).value;
    const [compile] = (await app.invoke("list_compiles", { promptId: prompt.id })).value;
    const tail = ',"extra":{"b":1,"1":2},"42":"kept"}';
    const outside = compile.compiled_json.slice(0, -1) + tail;
    await app.invoke("save_compile", { promptId: prompt.id, mode: "architect", compiledJson: outside });
    await reload();
    await app.click(await byXPath(app, "//button[contains(@class,'qx-prompt-main')]"));
    await app.waitFor(
      async () => (await app.execute("return !!document.querySelector(\"input[aria-label^='Answer: ']\")")) === true,
      "the open questions",
    );
    const answer = await app.find("input[aria-label^='Answer: ']");
    await app.cmd("POST", `/element/${answer}/value`, { text: "A bakery\uE007" });
    await app.waitFor(() => sql(home, "SELECT count(*) FROM compiles") === "3", "the answered record to be stored");
    const saved = sql(home, "SELECT compiled_json FROM compiles ORDER BY rowid DESC LIMIT 1");
    assert.ok(saved.startsWith(outside.slice(0, outside.indexOf('"userRequirements":'))), saved.slice(0, 80));
    assert.ok(saved.endsWith(tail), saved.slice(-80));
    assert.match(saved, /"text":"A bakery","kind":"user","source":"user-answered-question"/);
    await app.screenshot("studio-key-order");
  } finally {
    await app.quit();
  }
});
