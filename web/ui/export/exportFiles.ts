// Pure parts of export and import: the project folder's name and README, the file pickers' filters, and
// how a chosen import file is read (JSON holding a compiled prompt, or raw text).

import { acceptImportedValue, parseJson, type TargetProfileId } from "../../engine/index";
import type { FileFilter } from "../../bridge/platform";
import { cutWhole } from "../text";

export const targetOptions: readonly { value: TargetProfileId; label: string }[] = [
  { value: "generic", label: "Generic AI" },
  { value: "claude", label: "Claude" },
  { value: "chatgpt", label: "ChatGPT" },
  { value: "coding-agent", label: "Coding Agent" },
  { value: "image-model", label: "Image Model" },
];

export const markdownFilter: FileFilter = { name: "Markdown", extensions: ["md"] };
export const jsonFilter: FileFilter = { name: "JSON", extensions: ["json"] };
export const importFilter: FileFilter = { name: "Prompt files", extensions: ["txt", "md", "markdown", "json"] };

export const untitledFolder = "untitled-prompt";

/**
 * A folder name from a prompt title: characters no file system takes are dropped, blanks become single
 * hyphens, and the name is cut to 80 characters. A name of nothing (or only dots, which would name the
 * picked folder or its parent) becomes "untitled-prompt".
 */
export function sanitizeFolderName(title: string): string {
  const name = title
    .trim()
    .replace(/[<>:"/\\|?*\u0000-\u001f]/g, "")
    .replace(/\s+/g, "-")
    .replace(/^-+|-+$/g, "");
  if (name === "" || /^\.+$/.test(name)) return untitledFolder;
  return cutWhole(name, 80);
}

const two = (n: number) => String(n).padStart(2, "0");

/** The project folder's README: seven lines joined by line feeds. */
export function readmeText(title: string, mode: string, now: Date): string {
  const date = `${String(now.getUTCFullYear()).padStart(4, "0")}-${two(now.getUTCMonth() + 1)}-${two(now.getUTCDate())}`;
  return [
    `# ${title === "" ? "Untitled prompt" : title}`,
    "",
    `Generated: ${date}`,
    `Mode: ${mode.toUpperCase()}`,
    "",
    "Compiled by Korvanta — paste prompt.md into your AI system of choice to begin.",
    "",
  ].join("\n");
}

/** Joins path parts with "/", whatever separator the picked path uses itself. */
export const joinPath = (...parts: string[]) => parts.join("/");

export const notJsonText = "That .json file is not valid JSON.";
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
