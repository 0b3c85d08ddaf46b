import { describe, expect, it } from "vitest";
import { afterSettledAndDrawn, type FrameTimers } from "./afterFrame";

// Frames and tasks that run only when the test says so.
function manualTimers(withFrames: boolean) {
  const frames = new Map<number, () => void>();
  const tasks = new Map<number, () => void>();
  let next = 1;
  const timers: FrameTimers = {
    requestFrame: withFrames ? (cb) => (frames.set(next, cb), next++) : undefined,
    cancelFrame: (h) => void frames.delete(h),
    setTask: (cb) => (tasks.set(next, cb), next++) as unknown as ReturnType<typeof setTimeout>,
    clearTask: (h) => void tasks.delete(h as unknown as number),
  };
  const runAll = (queue: Map<number, () => void>) => {
    const due = [...queue.values()];
    queue.clear();
    due.forEach((cb) => cb());
  };
  return { timers, drawFrame: () => runAll(frames), runTasks: () => runAll(tasks) };
}

const settle = () => new Promise<void>((r) => setTimeout(r, 0));

describe("afterSettledAndDrawn", () => {
  it.each([
    ["resolves", () => Promise.resolve()],
    ["rejects", () => Promise.reject(new Error("read failed"))],
  ])("runs once the promise %s, a frame is drawn and a task comes, in that order", async (_name, started) => {
    const { timers, drawFrame, runTasks } = manualTimers(true);
    let runs = 0;
    afterSettledAndDrawn(started(), () => (runs += 1), timers);
    runTasks();
    drawFrame();
    expect(runs).toBe(0); // the frame and the task came before the promise settled
    await settle();
    runTasks();
    expect(runs).toBe(0); // no frame yet
    drawFrame();
    expect(runs).toBe(0); // the work waits for a task of its own
    runTasks();
    drawFrame();
    runTasks();
    expect(runs).toBe(1);
  });

  it("waits for a task only where the page draws no frames", async () => {
    const { timers, runTasks } = manualTimers(false);
    let runs = 0;
    afterSettledAndDrawn(Promise.resolve(), () => (runs += 1), timers);
    await settle();
    runTasks();
    expect(runs).toBe(1);
  });

  it.each(["before the promise settles", "before the frame", "before the task"])(
    "never runs when cancelled %s",
    async (when) => {
      const { timers, drawFrame, runTasks } = manualTimers(true);
      let runs = 0;
      const cancel = afterSettledAndDrawn(Promise.resolve(), () => (runs += 1), timers);
      if (when !== "before the promise settles") await settle();
      if (when === "before the task") drawFrame();
      cancel();
      await settle();
      drawFrame();
      runTasks();
      expect(runs).toBe(0);
    },
  );
});
