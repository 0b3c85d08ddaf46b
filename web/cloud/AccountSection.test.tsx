// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { AccountSection, accountPane } from "./AccountSection";
import { createFakeAuth } from "./testing";
import { settingKeys } from "../ui/settings";

const { authLastVerifiedAt: lastVerifiedKey, cloudLastSync: lastSyncKey } = settingKeys;

afterEach(cleanup);

function settings(initial: Record<string, string> = {}) {
  const values = new Map(Object.entries(initial));
  return {
    values,
    getSetting: async (k: string) => values.get(k) ?? null,
    setSetting: async (k: string, v: string) => (values.set(k, v), null),
  };
}

describe("AccountSection", () => {
  it('shows the e-mail, or "Not signed in", and "Never synced." before a first run', async () => {
    render(<AccountSection auth={createFakeAuth()} store={settings()} email={null} sync={async () => never()} />);
    await act(async () => {});
    expect(screen.getByText("Not signed in")).toBeTruthy();
    expect(screen.getByText("Never synced.")).toBeTruthy();
  });

  it("a run shows its outcome and the new last-synced time", async () => {
    const store = settings({ [lastSyncKey]: "2025-03-01T09:00:00+00:00" });
    const sync = async () => ({ pushed: 3, pulled: 2, serverTime: "2025-03-02T10:00:00+00:00" });
    render(<AccountSection auth={createFakeAuth()} store={store} email="a@example.com" sync={sync} />);
    await act(async () => {});
    expect(screen.getByText(/^Last synced /)).toBeTruthy();
    await act(async () => void fireEvent.click(screen.getByRole("button", { name: "Sync Now" })));
    expect(screen.getByText("Synced — 3 pushed, 2 pulled.")).toBeTruthy();
  });

  it.each([
    ["an error's message", new Error("Request failed (502)"), "Sync failed: Request failed (502)"],
    ["a thrown text", "offline", "Sync failed: offline"],
  ])("a failed run shows %s", async (_name, thrown, text) => {
    render(
      <AccountSection
        auth={createFakeAuth()}
        store={settings()}
        email="a@example.com"
        sync={() => Promise.reject(thrown)}
      />,
    );
    await act(async () => void fireEvent.click(screen.getByRole("button", { name: "Sync Now" })));
    expect(screen.getByText(text)).toBeTruthy();
    expect(screen.getByRole("button", { name: "Sync Now" })).toBeTruthy();
  });

  it("sign-out clears the confirmation stamp", async () => {
    const auth = createFakeAuth();
    const store = settings({ [lastVerifiedKey]: "123" });
    render(<AccountSection auth={auth} store={store} email="a@example.com" sync={async () => never()} />);
    await act(async () => void fireEvent.click(screen.getByRole("button", { name: "Sign Out" })));
    expect(auth.calls).toEqual(["signOut"]);
    expect(store.values.get(lastVerifiedKey)).toBe("");
  });
});

describe("accountPane", () => {
  it.each([
    ["the signed-in address", { email: "a@example.com", id: "acct-1" }, "a@example.com"],
    ["no address without a user", null, null],
    ["no address that is not a text", { email: 5, id: "acct-1" } as never, null],
  ])("reads %s", async (_name, user, email) => {
    const auth = createFakeAuth();
    auth.user = user;
    expect(await accountPane(auth, settings(), async () => never()).readEmail()).toBe(email);
  });

  it("draws the section for the address it is given", async () => {
    render(accountPane(createFakeAuth(), settings(), async () => never()).render("a@example.com"));
    await act(async () => {});
    expect(screen.getByText("a@example.com")).toBeTruthy();
  });
});

function never(): never {
  throw new Error("not called");
}
