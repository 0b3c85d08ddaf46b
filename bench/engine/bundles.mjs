// The engine as one script, built the way the page's script is built (Vite, minified), for the benchmark
// to load into Node and into the real window: the working tree's engine, the engine of an older commit
// (the floor, taken out of git into a temporary folder, so no copy of old code lives in the tree) and the
// input generator. Each script sets one global of its own, which exists only where the benchmark puts it.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";

export const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../..");
const webDir = path.join(root, "web");

async function vite() {
  const entry = createRequire(path.join(webDir, "package.json")).resolve("vite");
  return import(pathToFileURL(entry).href);
}

// The page's own plugins (its tagger library unpacks on the first compile), for the current engine.
async function pagePlugins({ loadConfigFromFile }) {
  const env = { command: "build", mode: "production" };
  const loaded = await loadConfigFromFile(env, path.join(webDir, "vite.config.ts"), webDir, "warn");
  return loaded?.config.plugins ?? [];
}

async function bundle(build, entry, name, plugins = []) {
  const result = await build({
    configFile: false,
    root: webDir,
    logLevel: "warn",
    plugins,
    // The floor's files sit outside web/; its one package comes from web/node_modules all the same.
    resolve: { alias: { compromise: path.join(webDir, "node_modules", "compromise") } },
    build: {
      write: false,
      target: "es2022",
      minify: "esbuild",
      lib: { entry, formats: ["iife"], name, fileName: () => `${name}.js` },
    },
  });
  const output = Array.isArray(result) ? result[0].output : result.output;
  return output[0].code;
}

/** Scripts that set `benchFloorEngine`, `benchEngine` and `benchInputs`. */
export async function engineBundles(floorRev) {
  const vitePackage = await vite();
  const { build } = vitePackage;
  const floorDir = mkdtempSync(path.join(tmpdir(), "korvanta-engine-floor-"));
  try {
    const archive = path.join(floorDir, "engine.tar");
    execFileSync("git", ["-C", root, "archive", "-o", archive, floorRev, "web/engine", "web/tsconfig.json"]);
    execFileSync("tar", ["-x", "-f", archive, "-C", floorDir]);
    return {
      floor: await bundle(build, path.join(floorDir, "web/engine/index.ts"), "benchFloorEngine"),
      current: await bundle(build, path.join(webDir, "engine/index.ts"), "benchEngine", await pagePlugins(vitePackage)),
      inputs: await bundle(build, path.join(webDir, "engine/pipeline/generatedInputs.testdata.ts"), "benchInputs"),
    };
  } finally {
    rmSync(floorDir, { recursive: true, force: true });
  }
}
