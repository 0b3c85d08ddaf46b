import { useEffect, useState } from "react";
import type { BackendClient } from "../bridge/backendClient";
import { errorText } from "../ui/errors";
import { dateFormat } from "../ui/format";
import type { AccountPane } from "../ui/rootView";
import type { AuthApi } from "./authApi";
import { type SyncResult } from "./cloudSync";
import { settingKeys } from "../ui/settings";

export interface AccountSectionProps {
  auth: Pick<AuthApi, "signOut">;
  store: Pick<BackendClient, "getSetting" | "setSetting">;
  /** The account's e-mail address as the service gave it when the settings dialog opened, or null. */
  email: string | null;
  /** One synchronisation run with the signed-in account. */
  sync(): Promise<SyncResult>;
}

const lastSyncedFormat = dateFormat({ dateStyle: "medium", timeStyle: "short" });

function lastSyncedLine(stamp: string | null): string {
  if (stamp === null || stamp === "") return "Never synced.";
  const at = new Date(stamp);
  return `Last synced ${Number.isNaN(at.getTime()) ? stamp : lastSyncedFormat().format(at)}`;
}

/** The account's e-mail address, sign-out, and "Sync Now" with its outcome. */
export function AccountSection({ auth, store, email, sync }: AccountSectionProps) {
  const [signingOut, setSigningOut] = useState(false);
  const [lastSync, setLastSync] = useState<string | null>(null);
  const [running, setRunning] = useState(false);
  const [outcome, setOutcome] = useState<string | null>(null);

  useEffect(() => {
    let live = true;
    store.getSetting(settingKeys.cloudLastSync).then(
      (value) => live && setLastSync(typeof value === "string" ? value : null),
      () => undefined,
    );
    return () => {
      live = false;
    };
  }, [store]);

  async function signOut() {
    setSigningOut(true);
    try {
      await auth.signOut();
    } catch {
      // The stamp is cleared all the same.
    }
    try {
      await store.setSetting(settingKeys.authLastVerifiedAt, "");
    } catch {
      // Ignored: the gate's sign-out handling follows regardless.
    }
    setSigningOut(false);
  }

  async function syncNow() {
    setRunning(true);
    setOutcome(null);
    try {
      const result = await sync();
      setLastSync(result.serverTime);
      setOutcome(`Synced — ${result.pushed} pushed, ${result.pulled} pulled.`);
    } catch (e) {
      setOutcome(`Sync failed: ${e instanceof Error ? e.message : errorText(e)}`);
    } finally {
      setRunning(false);
    }
  }

  return (
    <div className="qx-account">
      <div className="qx-label">Profile</div>
      <div className="qx-account-email">{email ?? "Not signed in"}</div>
      <button type="button" disabled={signingOut} onClick={() => void signOut()}>
        {signingOut ? "Signing Out…" : "Sign Out"}
      </button>
      <hr className="qx-account-rule" />
      <div className="qx-label">Cloud sync</div>
      <div className="qx-account-soft">{lastSyncedLine(lastSync)}</div>
      <button type="button" disabled={running} onClick={() => void syncNow()}>
        {running ? "Syncing…" : "Sync Now"}
      </button>
      {outcome !== null && <div className="qx-account-soft">{outcome}</div>}
      <div className="qx-account-note">
        Pushes your prompts, projects, and templates to your account and pulls anything newer from other devices,
        including deletions — deleting something here removes it everywhere else on your next sync.
      </div>
    </div>
  );
}

/**
 * The settings dialog's Account section for the signed-in account: the address as the service gives it,
 * and this section drawn for it.
 */
export function accountPane(
  auth: Pick<AuthApi, "getUser" | "signOut">,
  store: AccountSectionProps["store"],
  sync: () => Promise<SyncResult>,
): AccountPane {
  return {
    readEmail: async () => {
      const { data } = await auth.getUser();
      return typeof data?.user?.email === "string" ? data.user.email : null;
    },
    render: (email) => <AccountSection auth={auth} store={store} email={email} sync={sync} />,
  };
}
