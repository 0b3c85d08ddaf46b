// The application on a copy of a seeded library, listed and idle, beside a second copy for the harness.
import { copyFileSync, mkdirSync, readFileSync, readdirSync } from "node:fs";
import path from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { App, freshHome } from "../../tests/e2e/lib/webdriver.mjs";

// CPU time (clock ticks) of the web process's threads that draw: its compositor and GL threads.
function drawingTicks(pid) {
  let ticks = 0;
  for (const tid of readdirSync(`/proc/${pid}/task`)) {
    try {
      const stat = readFileSync(`/proc/${pid}/task/${tid}/stat`, "utf8");
      const name = stat.slice(stat.indexOf("(") + 1, stat.lastIndexOf(")"));
      if (!/Compositor|llvmpipe|Skia/.test(name)) continue;
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      ticks += Number(fields[11]) + Number(fields[12]);
    } catch {}
  }
  return ticks;
}

// After its start the window keeps drawing for a few seconds on a large library with no change to the
// document (the web view paints the long list's tiles bit by bit); calls timed then would share the
// processor with that. Waits until the web process has drawn nothing for a second (at most a minute).
async function untilDrawingStops(app) {
  const web = app.descendants().filter((p) => p.name.startsWith("WebKitWebProces"));
  const end = Date.now() + 60_000;
  let last = web.reduce((sum, p) => sum + drawingTicks(p.pid), 0);
  let quietSince = Date.now();
  while (Date.now() < end && Date.now() - quietSince < 1000) {
    await sleep(100);
    const now = web.reduce((sum, p) => sum + drawingTicks(p.pid), 0);
    if (now !== last) quietSince = Date.now();
    last = now;
  }
}

/** Starts the window on a copy of `library`; `floorDb` is another copy for the harness's calls. */
export async function appOnLibrary(library, label) {
  const home = freshHome(label);
  const storeDir = path.join(home.data, "com.quorvel.app");
  mkdirSync(storeDir, { recursive: true });
  copyFileSync(library, path.join(storeDir, "quorvel.sqlite3"));
  const floorDb = path.join(home.base, "floor.sqlite3");
  copyFileSync(library, floorDb);
  const app = await App.launch({ home });
  try {
    await app.cmd("POST", "/timeouts", { script: 300000, pageLoad: 180000, implicit: 0 });
    // Both sides warm, and the page idle: it lists the library and sets up its engine as it starts.
    await app.waitFor(
      () => app.execute("return document.querySelector('.qx-sidebar-list .qx-prompt-main') !== null"),
      "the library listed",
      180000,
    );
    await untilDrawingStops(app);
  } catch (e) {
    await app.quit();
    throw e;
  }
  return { app, home, floorDb };
}
