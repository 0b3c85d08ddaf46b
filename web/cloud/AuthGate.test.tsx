// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { useEffect } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { AuthGate } from "./AuthGate";
import { createFakeAuth, sessionFor } from "./testing";
import { settingKeys } from "../ui/settings";

const { authLastVerifiedAt: lastVerifiedKey } = settingKeys;

afterEach(cleanup);

const now = 1_800_000_000_000;
const day = 86_400_000;

function settings(initial: Record<string, string> = {}) {
  const values = new Map(Object.entries(initial));
  return {
    values,
    getSetting: async (k: string) => values.get(k) ?? null,
    setSetting: async (k: string, v: string) => (values.set(k, v), null),
  };
}

async function mount(auth = createFakeAuth(), store = settings()) {
  function Root() {
    return <div>the root</div>;
  }
  const view = render(
    <AuthGate auth={auth} store={store} now={() => now}>
      <Root />
    </AuthGate>,
  );
  await act(async () => {});
  return { auth, store, view };
}

describe("AuthGate", () => {
  it("shows the checking line first, then the sign-in screen without a session", async () => {
    const auth = createFakeAuth();
    const view = render(
      <AuthGate auth={auth} store={settings()} now={() => now}>
        <div>the root</div>
      </AuthGate>,
    );
    expect(screen.getByText("Checking account…")).toBeTruthy();
    await act(async () => {});
    expect(screen.getByLabelText("Email")).toBeTruthy();
    view.unmount();
    expect(auth.listeners).toBe(0);
  });

  it("offline inside the grace shows the root under the strip; a refreshed token goes online", async () => {
    const auth = createFakeAuth();
    auth.session = sessionFor("a@example.com");
    auth.userError = { status: 0, message: "Load failed" };
    const store = settings({ [lastVerifiedKey]: String(now - 6 * day) });
    let mounts = 0;
    function CountingRoot() {
      useEffect(() => void (mounts += 1), []);
      return <div>the root</div>;
    }
    render(
      <AuthGate auth={auth} store={store} now={() => now}>
        <CountingRoot />
      </AuthGate>,
    );
    await act(async () => {});
    expect(screen.getByText("the root")).toBeTruthy();
    expect(screen.getByText("Couldn't re-verify account — working offline")).toBeTruthy();
    act(() => auth.emit("TOKEN_REFRESHED", auth.session));
    expect(screen.queryByText("Couldn't re-verify account — working offline")).toBeNull();
    expect(store.values.get(lastVerifiedKey)).toBe(String(now));
    expect(mounts).toBe(1);
  });

  it("a re-established session does not stamp or go online by itself; the service is asked again", async () => {
    const auth = createFakeAuth();
    auth.session = sessionFor("a@example.com");
    auth.userError = { status: 0, message: "Load failed" };
    const stamp = String(now - 6 * day);
    const store = settings({ [lastVerifiedKey]: stamp });
    await mount(auth, store);
    auth.calls.length = 0;
    await act(async () => auth.emit("SIGNED_IN", auth.session));
    expect(auth.calls).toContain("getUser");
    expect(store.values.get(lastVerifiedKey)).toBe(stamp);
    expect(screen.getByText("Couldn't re-verify account — working offline")).toBeTruthy();
  });

  it("signing in on the screen admits the account and stamps it; SIGNED_OUT returns to the screen", async () => {
    const { auth, store } = await mount();
    fireEvent.change(screen.getByLabelText("Email"), { target: { value: "a@example.com" } });
    fireEvent.change(screen.getByLabelText("Password"), { target: { value: "secret" } });
    await act(async () => void fireEvent.click(screen.getAllByRole("button", { name: "Sign In" })[1]));
    expect(screen.getByText("the root")).toBeTruthy();
    expect(store.values.get(lastVerifiedKey)).toBe(String(now));
    await act(async () => void (await auth.signOut()));
    expect(screen.queryByText("the root")).toBeNull();
    expect(screen.getByLabelText("Email")).toBeTruthy();
  });

  it("a refused session shows the sign-in screen even inside the grace", async () => {
    const auth = createFakeAuth();
    auth.session = sessionFor("a@example.com");
    auth.userError = { status: 401, message: "invalid JWT" };
    await mount(auth, settings({ [lastVerifiedKey]: String(now - day) }));
    expect(screen.getByLabelText("Email")).toBeTruthy();
  });
});
