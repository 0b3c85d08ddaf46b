// The user's look: theme, accent, density, font scale and motion, stored as one JSON setting and applied
// as attributes on the document's root element (the style sheet's tokens key off them).

import type { BackendClient } from "../bridge/backendClient";
import { toCompactJson } from "../engine/index";
import { readObjectOver, settingKeys } from "./settings";

export interface AppearanceSettings {
  theme: "dark" | "light" | "system" | (string & {});
  accent: "burgundy" | "teal" | (string & {});
  density: "comfortable" | "compact" | (string & {});
  fontScale: number;
  reduceMotion: boolean;
  [key: string]: unknown;
}

export const defaultAppearance: Readonly<AppearanceSettings> = Object.freeze({
  theme: "dark",
  accent: "burgundy",
  density: "comfortable",
  fontScale: 1,
  reduceMotion: false,
});

/** Stored fields lie over the defaults unvalidated; anything unreadable gives the defaults. */
export async function loadAppearance(client: Pick<BackendClient, "getSetting">): Promise<AppearanceSettings> {
  try {
    const text = await client.getSetting(settingKeys.appearance);
    if (text === null || text === undefined || text === "") return { ...defaultAppearance };
    return readObjectOver<AppearanceSettings>(defaultAppearance, String(text));
  } catch {
    return { ...defaultAppearance };
  }
}

export function saveAppearance(
  client: Pick<BackendClient, "setSetting">,
  appearance: AppearanceSettings,
): Promise<void> {
  return client.setSetting(settingKeys.appearance, toCompactJson(appearance)).then(() => undefined);
}

export type ColorSchemeQuery = (query: string) => boolean | undefined;

const systemPrefersLight: ColorSchemeQuery = (query) =>
  typeof window !== "undefined" && typeof window.matchMedia === "function"
    ? window.matchMedia(query).matches
    : undefined;

export function applyAppearance(
  appearance: AppearanceSettings,
  root: HTMLElement = document.documentElement,
  matches: ColorSchemeQuery = systemPrefersLight,
): void {
  const theme =
    appearance.theme === "system"
      ? matches("(prefers-color-scheme: light)") === true
        ? "light"
        : "dark"
      : String(appearance.theme);
  root.setAttribute("data-theme", theme);
  setOrRemove(root, "data-accent", appearance.accent === "teal" ? "teal" : null);
  setOrRemove(root, "data-density", appearance.density === "compact" ? "compact" : null);
  setOrRemove(root, "data-motion", appearance.reduceMotion === true ? "reduced" : null);
  root.style.setProperty("--qx-font-scale", String(appearance.fontScale));
}

function setOrRemove(root: HTMLElement, name: string, value: string | null): void {
  if (value === null) root.removeAttribute(name);
  else root.setAttribute(name, value);
}
