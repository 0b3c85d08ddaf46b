// The window's layout in the real binary: Diroda Duzaru holds in a 1024×640 window (no two boxes overlap,
// nothing scrolls sideways), keeps its column widths at the default size, and the command palette opens
// above the welcome overlay.
import assert from "node:assert/strict";
import { test } from "node:test";

import { clickButton, clickTab, ctrl, frames, keys, selectedTab, typeInto } from "./lib/page.mjs";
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
