// The store's command-line harness (tools/korvanta-store) as the benchmarks drive it: one JSON request per
// line in, one answer per line out, {"ok":<the answer's JSON text>} or {"err":"..."}, in the order sent.
import { spawn } from "node:child_process";
import { createInterface } from "node:readline";

/** The harness on the store file `db`. */
export function openHarness(storeTool, db) {
  const child = spawn(storeTool, ["--db", db], { stdio: ["pipe", "pipe", "inherit"] });
  const lines = createInterface({ input: child.stdout, crlfDelay: Infinity });
  const waiting = [];
  lines.on("line", (line) => waiting.shift()?.(line));
  const send = (cmd, args, onAnswer) =>
    new Promise((resolve, reject) => {
      const t0 = process.hrtime.bigint();
      waiting.push((line) => {
        const ms = Number(process.hrtime.bigint() - t0) / 1e6;
        if (!line.startsWith('{"ok":')) return reject(new Error(`${cmd}: ${line.slice(0, 200)}`));
        resolve(onAnswer(line.slice('{"ok":'.length, -1), ms));
      });
      child.stdin.write(`${JSON.stringify({ cmd, args })}\n`);
    });
  return {
    /** Resolves with the answer's value; rejects with the store's error. */
    call: (cmd, args = {}) => send(cmd, args, (text) => JSON.parse(text)),
    /** Resolves with the answer's JSON text and the milliseconds from sending the call to its whole answer. */
    timed: (cmd, args = {}) => send(cmd, args, (text, ms) => ({ ms, text })),
    async close() {
      const exited = new Promise((r) => child.once("exit", r));
      child.stdin.end();
      await exited;
    },
  };
}
