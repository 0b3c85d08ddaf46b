// The notification store: switches per category and the list, newest first, at most 50 entries. Pure
// functions over values; AppRoot holds the values and writes them back after each change.

import type { BackendClient } from "../bridge/backendClient";
import { parseJson, replaceMember, toCompactJson } from "../engine/index";
import { readObjectOver, settingKeys, writeSetting } from "./settings";

export const notificationCategories = ["compilation", "system", "project", "updates", "errors"] as const;
export type NotificationCategory = (typeof notificationCategories)[number];

export type NotificationSettings = Record<NotificationCategory, boolean> & Record<string, unknown>;

export interface AppNotification {
  id: string;
  category: NotificationCategory;
  message: string;
  createdAt: string;
  read: boolean;
}

export const maxNotifications = 50;

export const defaultNotificationSettings: Readonly<NotificationSettings> = Object.freeze({
  compilation: true,
  system: true,
  project: true,
  updates: true,
  errors: true,
});

export const categoryLabels: Record<NotificationCategory, { settings: string; panel: string }> = {
  compilation: { settings: "Compilation complete / failed", panel: "Compilation" },
  system: { settings: "Background tasks", panel: "System" },
  project: { settings: "Project changes", panel: "Project" },
  updates: { settings: "App updates", panel: "Updates" },
  errors: { settings: "Errors", panel: "Errors" },
};

/** Milliseconds, a hyphen and up to six base-36 digits of a random fraction. */
export function newNotificationId(now: number = Date.now(), random: number = Math.random()): string {
  const fraction = random.toString(36).split(".")[1] ?? "";
  return `${now}-${fraction.slice(0, 6)}`;
}

/** The list after adding one entry; unchanged when the category's switch is off or missing. */
export function withNotification(
  list: readonly AppNotification[],
  settings: NotificationSettings,
  category: NotificationCategory,
  message: string,
  now: Date = new Date(),
): readonly AppNotification[] {
  if (settings[category] !== true) return list;
  const entry: AppNotification = {
    id: newNotificationId(now.getTime()),
    category,
    message,
    createdAt: now.toISOString(),
    read: false,
  };
  return [entry, ...list].slice(0, maxNotifications);
}

// Stored entries keep their own key order when written back, hence no object spread.
export const markRead = (list: readonly AppNotification[], id: string): AppNotification[] =>
  list.map((n) => (n.id === id ? replaceMember(n, "read", true) : n));

export const markAllRead = (list: readonly AppNotification[]): AppNotification[] =>
  list.map((n) => replaceMember(n, "read", true));

export const unreadCount = (list: readonly AppNotification[]): number => list.filter((n) => !n.read).length;

/** A stored list that is not a JSON list reads as empty. */
export function readNotifications(text: string | null): AppNotification[] {
  if (!text) return [];
  try {
    const parsed = parseJson(text);
    if (!Array.isArray(parsed)) return [];
    // Entries are shown as text; only non-objects are dropped so one bad entry cannot break the panel.
    return parsed.filter((n) => n !== null && typeof n === "object").slice(0, maxNotifications) as AppNotification[];
  } catch {
    return [];
  }
}

/** A stored object lies over the defaults; anything unreadable gives the defaults. */
export function readNotificationSettings(text: string | null): NotificationSettings {
  if (!text) return { ...defaultNotificationSettings };
  try {
    return readObjectOver<NotificationSettings>(defaultNotificationSettings, text);
  } catch {
    return { ...defaultNotificationSettings };
  }
}

export async function loadNotifications(client: Pick<BackendClient, "getSetting">): Promise<AppNotification[]> {
  try {
    return readNotifications(await client.getSetting(settingKeys.notifications));
  } catch {
    return [];
  }
}

export async function loadNotificationSettings(
  client: Pick<BackendClient, "getSetting">,
): Promise<NotificationSettings> {
  try {
    return readNotificationSettings(await client.getSetting(settingKeys.notificationSettings));
  } catch {
    return { ...defaultNotificationSettings };
  }
}

export function saveNotifications(client: Pick<BackendClient, "setSetting">, list: readonly AppNotification[]): void {
  writeSetting(client, settingKeys.notifications, toCompactJson(list.slice(0, maxNotifications)));
}

export function saveNotificationSettings(
  client: Pick<BackendClient, "setSetting">,
  settings: NotificationSettings,
): void {
  writeSetting(client, settingKeys.notificationSettings, toCompactJson(settings));
}
