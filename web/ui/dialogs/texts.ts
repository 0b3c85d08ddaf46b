// The texts of the batch, comparison and version-history dialogs, as pure functions of their state.

import type { BucketKey } from "../../engine/index";
import { titleFromText } from "../compileFlow";
import { dateFormat } from "../format";
import { cutWhole } from "../text";

export const titleLength = 60;

/** The two label sets of the six item lists, in list order; the two dialogs word them differently. */
export const historyListLabels: readonly (readonly [BucketKey, string])[] = [
  ["userRequirements", "User Requirements"],
  ["nonNegotiables", "Non-Negotiables"],
  ["preferences", "Preferences"],
  ["constraints", "Constraints"],
  ["assumptions", "Assumptions"],
  ["functionalRequirements", "Functional Requirements"],
];
export const compareListLabels: readonly (readonly [BucketKey, string])[] = [
  ["userRequirements", "User requirements"],
  ["nonNegotiables", "Non-negotiables"],
  ["preferences", "Preferences"],
  ["constraints", "Constraints"],
  ["assumptions", "Assumptions"],
  ["functionalRequirements", "Functional requirements"],
];

/** A batch line's prompt title: its first 60 characters, never half of one. */
export function batchTitle(line: string): string {
  return cutWhole(line, titleLength);
}

/** The title of the prompt "Use this" creates: titled as a compile titles a new prompt. */
export const compareTitle: (rawInput: string) => string = titleFromText;

/** A batch line as its result row shows it: the same characters as its prompt's title, nothing added. */
export const shownLine: (line: string) => string = batchTitle;

export function batchModeLabel(mode: string): string {
  return `One prompt per line · ${mode.toUpperCase()} mode · blank lines skipped`;
}

export interface BatchProgress {
  done: number;
  total: number;
}

/** The run button: the line count while idle, the progress while a run goes on. */
export function batchButtonText(lineCount: number, running: BatchProgress | null): string {
  if (running) return `Compiling ${running.done} of ${running.total}…`;
  if (lineCount === 0) return "Compile prompts";
  return lineCount === 1 ? "Compile 1 prompt" : `Compile ${lineCount} prompts`;
}

export function batchProgressText({ done, total }: BatchProgress): string {
  return `${done} of ${total} compiled`;
}

export function batchSummary(succeeded: number, failed: number): string {
  return `${succeeded} succeeded, ${failed} failed`;
}

export function compareStatusText(anyRunning: boolean, maxRounds: number): string {
  const head = anyRunning ? "Running QUICK / ARCHITECT / MASTER on the current input…" : "All three modes finished.";
  return `${head} MASTER max rounds: ${maxRounds}.`;
}

// Made once: a version list can hold thousands of entries.
const localDateTime = dateFormat({
  year: "numeric",
  month: "numeric",
  day: "numeric",
  hour: "numeric",
  minute: "2-digit",
  second: "2-digit",
});

/** A stored time stamp as local date and time; a text that is no time stays as it was. */
export function localTimeText(stamp: unknown): string {
  const text = String(stamp);
  const time = Date.parse(text);
  return Number.isNaN(time) ? text : localDateTime().format(time);
}

/** A version entry: "<MODE> — <local date and time>". */
export function versionLabel(mode: unknown, createdAt: unknown): string {
  return `${String(mode).toUpperCase()} — ${localTimeText(createdAt)}`;
}

/** A field key as a heading: its first letter in capitals. */
export function fieldHeading(field: string): string {
  return field.charAt(0).toUpperCase() + field.slice(1);
}
