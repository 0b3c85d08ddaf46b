// The part of the hosted authentication client that the program uses. The real client (made once in
// authClient.ts) satisfies it; tests pass a scripted fake.

export interface AuthUser {
  id?: string;
  email?: string | null;
}

export interface AuthSession {
  access_token: string;
  refresh_token?: string;
  expires_at?: number;
  user: AuthUser;
}

/** What the client reports for a failed call: the service's text and the HTTP status (0: no answer). */
export interface AuthFailure {
  message: string;
  status?: number;
}

export type AuthEvent = "SIGNED_IN" | "SIGNED_OUT" | "TOKEN_REFRESHED" | string;

export interface AuthApi {
  signInWithPassword(credentials: { email: string; password: string }): Promise<{ error: AuthFailure | null }>;
  signUp(credentials: {
    email: string;
    password: string;
  }): Promise<{ data: { session: AuthSession | null } | null; error: AuthFailure | null }>;
  signInWithOtp(credentials: { email: string }): Promise<{ error: AuthFailure | null }>;
  getSession(): Promise<{ data: { session: AuthSession | null } }>;
  getUser(): Promise<{ data: { user: AuthUser | null }; error: AuthFailure | null }>;
  onAuthStateChange(callback: (event: AuthEvent, session: AuthSession | null) => void): {
    data: { subscription: { unsubscribe(): void } };
  };
  signOut(): Promise<{ error: AuthFailure | null }>;
}
