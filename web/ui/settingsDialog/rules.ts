// The settings dialog's reading rules, free of rendering.

import type { StorageInfo } from "../../bridge/records";

/** The rounds field: 0 and text that does not read give 2; the rest is clamped to 1–5 (fractions stay). */
export function readRoundsField(text: string): number {
  const n = text.trim() === "" ? NaN : Number(text);
  if (!Number.isFinite(n) || n === 0) return 2;
  return Math.min(5, Math.max(1, n));
}

export function storageLines(info: StorageInfo): [string, string, string] {
  return [
    `Database size: ${(info.db_size_bytes / 1024).toFixed(1)} KB`,
    `${info.prompt_count} prompts · ${info.compile_count} compiles`,
    `${info.project_count} projects · ${info.template_count} templates`,
  ];
}

/** "Dark", "Burgundy": the stored value with its first letter in upper case. */
export const capitalised = (value: string) => value.charAt(0).toUpperCase() + value.slice(1);

export const settingsSections = [
  { key: "general", label: "General" },
  { key: "appearance", label: "Appearance" },
  { key: "compiler", label: "Compiler" },
  { key: "notifications", label: "Notifications" },
  { key: "privacy", label: "Privacy & Storage" },
  { key: "shortcuts", label: "Keyboard Shortcuts" },
  { key: "account", label: "Account" },
  { key: "updates", label: "Updates" },
] as const;
export type SettingsSection = (typeof settingsSections)[number]["key"];

export const startWorkspaceChoices = [
  { value: "home", label: "Home" },
  { value: "studio", label: "Diroda Duzaru" },
  { value: "projects", label: "Projects" },
  { value: "templates", label: "Templates" },
  { value: "library", label: "Library" },
  { value: "history", label: "History" },
] as const;

export const shortcutRows = [
  ["Compile", "Ctrl/Cmd + Enter"],
  ["New prompt", "Ctrl/Cmd + Shift + N"],
  ["Command palette", "Ctrl/Cmd + K"],
  ["Cancel a running compile", "Escape"],
] as const;

export const clearQuestion =
  "This permanently deletes every prompt, compile, project, and template stored locally. This cannot be undone. Continue?";
