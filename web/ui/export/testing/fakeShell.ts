// The shell's dialog, file-system and clipboard services as the page reaches them through `invoke`, in
// memory: dialogs answer from a queue the test fills, files live in a map, and the clipboard is refused by
// the grant as in the real window. Any command can be made to fail.

import type { Invoke } from "../../../bridge/invoke";

export interface FakeShell {
  invoke: Invoke;
  /** Answers of the next dialogs, in order: a path, a list of paths, or null for a cancel. */
  dialogAnswers: (string | string[] | null)[];
  /** Answers of the next question boxes, in order: true for the accepting button, false for the other. */
  questionAnswers: boolean[];
  files: Map<string, string>;
  folders: Set<string>;
  calls: { command: string; args: Record<string, unknown> }[];
  fail(command: string, text: string): void;
}

const refusedClipboard = "plugin:clipboard-manager|write_text not allowed by the window's grant";

export function createFakeShell(): FakeShell {
  const failures = new Map<string, string>();
  const shell: FakeShell = {
    dialogAnswers: [],
    questionAnswers: [],
    files: new Map(),
    folders: new Set(),
    calls: [],
    fail: (command, text) => void failures.set(command, text),
    invoke: async (command, args) => {
      const a = (args ?? {}) as Record<string, unknown>;
      shell.calls.push({ command, args: a });
      const failure = failures.get(command);
      if (failure !== undefined) throw failure;
      switch (command) {
        case "plugin:clipboard-manager|write_text":
          throw refusedClipboard;
        case "plugin:dialog|save":
        case "plugin:dialog|open":
          if (shell.dialogAnswers.length === 0) throw "no dialog answer queued";
          return shell.dialogAnswers.shift();
        case "plugin:dialog|message":
          if (a.buttons === undefined) return null;
          if (shell.questionAnswers.length === 0) throw "no question answer queued";
          return shell.questionAnswers.shift();
        case "plugin:fs|exists":
          return shell.files.has(String(a.path)) || shell.folders.has(String(a.path));
        case "plugin:fs|mkdir":
          shell.folders.add(String(a.path));
          return null;
        case "plugin:fs|write_text_file": {
          const bytes = new Uint8Array(a.data as number[]);
          shell.files.set(String(a.path), new TextDecoder().decode(bytes));
          return null;
        }
        case "plugin:fs|read_text_file": {
          const text = shell.files.get(String(a.path));
          if (text === undefined) throw `failed to open file at path: ${String(a.path)}`;
          const bytes = new TextEncoder().encode(text);
          const limit = (a.options as { maxBytes?: number } | undefined)?.maxBytes;
          if (limit !== undefined && bytes.length > limit)
            throw `file is too large: ${String(a.path)} is over ${limit} bytes`;
          return Array.from(bytes);
        }
      }
      throw `Command ${command} not found`;
    },
  };
  return shell;
}
