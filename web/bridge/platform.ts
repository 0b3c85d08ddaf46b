// The shell's platform services the page calls through the same bridge as the store. Each operation is
// one invoke; the page's grant decides what the shell lets through (the clipboard is refused, so copying
// falls back to the web view's own clipboard in the caller).

import type { Invoke } from "./invoke";

export interface FileFilter {
  name: string;
  extensions: string[];
}

export interface PlatformServices {
  /** The shell's clipboard; the window's grant refuses it, so callers fall back to the web view's. */
  writeClipboardText(text: string): Promise<void>;
  /** Save dialog: the chosen path, or null when cancelled. */
  saveDialog(defaultPath: string, filter: FileFilter): Promise<string | null>;
  /** Folder picker (recursive admission): the chosen folder, or null when cancelled. */
  pickFolder(): Promise<string | null>;
  /** File picker for one file: the chosen path, or null when cancelled (or when a list comes back). */
  pickFile(filter: FileFilter): Promise<string | null>;
  /** Whether anything (a file, a folder, a link) is at the path; the path must lie where a pick admitted. */
  pathExists(path: string): Promise<boolean>;
  /**
   * The shell's question box with two buttons: true when the user chose `accept`, false for `cancel` or
   * when the box was closed unanswered.
   */
  ask(message: string, buttons: QuestionButtons): Promise<boolean>;
  makeDirectory(path: string): Promise<void>;
  writeTextFile(path: string, text: string): Promise<void>;
  /**
   * The file's text. With `maxBytes`, a file longer than that is refused before it is read, with a
   * `FileTooLargeError`.
   */
  readTextFile(path: string, maxBytes?: number): Promise<string>;
  /**
   * Sets the page's last work before the window closes; the shell waits for its promise, a bounded time.
   * Answers the handler's removal.
   */
  onWindowClosing(handler: () => Promise<unknown>): () => void;
  appVersion(): Promise<string>;
  openUrl(url: string): Promise<void>;
  /** null when the feed offers nothing newer. */
  checkForUpdate(): Promise<UpdateOffer | null>;
  downloadAndInstall(update: UpdateOffer): Promise<void>;
  restart(): Promise<void>;
}

export interface QuestionButtons {
  accept: string;
  cancel: string;
}

/** The file-system service's refusal of a file longer than the caller's limit starts with this text. */
export const fileTooLargePrefix = "file is too large: ";

export class FileTooLargeError extends Error {
  constructor(readonly limit: number) {
    super(`The file is over ${limit} bytes.`);
    this.name = "FileTooLargeError";
  }
}

export interface UpdateOffer {
  version: string;
  [key: string]: unknown;
}

const asPath = (answer: unknown): string | null => (typeof answer === "string" && answer !== "" ? answer : null);

export function createPlatformServices(invoke: Invoke): PlatformServices {
  return {
    writeClipboardText: async (text) => {
      await invoke("plugin:clipboard-manager|write_text", { text });
    },
    saveDialog: async (defaultPath, filter) =>
      asPath(await invoke("plugin:dialog|save", { options: { defaultPath, filters: [filter] } })),
    pickFolder: async () => {
      const answer = await invoke("plugin:dialog|open", { options: { directory: true, recursive: true } });
      return asPath(Array.isArray(answer) ? answer[0] : answer);
    },
    pickFile: async (filter) => {
      const answer = await invoke("plugin:dialog|open", { options: { multiple: false, filters: [filter] } });
      return Array.isArray(answer) ? null : asPath(answer);
    },
    pathExists: async (path) => (await invoke("plugin:fs|exists", { path })) === true,
    ask: async (message, buttons) =>
      (await invoke("plugin:dialog|message", {
        message,
        kind: "warning",
        buttons: { ok: buttons.accept, cancel: buttons.cancel },
      })) === true,
    makeDirectory: async (path) => {
      await invoke("plugin:fs|mkdir", { path, options: { recursive: true } });
    },
    writeTextFile: async (path, text) => {
      await invoke("plugin:fs|write_text_file", { path, data: Array.from(new TextEncoder().encode(text)) });
    },
    readTextFile: async (path, maxBytes) => {
      let answer: unknown;
      try {
        answer = await invoke(
          "plugin:fs|read_text_file",
          maxBytes === undefined ? { path } : { path, options: { maxBytes } },
        );
      } catch (e) {
        if (maxBytes !== undefined && typeof e === "string" && e.startsWith(fileTooLargePrefix))
          throw new FileTooLargeError(maxBytes);
        throw e;
      }
      return typeof answer === "string" ? answer : new TextDecoder().decode(new Uint8Array(answer as number[]));
    },
    onWindowClosing: (handler) => {
      const shell = typeof window === "undefined" ? undefined : window.__korvanta;
      return typeof shell?.onClosing === "function" ? shell.onClosing(handler) : () => {};
    },
    appVersion: async () => String(await invoke("plugin:app|version", {})),
    openUrl: async (url) => {
      await invoke("plugin:opener|open_url", { url });
    },
    checkForUpdate: async () => {
      const answer = await invoke("plugin:updater|check", {});
      return answer && typeof answer === "object" ? (answer as UpdateOffer) : null;
    },
    downloadAndInstall: async (update) => {
      await invoke("plugin:updater|download_and_install", { ...update });
    },
    restart: async () => {
      await invoke("plugin:process|restart", {});
    },
  };
}
