// The editor-text saver: 500 ms after the last change of the text or of the active prompt's record, the
// text is stored under the active prompt's draft key. A text still waiting when the window closes is
// written before it goes.

import { useCallback, useEffect, useMemo, useRef, type MutableRefObject } from "react";
import type { BackendClient } from "../bridge/backendClient";
import type { PlatformServices } from "../bridge/platform";
import type { Prompt } from "../bridge/records";
import { draftKey } from "./settings";

export const draftSaveDelayMs = 500;

export interface DraftSaver {
  /** A change the user made to the text (typing, an example); only these are written early by `flush`. */
  markEdited(): void;
  /**
   * Writes a pending edit at once, under the key it belongs to, and cancels its timer. Called before the
   * active prompt changes, so words typed just before a switch are not lost.
   */
  flush(): void;
}

/**
 * `activeRef` is the active prompt as the flows see it (set before the render); `loadingDraft` is non-zero
 * while the editor text of a newly opened prompt is still being read, when the text on screen belongs to
 * no key and nothing may be written. `closing` is where the saver asks to be told the window closes.
 */
export function useDraftSaver(
  client: Pick<BackendClient, "setSetting">,
  rawInput: string,
  activePrompt: Prompt | null,
  activeRef: MutableRefObject<Prompt | null>,
  loadingDraft: MutableRefObject<number>,
  closing?: PlatformServices["onWindowClosing"],
): DraftSaver {
  const text = useRef(rawInput);
  text.current = rawInput;
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const edited = useRef(false);
  // Settles once the store has answered; a failure is ignored, as for every draft write.
  const write = useCallback(async () => {
    timer.current = undefined;
    edited.current = false;
    if (loadingDraft.current !== 0) return;
    try {
      await client.setSetting(draftKey(activeRef.current), text.current);
    } catch {
      // The next change writes again.
    }
  }, [client, activeRef, loadingDraft]);

  const previous = useRef({ rawInput, activePrompt });
  useEffect(() => {
    const prev = previous.current;
    if (prev.rawInput === rawInput && prev.activePrompt === activePrompt) return;
    previous.current = { rawInput, activePrompt };
    timer.current = setTimeout(() => void write(), draftSaveDelayMs);
    return () => {
      clearTimeout(timer.current);
      timer.current = undefined;
    };
  }, [rawInput, activePrompt, write]);

  // The window is closing: whatever the timer would have written is written now.
  useEffect(
    () =>
      closing?.(async () => {
        if (timer.current === undefined) return;
        clearTimeout(timer.current);
        await write();
      }),
    [closing, write],
  );

  const markEdited = useCallback(() => {
    edited.current = true;
  }, []);
  const flush = useCallback(() => {
    if (!edited.current) return;
    clearTimeout(timer.current);
    void write();
  }, [write]);
  return useMemo(() => ({ markEdited, flush }), [markEdited, flush]);
}

/** A stored editor text; null when none is stored, it is not a text, or the read fails. */
export async function readDraftText(client: Pick<BackendClient, "getSetting">, key: string): Promise<string | null> {
  try {
    return await client.getSetting(key);
  } catch {
    return null;
  }
}
