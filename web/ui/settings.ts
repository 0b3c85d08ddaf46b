// Every setting key the front end uses (cloud/'s too), with its default and the rule by which a stored text is read.
// Reads fall back to the default on any failure; writes are fire-and-forget.

import type { BackendClient } from "../bridge/backendClient";
import type { CompileMode } from "../bridge/records";
import { keyOrderOf, parseJson, replaceMember } from "../engine/index";

export const settingKeys = {
  defaultMode: "default_mode",
  masterMaxRounds: "master_max_rounds",
  onboardingSeen: "onboarding_seen",
  architectureGroupOrder: "architecture_group_order",
  appearance: "appearance_settings_v1",
  notifications: "notifications_v1",
  notificationSettings: "notification_settings_v1",
  startWorkspace: "start_workspace",
  confirmDestructive: "confirm_destructive",
  draftNewPrompt: "draft_new_prompt",
  // cloud/'s: when the account was last confirmed, when and with which account the library was last synced.
  authLastVerifiedAt: "auth_last_verified_at",
  cloudLastSync: "cloud_last_sync",
  /** Cleared with the rest of the local data. */
  cloudSyncAccount: "cloud_sync_account",
} as const;

export const draftPromptPrefix = "draft_prompt_";

/** Where the editor's text is kept: per prompt, or under the new-prompt key when none is open. */
export function draftKey(activePrompt: { id: string } | null | undefined): string {
  return activePrompt ? draftPromptPrefix + activePrompt.id : settingKeys.draftNewPrompt;
}

export const settingDefaults = {
  mode: "architect" as CompileMode,
  maxRounds: 2,
  startWorkspace: "home",
  confirmDestructive: true,
};

/** A stored mode counts only when it is exactly one of the three (case matters). */
export function readMode(text: string | null): CompileMode | undefined {
  return text === "architect" || text === "quick" || text === "master" ? text : undefined;
}

/** A round limit counts when it reads as a finite number from 1 to 5; fractions pass. */
export function readMaxRounds(text: string | null): number | undefined {
  if (text === null || text.trim() === "") return undefined;
  const n = Number(text);
  return Number.isFinite(n) && n >= 1 && n <= 5 ? n : undefined;
}

export function readWelcomeShown(text: string | null): boolean {
  return text !== "1";
}

export function readStartWorkspace(text: string | null): string | undefined {
  return text !== null && text !== "" ? text : undefined;
}

export function readConfirmDestructive(text: string | null): boolean | undefined {
  return text === null ? undefined : text === "1";
}

/**
 * A stored JSON object read and laid over `defaults`: every stored key replaces its default in place, and
 * keys the defaults lack follow in their stored order. Order-keeping, so a value written back with
 * `toCompactJson` keeps its keys where they stood (the standard reader moves integer-like keys first).
 * Anything but a JSON object gives a copy of the defaults; a text that is not JSON throws.
 */
export function readObjectOver<T extends object>(defaults: T, text: string): T {
  const parsed = parseJson(text);
  // The defaults are this file's own constants, with no integer-like keys: a plain copy keeps their order.
  let record: T = { ...defaults };
  if (parsed === null || typeof parsed !== "object" || Array.isArray(parsed)) return record;
  for (const key of keyOrderOf(parsed)) record = replaceMember(record, key, (parsed as Record<string, unknown>)[key]);
  return record;
}

/** Reads one setting, turning any failure into the given fallback. */
export async function readSetting<T>(
  client: Pick<BackendClient, "getSetting">,
  key: string,
  read: (text: string | null) => T,
  fallback: T,
): Promise<T> {
  try {
    return read(await client.getSetting(key));
  } catch {
    return fallback;
  }
}

/** Fire-and-forget write: the in-memory value stays whatever the store answers. */
export function writeSetting(client: Pick<BackendClient, "setSetting">, key: string, value: string): void {
  try {
    client.setSetting(key, value).catch(() => undefined);
  } catch {
    // A synchronous throw of the bridge is ignored like a rejection.
  }
}
