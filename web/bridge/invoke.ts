// The one call path from the page to the native side. The shell's document-start script defines
// window.__korvanta; its invokeText hands over the answer's JSON text, which is parsed here, once. This
// wrapper adds nothing else (no retry, no time limit, no re-wrapping of errors), so a store command's
// promise rejects with the store's own error text.

export type InvokeArgs = Record<string, unknown> | Uint8Array;
export type Invoke = (command: string, args?: InvokeArgs) => Promise<unknown>;

interface ShellBridge {
  /** Resolves with the answer's JSON text; rejects with the error text. */
  invokeText(command: string, args: InvokeArgs): Promise<string>;
  /**
   * Sets the page's last work before the window closes: the shell waits (a bounded time) for what the
   * handler returns. Answers the handler's removal.
   */
  onClosing?(handler: () => unknown): () => void;
}

declare global {
  interface Window {
    __korvanta?: ShellBridge;
  }
}

/** Text a call rejects with when the page runs outside the desktop shell. */
export const bridgeMissingText = "The desktop bridge is not available: Korvanta must run inside its own window.";

/** Text a call rejects with when its answer cannot be read. */
export const answerNotJsonText = "the answer is not JSON";

function parseAnswer(text: string): unknown {
  try {
    return JSON.parse(text);
  } catch {
    throw answerNotJsonText;
  }
}

export const invoke: Invoke = (command, args) => {
  const bridge = typeof window === "undefined" ? undefined : window.__korvanta;
  if (!bridge || typeof bridge.invokeText !== "function") return Promise.reject(bridgeMissingText);
  return bridge.invokeText(command, args ?? {}).then(parseAnswer);
};
