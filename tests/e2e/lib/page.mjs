// Helpers the whole-application scenarios share: finding and using the page's controls, the waits that go
// with them, and answering the shell's GTK dialogs. Every wait watches an outcome; the only pauses pace keys
// where GTK gives no outside sign.
import { focusWindow, newWindow, visibleWindows, xdotool } from "./x11.mjs";
import { waitUntil } from "./wait.mjs";
import { setTimeout as sleep } from "node:timers/promises";

export const lit = (text) => JSON.stringify(text);

export async function byXPath(app, xpath) {
  const found = await app.cmd("POST", "/element", { using: "xpath", value: xpath });
  return Object.values(found)[0];
}

// Buttons other than the studio's tabs ("Compile" is both a tab and the action).
export const button = (app, label) => byXPath(app, `//button[not(@role='tab') and normalize-space(.)=${lit(label)}]`);
export const clickButton = async (app, label) => app.click(await button(app, label));
export const tabButton = (app, label) => byXPath(app, `//button[@role='tab' and normalize-space(.)=${lit(label)}]`);
export const clickTab = async (app, label) => app.click(await tabButton(app, label));
export const textOf = (app, css) =>
  app.execute(`const e = document.querySelector(${lit(css)}); return e ? e.textContent : null`);
export const texts = (app, css) =>
  app.execute(`return [...document.querySelectorAll(${lit(css)})].map((e) => e.textContent)`);
export const selectedTab = (app) => textOf(app, "[role=tab][aria-selected=true]");
export const pageText = (app) => app.execute("return document.body.innerText");
export const editorText = (app) => app.execute("return document.querySelector('textarea').value");
export const typeInto = (app, element, text) => app.cmd("POST", `/element/${element}/value`, { text });
export const unread = (app) =>
  app.execute("const c = document.querySelector('.qx-rail-count'); return c ? Number(c.textContent) : 0");

// Presses the keys together, then lets them go in reverse order (WebDriver key values, e.g. "\uE009" Ctrl).
export const keys = (app, ...chords) =>
  app.cmd("POST", "/actions", {
    actions: [
      {
        type: "key",
        id: "kb",
        actions: chords
          .map((k) => ({ type: "keyDown", value: k }))
          .concat([...chords].reverse().map((k) => ({ type: "keyUp", value: k }))),
      },
    ],
  });
export const ctrl = "\uE009";
export const shift = "\uE008";
export const escape = "\uE00C";

// Resolves after the page has drawn twice, so what the last step changed is on screen.
export const frames = (app) =>
  app.executeAsync("const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => done()));");

// Resolves once the shell has answered a call the page sent after everything it sent before: what the
// page asked of the shell until now (a link to open, a navigation to decide) has been dealt with.
export const shellRoundTrip = (app) => app.invoke("plugin:app|version", {});

// Reloads the page and waits until the new document has loaded.
export async function reload(app) {
  await app.execute("window.__oldPage = true; location.reload()");
  await app.waitFor(
    () => app.execute("return !window.__oldPage && document.readyState === 'complete'"),
    "the page to load again",
  );
}

// ---- Statuses that clear themselves ----
let records = 0;

// Starts keeping every text the element at `css` shows from now on, in order, so a status that clears
// itself (or is replaced) before a wait looks is still seen. Install it before the action.
export async function recordStatuses(app, css) {
  const key = `r${++records}`;
  await app.execute(
    `const [css, key] = arguments;
     const seen = ((window.__statusRecords ??= {})[key] = []);
     const read = () => document.querySelector(css)?.textContent ?? null;
     let last = read();
     new MutationObserver(() => {
       const now = read();
       if (now === last) return;
       last = now;
       if (now) seen.push(now);
     }).observe(document.body, { subtree: true, childList: true, characterData: true });`,
    css,
    key,
  );
  const seen = () => app.execute("return window.__statusRecords[arguments[0]]", key);
  return {
    seen,
    /** Waits until `text` has been shown since the recorder was installed; resolves to every text seen. */
    async waitFor(text, timeoutMs) {
      let all = [];
      await app.waitFor(async () => (all = await seen()).includes(text), `the status ${lit(text)}`, timeoutMs);
      return all;
    },
  };
}

// ---- The shell's question box (confirm) ----
// The shell asks confirm()'s question in a GTK box of its own, which WebDriver can read (its alert text) but
// not answer; the answer is given with the keyboard on that box, as a user would.
export const noQuestion = (app) =>
  app.alertText().then(
    () => false,
    (e) => e.code === "no such alert",
  );

const answerKeys = new Map([
  [true, "alt+y"],
  [false, "alt+n"],
  ["Escape", "Escape"],
]);

// Runs `ask`, which makes the page ask a question, and answers it: true (Yes), false (No) or "Escape"
// (closes the box unanswered). `whileOpen` runs once the box is up and focused, before the answer.
// Resolves to the question's text.
export async function answerQuestion(app, ask, answer, { timeoutMs = 15000, whileOpen } = {}) {
  const key = answerKeys.get(answer);
  if (!key) throw new Error(`no answer key for ${lit(answer)}`);
  const before = new Set(visibleWindows());
  await ask();
  const box = await newWindow(before, "the question", { timeoutMs });
  const text = await app.alertText();
  await focusWindow(box, "the question");
  await whileOpen?.();
  xdotool("key", key);
  await app.waitFor(() => noQuestion(app), "the answer");
  return text;
}

// Runs `ask`, which brings up a box of the shell's own (the dialog service's question, or a notice the shell
// shows itself; WebDriver sees neither), and answers it with `key`: Alt and the first letter of a button's
// label, "Return" for the default button, or "Escape". Resolves once the box has closed.
export async function answerShellQuestion(ask, key) {
  const before = new Set(visibleWindows());
  await ask();
  const box = await newWindow(before, "the shell's box", { accept: (w) => xdotool("getwindowname", w) !== "" });
  await focusWindow(box, "the shell's box");
  xdotool("key", key);
  await waitUntil(() => !visibleWindows().includes(box), "the shell's box to close");
}

// ---- The shell's file dialogs ----
// GTK gives no outside sign of the location field opening or of its completion settling: these two
// pauses pace the keys; the caller checks the outcome (the file and its bytes) afterwards.
const locationFieldOpensMs = 300;
const completionSettlesMs = 800;

// Runs `open`, which brings up a GTK file dialog, and answers it with the path `answer` typed into the
// dialog's location field. A "/" opens that field (or lands in it when GTK remembered it open, or in a save
// dialog's name field); selecting all and typing the whole path then replaces whatever it held. A folder
// whose one entry is a folder gets that entry completed into the field, selected: `dropCompletion` deletes it
// before the answer is given.
export async function answerFileDialog(app, open, answer, { dropCompletion = false } = {}) {
  const before = new Set(visibleWindows());
  await open();
  const dialog = await newWindow(before, "the file dialog", { accept: (w) => xdotool("getwindowname", w) !== "" });
  await focusWindow(dialog, "the file dialog");
  xdotool("key", "slash");
  await sleep(locationFieldOpensMs);
  xdotool("key", "ctrl+a");
  xdotool("type", "--delay", "15", answer);
  await sleep(completionSettlesMs);
  if (dropCompletion) xdotool("key", "Delete");
  xdotool("key", "Return");
  await waitUntil(() => !visibleWindows().includes(dialog), "the file dialog to close");
}
