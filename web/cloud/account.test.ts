import { describe, expect, it } from "vitest";
import { checkAccount, isAccountRejection, isWithinOfflineGrace, offlineGraceMs } from "./account";
import { createFakeAuth, sessionFor } from "./testing";
import { settingKeys } from "../ui/settings";

const { authLastVerifiedAt: lastVerifiedKey } = settingKeys;

const day = 86_400_000;
const now = 1_800_000_000_000;

function settingsStore(initial: Record<string, string> = {}, failing = false) {
  const values = new Map(Object.entries(initial));
  return {
    values,
    async getSetting(key: string) {
      if (failing) throw new Error("database is locked");
      return values.get(key) ?? null;
    },
    async setSetting(key: string, value: string) {
      if (failing) throw new Error("database is locked");
      values.set(key, value);
      return null;
    },
  };
}

describe("isAccountRejection", () => {
  it.each([
    ["status 401", { status: 401, message: "" }, true],
    ["status 403", { status: 403 }, true],
    ["a JWT message", { status: 400, message: "invalid JWT: unable to parse" }, true],
    ["an expired token", { message: "token is expired" }, true],
    [
      "no session at the service",
      { message: "Session from session_id claim in JWT does not exist: session_not_found" },
      true,
    ],
    ["not authenticated", { message: "User not authenticated" }, true],
    ["status 503", { status: 503, message: "Service Unavailable" }, false],
    ["a network failure", { status: 0, message: "Load failed" }, false],
    ["a non-object", "JWT expired", false],
    ["null", null, false],
    ["a message that is no text", { message: 42 }, false],
  ])("%s", (_name, error, expected) => {
    expect(isAccountRejection(error)).toBe(expected);
  });
});

describe("isWithinOfflineGrace", () => {
  it.each([
    ["6 days back", String(now - 6 * day), true],
    ["8 days back", String(now - 8 * day), false],
    ["one millisecond inside", String(now - offlineGraceMs + 1), true],
    ["exactly the grace back", String(now - offlineGraceMs), false],
    ["empty", "", false],
    ["not a number", "yesterday", false],
    ["infinite", "Infinity", false],
    ["a future stamp", String(now + day), true],
  ])("%s", async (_name, stamp, expected) => {
    expect(await isWithinOfflineGrace(settingsStore({ [lastVerifiedKey]: stamp }), () => now)).toBe(expected);
  });

  it("is false without a stamp and when the read fails", async () => {
    expect(await isWithinOfflineGrace(settingsStore(), () => now)).toBe(false);
    expect(await isWithinOfflineGrace(settingsStore({ [lastVerifiedKey]: String(now) }, true), () => now)).toBe(false);
  });
});

describe("checkAccount", () => {
  const recent = { [lastVerifiedKey]: String(now - 6 * day) };
  const old = { [lastVerifiedKey]: String(now - 8 * day) };

  it("no stored session: unauthenticated, without asking the service", async () => {
    const auth = createFakeAuth();
    expect(await checkAccount(auth, settingsStore(recent), () => now)).toEqual({ status: "unauthenticated" });
    expect(auth.calls).toEqual(["getSession"]);
  });

  it("a confirmed account is admitted online and stamped", async () => {
    const auth = createFakeAuth();
    auth.session = sessionFor("a@example.com");
    auth.user = { email: "a@example.com", id: "acct-1" };
    const store = settingsStore(old);
    expect(await checkAccount(auth, store, () => now)).toEqual({
      status: "authenticated",
      session: auth.session,
      offline: false,
    });
    expect(store.values.get(lastVerifiedKey)).toBe(String(now));
  });

  it.each([
    ["a refused token inside the grace", { status: 401, message: "" }, recent, "unauthenticated"],
    ["an expired token inside the grace", { status: 400, message: "token is expired" }, recent, "unauthenticated"],
    ["an unreachable service inside the grace", { status: 0, message: "Load failed" }, recent, "offline"],
    ["a 503 inside the grace", { status: 503, message: "unavailable" }, recent, "offline"],
    ["an unreachable service after the grace", { status: 0, message: "Load failed" }, old, "unauthenticated"],
    ["neither user nor error, inside the grace", null, recent, "offline"],
  ])("%s", async (_name, error, stamp, expected) => {
    const auth = createFakeAuth();
    auth.session = sessionFor("a@example.com");
    auth.userError = error;
    const state = await checkAccount(auth, settingsStore(stamp), () => now);
    if (expected === "offline")
      expect(state).toEqual({ status: "authenticated", session: auth.session, offline: true });
    else expect(state).toEqual({ status: "unauthenticated" });
  });

  it("a throwing lookup falls back to the grace and the stored session", async () => {
    const auth = createFakeAuth();
    auth.session = sessionFor("a@example.com");
    auth.userThrows = new TypeError("Load failed");
    expect(await checkAccount(auth, settingsStore(recent), () => now)).toMatchObject({ offline: true });
    expect(await checkAccount(auth, settingsStore(old), () => now)).toEqual({ status: "unauthenticated" });
  });
});
