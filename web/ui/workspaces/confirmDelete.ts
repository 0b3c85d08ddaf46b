// Project and template deletes ask first while the setting "Ask before deleting prompts, projects, or
// templates" (`confirm_destructive`) is on, and run at once while it is off.

import { shortLabel } from "./promptLists";

export interface DeleteConfirmation {
  /** The setting `confirm_destructive`. */
  confirmDestructive: boolean;
  /** The web view's confirmation box; tests pass their own answer. */
  confirm?: (message: string) => boolean;
}

export const projectDeleteQuestion = (name: string) =>
  `Delete the project "${shortLabel(name)}"? Its prompts stay in your library, without a project.`;

export const templateDeleteQuestion = (title: string) =>
  `Delete the template "${shortLabel(title)}"? This cannot be undone.`;

/** True when the delete may go ahead: the setting is off, or the user agreed. */
export function deleteAllowed({ confirmDestructive, confirm }: DeleteConfirmation, question: string): boolean {
  if (!confirmDestructive) return true;
  return (confirm ?? ((m: string) => window.confirm(m)))(question);
}
