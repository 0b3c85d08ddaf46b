/**
 * Resolves in a task of its own, so the page can draw what changed. A message rather than a zero timer:
 * browsers stretch nested zero timers to 4 ms, which would add up over a long batch or a replay.
 */
export function yieldToPage(): Promise<void> {
  return new Promise<void>((resolve) => {
    if (typeof MessageChannel === "undefined") {
      setTimeout(resolve, 0);
      return;
    }
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      channel.port1.close();
      resolve();
    };
    channel.port2.postMessage(null);
  });
}
