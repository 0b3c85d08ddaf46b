import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import type { BackendClient } from "../bridge/backendClient";
import { checkAccount, recordAccountVerified, type AuthState } from "./account";
import type { AuthApi, AuthSession } from "./authApi";
import { SignInScreen } from "./SignInScreen";
import "./cloud.css";

export interface AuthGateProps {
  auth: AuthApi;
  store: Pick<BackendClient, "getSetting" | "setSetting">;
  /** The root, mounted only while an account is admitted. */
  children: ReactNode;
  now?: () => number;
}

/**
 * Admits the window only for a signed-in account: the service's confirmation, or the offline grace.
 * Only what the service confirmed sets the gate online: a sign-in the user just made on the sign-in
 * screen and a refreshed token. A session the client merely re-established from storage (at start, or when
 * the window shows again) is checked with the service like at start.
 */
export function AuthGate({ auth, store, children, now = Date.now }: AuthGateProps) {
  const [state, setState] = useState<AuthState>({ status: "checking" });
  const mounted = useRef(true);
  const userSignIn = useRef(0);

  const runCheck = useCallback(async () => {
    const next = await checkAccount(auth, store, now);
    if (mounted.current) setState(next);
  }, [auth, store, now]);

  const confirmed = useCallback(
    (session: AuthSession) => {
      void recordAccountVerified(store, now);
      if (mounted.current) setState({ status: "authenticated", session, offline: false });
    },
    [store, now],
  );

  useEffect(() => {
    mounted.current = true;
    void runCheck();
    const { data } = auth.onAuthStateChange((event, session) => {
      if (!mounted.current) return;
      if (event === "SIGNED_OUT") setState({ status: "unauthenticated" });
      else if (event === "TOKEN_REFRESHED" && session) confirmed(session);
      else if (event === "SIGNED_IN" && session) {
        if (userSignIn.current > 0) confirmed(session);
        else void runCheck();
      }
    });
    return () => {
      mounted.current = false;
      data.subscription.unsubscribe();
    };
  }, [auth, runCheck, confirmed]);

  // The sign-in screen's own calls: the service answers them, so a SIGNED_IN they cause is a confirmation.
  const screenAuth = useMemo<AuthApi>(() => {
    const during = async <T,>(work: () => Promise<T>): Promise<T> => {
      userSignIn.current += 1;
      try {
        return await work();
      } finally {
        userSignIn.current -= 1;
      }
    };
    return {
      ...auth,
      signInWithPassword: (c) => during(() => auth.signInWithPassword(c)),
      signUp: (c) => during(() => auth.signUp(c)),
      signInWithOtp: (c) => auth.signInWithOtp(c),
      getSession: () => auth.getSession(),
      getUser: () => auth.getUser(),
      onAuthStateChange: (cb) => auth.onAuthStateChange(cb),
      signOut: () => auth.signOut(),
    };
  }, [auth]);

  if (state.status === "checking") return <div className="qx-auth-checking">Checking account…</div>;
  if (state.status === "unauthenticated")
    return <SignInScreen auth={screenAuth} onAuthenticated={() => void runCheck()} />;
  return (
    <>
      {state.offline && <div className="qx-offline-strip">Couldn't re-verify account — working offline</div>}
      {children}
    </>
  );
}
