// Page-side timing for the real-window benchmark. An action is timed from its input event's own time stamp
// (so time the event waited for a busy page counts) to the paint after the page's last change to the
// document: the clock stops only when the document has stayed unchanged for `quietMs`, so work the page
// defers (a later render, a store answer) is inside the figure, not after it.
import { setTimeout as sleep } from "node:timers/promises";

export const quietMs = 250;

// Runs in the page: waits for the next `trigger` event on the window, then follows frames.
const armScript = `
  const [trigger, quietMs, until] = arguments;
  const b = (window.__windowBench = { t0: null, end: null, done: false, ms: null, error: null });
  let dirty = false;
  const mo = new MutationObserver(() => { dirty = true; });
  mo.observe(document.documentElement, { subtree: true, childList: true, attributes: true, characterData: true });
  let quietSince = 0;
  const tick = () => requestAnimationFrame(() => {
    // A message after the frame's callbacks lands after its paint.
    const ch = new MessageChannel();
    ch.port1.onmessage = () => {
      const now = performance.now();
      if (dirty || b.end === null) { dirty = false; b.end = now; quietSince = now; }
      const ready = until === null || document.querySelector(until) !== null;
      if (ready && now - quietSince >= quietMs) {
        mo.disconnect();
        b.ms = b.end - b.t0;
        b.done = true;
        return;
      }
      if (now - b.t0 > 120000) { mo.disconnect(); b.error = "no settle within 120 s"; b.done = true; return; }
      tick();
    };
    ch.port2.postMessage(0);
  });
  const start = (e) => {
    window.removeEventListener(trigger, start, true);
    b.t0 = e.timeStamp;
    tick();
  };
  window.addEventListener(trigger, start, true);
`;

const collectScript = `
  const done = arguments[arguments.length - 1];
  const poll = () => {
    const b = window.__windowBench;
    if (b && b.done) done(b.error ? { error: b.error } : { ms: b.ms });
    else setTimeout(poll, 20);
  };
  poll();
`;

/** Scripts may wait long on a large library (the page answers the driver only when it is free). */
export async function allowLongScripts(app) {
  await app.cmd("POST", "/timeouts", { script: 180000, pageLoad: 180000, implicit: 0 });
}

/**
 * Times one action: arms the page for `trigger` ("keydown", "mousedown"), runs `act` (which must cause that
 * event through the window's own input), and returns milliseconds to the settled paint. `until` is a CSS
 * selector that must match before the action counts as done.
 */
export async function timeAction(app, trigger, act, { until = null } = {}) {
  await app.execute(armScript, trigger, quietMs, until);
  await act();
  const r = await app.executeAsync(collectScript);
  if (r.error) throw new Error(r.error);
  return r.ms;
}

/** Focuses the first element matching `css` (scrolled into view) and times one key pressed into it. */
export async function timeKey(app, css, key, options) {
  const found = await app.execute(
    "const el = document.querySelector(arguments[0]); if (!el) return false; el.focus(); return true;",
    css,
  );
  if (!found) throw new Error(`nothing matches ${css}`);
  return timeAction(app, "keydown", () => app.pressKeys(key), options);
}

/** Times a real click on the element `find` returns (a WebDriver element id). */
export async function timeClick(app, element, options) {
  return timeAction(app, "mousedown", () => app.click(element), options);
}

/** An element of the page by script (`return` an element); null when there is none. */
export async function elementBy(app, script, ...args) {
  const value = await app.execute(script, ...args);
  if (!value || typeof value !== "object") return null;
  return Object.values(value)[0] ?? null;
}

/** Waits until `check` (a page expression) is true, polling as fast as the page answers. */
export async function pollUntil(app, expression, timeoutMs = 180000) {
  const end = Date.now() + timeoutMs;
  while (Date.now() < end) {
    try {
      if (await app.execute(`return Boolean(${expression});`)) return;
    } catch {}
    await sleep(5);
  }
  throw new Error(`timed out waiting for ${expression}`);
}

/** Wall-clock time (ms since the epoch) of the paint after the page's document last changed. */
export async function settledPaintTime(app) {
  return app.executeAsync(`
    const done = arguments[0];
    let dirty = false, end = null, quietSince = 0;
    const mo = new MutationObserver(() => { dirty = true; });
    mo.observe(document.documentElement, { subtree: true, childList: true, attributes: true, characterData: true });
    const tick = () => requestAnimationFrame(() => {
      const ch = new MessageChannel();
      ch.port1.onmessage = () => {
        const now = Date.now();
        if (dirty || end === null) { dirty = false; end = now; quietSince = now; }
        if (now - quietSince >= ${quietMs}) { mo.disconnect(); done(end); } else tick();
      };
      ch.port2.postMessage(0);
    });
    tick();
  `);
}
