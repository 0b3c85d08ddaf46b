// Median compile time of each mode over fixed inputs of about 100 B, 1 KB, 10 KB and 100 KB.
// Run from web/:  npx vite-node ../bench/engine/run.ts
import { runArchitectPipeline, runMasterPipeline, runQuickPipeline } from "../../web/engine/index";
import { inputOfSize } from "./inputs";

const sizes: Array<[string, number]> = [
  ["100 B", 100],
  ["1 KB", 1024],
  ["10 KB", 10 * 1024],
  ["100 KB", 100 * 1024],
];

const modes = [
  ["quick", runQuickPipeline],
  ["architect", runArchitectPipeline],
  ["master", runMasterPipeline],
] as const;

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 === 1 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

function timeRuns(run: () => unknown, budgetMs: number): number {
  for (let i = 0; i < 3; i += 1) run(); // warm-up: patterns compiled, code optimised
  const samples: number[] = [];
  const start = performance.now();
  while (samples.length < 7 || (performance.now() - start < budgetMs && samples.length < 200)) {
    const t0 = performance.now();
    run();
    samples.push(performance.now() - t0);
  }
  return median(samples);
}

const results: Record<string, Record<string, number>> = {};
console.log("mode       " + sizes.map(([label]) => label.padStart(12)).join(""));
for (const [mode, run] of modes) {
  results[mode] = {};
  const cells: string[] = [];
  for (const [label, bytes] of sizes) {
    const input = inputOfSize(bytes);
    const ms = timeRuns(() => run(input), 1500);
    results[mode][label] = ms;
    cells.push(`${ms.toFixed(3)} ms`.padStart(12));
  }
  console.log(mode.padEnd(11) + cells.join(""));
}

const architect1k = results.architect["1 KB"];
const growth = results.architect["100 KB"] / architect1k;
console.log(`\narchitect 1 KB: ${architect1k.toFixed(3)} ms (aim: under 5 ms)`);
console.log(`architect 100 KB / 1 KB: ${growth.toFixed(1)}x (aim: at most 150x)`);
