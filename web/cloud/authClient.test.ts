// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import type { AuthApi, AuthEvent } from "./authApi";
import { createAuthClient, sessionStorageKey, withLocalSignOut } from "./authClient";
import type { ServiceConfig } from "./serviceConfig";
import { createFakeAuth, sessionFor } from "./testing";

afterEach(() => localStorage.clear());

const config: ServiceConfig = {
  authUrl: "http://127.0.0.1:8791",
  authAnonKey: "anon",
  cloudApiHost: "http://127.0.0.1:8791",
  sourceUrl: "https://example.com/source",
};
const key = "sb-127-auth-token";

/** A session whose access token stays valid for an hour, stored as the client stores it. */
function storeSession() {
  const expiresAt = Math.floor(Date.now() / 1000) + 3600;
  const session = { ...sessionFor("a@example.com"), token_type: "bearer", expires_in: 3600, expires_at: expiresAt };
  localStorage.setItem(key, JSON.stringify(session));
}

function recordEvents(auth: AuthApi): AuthEvent[] {
  const events: AuthEvent[] = [];
  auth.onAuthStateChange((event) => void events.push(event));
  return events;
}

describe("sessionStorageKey", () => {
  it.each([
    ["http://127.0.0.1:8791", "sb-127-auth-token"],
    ["https://abcdefgh.supabase.co", "sb-abcdefgh-auth-token"],
    ["https://auth.example.com/base/", "sb-auth-auth-token"],
  ])("%s keeps its session under %s", (url, expected) => {
    expect(sessionStorageKey(url)).toBe(expected);
  });
});

describe("sign-out", () => {
  const answered = (status: number) => async () => new Response(status === 204 ? null : "{}", { status });
  it.each([
    ["the service cannot be reached", async (): Promise<Response> => Promise.reject(new TypeError("Failed to fetch"))],
    ["the service fails", answered(503)],
    ["the service signs the session out", answered(204)],
  ])("removes the stored session and signs the window out when %s", async (_, transport) => {
    storeSession();
    const auth = createAuthClient(config, transport);
    expect((await auth.getSession()).data.session?.access_token).toBe("token-acct-1");
    const events = recordEvents(auth);

    await auth.signOut();

    expect(localStorage.getItem(key)).toBeNull();
    expect(events.filter((e) => e === "SIGNED_OUT")).toHaveLength(1);
    expect((await auth.getSession()).data.session).toBeNull();
  });

  it("also when the client throws, and a listener that unsubscribed hears nothing", async () => {
    storeSession();
    const fake = createFakeAuth();
    fake.signOut = () => Promise.reject(new Error("lock lost"));
    const auth = withLocalSignOut(fake, localStorage, key);
    const events = recordEvents(auth);
    const gone: AuthEvent[] = [];
    auth.onAuthStateChange((e) => void gone.push(e)).data.subscription.unsubscribe();

    expect(await auth.signOut()).toEqual({ error: { message: "lock lost" } });
    expect(localStorage.getItem(key)).toBeNull();
    expect(events).toEqual(["SIGNED_OUT"]);
    expect(gone).toEqual([]);
    expect(fake.listeners).toBe(1);
  });
});
