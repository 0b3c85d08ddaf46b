import { useEffect, useRef, useState, type ReactNode } from "react";
import type { BackendClient } from "../../bridge/backendClient";
import type { PlatformServices } from "../../bridge/platform";
import type { CompileMode, StorageInfo } from "../../bridge/records";
import type { AppearanceSettings } from "../appearance";
import { ModalBackdrop, useOverlayLayer } from "../dialogs/modalLayer";
import type { AccountPane } from "../rootView";
import { categoryLabels, notificationCategories, type NotificationSettings } from "../notifications";
import { settingKeys, writeSetting } from "../settings";
import {
  capitalised,
  clearQuestion,
  readRoundsField,
  settingsSections,
  shortcutRows,
  startWorkspaceChoices,
  storageLines,
  type SettingsSection,
} from "./rules";
import { UpdaterPanel } from "./UpdaterPanel";
import "./settingsDialog.css";

export interface SettingsDialogProps {
  client: Pick<BackendClient, "getSetting" | "setSetting" | "getStorageInfo">;
  /** The shell's services; without them the version reads unknown and an update check fails. */
  platform?: DialogPlatform;
  defaultMode: CompileMode;
  maxRounds: number;
  appearance: AppearanceSettings;
  notificationSettings: NotificationSettings;
  startWorkspace: string;
  confirmDestructive: boolean;
  /** The public source page "View on GitHub" opens (a build setting). */
  sourceUrl: string;
  /** The Account section, drawn by the layer that owns the account. */
  account?: AccountPane;
  onClose(): void;
  onModeChange(mode: CompileMode): void;
  onMaxRoundsChange(rounds: number): void;
  onAppearanceChange(appearance: AppearanceSettings): void;
  onNotificationSettingsChange(settings: NotificationSettings): void;
  onStartWorkspaceChange(workspace: string): void;
  onConfirmDestructiveChange(on: boolean): void;
  onClearLocalData(): Promise<void>;
  /** The web view's confirmation box; tests pass their own answer. */
  confirm?: (message: string) => boolean;
  /** Opens a page in a new window of the web view when the system browser cannot be reached. */
  openWindow?: (url: string) => void;
}

type DialogPlatform = Pick<
  PlatformServices,
  "appVersion" | "openUrl" | "checkForUpdate" | "downloadAndInstall" | "restart"
>;

const noShell = () => Promise.reject(new Error("The desktop shell is not available."));
const unavailablePlatform: DialogPlatform = {
  appVersion: noShell,
  openUrl: noShell,
  checkForUpdate: noShell,
  downloadAndInstall: noShell,
  restart: noShell,
};

const modes: { mode: CompileMode; label: string }[] = [
  { mode: "architect", label: "ARCHITECT" },
  { mode: "quick", label: "QUICK" },
  { mode: "master", label: "MASTER" },
];

function Choice({ values, current, onPick }: { values: string[]; current: string; onPick(value: string): void }) {
  return (
    <div className="qx-settings-choice">
      {values.map((v) => (
        <button key={v} type="button" className={v === current ? "qx-primary" : undefined} onClick={() => onPick(v)}>
          {capitalised(v)}
        </button>
      ))}
    </div>
  );
}

export function SettingsDialog(props: SettingsDialogProps) {
  const { client, onClose } = props;
  const platform = props.platform ?? unavailablePlatform;
  const confirm = props.confirm ?? ((m: string) => window.confirm(m));
  const [section, setSection] = useState<SettingsSection>("general");
  const [version, setVersion] = useState<string | null>(null);
  const [versionFailed, setVersionFailed] = useState(false);
  const [storage, setStorage] = useState<StorageInfo | null>(null);
  const [clearing, setClearing] = useState(false);
  const [roundsText, setRoundsText] = useState(String(props.maxRounds));
  const [email, setEmail] = useState<string | null>(null);
  const live = useRef(true);
  const dialog = useRef<HTMLDivElement>(null);
  const account = props.account;

  // Modal to the mouse only: the focus moves in, but the keyboard shortcuts keep working while it is open.
  // Opened over a dialog (from the palette), it takes the keyboard from that dialog meanwhile.
  useEffect(() => dialog.current?.focus(), []);
  useOverlayLayer();

  useEffect(() => {
    live.current = true;
    platform.appVersion().then(
      (v) => live.current && setVersion(v),
      () => live.current && setVersionFailed(true),
    );
    account?.readEmail().then(
      (address) => live.current && setEmail(address),
      () => undefined,
    );
    return () => {
      live.current = false;
    };
  }, [platform, account]);

  const readStorage = () =>
    client.getStorageInfo().then(
      (info) => live.current && setStorage(info),
      () => undefined,
    );

  // The figures are read each time the Privacy section is shown, not again when the dialog draws anew.
  useEffect(() => {
    if (section === "privacy") void readStorage();
  }, [section]);

  function changeRounds(text: string) {
    setRoundsText(text);
    const rounds = readRoundsField(text);
    props.onMaxRoundsChange(rounds);
    writeSetting(client, settingKeys.masterMaxRounds, String(rounds));
  }

  function changeMode(mode: CompileMode) {
    props.onModeChange(mode);
    writeSetting(client, settingKeys.defaultMode, mode);
  }

  async function clearAll() {
    if (!confirm(clearQuestion)) return;
    setClearing(true);
    try {
      await props.onClearLocalData();
      await readStorage();
    } catch {
      // A failed clear shows nothing and leaves the figures as they were.
    } finally {
      if (live.current) setClearing(false);
    }
  }

  function openSource() {
    platform
      .openUrl(props.sourceUrl)
      .catch(() => (props.openWindow ?? ((u) => window.open(u, "_blank")))(props.sourceUrl));
  }

  const appearance = props.appearance;
  const setAppearance = (field: string, value: unknown) => props.onAppearanceChange({ ...appearance, [field]: value });

  const sections: Record<SettingsSection, () => ReactNode> = {
    general: () => (
      <>
        <label className="qx-label" htmlFor="qx-settings-start">
          Startup workspace
        </label>
        <select
          id="qx-settings-start"
          value={props.startWorkspace}
          onChange={(e) => props.onStartWorkspaceChange(e.target.value)}
        >
          {startWorkspaceChoices.map((c) => (
            <option key={c.value} value={c.value}>
              {c.label}
            </option>
          ))}
        </select>
        <div className="qx-settings-help">Which workspace opens when Korvanta launches.</div>
        <div className="qx-label">Confirm destructive actions</div>
        <label className="qx-settings-tick">
          <input
            type="checkbox"
            checked={props.confirmDestructive}
            onChange={(e) => props.onConfirmDestructiveChange(e.target.checked)}
          />
          Ask before deleting prompts, projects, or templates
        </label>
        <div className="qx-label">Autosave</div>
        <div className="qx-settings-help">
          Always on — in-progress prompt text is saved automatically as you type, per prompt. Nothing to configure.
        </div>
      </>
    ),
    appearance: () => (
      <>
        <div className="qx-label">Theme</div>
        <Choice
          values={["dark", "light", "system"]}
          current={appearance.theme}
          onPick={(v) => setAppearance("theme", v)}
        />
        <div className="qx-label">Accent color</div>
        <Choice values={["burgundy", "teal"]} current={appearance.accent} onPick={(v) => setAppearance("accent", v)} />
        <div className="qx-label">UI density</div>
        <Choice
          values={["comfortable", "compact"]}
          current={appearance.density}
          onPick={(v) => setAppearance("density", v)}
        />
        <label className="qx-label" htmlFor="qx-settings-font">
          {`Font size (${Math.round(Number(appearance.fontScale) * 100)}%)`}
        </label>
        <input
          id="qx-settings-font"
          className="qx-settings-slider"
          type="range"
          min={0.85}
          max={1.3}
          step={0.05}
          value={Number(appearance.fontScale)}
          onChange={(e) => setAppearance("fontScale", Number(e.target.value))}
        />
        <label className="qx-settings-tick">
          <input
            type="checkbox"
            checked={appearance.reduceMotion === true}
            onChange={(e) => setAppearance("reduceMotion", e.target.checked)}
          />
          Reduce motion (skips the compile stepper's step-by-step animation)
        </label>
      </>
    ),
    compiler: () => (
      <>
        <div className="qx-label">Default compile mode</div>
        <div className="qx-settings-choice">
          {modes.map((m) => (
            <button
              key={m.mode}
              type="button"
              className={m.mode === props.defaultMode ? "qx-primary" : undefined}
              onClick={() => changeMode(m.mode)}
            >
              {m.label}
            </button>
          ))}
        </div>
        <label className="qx-label" htmlFor="qx-settings-rounds">
          MASTER mode — max deliberation rounds
        </label>
        <input
          id="qx-settings-rounds"
          className="qx-settings-rounds"
          type="number"
          min={1}
          max={5}
          value={roundsText}
          onChange={(e) => changeRounds(e.target.value)}
        />
        <div className="qx-settings-help">Bounds: 1–5. Passed through to runMasterPipeline's maxRounds option.</div>
      </>
    ),
    notifications: () => (
      <>
        <div className="qx-label">Notify me about</div>
        {notificationCategories.map((c) => (
          <label key={c} className="qx-settings-tick">
            <input
              type="checkbox"
              checked={props.notificationSettings[c] === true}
              onChange={(e) =>
                props.onNotificationSettingsChange({ ...props.notificationSettings, [c]: e.target.checked })
              }
            />
            {categoryLabels[c].settings}
          </label>
        ))}
        <div className="qx-settings-help">
          Unchecked categories are never added to the notification bell — not just hidden.
        </div>
      </>
    ),
    privacy: () => (
      <>
        <div className="qx-label">Local data</div>
        <div className="qx-settings-help">
          Korvanta runs entirely on your machine. Prompts, compiles, projects, and templates are stored in a local
          SQLite database only — nothing is uploaded except your own explicit export actions. No telemetry, crash
          reporting, or usage analytics are collected by this app.
        </div>
        <div className="qx-label">Storage</div>
        {storage ? (
          storageLines(storage).map((line) => (
            <div key={line} className="qx-settings-line">
              {line}
            </div>
          ))
        ) : (
          <div className="qx-settings-line">Loading…</div>
        )}
        <button type="button" disabled={clearing} onClick={() => void clearAll()}>
          {clearing ? "Clearing…" : "Clear all local data"}
        </button>
      </>
    ),
    shortcuts: () => (
      <>
        <div className="qx-label">Keyboard shortcuts</div>
        <div className="qx-settings-help">
          Reference only — full remapping isn't built yet, shown honestly rather than as a fake customization UI.
        </div>
        {shortcutRows.map(([action, keys]) => (
          <div key={action} className="qx-settings-shortcut">
            <span>{action}</span>
            <span className="qx-settings-keys">{keys}</span>
          </div>
        ))}
      </>
    ),
    account: () => (account ? account.render(email) : null),
    updates: () => (
      <>
        <div className="qx-label">About</div>
        <div className="qx-settings-line">
          {versionFailed ? "Version unknown" : version === null ? "" : `Version ${version}`}
        </div>
        <button type="button" onClick={openSource}>
          View on GitHub
        </button>
        <UpdaterPanel platform={platform} confirm={confirm} />
      </>
    ),
  };

  return (
    <ModalBackdrop className="qx-settings-backdrop" onDismiss={onClose}>
      <div ref={dialog} className="qx-settings" role="dialog" aria-modal="true" aria-label="Settings" tabIndex={-1}>
        <nav className="qx-settings-nav">
          <div className="qx-label">Settings</div>
          {settingsSections.map((s) => (
            <button
              key={s.key}
              type="button"
              className={s.key === section ? "qx-primary" : undefined}
              onClick={() => setSection(s.key)}
            >
              {s.label}
            </button>
          ))}
          <button type="button" className="qx-settings-close" onClick={onClose}>
            Close
          </button>
        </nav>
        <div className="qx-settings-pane qx-scrollpane">{sections[section]()}</div>
      </div>
    </ModalBackdrop>
  );
}
