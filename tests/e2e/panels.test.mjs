// The output panels in the real binary: answering an open question and recompiling, the exports through the
// real GTK file dialogs (driven with xdotool under the test's X server), the clipboard read back with xclip,
// imports of a compiled .json and of a .md text, and the section order followed by the Markdown. Files and
// texts are compared with what the engine itself renders for the stored record.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { test } from "node:test";

import {
  answerFileDialog,
  answerShellQuestion,
  button,
  byXPath,
  clickButton,
  clickTab,
  ctrl,
  keys,
  lit,
  recordStatuses,
  textOf,
  typeInto,
} from "./lib/page.mjs";
import { sql } from "./lib/store.mjs";
import { compileExample, example, openStudio } from "./lib/studio.mjs";
import { windowOrigin, windowsNamed, xdotool } from "./lib/x11.mjs";
import { loadEngine } from "./lib/engine.mjs";
import { App, freshHome } from "./lib/webdriver.mjs";

for (const tool of ["xdotool", "xclip", "sqlite3"]) {
  try {
    execFileSync("sh", ["-c", `command -v ${tool}`], { stdio: "ignore" });
  } catch {
    throw new Error(`${tool} is missing (scripts/install-deps installs it)`);
  }
}

const engine = await loadEngine();

const exampleTitle = example.slice(0, 60);

// ---- Page helpers ----
const styleOf = (app, css, property) =>
  app.execute(`const e = document.querySelector(${lit(css)}); return e ? getComputedStyle(e)[${lit(property)}] : null`);
// The colour a design token resolves to on this page.
const tokenColour = (app, token) =>
  app.execute(`const p = document.createElement("span"); p.style.color = "var(${token})"; document.body.append(p);
    const c = getComputedStyle(p).color; p.remove(); return c`);

// ---- Store helpers ----
const newestCompile = (home) =>
  sql(home, "SELECT compiled_json FROM compiles ORDER BY created_at DESC, rowid DESC LIMIT 1");
const messages = (home) => {
  const text = sql(home, "SELECT value FROM settings WHERE key = 'notifications_v1'");
  return text ? JSON.parse(text).map((n) => n.message) : [];
};

// ---- The X side: GTK's file dialogs and the clipboard ----

const readClipboard = () =>
  execFileSync("xclip", ["-o", "-selection", "clipboard", "-t", "UTF8_STRING"], { encoding: "utf8", timeout: 5000 });

// ---- Flows ----
async function chooseTarget(app, value) {
  await app.click(await byXPath(app, `//select[@aria-label='Output target profile']/option[@value=${lit(value)}]`));
  await app.waitFor(
    async () =>
      (await app.execute("return document.querySelector('select[aria-label=\"Output target profile\"]').value")) ===
      value,
    "the target",
  );
}

// The export bar's status clears itself 2.5 s after it was set, and a later status can show before an
// earlier one's clearing: a recorder installed before the action keeps every text it showed.
const exportStatuses = (app) => recordStatuses(app, ".qx-export-status");
const exportStatusCleared = (app) =>
  app.waitFor(async () => (await textOf(app, ".qx-export-status")) === null, "the export status to clear");

const storedOrder = (home) => {
  const text = sql(home, "SELECT value FROM settings WHERE key = 'architecture_group_order'");
  return text ? engine.normalizeSectionOrder(JSON.parse(text)) : engine.defaultSectionOrder;
};

test("answer an open question and recompile with it", { timeout: 120000 }, async () => {
  const home = freshHome("panels-answer");
  const app = await App.launch({ home });
  try {
    await openStudio(app);
    await compileExample(app, home);
    await app.screenshot("panels-preview");
    // The page's own sheets, in their real order: the score tip keeps its line breaks, and the open
    // questions' title takes the accent colour over the shared label grey.
    assert.equal(await styleOf(app, ".qx-score-bubble", "whiteSpace"), "pre-line");
    assert.equal(
      await styleOf(app, ".qx-decisions .qx-label.qx-accent", "color"),
      await tokenColour(app, "--qx-burgundy"),
    );

    // The Compile tab after the run: every bucket and stage done; one bucket opened in the inspector.
    await clickTab(app, "Compile");
    const states = await app.execute(
      "return [...document.querySelectorAll('.qx-step, .qx-bucket')].map((s) => s.dataset.state)",
    );
    assert.ok(states.length === 15 + 8 && states.every((s) => s === "done"), `every stage done: ${states}`);
    await app.click(await byXPath(app, "//button[@data-bucket='specialistPasses']"));
    await app.waitFor(
      async () => (await textOf(app, ".qx-inspector .qx-label")) === "Specialist Passes — what ran",
      "the inspector",
    );
    assert.equal(await app.execute("return document.querySelectorAll('.qx-inspector-stage').length"), 7);
    await app.screenshot("panels-compile-tab");
    await clickTab(app, "Preview");

    const compiled = engine.parseJson(newestCompile(home));
    const question = compiled.assumptions.find((i) => i.kind === "unresolved");
    assert.ok(question, "an architect compile of the example has open questions");
    const field = await byXPath(app, `//input[@aria-label=${lit(`Answer: ${question.text}`)}]`);
    await typeInto(app, field, "Art buyers and gallery owners");
    await app.click(
      await byXPath(app, `//input[@aria-label=${lit(`Answer: ${question.text}`)}]/following-sibling::button`),
    );

    // The answer is stored as a new version, and the question waits for the recompile.
    await app.waitFor(async () => Number(sql(home, "SELECT count(*) FROM compiles")) === 2, "the answered compile");
    const answered = engine.parseJson(newestCompile(home));
    assert.deepEqual(answered.userRequirements.at(-1), {
      text: "Art buyers and gallery owners",
      kind: "user",
      source: "user-answered-question",
      confidence: 1,
      evidence: [question.text],
      status: "accepted",
    });
    await button(app, "Confirm & Recompile (1 answered)");
    await app.screenshot("panels-decisions");

    await clickButton(app, "Confirm & Recompile (1 answered)");
    await app.waitFor(
      async () => messages(home)[0] === "Recompiled with your answers applied.",
      "the recompile's notification",
    );
    assert.equal(Number(sql(home, "SELECT count(*) FROM compiles")), 3);
    const recompiled = engine.parseJson(newestCompile(home));
    assert.ok(recompiled.userRequirements.some((i) => i.text === "Art buyers and gallery owners"));
    assert.ok(!recompiled.assumptions.some((i) => i.text === question.text), "the answered question is gone");
    assert.equal(recompiled.domainScores, undefined);
    await app.waitFor(
      async () =>
        await button(app, "Confirm & Recompile (1 answered)").then(
          () => false,
          () => true,
        ),
      "the answered group to go",
    );

    // The recompile ran 11 stages; under the architect names every stage and bucket is done once it ended.
    await clickTab(app, "Compile");
    const after = await app.execute(
      "return [...document.querySelectorAll('.qx-step, .qx-bucket')].map((s) => s.dataset.state)",
    );
    assert.ok(
      after.length === 15 + 8 && after.every((s) => s === "done"),
      `every stage done after the recompile: ${after}`,
    );
  } finally {
    await app.quit();
  }
});

test("export a project folder, a .md and a .json file, and copy the Markdown", { timeout: 150000 }, async () => {
  const home = freshHome("panels-export");
  const out = mkdtempSync(path.join(tmpdir(), "korvanta-e2e-out-"));
  const app = await App.launch({ home });
  try {
    await openStudio(app);
    await compileExample(app, home);
    const record = engine.parseJson(newestCompile(home));
    const order = storedOrder(home);
    await chooseTarget(app, "claude");

    let statuses = await exportStatuses(app);
    await answerFileDialog(app, () => clickButton(app, "Export Project Folder"), out);
    const folderName = "Build-me-a-portfolio-website-for-a-freelance-photographer,-w";
    assert.deepEqual(await statuses.waitFor(`Exported to ${folderName}/`), [`Exported to ${folderName}/`]);
    const folder = path.join(out, folderName);
    assert.deepEqual(readdirSync(folder).sort(), ["README.md", "prompt.json", "prompt.md"]);
    assert.equal(readFileSync(path.join(folder, "prompt.md"), "utf8"), engine.renderMarkdown(record, "claude", order));
    assert.equal(readFileSync(path.join(folder, "prompt.json"), "utf8"), engine.toExportJson(record));
    const today = new Date().toISOString().slice(0, 10);
    assert.equal(
      readFileSync(path.join(folder, "README.md"), "utf8"),
      `# ${exampleTitle}\n\nGenerated: ${today}\nMode: ARCHITECT\n\nCompiled by Korvanta — paste prompt.md into your AI system of choice to begin.\n`,
    );

    // Each status clears whatever shows 2.5 s after it was set; on a busy page that timer can clear the next
    // status before it is ever drawn, so each export starts once the previous status has gone.
    await exportStatusCleared(app);
    // A picked folder that already holds a folder of that name with a README of the user's: the shell asks
    // before replacing it.
    const mine = mkdtempSync(path.join(tmpdir(), "korvanta-e2e-mine-"));
    mkdirSync(path.join(mine, folderName));
    const readme = path.join(mine, folderName, "README.md");
    writeFileSync(readme, "the user's own README");
    const exportToMine = () =>
      answerFileDialog(app, () => clickButton(app, "Export Project Folder"), mine, { dropCompletion: true });
    await answerShellQuestion(exportToMine, "alt+c");
    await app.waitFor(
      () =>
        app.execute(
          "return [...document.querySelectorAll('button')].some((b) => b.textContent === 'Export Project Folder' && !b.disabled)",
        ),
      "the export button back after Cancel",
    );
    assert.equal(readFileSync(readme, "utf8"), "the user's own README");
    assert.deepEqual(readdirSync(path.join(mine, folderName)), ["README.md"]);
    assert.equal(await textOf(app, ".qx-export-status"), null);
    statuses = await exportStatuses(app);
    await answerShellQuestion(exportToMine, "alt+r");
    assert.deepEqual(await statuses.waitFor(`Exported to ${folderName}/`), [`Exported to ${folderName}/`]);
    assert.equal(readFileSync(readme, "utf8"), readFileSync(path.join(folder, "README.md"), "utf8"));
    assert.deepEqual(readdirSync(path.join(mine, folderName)).sort(), ["README.md", "prompt.json", "prompt.md"]);

    await exportStatusCleared(app);
    statuses = await exportStatuses(app);
    await answerFileDialog(app, () => clickButton(app, "Export .md"), path.join(out, "single.md"));
    assert.deepEqual(await statuses.waitFor("Exported."), ["Exported."]);
    assert.equal(readFileSync(path.join(out, "single.md"), "utf8"), engine.renderMarkdown(record, "claude", order));
    // The .json export shows the same text: once the .md export's has gone, the one seen is this export's.
    await exportStatusCleared(app);
    statuses = await exportStatuses(app);
    await answerFileDialog(app, () => clickButton(app, "Export .json"), path.join(out, "single.json"));
    assert.deepEqual(await statuses.waitFor("Exported."), ["Exported."]);
    assert.equal(readFileSync(path.join(out, "single.json"), "utf8"), engine.toExportJson(record));

    // The shell's clipboard is refused by the grant; the web view's takes the text.
    await chooseTarget(app, "coding-agent");
    await exportStatusCleared(app);
    statuses = await exportStatuses(app);
    await clickButton(app, "Copy Markdown");
    assert.deepEqual(await statuses.waitFor("Copied to clipboard."), ["Copied to clipboard."]);
    assert.equal(readClipboard(), engine.renderMarkdown(record, "coding-agent", order));
    await app.screenshot("panels-export");
  } finally {
    await app.quit();
  }
});

test("reorder the sections and the Markdown follows", { timeout: 120000 }, async () => {
  const home = freshHome("panels-order");
  const app = await App.launch({ home });
  try {
    await openStudio(app);
    await compileExample(app, home);
    const record = engine.parseJson(newestCompile(home));

    await clickTab(app, "Structure");
    const rows = async () =>
      app.execute("return [...document.querySelectorAll('.qx-section-row')].map((r) => r.dataset.section)");
    assert.deepEqual(await rows(), [...engine.defaultSectionOrder]);
    await dragRow(app, "requirements", "objective");
    const expected = [
      "requirements",
      "objective",
      "role",
      "context",
      "constraints",
      "process",
      "examples",
      "outputFormat",
      "evaluation",
    ];
    await app.waitFor(async () => JSON.stringify(await rows()) === JSON.stringify(expected), "the new order on screen");
    await app.waitFor(
      async () => JSON.stringify(storedOrder(home)) === JSON.stringify(expected),
      "the order to be stored",
    );
    await app.screenshot("panels-structure");

    await clickTab(app, "Preview");
    const sections = await app.execute(
      "return [...document.querySelectorAll('.qx-compiled-section')].filter((s) => s.childElementCount > 0).map((s) => s.dataset.section)",
    );
    assert.deepEqual(sections, ["requirements", "objective", "constraints", "process"]);
    const statuses = await exportStatuses(app);
    await clickButton(app, "Copy Markdown");
    assert.deepEqual(await statuses.waitFor("Copied to clipboard."), ["Copied to clipboard."]);
    const markdown = readClipboard();
    assert.equal(markdown, engine.renderMarkdown(record, "generic", expected));
    assert.ok(markdown.indexOf("## User Requirements") < markdown.indexOf("## Objective"));
  } finally {
    await app.quit();
  }
});

// Drags one section row onto another with the X server's pointer, so WebKit runs a real drag and drop.
// GTK starts the drag past a small threshold and answers each move asynchronously, so every move waits
// until the page has seen the pointer there: as a mouse move before the drag, as a dragover during it. A
// dragover seen at a point also means GTK had the page's answer for the point before (it sends the next
// position only then), so the last two points lie on the target row and the drop is accepted there.
async function dragRow(app, from, to) {
  const [wx, wy] = windowOrigin(windowsNamed("^Korvanta$")[0]);
  await app.execute(`
    const seen = (window.__pointer = { at: null, events: [] });
    for (const type of ["mousemove", "dragover", "mousedown", "dragstart", "drop"])
      document.addEventListener(type, (e) => {
        if (type === "mousemove" || type === "dragover") seen.at = e.clientX + "," + e.clientY;
        else seen.events.push(type);
      }, true);`);
  const centre = (key) =>
    app.execute(`const r = document.querySelector('.qx-section-row[data-section=${JSON.stringify(key)}]').getBoundingClientRect();
      return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]`);
  const at = (x, y) => xdotool("mousemove", String(wx + x), String(wy + y));
  const seenEvent = (type) =>
    app.waitFor(async () => (await app.execute("return window.__pointer.events")).includes(type), `the ${type}`);
  const moveTo = async (x, y) => {
    let polls = 0;
    at(x, y);
    await app.waitFor(async () => {
      // A move the page never saw (the drag was being set up as it came) is made again from a pixel away.
      if (++polls % 4 === 0) {
        at(x + 1, y);
        at(x, y);
      }
      return (await app.execute("return window.__pointer.at")) === `${x},${y}`;
    }, `the page to see the pointer at ${x},${y}`);
  };
  const [sx, sy] = await centre(from);
  const [tx, ty] = await centre(to);
  await moveTo(sx, sy);
  xdotool("mousedown", "1");
  await seenEvent("mousedown");
  for (let i = 1; i <= 5; i++) await moveTo(sx + 2 * i, sy + i);
  await seenEvent("dragstart");
  for (let i = 1; i <= 20; i++)
    await moveTo(Math.round(sx + ((tx - sx) * i) / 20), Math.round(sy + ((ty - sy) * i) / 20));
  await moveTo(tx + 2, ty);
  await moveTo(tx, ty);
  xdotool("mouseup", "1");
  await seenEvent("drop");
}

test("import a compiled .json and a .md text", { timeout: 120000 }, async () => {
  const home = freshHome("panels-import");
  const dir = mkdtempSync(path.join(tmpdir(), "korvanta-e2e-in-"));
  // A compile of another text, in the export form, with a key of its own that must survive the import.
  const compiled = engine.runQuickPipeline("Design a 2D platformer with three levels and a boss fight.").compiled;
  compiled.constraints.push({
    text: "Three levels clash with the boss fight",
    kind: "recommendation",
    source: "conflict-engine",
    confidence: 0.6,
    evidence: [],
    status: "pending",
  });
  // (Written by hand at the end: an integer-like key would come first in a plain object.)
  const exported = engine.toExportJson(compiled).replace(/\n}$/, ',\n  "2": "kept"\n}');
  assert.ok(exported.endsWith('"2": "kept"\n}'));
  writeFileSync(path.join(dir, "game.JSON"), exported);
  writeFileSync(path.join(dir, "notes.md"), "# Notes\n\nPlan a three-day trip to Lisbon.\n");
  const app = await App.launch({ home });
  try {
    await openStudio(app);
    const openImport = async () => {
      await keys(app, ctrl, "k");
      await app.click(await byXPath(app, "//*[normalize-space(.)='Import…']"));
      await app.waitFor(async () => (await textOf(app, ".qx-import h2")) === "Import", "the import dialog");
    };

    await openImport();
    await answerFileDialog(app, () => clickButton(app, "Choose file…"), path.join(dir, "game.JSON"));
    await app.waitFor(
      async () => messages(home)[0]?.endsWith("as a compiled prompt."),
      "the compiled import's notification",
    );
    const title = compiled.objective.slice(0, 60);
    assert.equal(messages(home)[0], `Imported "${title}" as a compiled prompt.`);
    assert.equal(sql(home, "SELECT title || '|' || raw_input FROM prompts"), `${title}|`);
    assert.equal(sql(home, "SELECT compiled_json FROM compiles"), engine.toCompactJson(engine.parseJson(exported)));
    assert.ok((await textOf(app, ".qx-decisions")).includes("Inspectability"));
    assert.equal(await textOf(app, ".qx-conflict-title"), "conflictConflicts (1)");
    assert.equal(await styleOf(app, ".qx-conflict-title", "color"), await tokenColour(app, "--qx-alert"));

    await openImport();
    await answerFileDialog(app, () => clickButton(app, "Choose file…"), path.join(dir, "notes.md"));
    await app.waitFor(
      async () => messages(home)[0] === "Imported a new prompt draft.",
      "the text import's notification",
    );
    await clickTab(app, "Compose");
    assert.equal(
      await app.execute("return document.querySelector('textarea').value"),
      "# Notes\n\nPlan a three-day trip to Lisbon.\n",
    );
    assert.equal(sql(home, "SELECT count(*) FROM prompts"), "1");
    await app.screenshot("panels-import");
  } finally {
    await app.quit();
  }
});
