// What the sign-in screen shows for a failed call of the authentication client.
import type { ClassifiedError } from "../ui/errors";

const rules: [RegExp, string][] = [
  [/invalid login credentials/i, "Wrong email or password."],
  [/email not confirmed/i, "Please confirm your email before signing in — check your inbox."],
  // WebKit words a request that never reached the server "Load failed".
  [/network|fetch|failed to fetch|load failed/i, "Couldn't reach the server. Check your connection and try again."],
];

export function mapSignInError(error: unknown): ClassifiedError {
  let raw: string;
  if (error !== null && typeof error === "object" && "message" in error) {
    const message = (error as { message: unknown }).message;
    raw = message === null || message === undefined ? String(error) : String(message);
  } else {
    raw = String(error);
  }
  const hit = rules.find(([pattern]) => pattern.test(raw));
  return { summary: hit ? hit[1] : "Something went wrong. Please try again.", raw };
}
