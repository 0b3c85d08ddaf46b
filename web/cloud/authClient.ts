import { createClient } from "@supabase/supabase-js";
import type { AuthApi, AuthEvent, AuthFailure, AuthSession } from "./authApi";
import type { ServiceConfig } from "./serviceConfig";

type Listener = (event: AuthEvent, session: AuthSession | null) => void;

/** The local-storage key of the stored session: "sb-", the first label of the service's host, "-auth-token". */
export function sessionStorageKey(authUrl: string): string {
  return `sb-${new URL(authUrl).hostname.split(".")[0]}-auth-token`;
}

/**
 * The one client of the authentication service. The session persists in the web view's local storage and
 * refreshes itself; the page's address is never read for a session. `transport` replaces the network in
 * tests.
 */
export function createAuthClient(config: ServiceConfig, transport?: typeof fetch): AuthApi {
  const storageKey = sessionStorageKey(config.authUrl);
  const storage = globalThis.localStorage;
  const client = createClient(config.authUrl, config.authAnonKey, {
    auth: { persistSession: true, autoRefreshToken: true, detectSessionInUrl: false, storage, storageKey },
    ...(transport && { global: { fetch: transport } }),
  });
  return withLocalSignOut(client.auth, storage, storageKey);
}

/**
 * The client with a sign-out that always ends the session on this device. The client itself keeps the
 * stored session when the service cannot be told (unreachable, or failing), which would leave the user
 * signed in after pressing Sign Out and let the next start in without a password. Then the session is
 * removed here and the client's listeners hear SIGNED_OUT, as after a sign-out the service answered.
 */
export function withLocalSignOut(auth: AuthApi, storage: Pick<Storage, "removeItem">, storageKey: string): AuthApi {
  const listeners = new Set<Listener>();
  return {
    signInWithPassword: (c) => auth.signInWithPassword(c),
    signUp: (c) => auth.signUp(c),
    signInWithOtp: (c) => auth.signInWithOtp(c),
    getSession: () => auth.getSession(),
    getUser: () => auth.getUser(),
    onAuthStateChange(callback) {
      listeners.add(callback);
      const { data } = auth.onAuthStateChange(callback);
      const unsubscribe = () => {
        listeners.delete(callback);
        data.subscription.unsubscribe();
      };
      return { data: { subscription: { unsubscribe } } };
    },
    async signOut() {
      let error: AuthFailure | null;
      try {
        ({ error } = await auth.signOut());
      } catch (e) {
        error = { message: e instanceof Error ? e.message : String(e) };
      }
      if (error) {
        storage.removeItem(storageKey);
        for (const listener of [...listeners]) listener("SIGNED_OUT", null);
      }
      return { error };
    },
  };
}
