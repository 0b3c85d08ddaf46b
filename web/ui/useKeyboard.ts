// The root's shortcuts: one key-down listener on the window while the root is mounted. Ctrl and the Meta
// key count alike.

import { useEffect, useRef } from "react";

export interface Shortcuts {
  /** Ctrl+K. */
  togglePalette(): void;
  /** Ctrl+Enter; its default action is kept while a compile runs. */
  compile(): void;
  /** Ctrl+Shift+N. */
  newPrompt(): void;
  /** Escape while a compile runs. */
  skipReplay(): void;
  compiling(): boolean;
}

export function useKeyboard(shortcuts: Shortcuts): void {
  const latest = useRef(shortcuts);
  latest.current = shortcuts;
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      const keys = latest.current;
      const mod = e.ctrlKey || e.metaKey;
      if (mod && (e.key === "k" || e.key === "K")) {
        e.preventDefault();
        keys.togglePalette();
      } else if (mod && e.key === "Enter") {
        if (keys.compiling()) return;
        e.preventDefault();
        keys.compile();
      } else if (mod && e.shiftKey && (e.key === "N" || e.key === "n")) {
        e.preventDefault();
        keys.newPrompt();
      } else if (e.key === "Escape") {
        if (keys.compiling()) keys.skipReplay();
      }
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, []);
}
