// The page's deferred tagger library: one library, unpacked on the first call, tagging as the plain import.
import nlp from "compromise";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { afterAll, describe, expect, it } from "vitest";
import { lazyTaggerLibrary, taggerLibraryModule } from "./lazyTagger";

const WITHOUT_TERMS: object = { terms: false };
const dir = mkdtempSync(path.join(tmpdir(), "korvanta-lazy-tagger-"));
afterAll(() => rmSync(dir, { recursive: true, force: true }));

async function load(id: string): Promise<unknown> {
  const hook = lazyTaggerLibrary().load as (id: string) => Promise<unknown> | unknown;
  return hook(id);
}

describe("the deferred tagger library", () => {
  it("replaces only the library's module", async () => {
    expect(await load(path.join(path.dirname(taggerLibraryModule), "tagger.ts"))).toBeNull();
    expect(typeof (await load(`${taggerLibraryModule}?import`))).toBe("string");
  });

  // Bundling the whole library takes about a second alone and several on a busy machine.
  it("gives one library on every call, tagging as the plain import does", { timeout: 30_000 }, async () => {
    const file = path.join(dir, "library.mjs");
    writeFileSync(file, String(await load(taggerLibraryModule)));
    const { loadTaggerLibrary } = (await import(/* @vite-ignore */ pathToFileURL(file).href)) as {
      loadTaggerLibrary: () => typeof nlp;
    };
    const library = loadTaggerLibrary();
    expect(loadTaggerLibrary()).toBe(library);
    for (const text of ["We should not delete the logs. Users designed it!", "Don't ship it unless it's signed."]) {
      // Term ids are drawn afresh on every parse, so the tags and the verbs' readings are compared.
      expect(library(text).out("tags")).toEqual(nlp(text).out("tags"));
      expect(library(text).verbs().json(WITHOUT_TERMS)).toEqual(nlp(text).verbs().json(WITHOUT_TERMS));
    }
  });
});
