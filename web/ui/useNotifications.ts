// The notification list and its switches: read once at start, changed by the flows and the panel, and
// stored after every change.

import { useCallback, useEffect, useRef, useState } from "react";
import type { BackendClient } from "../bridge/backendClient";
import {
  defaultNotificationSettings,
  loadNotificationSettings,
  loadNotifications,
  saveNotificationSettings,
  saveNotifications,
  withNotification,
  type AppNotification,
  type NotificationCategory,
  type NotificationSettings,
} from "./notifications";

export interface Notifications {
  list: readonly AppNotification[];
  settings: NotificationSettings;
  /** Adds a message in front when its category's switch is on. */
  add(category: NotificationCategory, message: string): void;
  /** Mark read, mark all read, clear. */
  change(change: (list: readonly AppNotification[]) => readonly AppNotification[]): void;
  changeSettings(settings: NotificationSettings): void;
}

export function useNotifications(client: Pick<BackendClient, "getSetting" | "setSetting">): Notifications {
  const [list, setList] = useState<readonly AppNotification[]>([]);
  const [settings, setSettings] = useState<NotificationSettings>({ ...defaultNotificationSettings });
  // A message added right after a switch changed obeys the new switch, before the next render.
  const latestSettings = useRef(settings);
  latestSettings.current = settings;

  useEffect(() => {
    let live = true;
    void loadNotificationSettings(client).then((s) => live && setSettings(s));
    void loadNotifications(client).then((l) => live && setList(l));
    return () => {
      live = false;
    };
  }, [client]);

  const add = useCallback(
    (category: NotificationCategory, message: string) => {
      setList((current) => {
        const next = withNotification(current, latestSettings.current, category, message);
        if (next !== current) saveNotifications(client, next);
        return next;
      });
    },
    [client],
  );

  const change = useCallback(
    (apply: (current: readonly AppNotification[]) => readonly AppNotification[]) => {
      setList((current) => {
        const next = apply(current);
        saveNotifications(client, next);
        return next;
      });
    },
    [client],
  );

  const changeSettings = useCallback(
    (next: NotificationSettings) => {
      setSettings(next);
      latestSettings.current = next;
      saveNotificationSettings(client, next);
    },
    [client],
  );

  return { list, settings, add, change, changeSettings };
}
