// The account gate's decisions, free of rendering: the check that admits a session, the confirmation stamp
// and the offline grace.
import type { BackendClient } from "../bridge/backendClient";
import type { AuthApi, AuthSession } from "./authApi";
import { settingKeys } from "../ui/settings";

/** How long a confirmed account may be used without reaching the service: 10080 minutes. */
export const offlineGraceMs = 604_800_000;

export type AuthState =
  | { status: "checking" }
  | { status: "unauthenticated" }
  | { status: "authenticated"; session: AuthSession; offline: boolean };

type SettingsStore = Pick<BackendClient, "getSetting" | "setSetting">;

/** Stamps now as the last time the service confirmed the account; a failed write is ignored. */
export async function recordAccountVerified(store: SettingsStore, now: () => number = Date.now): Promise<void> {
  try {
    await store.setSetting(settingKeys.authLastVerifiedAt, String(now()));
  } catch {
    // The next offline start measures the grace from the previous stamp.
  }
}

/** Whether the last confirmation lies less than the grace back (a future stamp counts); never fails. */
export async function isWithinOfflineGrace(store: SettingsStore, now: () => number = Date.now): Promise<boolean> {
  let stamp: string | null;
  try {
    stamp = await store.getSetting(settingKeys.authLastVerifiedAt);
  } catch {
    return false;
  }
  if (typeof stamp !== "string" || stamp === "") return false;
  const at = Number(stamp);
  if (!Number.isFinite(at)) return false;
  return now() - at < offlineGraceMs;
}

const rejectionWords = ["invalid", "expired", "jwt", "not authenticated", "session_not_found"];

/** Whether a failed user lookup means the service refuses the session (rather than being unreachable). */
export function isAccountRejection(error: unknown): boolean {
  if (error === null || typeof error !== "object") return false;
  const { status, message } = error as { status?: unknown; message?: unknown };
  if (status === 401 || status === 403) return true;
  const text = typeof message === "string" ? message.toLowerCase() : "";
  return rejectionWords.some((w) => text.includes(w));
}

/** The gate's account check: the stored session, confirmed by the service or admitted by the grace. */
export async function checkAccount(
  auth: AuthApi,
  store: SettingsStore,
  now: () => number = Date.now,
): Promise<AuthState> {
  try {
    const { data } = await auth.getSession();
    const session = data?.session ?? null;
    if (!session) return { status: "unauthenticated" };
    const { data: userData, error } = await auth.getUser();
    if (!error && userData?.user) {
      await recordAccountVerified(store, now);
      return { status: "authenticated", session, offline: false };
    }
    if (error && isAccountRejection(error)) return { status: "unauthenticated" };
    if (await isWithinOfflineGrace(store, now)) return { status: "authenticated", session, offline: true };
    return { status: "unauthenticated" };
  } catch {
    if (!(await isWithinOfflineGrace(store, now))) return { status: "unauthenticated" };
    try {
      const { data } = await auth.getSession();
      const session = data?.session ?? null;
      return session ? { status: "authenticated", session, offline: true } : { status: "unauthenticated" };
    } catch {
      return { status: "unauthenticated" };
    }
  }
}
