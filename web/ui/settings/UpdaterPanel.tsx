// "Check for Updates" in the settings' Updates section. Only this button looks for an update; the shell's
// updater downloads, verifies and installs it once the user has said yes, and the shell then restarts.

import { useEffect, useRef, useState, type CSSProperties } from "react";
import type { PlatformServices } from "../../bridge/platform";

export type UpdaterState = { kind: "idle" } | { kind: "checking" } | { kind: "message"; text: string };

export const updaterTexts = {
  button: "Check for Updates",
  checking: "Checking…",
  upToDate: "You are up to date.",
  question: (version: string) => `Update available: v${version} — Restart to install?`,
  declined: (version: string) => `Update v${version} available (not installed).`,
  downloading: (version: string) => `Downloading v${version}...`,
  restartFailed: "Update installed. Please restart Korvanta.",
  failed: "Update check failed (offline or no release found).",
} as const;

type UpdaterCalls = Pick<PlatformServices, "checkForUpdate" | "downloadAndInstall" | "restart">;

/**
 * One press of the button: check, ask, download and install, restart. `show` receives each state in
 * turn; `ask` must return the user's answer before the flow goes on. Every failure ends in the one
 * failure text, except a restart that fails after the install, which asks the user to restart.
 */
export async function runUpdateCheck(
  platform: UpdaterCalls,
  ask: (question: string) => boolean,
  show: (state: UpdaterState) => void,
): Promise<void> {
  const message = (text: string) => show({ kind: "message", text });
  show({ kind: "checking" });
  let version: string;
  try {
    const offer = await platform.checkForUpdate();
    if (!offer) return message(updaterTexts.upToDate);
    if (typeof offer.version !== "string" || offer.version === "") return message(updaterTexts.failed);
    version = offer.version;
    if (!ask(updaterTexts.question(version))) return message(updaterTexts.declined(version));
    message(updaterTexts.downloading(version));
    await platform.downloadAndInstall(offer);
  } catch {
    return message(updaterTexts.failed);
  }
  try {
    await platform.restart();
  } catch {
    message(updaterTexts.restartFailed);
  }
}

const buttonStyle: CSSProperties = {
  width: "100%",
  fontSize: "10px",
  letterSpacing: "0.04em",
  textTransform: "uppercase",
};
const messageStyle: CSSProperties = { fontSize: "10px", color: "var(--qx-ink-soft)" };

export interface UpdaterPanelProps {
  platform: UpdaterCalls;
  /** The yes/no question before installing; the window's own confirmation box by default. */
  confirm?: (question: string) => boolean;
}

export function UpdaterPanel({ platform, confirm }: UpdaterPanelProps) {
  const [state, setState] = useState<UpdaterState>({ kind: "idle" });
  const shown = useRef(true);
  useEffect(() => {
    shown.current = true;
    return () => {
      shown.current = false;
    };
  }, []);

  const check = () => {
    void runUpdateCheck(platform, confirm ?? ((q) => window.confirm(q)), (next) => {
      if (shown.current) setState(next);
    });
  };

  const checking = state.kind === "checking";
  return (
    <div className="updater-panel">
      <button type="button" style={buttonStyle} disabled={checking} onClick={check}>
        {checking ? updaterTexts.checking : updaterTexts.button}
      </button>
      {state.kind === "message" && (
        <p role="status" style={messageStyle}>
          {state.text}
        </p>
      )}
    </div>
  );
}
