// The user's settings as the root holds them: read once at start (each by its own rule, each applied as it
// arrives), changed by the studio and the settings dialog, and stored where the change is the root's to store.

import { useCallback, useEffect, useRef, useState } from "react";
import type { BackendClient } from "../bridge/backendClient";
import type { CompileMode } from "../bridge/records";
import {
  applyAppearance,
  defaultAppearance,
  loadAppearance,
  saveAppearance,
  type AppearanceSettings,
} from "./appearance";
import type { CompileEngine } from "./compileEngine";
import {
  readConfirmDestructive,
  readMaxRounds,
  readMode,
  readSetting,
  readStartWorkspace,
  readWelcomeShown,
  settingDefaults,
  settingKeys,
  writeSetting,
} from "./settings";

export interface Settings {
  mode: CompileMode;
  setMode(mode: CompileMode): void;
  maxRounds: number;
  setMaxRounds(rounds: number): void;
  showWelcome: boolean;
  dismissWelcome(): void;
  groupOrder: readonly string[];
  setSectionOrder(order: string[]): void;
  appearance: AppearanceSettings;
  changeAppearance(appearance: AppearanceSettings): void;
  startWorkspace: string;
  changeStartWorkspace(workspace: string): void;
  confirmDestructive: boolean;
  changeConfirmDestructive(on: boolean): void;
}

/** `onStartWorkspace` receives the stored start workspace once, when it has been read. */
export function useSettings(
  client: Pick<BackendClient, "getSetting" | "setSetting">,
  engine: Pick<CompileEngine, "defaultSectionOrder" | "normalizeSectionOrder" | "parseJson">,
  onStartWorkspace: (workspace: string) => void,
): Settings {
  const [mode, setMode] = useState<CompileMode>(settingDefaults.mode);
  const [maxRounds, setMaxRounds] = useState(settingDefaults.maxRounds);
  const [showWelcome, setShowWelcome] = useState(false);
  const [groupOrder, setGroupOrder] = useState<readonly string[]>(engine.defaultSectionOrder);
  const [appearance, setAppearance] = useState<AppearanceSettings>({ ...defaultAppearance });
  const [startWorkspace, setStartWorkspace] = useState(settingDefaults.startWorkspace);
  const [confirmDestructive, setConfirmDestructive] = useState(settingDefaults.confirmDestructive);
  const startWorkspaceRead = useRef(onStartWorkspace);
  startWorkspaceRead.current = onStartWorkspace;

  useEffect(() => {
    let live = true;
    const apply = <T>(p: Promise<T>, set: (value: T) => void) => p.then((v) => live && set(v));
    const none = undefined;
    apply(readSetting(client, settingKeys.defaultMode, readMode, none), (m) => m && setMode(m));
    apply(readSetting(client, settingKeys.masterMaxRounds, readMaxRounds, none), (r) => r !== none && setMaxRounds(r));
    apply(readSetting(client, settingKeys.onboardingSeen, readWelcomeShown, false), setShowWelcome);
    apply(
      readSetting(
        client,
        settingKeys.architectureGroupOrder,
        (text) => (text ? engine.normalizeSectionOrder(engine.parseJson(text)) : none),
        none,
      ),
      (order) => order && setGroupOrder(order),
    );
    apply(loadAppearance(client), (a) => {
      setAppearance(a);
      applyAppearance(a);
    });
    apply(readSetting(client, settingKeys.startWorkspace, readStartWorkspace, none), (w) => {
      if (w !== none) {
        setStartWorkspace(w);
        startWorkspaceRead.current(w);
      }
    });
    apply(readSetting(client, settingKeys.confirmDestructive, readConfirmDestructive, none), (c) => {
      if (c !== none) setConfirmDestructive(c);
    });
    return () => {
      live = false;
    };
  }, [client, engine]);

  const setSectionOrder = useCallback(
    (order: string[]) => {
      setGroupOrder(order);
      writeSetting(client, settingKeys.architectureGroupOrder, JSON.stringify(order));
    },
    [client],
  );

  const dismissWelcome = useCallback(() => {
    setShowWelcome(false);
    writeSetting(client, settingKeys.onboardingSeen, "1");
  }, [client]);

  const changeAppearance = useCallback(
    (a: AppearanceSettings) => {
      setAppearance(a);
      applyAppearance(a);
      saveAppearance(client, a).catch(() => undefined);
    },
    [client],
  );

  const changeStartWorkspace = useCallback(
    (w: string) => {
      setStartWorkspace(w);
      writeSetting(client, settingKeys.startWorkspace, w);
    },
    [client],
  );

  const changeConfirmDestructive = useCallback(
    (on: boolean) => {
      setConfirmDestructive(on);
      writeSetting(client, settingKeys.confirmDestructive, on ? "1" : "0");
    },
    [client],
  );

  return {
    mode,
    setMode,
    maxRounds,
    setMaxRounds,
    showWelcome,
    dismissWelcome,
    groupOrder,
    setSectionOrder,
    appearance,
    changeAppearance,
    startWorkspace,
    changeStartWorkspace,
    confirmDestructive,
    changeConfirmDestructive,
  };
}
