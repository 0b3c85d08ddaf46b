// The settings dialog and the notification panel in the real binary: every section once with a picture of
// each, what the dialog writes to the store, the storage figures and "Clear all local data" answered through
// the shell's question box, and the notifications a compile adds.
import assert from "node:assert/strict";
import { test } from "node:test";

import {
  answerQuestion,
  byXPath,
  clickButton,
  clickTab,
  ctrl,
  frames,
  keys,
  lit,
  pageText,
  selectedTab,
  typeInto,
  unread,
} from "./lib/page.mjs";
import { setting, sql } from "./lib/store.mjs";
import { startInStudio } from "./lib/studio.mjs";
import { withApp } from "./lib/webdriver.mjs";

const dialogText = (app) =>
  app.execute("const d = document.querySelector('[role=dialog]'); return d ? d.innerText : null");
const inDialog = (app, label) => byXPath(app, `//*[@role='dialog']//button[normalize-space(.)=${lit(label)}]`);
const clickInDialog = async (app, label) => app.click(await inDialog(app, label));

async function openSection(app, label, name) {
  await clickInDialog(app, label);
  await app.waitFor(
    async () =>
      (await app.execute("return document.querySelector('[role=dialog] nav .qx-primary')?.textContent")) === label,
    `the section ${label}`,
  );
  await frames(app);
  await app.screenshot(`settings-${name}`);
}

// A compile of the open prompt in the given mode, the replay skipped; resolves once its notification is
// counted.
async function compileOnce(app, mode) {
  const before = await unread(app);
  await clickTab(app, "Compose");
  const editor = await byXPath(app, "//textarea");
  if (!(await app.execute("return document.querySelector('textarea').value")))
    await typeInto(app, editor, "Build me a website for a bakery");
  await clickButton(app, mode);
  await clickButton(app, "Compile");
  await keys(app, "\uE00C");
  await app.waitFor(async () => (await selectedTab(app)) === "Preview", "the compile to finish");
  await app.waitFor(async () => (await unread(app)) === before + 1, "the compile's notification");
}

// The box's place and size as the window lays it out, and its stacking level.
const box = (app, css) =>
  app.execute(
    `const e = document.querySelector(${lit(css)}); const r = e.getBoundingClientRect();
     return { left: r.left, top: r.top, right: innerWidth - r.right, width: r.width, height: r.height,
              z: getComputedStyle(e).zIndex, bg: getComputedStyle(e).backgroundColor };`,
  );

test("every settings section, what it stores and clearing the local data", { timeout: 120000 }, async () => {
  await withApp("settings-sections", async (app, home) => {
    await startInStudio(app);
    await compileOnce(app, "QUICK");
    assert.equal(sql(home, "SELECT count(*) FROM prompts"), "1");

    await clickButton(app, "Settings");
    await app.waitFor(
      () => app.execute("return !!document.querySelector('[role=dialog][aria-label=Settings]')"),
      "the dialog",
    );
    // The frame: 680 × 560 over a dimmed backdrop on the dialogs' layer, on top of everything under its centre.
    const frame = await box(app, "[role=dialog]");
    assert.deepEqual([frame.width, frame.height], [680, 560]);
    const backdrop = await app.execute(
      `const b = document.querySelector('[role=dialog]').parentElement; const s = getComputedStyle(b);
       const r = document.querySelector('[role=dialog]').getBoundingClientRect();
       const top = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
       const layer = getComputedStyle(document.documentElement).getPropertyValue('--qx-layer-dialog').trim();
       return { z: s.zIndex === layer, bg: s.backgroundColor, position: s.position,
                onTop: document.querySelector('[role=dialog]').contains(top) };`,
    );
    assert.deepEqual(backdrop, { z: true, bg: "rgba(0, 0, 0, 0.55)", position: "fixed", onTop: true });

    // General: opens first, with the stored start workspace.
    assert.equal(
      await app.execute("return document.querySelector('[role=dialog] nav .qx-primary').textContent"),
      "General",
    );
    assert.equal(await app.execute("return document.querySelector('#qx-settings-start').value"), "studio");
    assert.match(await dialogText(app), /Which workspace opens when Korvanta launches\./);
    await frames(app);
    await app.screenshot("settings-general");

    // Appearance: the theme reaches the page at once and is stored.
    await openSection(app, "Appearance", "appearance");
    for (const [label, theme] of [
      ["Light", "light"],
      ["Dark", "dark"],
    ]) {
      await clickInDialog(app, label);
      await app.waitFor(
        async () => (await app.execute("return document.documentElement.getAttribute('data-theme')")) === theme,
        `the ${theme} theme on the page`,
      );
      await app.waitFor(
        () => JSON.parse(setting(home, "appearance_settings_v1") || "{}").theme === theme,
        "the stored theme",
      );
    }
    await clickInDialog(app, "Light");
    await app.waitFor(
      () => JSON.parse(setting(home, "appearance_settings_v1") || "{}").theme === "light",
      "light stored",
    );
    await frames(app);
    await app.screenshot("settings-appearance");

    // Compiler: typing 9 in the rounds field stores the clamped 5.
    await openSection(app, "Compiler", "compiler");
    const rounds = await byXPath(app, "//input[@id='qx-settings-rounds']");
    await app.click(rounds);
    await keys(app, ctrl, "a");
    await typeInto(app, rounds, "9");
    await app.waitFor(() => setting(home, "master_max_rounds") === "5", "the rounds limit stored as 5");

    await openSection(app, "Notifications", "notifications");
    assert.equal(await app.execute("return document.querySelectorAll('[role=dialog] input[type=checkbox]').length"), 5);

    // Privacy & Storage: the figures, a declined question changes nothing, an accepted one clears the library.
    await clickInDialog(app, "Privacy & Storage");
    await app.waitFor(async () => /1 prompts · 1 compiles/.test(await dialogText(app)), "the storage figures");
    assert.match(await dialogText(app), /Database size: \d+\.\d KB[\s\S]*0 projects · 0 templates/);
    await frames(app);
    await app.screenshot("settings-privacy");
    const question = await answerQuestion(app, () => clickInDialog(app, "Clear all local data"), false);
    assert.equal(
      question,
      "This permanently deletes every prompt, compile, project, and template stored locally. This cannot be undone. Continue?",
    );
    assert.equal(sql(home, "SELECT count(*) FROM prompts"), "1");
    assert.match(await dialogText(app), /1 prompts · 1 compiles/);
    await answerQuestion(app, () => clickInDialog(app, "Clear all local data"), true);
    await app.waitFor(async () => /0 prompts · 0 compiles/.test(await dialogText(app)), "the cleared figures");
    assert.equal(sql(home, "SELECT count(*) FROM prompts"), "0");
    assert.equal(sql(home, "SELECT count(*) FROM compiles"), "0");
    assert.match(await dialogText(app), /Clear all local data/i);

    await openSection(app, "Keyboard Shortcuts", "shortcuts");
    const shortcuts = await app.execute(
      "return [...document.querySelectorAll('.qx-settings-shortcut')].map((r) => [...r.children].map((c) => c.textContent))",
    );
    assert.deepEqual(shortcuts, [
      ["Compile", "Ctrl/Cmd + Enter"],
      ["New prompt", "Ctrl/Cmd + Shift + N"],
      ["Command palette", "Ctrl/Cmd + K"],
      ["Cancel a running compile", "Escape"],
    ]);

    await openSection(app, "Account", "account");
    await openSection(app, "Updates", "updates");
    await app.waitFor(async () => /Version 0\.2\.0/.test(await dialogText(app)), "the version");
    assert.match(await dialogText(app), /CHECK FOR UPDATES/i);

    // "Close" ends the dialog; the library behind it is empty after the clear.
    await clickInDialog(app, "Close");
    await app.waitFor(() => app.execute("return !document.querySelector('[role=dialog]')"), "the dialog to close");
    assert.doesNotMatch(await pageText(app), /bakery/);
  });
});

test("the notification panel after compiles: read one, mark all read, clear", { timeout: 120000 }, async () => {
  await withApp("notification-panel", async (app) => {
    await startInStudio(app);
    await compileOnce(app, "QUICK");
    await compileOnce(app, "ARCHITECT");
    assert.equal(await unread(app), 2);

    await app.click(await byXPath(app, '//button[starts-with(normalize-space(.), "Notifications")]'));
    await app.waitFor(() => app.execute("return !!document.querySelector('.qx-notification-panel')"), "the panel");
    const panel = await box(app, ".qx-notification-panel");
    assert.deepEqual([panel.top, panel.right, panel.width], [44, 12, 340]);
    assert.equal((await box(app, ".qx-notification-layer")).z, "90");
    const rows = () =>
      app.execute(
        "return [...document.querySelectorAll('.qx-notification')].map((r) => ({ text: r.innerText, unread: r.classList.contains('qx-notification-unread') }))",
      );
    let listed = await rows();
    assert.equal(listed.length, 2);
    assert.ok(listed.every((r) => r.unread));
    // Newest first: the second compile's entry leads.
    assert.match(listed[0].text, /\(ARCHITECT\)/);
    assert.match(listed[1].text, /\(QUICK\)/);
    await frames(app);
    await app.screenshot("notifications-unread");

    await app.click(await byXPath(app, "(//div[contains(@class,'qx-notification-unread')])[2]"));
    await app.waitFor(async () => (await unread(app)) === 1, "one entry read");
    listed = await rows();
    assert.deepEqual(
      listed.map((r) => r.unread),
      [true, false],
    );

    await clickButton(app, "Mark all read");
    await app.waitFor(async () => (await unread(app)) === 0, "every entry read");
    assert.ok((await rows()).every((r) => !r.unread));
    await frames(app);
    await app.screenshot("notifications-read");

    await clickButton(app, "Clear");
    await app.waitFor(async () => /Nothing yet\./.test(await pageText(app)), "the empty panel");
    assert.equal((await rows()).length, 0);

    // A click on the layer beside the box closes the panel.
    await app.cmd("POST", "/actions", {
      actions: [
        {
          type: "pointer",
          id: "mouse",
          actions: [
            { type: "pointerMove", x: 400, y: 600, origin: "viewport" },
            { type: "pointerDown", button: 0 },
            { type: "pointerUp", button: 0 },
          ],
        },
      ],
    });
    await app.waitFor(
      () => app.execute("return !document.querySelector('.qx-notification-panel')"),
      "the panel to close",
    );
  });
});
