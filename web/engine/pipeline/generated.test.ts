// The byte-identical guard: a thousand generated inputs over every domain and all three modes, compiled
// now and compared with the outputs the engine gave when the fixture was written. Each line of the fixture
// holds the SHA-256 of the whole final state as JSON (every list, in order) and of the stage reports.
// After a deliberate change of output, write the fixture again with KORVANTA_WRITE_GUARD=1.
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { runPipeline } from "./index";
import { guardInputs, type GeneratedInput } from "./generatedInputs.testdata";

const fixtureUrl = new URL("./golden/generated.sha256", import.meta.url);
const inputs = guardInputs(1000);
const chunk = 100;

function outputLine(index: number, input: GeneratedInput): string {
  const reports: string[] = [];
  const state = runPipeline(input.mode, input.text, {
    ...(input.forceDomain === undefined ? {} : { forceDomain: input.forceDomain }),
    onStage: (name, at) => reports.push(`${at}:${name}`),
  });
  const json = JSON.stringify(state);
  const hash = createHash("sha256").update(json).update("\n").update(reports.join("\n")).digest("hex");
  return `${index} ${input.mode} ${json.length} ${hash}`;
}

if (process.env.KORVANTA_WRITE_GUARD === "1") {
  writeFileSync(fixtureUrl, inputs.map((input, index) => `${outputLine(index, input)}\n`).join(""));
}

const expected = readFileSync(fixtureUrl, "utf8").trimEnd().split("\n");

describe("outputs of generated inputs stay byte for byte", () => {
  it("has one fixture line per input", () => {
    expect(expected).toHaveLength(inputs.length);
  });

  it.each(Array.from({ length: inputs.length / chunk }, (_, i) => [i * chunk, (i + 1) * chunk]))(
    "inputs %i to %i",
    (from, to) => {
      const differing: string[] = [];
      for (let index = from; index < to; index += 1) {
        const line = outputLine(index, inputs[index]);
        if (line !== expected[index]) {
          const input = inputs[index];
          differing.push(
            `#${index} ${input.mode} ${input.forceDomain ?? ""} ${JSON.stringify(input.text.slice(0, 80))}`,
          );
        }
      }
      expect(differing).toEqual([]);
    },
    120_000,
  );
});
