import { useState } from "react";
import type { PlatformServices } from "../../bridge/platform";

type UpdaterState = { kind: "idle" } | { kind: "checking" } | { kind: "message"; text: string };

export const updaterTexts = {
  upToDate: "You are up to date.",
  failed: "Update check failed (offline or no release found).",
  question: (v: string) => `Update available: v${v} — Restart to install?`,
  declined: (v: string) => `Update v${v} available (not installed).`,
  downloading: (v: string) => `Downloading v${v}...`,
  restartByHand: "Update installed. Please restart Korvanta.",
};

export interface UpdaterPanelProps {
  platform: Pick<PlatformServices, "checkForUpdate" | "downloadAndInstall" | "restart">;
  /** The web view's confirmation box; tests pass their own answer. */
  confirm(message: string): boolean;
}

/** "Check for Updates": nothing is looked for, downloaded or installed but on this button's press. */
export function UpdaterPanel({ platform, confirm }: UpdaterPanelProps) {
  const [state, setState] = useState<UpdaterState>({ kind: "idle" });

  async function check() {
    setState({ kind: "checking" });
    const say = (text: string) => setState({ kind: "message", text });
    try {
      const update = await platform.checkForUpdate();
      if (!update) return say(updaterTexts.upToDate);
      const version = String(update.version);
      if (!confirm(updaterTexts.question(version))) return say(updaterTexts.declined(version));
      say(updaterTexts.downloading(version));
      await platform.downloadAndInstall(update);
      try {
        await platform.restart();
      } catch {
        say(updaterTexts.restartByHand);
      }
    } catch {
      say(updaterTexts.failed);
    }
  }

  return (
    <div className="qx-updater">
      <button
        type="button"
        className="qx-updater-check"
        disabled={state.kind === "checking"}
        onClick={() => void check()}
      >
        {state.kind === "checking" ? "Checking…" : "Check for Updates"}
      </button>
      {state.kind === "message" && <div className="qx-settings-help">{state.text}</div>}
    </div>
  );
}
