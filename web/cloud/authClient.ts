import { createClient } from "@supabase/supabase-js";
import type { AuthApi } from "./authApi";
import type { ServiceConfig } from "./serviceConfig";

/**
 * The one client of the authentication service. The session persists in the web view's local storage and
 * refreshes itself; the page's address is never read for a session.
 */
export function createAuthClient(config: ServiceConfig): AuthApi {
  const client = createClient(config.authUrl, config.authAnonKey, {
    auth: { persistSession: true, autoRefreshToken: true, detectSessionInUrl: false },
  });
  return client.auth;
}
