// How a file picked for import is read: JSON holding a compiled prompt, or raw text; and the title of the
// prompt an imported record becomes. Pure, so it tests without the dialog.

import { acceptImportedValue, parseJson } from "../../engine/index";
import type { FileFilter } from "../../bridge/platform";
import { cutWhole } from "../text";

export const importFilter: FileFilter = { name: "Prompt files", extensions: ["txt", "md", "markdown", "json"] };

/** The longest file the import reads; a longer one would hold the window while it is read and parsed. */
export const importMaxBytes = 16 * 1024 * 1024;

export const notJsonText = "That .json file is not valid JSON.";
export const tooLargeText = `That file is too large to import (over ${importMaxBytes / (1024 * 1024)} MiB).`;
export const notCompiledText =
  "That .json file doesn't look like a Korvanta-compiled prompt — expected a CompiledPrompt shape.";

export type ImportedFile =
  | { kind: "raw"; text: string }
  | { kind: "compiled"; record: Record<string, unknown> }
  | { kind: "refused"; message: string };

/** How a file's text is taken: by its name alone, ".json" in any case meaning a compiled prompt. */
export function readImportedFile(path: string, text: string): ImportedFile {
  if (!path.toLowerCase().endsWith(".json")) return { kind: "raw", text };
  let value: unknown;
  try {
    // The order-keeping reader: an imported record is stored with its keys in their own order.
    value = parseJson(text);
  } catch {
    return { kind: "refused", message: notJsonText };
  }
  const record = acceptImportedValue(value);
  return record ? { kind: "compiled", record } : { kind: "refused", message: notCompiledText };
}

/** The title of a prompt made from an imported record: its objective, else its first requirement's text. */
export function importedTitle(record: Record<string, unknown>): string {
  const objective = record.objective;
  if (typeof objective === "string" && objective !== "") return cutWhole(objective, 60);
  const first = Array.isArray(record.userRequirements) ? record.userRequirements[0] : undefined;
  const text = first !== null && typeof first === "object" ? (first as { text?: unknown }).text : undefined;
  if (typeof text === "string" && text !== "") return cutWhole(text, 60);
  return "Imported prompt";
}
