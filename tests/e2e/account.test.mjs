// A user's account: signing up, staying signed in, working offline within the grace, a refused session,
// two machines kept in step through "Sync Now", and signing out, also while the service cannot be reached.
import assert from "node:assert/strict";
import { copyFileSync } from "node:fs";
import path from "node:path";
import { after, test } from "node:test";
import {
  accountOf,
  sharedStandin,
  stopSharedStandin,
  submitSignIn,
  waitForGate,
  waitForSessionRemoved,
  waitForStoredSession,
} from "./lib/account.mjs";
import { clickButton, frames, pageText, reload } from "./lib/page.mjs";
import { sql, sqlText } from "./lib/store.mjs";
import { App, freshHome } from "./lib/webdriver.mjs";

after(stopSharedStandin);

const day = 86_400_000;
const stamp = (home, ms) =>
  sql(home, `UPDATE settings SET value = ${sqlText(String(ms))} WHERE key = 'auth_last_verified_at'`);
const strip = "Couldn't re-verify account — working offline";
const hasStrip = async (app) => (await pageText(app)).toUpperCase().includes(strip.toUpperCase());

async function run(home, body, { gate = true, shot } = {}) {
  const app = await App.launch({ home, gate });
  try {
    return await body(app);
  } finally {
    if (shot) {
      await frames(app).catch(() => {});
      await app.screenshot(shot).catch(() => {});
    }
    await app.quit();
  }
}

// A first start greets the user; the rail lies under the greeting until it is dismissed.
async function dismissWelcome(app) {
  const shown = await app.execute("return !!document.querySelector('.qx-welcome-actions button')");
  if (shown) await clickButton(app, "Got it");
}

async function syncNow(app) {
  await dismissWelcome(app);
  await clickButton(app, "Settings");
  await clickButton(app, "Account");
  await clickButton(app, "Sync Now");
  await app.waitFor(async () => /Synced — \d+ pushed, \d+ pulled\.|Sync failed/.test(await pageText(app)), "the sync");
  const text = await pageText(app);
  assert.match(text, /Synced — \d+ pushed, \d+ pulled\./, text);
  return text
    .match(/Synced — (\d+) pushed, (\d+) pulled\./)
    .slice(1)
    .map(Number);
}

test("sign up on the sign-in screen, land in the app, and stay signed in after a restart", async () => {
  await sharedStandin();
  const home = freshHome("account-signup");
  const account = accountOf(home);
  await run(
    home,
    async (app) => {
      await waitForGate(app, "sign-in");
      await submitSignIn(app, { email: account.email, password: "12345", mode: "sign-up" });
      await app.waitFor(
        async () => (await pageText(app)).includes("Password must be at least 6 characters."),
        "the rule",
      );
      await submitSignIn(app, { ...account, mode: "sign-up" });
      await waitForGate(app, "app");
      await waitForStoredSession(app, home);
      const verified = Number(sql(home, "SELECT value FROM settings WHERE key = 'auth_last_verified_at'"));
      assert.ok(Date.now() - verified < 60_000, `stamped ${verified}`);
    },
    { gate: false, shot: "account-signed-up" },
  );
  await run(home, (app) => waitForGate(app, "app"), { gate: false });
});

test("the sign-in screen as a new user sees it", async () => {
  await run(freshHome("account-screen"), (app) => waitForGate(app, "sign-in"), { gate: false, shot: "sign-in-screen" });
});

test("without the service: 6 days since the last confirmation opens offline, 8 days asks to sign in", async () => {
  const home = freshHome("account-offline");
  await run(home, async () => {});
  const standin = await sharedStandin();
  await standin.stop();
  try {
    stamp(home, Date.now() - 6 * day);
    await run(
      home,
      async (app) => {
        await waitForGate(app, "app");
        assert.ok(await hasStrip(app), "the offline strip");
      },
      { gate: false, shot: "offline-strip" },
    );
    stamp(home, Date.now() - 8 * day);
    await run(home, (app) => waitForGate(app, "sign-in"), { gate: false });
  } finally {
    await sharedStandin();
  }
});

test("a session the service refuses shows the sign-in screen, even inside the grace", async () => {
  const home = freshHome("account-refused");
  await run(home, async () => {});
  const standin = await sharedStandin();
  standin.control("refuse-tokens");
  try {
    stamp(home, Date.now() - day);
    await run(home, (app) => waitForGate(app, "sign-in"), { gate: false });
  } finally {
    standin.control("");
  }
});

test("two machines: a prompt synced on one appears on the other; a delete synced back removes it", async () => {
  const first = freshHome("account-sync-a");
  const second = freshHome("account-sync-b");
  accountOf(first);
  // The second machine signs in with the same account.
  copyFileSync(path.join(first.base, "account.json"), path.join(second.base, "account.json"));
  const title = "Synced across machines";

  await run(first, async (app) => {
    const made = await app.invoke("create_prompt", { title, rawInput: "made on the first machine" });
    assert.ok(made.ok, JSON.stringify(made));
    const [pushed, pulled] = await syncNow(app);
    assert.deepEqual([pushed, pulled], [1, 0]);
  });
  await run(
    second,
    async (app) => {
      await syncNow(app);
      assert.equal(sql(second, `SELECT count(*) FROM prompts WHERE title = ${sqlText(title)} AND deleted = 0`), "1");
      await reload(app);
      await waitForGate(app, "app");
      await app.waitFor(async () => (await pageText(app)).includes(title), "the synced prompt in the sidebar");
      const id = sql(second, `SELECT id FROM prompts WHERE title = ${sqlText(title)}`);
      assert.ok((await app.invoke("delete_prompt", { id })).ok);
      await syncNow(app);
    },
    { shot: "account-section" },
  );
  await run(first, async (app) => {
    await syncNow(app);
    assert.equal(sql(first, `SELECT deleted FROM prompts WHERE title = ${sqlText(title)}`), "1");
    await reload(app);
    await waitForGate(app, "app");
    assert.ok(!(await pageText(app)).includes(title), "the deleted prompt is gone from the sidebar");
  });
});

test("signing out returns to the sign-in screen, and a restart stays there", async () => {
  const home = freshHome("account-signout");
  await run(home, async (app) => {
    await dismissWelcome(app);
    await clickButton(app, "Settings");
    await clickButton(app, "Account");
    await clickButton(app, "Sign Out");
    await waitForGate(app, "sign-in");
    assert.equal(sql(home, "SELECT value FROM settings WHERE key = 'auth_last_verified_at'"), "");
  });
  await run(home, (app) => waitForGate(app, "sign-in"), { gate: false });
});

test("signing out while the service cannot be reached signs this machine out all the same", async () => {
  const home = freshHome("account-signout-offline");
  await run(
    home,
    async (app) => {
      await dismissWelcome(app);
      await clickButton(app, "Settings");
      await clickButton(app, "Account");
      const standin = await sharedStandin();
      await standin.stop();
      try {
        await clickButton(app, "Sign Out");
        await waitForGate(app, "sign-in");
        await waitForSessionRemoved(app, home);
      } finally {
        await sharedStandin();
      }
    },
    { shot: "signed-out-offline" },
  );
  // The service is back and would still confirm the session: only its removal keeps the next start out.
  await run(home, (app) => waitForGate(app, "sign-in"), { gate: false });
});
