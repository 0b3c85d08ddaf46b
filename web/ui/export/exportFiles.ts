// Pure parts of export: the project folder's name and README, the targets and the file pickers' filters.

import type { TargetProfileId } from "../../engine/index";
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

/** The project folder's files, in the order they are written. */
export const projectFileNames = ["prompt.md", "prompt.json", "README.md"] as const;
export type ProjectFileName = (typeof projectFileNames)[number];

export const replaceButtons = { accept: "Replace", cancel: "Cancel" };

/** The question asked before files of a project folder are replaced: which ones, and in which folder. */
export function replaceQuestion(folder: string, names: readonly string[]): string {
  const quoted = names.map((n) => `"${n}"`);
  const list = quoted.length === 1 ? quoted[0] : `${quoted.slice(0, -1).join(", ")} and ${quoted[quoted.length - 1]}`;
  return names.length === 1
    ? `${list} already exists in "${folder}". Replace it?`
    : `${list} already exist in "${folder}". Replace them?`;
}

/** Joins path parts with "/", whatever separator the picked path uses itself. */
export const joinPath = (...parts: string[]) => parts.join("/");
