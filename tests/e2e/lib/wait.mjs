// The one wait of the whole-application tests: polls a condition until it holds. Nothing here sleeps for
// an outcome; the pause between polls only spaces the checks.
import { setTimeout as sleep } from "node:timers/promises";

const pollMs = 50;

/** Resolves once `check()` (sync or async) is truthy; a thrown error counts as "not yet" and is reported. */
export async function waitUntil(check, what, timeoutMs = 15000) {
  const end = Date.now() + timeoutMs;
  let last;
  for (;;) {
    try {
      if (await check()) return;
    } catch (e) {
      last = e;
    }
    if (Date.now() >= end) break;
    await sleep(pollMs);
  }
  throw new Error(`timed out waiting for ${what}${last ? ` (${last.message})` : ""}`);
}
