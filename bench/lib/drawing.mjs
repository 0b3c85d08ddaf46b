// Whether the window is still drawing, read from outside: the CPU time of the web process's compositor and
// GL threads in /proc, which a page script cannot see.
import { readdirSync } from "node:fs";
import { setTimeout as sleep } from "node:timers/promises";
import { isPageProcess, procStat } from "../../tests/e2e/lib/webdriver.mjs";

// CPU time (clock ticks) of the web process's threads that draw: its compositor and GL threads.
function drawingTicks(pid) {
  let ticks = 0;
  for (const tid of readdirSync(`/proc/${pid}/task`)) {
    try {
      const { name, fields } = procStat(`/proc/${pid}/task/${tid}/stat`);
      if (!/Compositor|llvmpipe|Skia/.test(name)) continue;
      ticks += Number(fields[11]) + Number(fields[12]);
    } catch {}
  }
  return ticks;
}

/**
 * Waits until the window's web process has drawn nothing for a second (at most a minute). After a start on
 * a large library the web view keeps painting for a few seconds with no change to the document; what is
 * timed then would share the processor with that.
 */
export async function untilDrawingStops(app) {
  const web = app.descendants().filter(isPageProcess);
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
