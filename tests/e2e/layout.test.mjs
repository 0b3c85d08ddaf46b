// The window's layout in the real binary: Diroda Duzaru holds in a 1024×640 window (no two boxes overlap,
// nothing scrolls sideways), keeps its column widths at the default size, and the command palette opens
// above the welcome overlay; scroll panes draw their bar beside the content, a sidebar row keeps its buttons
// whole, and Version History shows its entries whole, at the default size and down to 1024×640.
import assert from "node:assert/strict";
import { test } from "node:test";

import { byXPath, clickButton, clickTab, ctrl, frames, keys, lit, selectedTab, typeInto } from "./lib/page.mjs";
import { sql, sqlText } from "./lib/store.mjs";
import { startInStudio } from "./lib/studio.mjs";
import { withApp } from "./lib/webdriver.mjs";

async function resize(app, width, height) {
  await app.cmd("POST", "/window/rect", { width, height });
  await app.waitFor(
    async () =>
      JSON.stringify(await app.execute("return [innerWidth, innerHeight]")) === JSON.stringify([width, height]),
    `a ${width}×${height} page`,
  );
  await frames(app);
}

// Everything wrong with the studio's geometry, read from the page: parts that scroll sideways, text that
// spills out of its box, a box outside its column, and any two boxes that overlap where they are visible.
const layoutFaults = (app) =>
  app.execute(`
    const faults = [];
    const name = (e) => e.tagName.toLowerCase() + (e.className ? "." + String(e.className).trim().replace(/\\s+/g, ".") : "") +
      (e.textContent ? " " + JSON.stringify(e.textContent.trim().slice(0, 30)) : "");
    if (document.documentElement.scrollWidth > innerWidth) faults.push("the page scrolls sideways");
    for (const e of document.querySelectorAll("body *")) {
      const style = getComputedStyle(e);
      if (["auto", "scroll"].includes(style.overflowX) && e.scrollWidth > e.clientWidth + 1)
        faults.push(name(e) + " scrolls sideways (" + e.scrollWidth + " > " + e.clientWidth + ")");
    }
    const columns = [...document.querySelectorAll(".qx-rail-nav, .qx-studio-left, .qx-studio-middle, .qx-studio-right")];
    if (columns.length !== 4) faults.push("the studio's columns are missing");
    const overlap = (a, b) =>
      Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
    const clip = (r, c) => ({ left: Math.max(r.left, c.left), right: Math.min(r.right, c.right), top: Math.max(r.top, c.top), bottom: Math.min(r.bottom, c.bottom) });
    columns.forEach((a, i) => columns.slice(i + 1).forEach((b) => {
      if (overlap(a.getBoundingClientRect(), b.getBoundingClientRect())) faults.push(name(a) + " overlaps " + name(b));
    }));
    const boxes = [];
    for (const column of columns) {
      const bounds = column.getBoundingClientRect();
      for (const e of column.querySelectorAll("button, input, select, textarea, h1, h2, h3, .qx-label, .qx-hint, .qx-step, .qx-bucket-cell, .qx-prompt-title, .qx-empty-note")) {
        const r = e.getBoundingClientRect();
        if (r.width === 0 || r.height === 0) continue;
        // What a scroll pane shows of it.
        const pane = e.parentElement.closest(".qx-scrollpane");
        const seen = pane ? clip(r, pane.getBoundingClientRect()) : r;
        if (seen.right - seen.left <= 0 || seen.bottom - seen.top <= 0) continue;
        if (r.left < bounds.left - 0.5 || r.right > bounds.right + 0.5) faults.push(name(e) + " leaves its column");
        const style = getComputedStyle(e);
        if (style.overflowX === "visible" && e.scrollWidth > e.clientWidth + 1 && e.clientWidth > 0)
          faults.push(name(e) + " spills out of its box");
        boxes.push([e, seen]);
      }
    }
    boxes.forEach(([a, ra], i) => boxes.slice(i + 1).forEach(([b, rb]) => {
      if (a.contains(b) || b.contains(a)) return;
      if (overlap(ra, rb)) faults.push(name(a) + " overlaps " + name(b));
    }));
    return faults;`);

const columnWidths = (app) =>
  app.execute(
    "return ['.qx-rail-nav', '.qx-studio-left', '.qx-studio-right'].map((c) => document.querySelector(c).getBoundingClientRect().width)",
  );

test("Diroda Duzaru holds at 1024×640 and keeps its columns at the default size", { timeout: 150000 }, async () => {
  await withApp("layout-1024x640", async (app) => {
    await startInStudio(app);
    await resize(app, 1400, 900);
    assert.deepEqual(await columnWidths(app), [176, 260, 320]);

    await resize(app, 1024, 640);
    assert.deepEqual(await layoutFaults(app), [], "the empty studio");
    await typeInto(app, await app.find("textarea"), "Build me a portfolio website for a photographer, with a gallery.");
    await clickButton(app, "Compile");
    await app.waitFor(async () => (await selectedTab(app)) === "Preview", "the compile to finish");
    // A prompt in the sidebar, an open question and notes in the decisions column: every tab with content.
    for (const tab of ["Compose", "Structure", "Preview", "Compile", "Compare"]) {
      await clickTab(app, tab);
      if (tab === "Compile") {
        await app.click(await app.find("button[data-bucket='specialistPasses']"));
        await app.waitFor(() => app.execute("return !!document.querySelector('.qx-inspector')"), "the inspector");
      }
      await frames(app);
      assert.deepEqual(await layoutFaults(app), [], `the ${tab} tab`);
      await app.screenshot(`layout-1024x640-${tab.toLowerCase()}`);
    }
    // A stepper that wraps starts no row with a connector.
    const loose = await app.execute(`
      return [...document.querySelectorAll(".qx-step")].filter((s, i, all) =>
        i > 0 && s.offsetTop > all[i - 1].offsetTop && getComputedStyle(s, "::before").content !== "none").length`);
    assert.equal(loose, 0);
  });
});

test("Ctrl+K over the welcome overlay shows the palette on top", { timeout: 60000 }, async () => {
  await withApp("layout-palette-over-welcome", async (app) => {
    await app.waitFor(() => app.execute("return !!document.querySelector('.qx-welcome')"), "the welcome overlay");
    await keys(app, ctrl, "k");
    await app.waitFor(() => app.execute("return !!document.querySelector('.qx-palette')"), "the palette");
    await frames(app);
    // The topmost element at the palette's centre and at its query field belongs to the palette.
    const onTop = await app.execute(`
      const palette = document.querySelector(".qx-palette");
      const at = (e) => { const r = e.getBoundingClientRect(); return document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2); };
      return [at(palette), at(palette.querySelector("input"))].every((e) => e !== null && palette.contains(e))
        && palette.contains(document.activeElement)`);
    assert.equal(onTop, true);
    // Still behind it, still waiting for "Got it".
    assert.equal(await app.execute("return !!document.querySelector('.qx-welcome')"), true);
  });
});

const sizes = [
  [1400, 900],
  [1200, 760],
  [1024, 640],
];

// A library that fills every list: prompts with long titles, templates, and one prompt ("Plan") whose two
// compiles differ by a long list and carry the widest en-US times.
async function seedLibrary(app, home) {
  for (let i = 0; i < 30; i++)
    await app.invoke("create_prompt", { title: `A long prompt title, number ${i}, for the sidebar`, rawInput: "x" });
  for (let i = 0; i < 24; i++)
    await app.invoke("create_template", { title: `Template ${i}`, category: "general", body: "a body" });
  const plan = (await app.invoke("create_prompt", { title: "Plan", rawInput: "a plan" })).value;
  const item = (i) => ({ text: `requirement ${i}`, kind: "user", source: "user-input", confidence: 1, evidence: [] });
  for (const count of [0, 40])
    await app.invoke("save_compile", {
      promptId: plan.id,
      mode: "architect",
      compiledJson: JSON.stringify({ userRequirements: Array.from({ length: count }, (_, i) => item(i)) }),
    });
  const stamps = await app.execute("return [10, 12].map((hour) => new Date(2026, 11, 17, hour, 13, 41).toISOString())");
  const ids = sql(home, "SELECT id FROM compiles ORDER BY created_at, rowid").split("\n");
  ids.forEach((id, i) => sql(home, `UPDATE compiles SET created_at = ${sqlText(stamps[i])} WHERE id = ${sqlText(id)}`));
}

// Each pane's scroll bar: whether the pane scrolls, and the width its bar takes beside the content (an
// overlay bar takes none).
const scrollBars = (app, css) =>
  app.execute(`
    return [...document.querySelectorAll(${lit(css)})].map((e) => {
      const s = getComputedStyle(e);
      const borders = parseFloat(s.borderLeftWidth) + parseFloat(s.borderRightWidth);
      return { scrolls: e.scrollHeight > e.clientHeight, bar: e.offsetWidth - e.clientWidth - borders };
    });`);

// Runs `check` at each size, in Diroda Duzaru over the seeded library once its prompts are listed; keeps a
// screenshot of each size.
async function atEachSize(name, check) {
  await withApp(name, async (app, home) => {
    await seedLibrary(app, home);
    await startInStudio(app);
    await app.waitFor(
      async () => (await scrollBars(app, ".qx-sidebar-list")).some((pane) => pane.scrolls),
      "the prompts",
    );
    for (const [width, height] of sizes) {
      await resize(app, width, height);
      await check(app, `${width}×${height}`);
      await app.screenshot(`${name}-${width}x${height}`);
    }
  });
}

test("scroll panes draw a 10 px bar beside their content", { timeout: 150000 }, () =>
  atEachSize("layout-scroll-bars", async (app, size) => {
    const panes = [
      ["Diroda Duzaru", ".qx-sidebar-list"],
      ["Templates", ".qx-scrollpane[aria-label='Templates']"],
      ["History", ".qx-scrollpane[aria-label='History']"],
    ];
    for (const [workspace, css] of panes) {
      await app.click(await byXPath(app, `//nav//button[normalize-space(.)=${lit(workspace)}]`));
      // The view reads its list itself: measured once the list fills the pane.
      await app.waitFor(async () => (await scrollBars(app, css)).some((pane) => pane.scrolls), `the ${workspace} list`);
      await frames(app);
      assert.deepEqual(await scrollBars(app, css), [{ scrolls: true, bar: 10 }], `${workspace} at ${size}`);
    }
    await openHistory(app);
    assert.deepEqual(await scrollBars(app, "[role=dialog]"), [{ scrolls: true, bar: 10 }], `the dialog at ${size}`);
    await clickButton(app, "Close");
  }),
);

// Opens the Version History of "Plan" from Diroda Duzaru, once both entries are listed.
async function openHistory(app) {
  await app.click(await byXPath(app, "//nav//button[normalize-space(.)='Diroda Duzaru']"));
  await app.click(await byXPath(app, "//button[contains(@class,'qx-prompt-main')][.//*[normalize-space(.)='Plan']]"));
  // Plan has opened once its text is in the editor (the example buttons above "History" are then gone, so
  // the button stays where the click goes) and the Compose tab's "History" is enabled.
  const history =
    "//button[normalize-space(.)='Save as Template']/preceding-sibling::button[normalize-space(.)='History']";
  await app.waitFor(
    () =>
      app.execute(
        `const b = document.evaluate(${lit(history)}, document, null, XPathResult.FIRST_ORDERED_NODE_TYPE, null).singleNodeValue;
         return document.querySelector("textarea").value === "a plan" && b !== null && !b.disabled`,
      ),
    "Plan to open",
  );
  await frames(app);
  await app.click(await byXPath(app, history));
  await app.waitFor(
    () => app.execute("return [...document.querySelectorAll('[role=dialog] select option')].length === 4"),
    "the two versions",
  );
  await frames(app);
}

// Everything wrong with the sidebar's rows on screen: a button cut, past the pane's content edge (the bar
// included) or off the title's line; a title or time under a button or not ending in an ellipsis.
const rowFaults = (app) =>
  app.execute(`
    const faults = [];
    const list = document.querySelector(".qx-sidebar-list");
    const pane = list.getBoundingClientRect();
    const edge = pane.left + list.clientLeft + list.clientWidth;
    const rows = [...list.querySelectorAll(".qx-prompt-row")].filter((r) => {
      const b = r.getBoundingClientRect();
      return b.top >= pane.top && b.bottom <= pane.bottom;
    });
    if (rows.length < 5) faults.push("only " + rows.length + " whole rows on screen");
    for (const row of rows) {
      const title = row.querySelector(".qx-prompt-title");
      const time = row.querySelector(".qx-prompt-time");
      const line = title.getBoundingClientRect();
      const buttons = [...row.querySelectorAll(".qx-prompt-actions button")];
      if (buttons.length !== 4) faults.push(buttons.length + " buttons");
      const start = Math.min(...buttons.map((b) => b.getBoundingClientRect().left));
      for (const b of buttons) {
        const r = b.getBoundingClientRect();
        const name = JSON.stringify(b.textContent);
        if (b.scrollWidth > b.clientWidth) faults.push(name + " is cut");
        if (r.right > edge + 0.5) faults.push(name + " passes the pane's edge (" + r.right + " > " + edge + ")");
        if (r.top >= line.bottom || r.bottom <= line.top) faults.push(name + " is off the title's line");
      }
      for (const e of [title, time]) {
        if (e.getBoundingClientRect().right > start + 0.5) faults.push(JSON.stringify(e.textContent) + " runs under a button");
        if (getComputedStyle(e).textOverflow !== "ellipsis") faults.push(JSON.stringify(e.textContent) + " ends in no ellipsis");
      }
      // The seeded long titles need more room than any sidebar gives them.
      if (title.textContent.startsWith("A long") && title.scrollWidth <= title.clientWidth)
        faults.push(JSON.stringify(title.textContent) + " is not cut");
    }
    return faults;`);

test("a sidebar row keeps its four buttons whole on the title's line down to 1024×640", { timeout: 150000 }, () =>
  atEachSize("layout-sidebar-rows", async (app, size) => assert.deepEqual(await rowFaults(app), [], `at ${size}`)),
);

test("Version History shows its widest entries whole in both boxes", { timeout: 150000 }, () =>
  atEachSize("layout-history-entries", async (app, size) => {
    await openHistory(app);
    const boxes = await app.execute(`
      return [...document.querySelectorAll("[role=dialog] select")].map((s) => ({
        entry: s.selectedOptions[0].textContent,
        whole: s.scrollWidth <= s.clientWidth,
        top: s.getBoundingClientRect().top,
      }));`);
    assert.deepEqual(
      boxes.map(({ entry, whole }) => [entry, whole]),
      [
        ["ARCHITECT — 12/17/2026, 10:13:41 AM", true],
        ["ARCHITECT — 12/17/2026, 12:13:41 PM", true],
      ],
      `at ${size}`,
    );
    assert.equal(boxes[0].top, boxes[1].top, "the boxes side by side");
    assert.equal(await app.execute("return document.querySelector('[role=dialog]').offsetWidth"), 560);
    await clickButton(app, "Close");
  }),
);
