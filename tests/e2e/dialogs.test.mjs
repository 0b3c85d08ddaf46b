// The three dialogs in the real binary: a batch of three inputs stored as three prompts; the three modes
// compared on the typed input, MASTER's result kept for the active prompt; and that prompt's history
// listing both compiles with the diff the engine itself works out between them.
import assert from "node:assert/strict";
import { test } from "node:test";

import { button, byXPath, clickButton, clickTab, ctrl, escape, keys, lit, shift, textOf, texts } from "./lib/page.mjs";
import { sql } from "./lib/store.mjs";
import { openStudio } from "./lib/studio.mjs";
import { loadEngine } from "./lib/engine.mjs";
import { App, freshHome } from "./lib/webdriver.mjs";

const engine = await loadEngine();

// ---- Page helpers ----
const dialogOpen = (app) => app.execute("return document.querySelector('[role=dialog]') !== null");
const focusedText = (app) => app.execute("return document.activeElement ? document.activeElement.textContent : null");
const rows = (home, query) => (sql(home, query) || "").split("\n").filter(Boolean);

test(
  "a batch of three lines in QUICK mode stores three prompts with one compile each",
  { timeout: 120000 },
  async () => {
    const home = freshHome("dialogs-batch");
    const app = await App.launch({ home });
    try {
      await openStudio(app);
      await clickButton(app, "QUICK");
      await clickButton(app, "Batch Compile…");
      await app.waitFor(() => dialogOpen(app), "the batch dialog");
      assert.equal(await textOf(app, "[role=dialog] h2"), "Batch Compile");
      assert.equal(
        await textOf(app, "[role=dialog] .qx-label"),
        "One prompt per line · QUICK mode · blank lines skipped",
      );
      // The focus is in the batch editor, typed into through the window's own keyboard.
      assert.equal(await app.execute("return document.activeElement.getAttribute('aria-label')"), "Batch input");
      const lines = [
        "plan a vegetable garden for a small balcony",
        "write a haiku about autumn rain",
        "sort my tax receipts",
      ];
      const editor = await byXPath(app, "//textarea[@aria-label='Batch input']");
      // Enter (U+E007) types each line break; a plain "\n" is dropped by the driver.
      const enter = "\uE007";
      await app.cmd("POST", `/element/${editor}/value`, {
        text: `${lines[0]}${enter}${enter}  ${lines[1]}  ${enter}${lines[2]}${enter}`,
      });
      await app.waitFor(async () => (await button(app, "Compile 3 prompts")) !== undefined, "the line count");

      // Every progress text the run shows, and the frames the page draws meanwhile.
      await app.execute(`
      const seen = (window.__batchSeen = []);
      window.__batchFrames = 0;
      const frame = () => { window.__batchFrames += 1; if (!window.__batchEnded) requestAnimationFrame(frame); };
      requestAnimationFrame(frame);
      new MutationObserver(() => {
        const b = document.querySelector(".qx-batch-actions .qx-primary");
        const p = document.querySelector(".qx-batch-progress");
        const now = (b ? b.textContent : "") + (p ? " | " + p.textContent : "");
        if (seen[seen.length - 1] !== now) seen.push(now);
        if (document.querySelector(".qx-batch-results")) window.__batchEnded = true;
      }).observe(document.body, { subtree: true, childList: true, characterData: true });`);
      await clickButton(app, "Compile 3 prompts");
      await app.waitFor(
        async () => (await textOf(app, "[role=dialog] hr + .qx-label")) === "3 succeeded, 0 failed",
        "the results",
      );
      assert.deepEqual(
        await texts(app, ".qx-batch-results [role=listitem]"),
        lines.map((l) => `✓ ${l}`),
      );
      const seen = await app.execute("return window.__batchSeen");
      for (const step of [
        "Compiling 0 of 3… | 0 of 3 compiled",
        "Compiling 1 of 3… | 1 of 3 compiled",
        "Compiling 2 of 3… | 2 of 3 compiled",
      ])
        assert.ok(seen.includes(step), `the progress showed ${step}: ${seen.join(" / ")}`);
      assert.ok((await app.execute("return window.__batchFrames")) > 0, "the page drew during the run");

      // Three prompts, created in input order, each with one QUICK compile holding the engine's own record.
      assert.deepEqual(rows(home, "SELECT title FROM prompts ORDER BY created_at, rowid"), lines);
      for (const line of lines) {
        const stored = rows(
          home,
          `SELECT c.mode || char(9) || c.compiled_json FROM compiles c JOIN prompts p ON p.id = c.prompt_id WHERE p.raw_input = '${line}'`,
        );
        assert.equal(stored.length, 1);
        const [mode, json] = stored[0].split("\t");
        assert.equal(mode, "quick");
        assert.equal(json, engine.toCompactJson(engine.runQuickPipeline(line).compiled));
      }
      // The sidebar lists them, newest first.
      await app.waitFor(
        async () => (await texts(app, ".qx-prompt-title")).join("\n") === [...lines].reverse().join("\n"),
        "the prompts in the sidebar",
      );
      await app.screenshot("dialogs-batch");
      // The batch leaves the studio as it was: no prompt active, the editor empty.
      await clickButton(app, "Close");
      assert.equal(await dialogOpen(app), false);
      assert.equal(await app.execute("return document.querySelector('textarea').value"), "");
    } finally {
      await app.quit();
    }
  },
);

test("compare the three modes, keep MASTER's result, then read the prompt's history", { timeout: 150000 }, async () => {
  const home = freshHome("dialogs-compare");
  const app = await App.launch({ home });
  try {
    await openStudio(app);
    const input = "  Build a booking site for a dog groomer with reminders and online payments.  ";
    const editor = await byXPath(app, "//textarea");
    await app.cmd("POST", `/element/${editor}/value`, { text: input });
    // A first compile in ARCHITECT makes the prompt active.
    await clickButton(app, "Compile");
    await app.waitFor(async () => (await textOf(app, "[role=tab][aria-selected=true]")) === "Preview", "the compile");
    await app.waitFor(() => sql(home, "SELECT count(*) FROM compiles") === "1", "the compile to be stored");

    await clickTab(app, "Compare");
    await clickButton(app, "Run Comparison");
    await app.waitFor(
      async () => ((await textOf(app, "[role=dialog] .qx-label")) ?? "").startsWith("All three modes finished."),
      "the three columns",
    );
    assert.equal(await textOf(app, "[role=dialog] .qx-label"), "All three modes finished. MASTER max rounds: 2.");
    assert.deepEqual(await texts(app, ".qx-compare-head"), ["QUICK", "ARCHITECT", "MASTER"]);
    assert.deepEqual(await texts(app, ".qx-compare-use"), ["Use this", "Use this", "Use this"]);
    // Each column's totals are those of the engine's own compile of the input as typed.
    const master = engine.runMasterPipeline(input, { maxRounds: 2 }).compiled;
    const totals = [engine.runQuickPipeline(input).compiled, engine.runArchitectPipeline(input).compiled, master].map(
      (r) => String(engine.computeStats(r).totalRequirements),
    );
    assert.deepEqual(await texts(app, ".qx-stat-total td"), totals);
    await app.screenshot("dialogs-compare");

    await app.click(await byXPath(app, "//section[@aria-label='MASTER']//button[normalize-space(.)='Use this']"));
    await app.waitFor(async () => !(await dialogOpen(app)), "the dialog to close");
    const promptId = sql(home, "SELECT id FROM prompts");
    assert.equal(sql(home, "SELECT count(*) FROM prompts"), "1");
    assert.deepEqual(
      rows(home, `SELECT mode FROM compiles WHERE prompt_id = '${promptId}' ORDER BY created_at, rowid`),
      ["architect", "master"],
    );
    assert.equal(sql(home, "SELECT compiled_json FROM compiles WHERE mode = 'master'"), engine.toCompactJson(master));
    // The studio now works in MASTER mode.
    await clickTab(app, "Compose");
    await app.waitFor(
      async () => ((await app.execute("return document.body.textContent")) ?? "").includes("Raw Input · MASTER mode"),
      "the MASTER mode",
    );
    assert.deepEqual(await texts(app, "button[aria-pressed=true]"), ["MASTER"]);

    // The Compose tab's "History" (the rail has a workspace of that name too).
    await app.click(
      await byXPath(
        app,
        "//button[normalize-space(.)='Save as Template']/preceding-sibling::button[normalize-space(.)='History']",
      ),
    );
    await app.waitFor(async () => (await texts(app, "[role=dialog] select")).length === 2, "the versions");
    const options = await app.execute(
      "return [...document.querySelectorAll('[role=dialog] select')].map((s) => [[...s.options].map((o) => o.textContent), s.selectedOptions[0].textContent])",
    );
    for (const [list] of options) {
      assert.equal(list.length, 2);
      assert.match(list[0], /^MASTER — /);
      assert.match(list[1], /^ARCHITECT — /);
    }
    assert.deepEqual(
      options.map(([, picked]) => picked.split(" — ")[0]),
      ["ARCHITECT", "MASTER"],
    );
    // The diff's sections are those of the engine's comparison of the two stored records.
    const [older, newer] = rows(home, "SELECT compiled_json FROM compiles ORDER BY created_at, rowid").map((j) =>
      JSON.parse(j),
    );
    const diff = engine.diffCompiles(older, newer);
    const labels = {
      userRequirements: "User Requirements",
      nonNegotiables: "Non-Negotiables",
      preferences: "Preferences",
      constraints: "Constraints",
      assumptions: "Assumptions",
      functionalRequirements: "Functional Requirements",
    };
    const expected = [
      ...(diff.fieldChanges.length ? ["Changed Fields"] : []),
      ...Object.entries(labels)
        .filter(([key]) => diff.categories[key].added.length + diff.categories[key].removed.length > 0)
        .map(([, label]) => label),
      ...(diff.architecture.added.length + diff.architecture.removed.length + diff.architecture.changed.length
        ? ["Architecture"]
        : []),
    ];
    assert.ok(expected.length > 0, "MASTER's record differs from ARCHITECT's");
    assert.deepEqual(await texts(app, ".qx-diff h3"), expected);
    await app.screenshot("dialogs-history");

    // The palette opens above the dialog, and its Escape closes the palette alone.
    await keys(app, ctrl, "k");
    await app.waitFor(() => app.execute("return document.querySelector('.qx-palette') !== null"), "the palette");
    assert.equal(
      await app.execute(`const input = document.querySelector(".qx-palette input").getBoundingClientRect();
        return document.elementFromPoint(input.x + input.width / 2, input.y + input.height / 2) === document.querySelector(".qx-palette input");`),
      true,
      "the palette is drawn above the dialog",
    );
    await keys(app, escape);
    await app.waitFor(
      () => app.execute("return document.querySelector('.qx-palette') === null"),
      "the palette to close",
    );
    assert.equal(await textOf(app, "[role=dialog] h2"), "Version History");

    // Tab and Shift+Tab, from wherever the palette left the focus, go round the dialog's own controls and
    // never reach the rail or the sidebar behind the backdrop.
    const tab = "\uE004";
    const reached = new Set();
    for (const chord of [[tab], [tab], [tab], [tab], [tab], [shift, tab], [shift, tab], [shift, tab], [shift, tab]]) {
      await keys(app, ...chord);
      const where = await app.execute(`const e = document.activeElement;
        const label = e.closest("label");
        return document.querySelector("[role=dialog]").contains(e) ? (label ? label.firstChild.textContent : e.textContent) : null`);
      assert.notEqual(where, null, `${chord.length > 1 ? "Shift+Tab" : "Tab"} left the dialog`);
      reached.add(where);
    }
    assert.deepEqual([...reached].sort(), ["Close", "From", "To"]);

    // Escape closes the dialog and the focus goes back to "History".
    await keys(app, escape);
    await app.waitFor(async () => !(await dialogOpen(app)), "Escape to close the dialog");
    assert.equal(await focusedText(app), "History");
  } finally {
    await app.quit();
  }
});
