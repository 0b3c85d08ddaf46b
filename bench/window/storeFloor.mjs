// The store's own share of opening a prompt, measured in the same run: `list_compiles` through the store's
// harness on a copy of the library the window used, from sending the call to its whole answer line.
import { spawn } from "node:child_process";
import { createInterface } from "node:readline";

/** Milliseconds of `list_compiles` for `count` prompts of the library at `db`, one call each. */
export async function listCompilesTimes(storeTool, db, count = 8) {
  const child = spawn(storeTool, ["--db", db], { stdio: ["pipe", "pipe", "inherit"] });
  const lines = createInterface({ input: child.stdout, crlfDelay: Infinity });
  const waiting = [];
  lines.on("line", (line) => waiting.shift()?.(line));
  const call = (cmd, args) =>
    new Promise((resolve, reject) => {
      const t0 = process.hrtime.bigint();
      waiting.push((line) => {
        if (!line.startsWith('{"ok":')) return reject(new Error(line.slice(0, 200)));
        resolve({ ms: Number(process.hrtime.bigint() - t0) / 1e6, answer: JSON.parse(line).ok });
      });
      child.stdin.write(`${JSON.stringify({ cmd, args })}\n`);
    });
  try {
    const { answer: prompts } = await call("list_prompts", {});
    const times = [];
    for (let i = 0; i < count; i++) {
      const prompt = prompts[(i * 7919) % prompts.length];
      times.push((await call("list_compiles", { promptId: prompt.id })).ms);
    }
    return times;
  } finally {
    child.stdin.end();
    await new Promise((r) => child.once("exit", r));
  }
}
