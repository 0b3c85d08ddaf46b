// The preparation the page runs once it has drawn after start: it unpacks the library, and compiles after
// it give exactly what they give when the first compile unpacks the library itself.
import { describe, expect, it, vi } from "vitest";
import { guardInputs } from "../pipeline/generatedInputs.testdata";

type Pipeline = typeof import("../pipeline/index");
type Nlp = typeof import("./nlp");
type TaggerModule = typeof import("./tagger");

// A fresh copy of the engine's modules, its tagger not yet unpacked.
async function freshEngine() {
  vi.resetModules();
  const pipeline: Pipeline = await import("../pipeline/index");
  const nlp: Nlp = await import("./nlp");
  const tagger: TaggerModule = await import("./tagger");
  return { pipeline, nlp, tagger };
}

const inputs = guardInputs(60);
const outputs = ({ pipeline }: { pipeline: Pipeline }) =>
  inputs.map((input) => JSON.stringify(pipeline.runPipeline(input.mode, input.text, {})));

describe("prepareTagger", () => {
  it("unpacks the library, and compiles after it give what they give without it", async () => {
    const unprepared = await freshEngine();
    expect(unprepared.tagger.taggerLibraryUnpacked()).toBe(false);
    const expected = outputs(unprepared);

    const prepared = await freshEngine();
    expect(prepared.tagger.taggerLibraryUnpacked()).toBe(false);
    prepared.nlp.prepareTagger();
    expect(prepared.tagger.taggerLibraryUnpacked()).toBe(true);
    prepared.nlp.prepareTagger();
    expect(outputs(prepared)).toEqual(expected);
  }, 120_000);
});
