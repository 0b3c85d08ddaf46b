// A scripted authentication client for tests: answers are set per test, calls are recorded, events can be
// emitted as the real client would.
import type { AuthApi, AuthEvent, AuthFailure, AuthSession } from "./authApi";

export interface FakeAuth extends AuthApi {
  session: AuthSession | null;
  user: { email: string; id: string } | null;
  userError: AuthFailure | null;
  /** When set, getUser throws this instead of answering. */
  userThrows: unknown;
  signInError: AuthFailure | null;
  signUpSession: AuthSession | null;
  calls: string[];
  emit(event: AuthEvent, session: AuthSession | null): void;
  listeners: number;
}

export function sessionFor(email: string, id = "acct-1"): AuthSession {
  return { access_token: `token-${id}`, refresh_token: "r", expires_at: 0, user: { email, id } };
}

export function createFakeAuth(): FakeAuth {
  const callbacks = new Set<(event: AuthEvent, session: AuthSession | null) => void>();
  const auth: FakeAuth = {
    session: null,
    user: null,
    userError: null,
    userThrows: undefined,
    signInError: null,
    signUpSession: null,
    calls: [],
    get listeners() {
      return callbacks.size;
    },
    emit(event, session) {
      for (const cb of [...callbacks]) cb(event, session);
    },
    async signInWithPassword(c) {
      auth.calls.push(`signInWithPassword ${c.email} ${c.password}`);
      if (auth.signInError) return { error: auth.signInError };
      auth.session = sessionFor(c.email);
      auth.user = { email: c.email, id: "acct-1" };
      auth.emit("SIGNED_IN", auth.session);
      return { error: null };
    },
    async signUp(c) {
      auth.calls.push(`signUp ${c.email} ${c.password}`);
      if (auth.signInError) return { data: null, error: auth.signInError };
      if (auth.signUpSession) {
        auth.session = auth.signUpSession;
        auth.emit("SIGNED_IN", auth.session);
      }
      return { data: { session: auth.signUpSession }, error: null };
    },
    async signInWithOtp(c) {
      auth.calls.push(`signInWithOtp ${c.email}`);
      return { error: auth.signInError };
    },
    async getSession() {
      auth.calls.push("getSession");
      return { data: { session: auth.session } };
    },
    async getUser() {
      auth.calls.push("getUser");
      if (auth.userThrows !== undefined) throw auth.userThrows;
      return { data: { user: auth.user }, error: auth.userError };
    },
    onAuthStateChange(cb) {
      callbacks.add(cb);
      return { data: { subscription: { unsubscribe: () => void callbacks.delete(cb) } } };
    },
    async signOut() {
      auth.calls.push("signOut");
      auth.session = null;
      auth.emit("SIGNED_OUT", null);
      return { error: null };
    },
  };
  return auth;
}
