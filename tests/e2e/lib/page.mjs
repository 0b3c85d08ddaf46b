// Helpers the whole-application scenarios share: finding and using the page's controls, reading the store
// behind the window, and the waits that go with them. Every wait polls a condition; none sleeps blind.
import { execFileSync } from "node:child_process";
import path from "node:path";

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

// ---- The store behind the window ----
export const dbFile = (home) => path.join(home.data, "com.quorvel.app", "quorvel.sqlite3");
// Waits out a write the application is committing at that moment instead of failing with "locked".
export const sql = (home, query) =>
  execFileSync("sqlite3", ["-cmd", ".timeout 5000", dbFile(home), query], { encoding: "utf8" }).replace(/\n$/, "");
export const setting = (home, key) => sql(home, `SELECT value FROM settings WHERE key = ${sqlText(key)}`);
export const sqlText = (text) => `'${String(text).replaceAll("'", "''")}'`;

// Skips the welcome overlay and opens Diroda Duzaru at the next load, then reloads the page.
export async function startInStudio(app) {
  await app.invoke("set_setting", { key: "onboarding_seen", value: "1" });
  await app.invoke("set_setting", { key: "start_workspace", value: "studio" });
  await reload(app);
  await app.waitFor(() => app.execute("return !!document.querySelector('textarea')"), "the studio");
}

// Reloads the page and waits until the new document has loaded.
export async function reload(app) {
  await app.execute("window.__oldPage = true; location.reload()");
  await app.waitFor(
    () => app.execute("return !window.__oldPage && document.readyState === 'complete'"),
    "the page to load again",
  );
}

// ---- The shell's question box (confirm) ----
// The shell asks confirm()'s question in a GTK box of its own, which WebDriver can read (its alert text) but
// not answer; the answer is given with the keyboard on that box, as a user would.
export const xdotool = (...args) =>
  execFileSync("xdotool", args, { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] }).trim();
/** The X windows on screen now, by id. */
export const visibleWindows = () => {
  try {
    return xdotool("search", "--onlyvisible", "--name", "").split("\n").filter(Boolean);
  } catch {
    return [];
  }
};
export const noQuestion = (app) =>
  app.alertText().then(
    () => false,
    (e) => e.code === "no such alert",
  );

// Runs `ask`, which makes the page ask a question, answers it with Yes or No and resolves to its text.
export async function answerQuestion(app, ask, yes, timeoutMs = 15000) {
  const before = new Set(visibleWindows());
  await ask();
  let box;
  await app.waitFor(
    () => (box = visibleWindows().find((w) => !before.has(w))) !== undefined,
    "the question",
    timeoutMs,
  );
  const text = await app.alertText();
  // Without a window manager the box is focused by hand.
  await app.waitFor(() => {
    xdotool("windowfocus", box);
    return xdotool("getwindowfocus") === box;
  }, "the question's focus");
  xdotool("key", yes ? "alt+y" : "alt+n");
  await app.waitFor(() => noQuestion(app), "the answer");
  return text;
}
