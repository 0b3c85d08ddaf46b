// Defers the tagger library's evaluation to its first use without a second script: the module that loads
// it (engine/tagger/library.ts) is replaced by one holding the whole library, bundled here with esbuild,
// as the body of a function that runs once, on the first call. The page stays one script; what its first
// paint waits for shrinks by the time the library takes to unpack.
import { build } from "esbuild";
import { fileURLToPath } from "node:url";
import type { Plugin } from "vite";

export const taggerLibraryModule = fileURLToPath(new URL("../engine/tagger/library.ts", import.meta.url));
const webDir = fileURLToPath(new URL("..", import.meta.url));

async function deferredLibrary(): Promise<string> {
  const result = await build({
    stdin: { contents: 'export { default } from "compromise";', resolveDir: webDir, loader: "js" },
    bundle: true,
    write: false,
    format: "iife",
    globalName: "taggerLibrary",
    platform: "browser",
    target: "es2022",
    logLevel: "silent",
  });
  return [
    "let library;",
    "export function loadTaggerLibrary() {",
    "  if (library === undefined) {",
    "    library = (() => {",
    result.outputFiles[0].text,
    "      return taggerLibrary.default;",
    "    })();",
    "  }",
    "  return library;",
    "}",
  ].join("\n");
}

export function lazyTaggerLibrary(): Plugin {
  let code: Promise<string> | undefined;
  return {
    name: "korvanta-lazy-tagger-library",
    enforce: "pre",
    load(id) {
      if (id.split("?")[0] !== taggerLibraryModule) return null;
      code ??= deferredLibrary();
      return code;
    },
  };
}
