// Work the page wants done soon, but not before the user sees what is already there: the page draws its
// next frame first, then the work runs in a task of its own.

/** The page's frame and task timers, handed in so tests can drive them. */
export interface FrameTimers {
  /** Undefined where the page draws no frames (a test document): the work then waits for a task only. */
  requestFrame?: (callback: () => void) => number;
  cancelFrame?: (handle: number) => void;
  setTask(callback: () => void): ReturnType<typeof setTimeout>;
  clearTask(handle: ReturnType<typeof setTimeout>): void;
}

const pageTimers = (): FrameTimers => ({
  requestFrame: typeof requestAnimationFrame === "function" ? (cb) => requestAnimationFrame(() => cb()) : undefined,
  cancelFrame: typeof cancelAnimationFrame === "function" ? (h) => cancelAnimationFrame(h) : undefined,
  setTask: (cb) => setTimeout(cb, 0),
  clearTask: (h) => clearTimeout(h),
});

/** Runs `work` once, in a task after the page's next frame. The returned function cancels it if it has not run. */
function afterNextFrame(work: () => void, timers: FrameTimers = pageTimers()): () => void {
  let frame: number | undefined;
  let task: ReturnType<typeof setTimeout> | undefined;
  // A task queued from the frame's callback runs after that frame is drawn.
  const queueTask = () => {
    frame = undefined;
    task = timers.setTask(() => {
      task = undefined;
      work();
    });
  };
  if (timers.requestFrame) frame = timers.requestFrame(queueTask);
  else queueTask();
  return () => {
    if (frame !== undefined) timers.cancelFrame?.(frame);
    if (task !== undefined) timers.clearTask(task);
    frame = undefined;
    task = undefined;
  };
}

/** Runs `work` once, in a task after the frame that follows `started` settling. Returns a cancel function. */
export function afterSettledAndDrawn(
  started: Promise<unknown>,
  work: () => void,
  timers: FrameTimers = pageTimers(),
): () => void {
  let cancelled = false;
  let cancelFrame = () => {};
  const queue = () => {
    if (!cancelled) cancelFrame = afterNextFrame(work, timers);
  };
  void started.then(queue, queue);
  return () => {
    cancelled = true;
    cancelFrame();
  };
}
