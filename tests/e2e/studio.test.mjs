// The main road through Diroda Duzaru in the real binary: the welcome overlay, an example, a compile in each
// mode with its replay, the notification, the prompt in the sidebar, then a restart on the same data folder
// and the prompt opened again with its draft and its newest compile.
import assert from "node:assert/strict";
import { test } from "node:test";

import {
  answerQuestion,
  button,
  byXPath,
  clickButton,
  clickTab,
  editorText,
  pageText,
  selectedTab,
  typeInto,
  unread,
} from "./lib/page.mjs";
import { setting, sql } from "./lib/store.mjs";
import { example, startInStudio } from "./lib/studio.mjs";
import { App, freshHome, withApp } from "./lib/webdriver.mjs";
import { closeWindow, windowOf } from "./lib/x11.mjs";

// The sidebar lists the library after the studio shows: a row is waited for before it is clicked.
async function clickRow(app, xpath) {
  let row;
  await app.waitFor(async () => (row = await byXPath(app, xpath)), "the prompt in the sidebar");
  await app.click(row);
}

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
  sql(home, `INSERT OR REPLACE INTO settings (key, value) VALUES ('appearance_settings_v1', '{"theme":"light"}')`);

  app = await App.launch({ home });
  try {
    await app.waitFor(
      async () => (await app.execute("return document.documentElement.dataset.theme")) === "light",
      "the light theme",
    );
    assert.ok(!(await pageText(app)).includes("Korvanta, in brief"), "the overlay stays dismissed");
    await clickButton(app, "Diroda Duzaru");
    await clickRow(app, "//button[contains(@class,'qx-prompt-main')]");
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

test("a stored record answered in the window keeps every key in its own order", { timeout: 120000 }, async () => {
  const home = freshHome("studio-key-order");
  const app = await App.launch({ home });
  try {
    await startInStudio(app);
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
    // Loaded again, the page reads the record anew from the store.
    await startInStudio(app);
    await clickRow(app, "//button[contains(@class,'qx-prompt-main')]");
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

test(
  "a character outside the basic plane at the title's edge compiles and is stored whole",
  { timeout: 90000 },
  async () => {
    await withApp("studio-emoji-title", async (app, home) => {
      await startInStudio(app);
      const text = `${"a".repeat(59)}😀 and the rest of the request`;
      // Set as a paste would: the editor takes it whole, in one change.
      await app.execute(
        `const t = document.querySelector("textarea");
       Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, "value").set.call(t, arguments[0]);
       t.dispatchEvent(new Event("input", { bubbles: true }));`,
        text,
      );
      await clickButton(app, "Compile");
      await app.waitFor(async () => (await selectedTab(app)) === "Preview", "the compile to finish");
      await app.waitFor(() => sql(home, "SELECT count(*) FROM compiles") === "1", "the compile to be stored");
      const [prompt] = (await app.invoke("list_prompts", {})).value;
      assert.equal(prompt.raw_input, text);
      assert.equal(prompt.title, "a".repeat(59));
      assert.equal(sql(home, "SELECT hex(raw_input) FROM prompts"), Buffer.from(text).toString("hex").toUpperCase());
    });
  },
);

test("text typed 100 ms before switching prompts is in that prompt's draft", { timeout: 90000 }, async () => {
  await withApp("studio-draft-switch", async (app, home) => {
    const a = (await app.invoke("create_prompt", { title: "A", rawInput: "raw of A" })).value;
    await app.invoke("create_prompt", { title: "B", rawInput: "raw of B" });
    await startInStudio(app);
    const rowPath = (title) => `//button[contains(@class,'qx-prompt-main')][.//*[normalize-space(.)='${title}']]`;
    const row = (title) => byXPath(app, rowPath(title));
    await clickRow(app, rowPath("A"));
    await app.waitFor(async () => (await editorText(app)) === "raw of A", "A in the editor");
    // The saver writes A's text back 500 ms after it was opened; let that pass first.
    await app.waitFor(() => setting(home, `draft_prompt_${a.id}`) === "raw of A", "A's draft");

    for (const [label, other, shown] of [
      ["B", (b) => b, "raw of B"],
      ["+ New Prompt", () => button(app, "+ New Prompt"), ""],
    ]) {
      await app.click(await row("A"));
      await app.waitFor(async () => (await editorText(app)).startsWith("raw of A"), "A in the editor");
      const target = await other(await row("B"));
      const words = ` and words typed before ${label}`;
      await typeInto(app, await app.find("textarea"), words);
      // The switch follows the last key by 100 ms, timed in the page.
      await app.executeAsync(`const [target, done] = arguments; setTimeout(() => { target.click(); done(); }, 100);`, {
        "element-6066-11e4-a52e-4f735466cecf": target,
      });
      await app.waitFor(async () => (await editorText(app)) === shown, `the editor after ${label}`);
      await app.waitFor(
        () => setting(home, `draft_prompt_${a.id}`).endsWith(words),
        `A's draft to hold the words typed before ${label}`,
      );
    }
  });
});

// The title bar's close button, pressed as soon as the last key is in; resolves once the process has ended.
async function closeAtOnce(app) {
  let window;
  await app.waitFor(() => (window = windowOf(app.pid())), "the application's window");
  closeWindow(window);
  await app.waitFor(() => app.ended(), "the application to end", 30000);
}

test("text typed just before the window closes is there at the next start", { timeout: 150000 }, async () => {
  const home = freshHome("studio-close");
  const words = "typed just before the window closed";
  let app = await App.launch({ home });
  try {
    await app.invoke("create_prompt", { title: "Keep me", rawInput: "raw" });
    await startInStudio(app);
    // A delete still inside its undo time when the window closes is not carried out.
    const keepRow = "//div[contains(@class,'qx-prompt-row')][.//*[normalize-space(.)='Keep me']]";
    await clickRow(app, `${keepRow}//button[contains(@class,'qx-prompt-main')]`);
    await app.waitFor(async () => (await editorText(app)) === "raw", "the prompt in the editor");
    await answerQuestion(app, async () => app.click(await byXPath(app, `${keepRow}//button[@title='Delete']`)), true);
    await app.waitFor(async () => (await pageText(app)).includes('Deleted "Keep me"'), "the delete's undo");
    await clickButton(app, "+ New Prompt");
    await typeInto(app, await app.find("textarea"), words);
    await closeAtOnce(app);
  } finally {
    await app.quit();
  }
  assert.equal(setting(home, "draft_new_prompt"), words);
  assert.equal(sql(home, "SELECT deleted FROM prompts WHERE title = 'Keep me'"), "0");

  app = await App.launch({ home });
  try {
    await app.waitFor(() => app.execute("return !!document.querySelector('textarea')"), "the studio");
    await clickButton(app, "+ New Prompt");
    await app.waitFor(async () => (await editorText(app)) === words, "the text in the editor");
    assert.match(await pageText(app), /Keep me/);
    // A page that never answers does not hold the close.
    await app.execute("window.__korvanta.onClosing(() => new Promise(() => {}));");
    await typeInto(app, await app.find("textarea"), " and more");
    await closeAtOnce(app);
  } finally {
    await app.quit();
  }
});
