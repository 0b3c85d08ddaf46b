// Seeded libraries of the window benchmarks: made once through tools/korvanta-store and kept in the build
// folder (bench/window/library-SIZE-vN.sqlite3); each run starts on a copy.
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, renameSync, rmSync } from "node:fs";
import path from "node:path";
import { root } from "../../tests/e2e/lib/webdriver.mjs";

// Bump when the seeded libraries change, so cached copies are made again.
const libraryVersion = 2;

/** The store file of a seeded library of `size` prompts, seeded now if the build has none yet. */
export function seededLibrary(build, size) {
  const dir = path.join(build, "bench", "window");
  const file = path.join(dir, `library-${size}-v${libraryVersion}.sqlite3`);
  if (existsSync(file)) return file;
  mkdirSync(dir, { recursive: true });
  const partial = `${file}.part`;
  rmSync(partial, { force: true });
  console.error(`seeding the ${size}-prompt library (once; kept as ${path.relative(root, file)})`);
  execFileSync(
    "npx",
    [
      "vite-node",
      "../bench/window/seed.ts",
      "--",
      path.join(build, "tools", "korvanta-store", "korvanta-store"),
      partial,
      String(size),
    ],
    { cwd: path.join(root, "web"), stdio: "inherit" },
  );
  renameSync(partial, file);
  return file;
}
