import { useState, type FormEvent } from "react";
import { ErrorNote } from "../ui/ErrorNote";
import type { ClassifiedError } from "../ui/errors";
import type { AuthApi } from "./authApi";
import { mapSignInError } from "./signInErrors";

type Mode = "sign-in" | "sign-up";
type View = { kind: "form" } | { kind: "check-email"; email: string } | { kind: "magic-link-sent"; email: string };

const missingFields: ClassifiedError = {
  summary: "Enter your email and password.",
  raw: "Enter your email and password.",
};
const shortPassword: ClassifiedError = {
  summary: "Password must be at least 6 characters.",
  raw: "Password must be at least 6 characters.",
};
const missingEmail: ClassifiedError = { summary: "Enter your email first.", raw: "Enter your email first." };

export interface SignInScreenProps {
  auth: AuthApi;
  /** Called after a password sign-in, or a sign-up that signed the account in at once. */
  onAuthenticated(): void;
}

export function SignInScreen({ auth, onAuthenticated }: SignInScreenProps) {
  const [mode, setMode] = useState<Mode>("sign-in");
  const [email, setEmail] = useState("");
  const [password, setPassword] = useState("");
  const [error, setError] = useState<ClassifiedError | null>(null);
  const [busy, setBusy] = useState(false);
  const [view, setView] = useState<View>({ kind: "form" });

  async function run(work: () => Promise<void>) {
    setBusy(true);
    try {
      await work();
    } catch (e) {
      setError(mapSignInError(e));
    } finally {
      setBusy(false);
    }
  }

  function submit(event: FormEvent) {
    event.preventDefault();
    if (busy) return;
    setError(null);
    const trimmed = email.trim();
    if (trimmed === "" || password === "") return setError(missingFields);
    if (mode === "sign-up" && password.length < 6) return setError(shortPassword);
    void run(async () => {
      if (mode === "sign-in") {
        const { error: failure } = await auth.signInWithPassword({ email: trimmed, password });
        if (failure) return setError(mapSignInError(failure));
        onAuthenticated();
      } else {
        const { data, error: failure } = await auth.signUp({ email: trimmed, password });
        if (failure) return setError(mapSignInError(failure));
        if (data?.session) onAuthenticated();
        else setView({ kind: "check-email", email: trimmed });
      }
    });
  }

  function sendLink() {
    setError(null);
    const trimmed = email.trim();
    if (trimmed === "") return setError(missingEmail);
    void run(async () => {
      const { error: failure } = await auth.signInWithOtp({ email: trimmed });
      if (failure) return setError(mapSignInError(failure));
      setView({ kind: "magic-link-sent", email: trimmed });
    });
  }

  function chooseMode(next: Mode) {
    setMode(next);
    setError(null);
  }

  return (
    <div className="qx-signin">
      <div className="qx-signin-card">
        {view.kind === "check-email" && (
          <>
            <h2 className="qx-signin-message-head">Check your email</h2>
            <p>
              We sent a confirmation link to <strong>{view.email}</strong>. Confirm your address, then come back and
              sign in.
            </p>
            <button
              type="button"
              onClick={() => {
                setMode("sign-in");
                setView({ kind: "form" });
              }}
            >
              Back to sign in
            </button>
          </>
        )}
        {view.kind === "magic-link-sent" && (
          <>
            <h2 className="qx-signin-message-head">Check your email</h2>
            <p>We sent a sign-in link to {view.email}. Open it on this device to finish signing in.</p>
            <button type="button" onClick={() => setView({ kind: "form" })}>
              Back
            </button>
          </>
        )}
        {view.kind === "form" && (
          <form onSubmit={submit} noValidate>
            <h1 className="qx-signin-title">Korvanta</h1>
            <div className="qx-label">A QUORVEL product · sign in to continue</div>
            <div className="qx-signin-modes">
              <button
                type="button"
                className={mode === "sign-in" ? "qx-primary" : undefined}
                onClick={() => chooseMode("sign-in")}
              >
                Sign In
              </button>
              <button
                type="button"
                className={mode === "sign-up" ? "qx-primary" : undefined}
                onClick={() => chooseMode("sign-up")}
              >
                Sign Up
              </button>
            </div>
            <label className="qx-label" htmlFor="qx-signin-email">
              Email
            </label>
            <input
              id="qx-signin-email"
              type="email"
              autoComplete="email"
              placeholder="you@example.com"
              value={email}
              onChange={(e) => setEmail(e.target.value)}
            />
            <label className="qx-label" htmlFor="qx-signin-password">
              Password
            </label>
            <input
              id="qx-signin-password"
              type="password"
              autoComplete={mode === "sign-in" ? "current-password" : "new-password"}
              placeholder="••••••••"
              value={password}
              onChange={(e) => setPassword(e.target.value)}
            />
            {error && <ErrorNote error={error} />}
            <button type="submit" className="qx-primary qx-signin-submit" disabled={busy}>
              {busy ? "Working…" : mode === "sign-in" ? "Sign In" : "Sign Up"}
            </button>
            <hr className="qx-signin-rule" />
            <button type="button" className="qx-signin-link" disabled={busy} onClick={sendLink}>
              Email me a sign-in link
            </button>
          </form>
        )}
      </div>
    </div>
  );
}
