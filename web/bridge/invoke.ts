// The one call path from the page to the native side. The shell's document-start script defines
// window.__korvanta.invoke; this wrapper adds nothing to it (no retry, no time limit, no re-wrapping of
// errors), so a store command's promise rejects with the store's own error text.

export type InvokeArgs = Record<string, unknown> | Uint8Array;
export type Invoke = (command: string, args?: InvokeArgs) => Promise<unknown>;

interface ShellBridge {
  invoke(command: string, args: InvokeArgs): Promise<unknown>;
}

declare global {
  interface Window {
    __korvanta?: ShellBridge;
  }
}

/** Text a call rejects with when the page runs outside the desktop shell. */
export const bridgeMissingText = "The desktop bridge is not available: Korvanta must run inside its own window.";

export const invoke: Invoke = (command, args) => {
  const bridge = typeof window === "undefined" ? undefined : window.__korvanta;
  if (!bridge || typeof bridge.invoke !== "function") return Promise.reject(bridgeMissingText);
  return bridge.invoke(command, args ?? {});
};
