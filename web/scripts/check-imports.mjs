// The import rule of the front end, run by the type check. Each part of web/ imports only itself and what its
// row of `importTable` names, so the folders stand in one direction: main.tsx → cloud/ → ui/ → bridge/ and
// engine/. A test file may import what its folder may, and the test helpers (a `testing/` folder or a
// `testing.ts`) of any folder. Outside the engine, the engine is reached through engine/index.ts alone, and
// the engine uses no package that needs a page. Prints each breach and fails.
import { readdirSync, readFileSync, realpathSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const sourceFile = /\.(ts|tsx|mjs|js)$/;
const testFile = /\.test\.(ts|tsx|mjs|js)$/;
// Not read: installed and built files, and this folder, whose test holds imports as data.
const skipped = new Set(["node_modules", "dist", "scripts"]);
// Packages that need a page or draw one.
const domPackages = /^(react|react-dom|jsdom|@testing-library\/.*)(\/|$)/;

/**
 * What each part may import besides itself: a folder ("ui/") or the engine's entry ("engine/index"). A part
 * is a top-level folder or file of web/; a source file in no row is a breach, so a new folder gets a row.
 */
export const importTable = {
  "engine/": [],
  "bridge/": [],
  "ui/": ["engine/index", "bridge/"],
  "cloud/": ["ui/", "bridge/", "engine/index"],
  "bundling/": [],
  "main.tsx": ["cloud/", "ui/", "bridge/", "engine/index", "bundling/"],
  "vite.config.ts": ["bundling/"],
};

// Static imports and re-exports (`import ... from "x"`, `import "x"`, `export ... from "x"`) and dynamic
// `import("x")`. Comments are blanked first, so a commented-out import is no import.
const specifierPatterns = [/\bfrom\s*["']([^"']+)["']/g, /\bimport\s*\(?\s*["']([^"']+)["']/g];

function sourceFiles(dir) {
  const files = [];
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    if (skipped.has(entry.name)) continue;
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) files.push(...sourceFiles(full));
    else if (sourceFile.test(entry.name)) files.push(full);
  }
  return files;
}

function withoutComments(text) {
  return text.replace(/\/\*[\s\S]*?\*\//g, (c) => c.replace(/[^\n]/g, " ")).replace(/(^|[^:])\/\/.*$/gm, "$1");
}

function specifiers(text) {
  const code = withoutComments(text);
  return specifierPatterns.flatMap((pattern) => Array.from(code.matchAll(pattern), (match) => match[1]));
}

/** The file a relative specifier names, extension and index file filled in as the bundler does. */
function resolved(from, specifier) {
  const base = path.resolve(path.dirname(from), specifier);
  if (sourceFile.test(base)) return base;
  for (const candidate of [`${base}.ts`, `${base}.tsx`, path.join(base, "index.ts"), path.join(base, "index.tsx")]) {
    try {
      readFileSync(candidate);
      return candidate;
    } catch {
      // not this one
    }
  }
  return base;
}

/** The part a path of web/ belongs to, as the table names it ("ui/", "main.tsx"); "../" outside web/. */
function partOf(root, file) {
  const parts = path.relative(root, file).split(path.sep);
  if (parts[0] === "..") return "../";
  return parts.length === 1 ? parts[0] : `${parts[0]}/`;
}

const isHelper = (root, file) => {
  const parts = path.relative(root, file).split(path.sep);
  return parts.slice(0, -1).includes("testing") || /^testing\.tsx?$/.test(parts[parts.length - 1]);
};

export function breaches(root = web) {
  const engineEntry = path.join(root, "engine", "index.ts");
  const found = [];
  for (const file of sourceFiles(root)) {
    const name = path.relative(root, file).split(path.sep).join("/");
    const part = partOf(root, file);
    const allowed = importTable[part];
    if (!allowed) {
      found.push(`${name}: ${part} is in no row of the import table`);
      continue;
    }
    for (const specifier of specifiers(readFileSync(file, "utf8"))) {
      if (!specifier.startsWith(".")) {
        if (part === "engine/" && domPackages.test(specifier)) {
          found.push(`${name}: the engine imports "${specifier}", a page package`);
        }
        continue;
      }
      const target = resolved(file, specifier);
      const targetPart = partOf(root, target);
      if (targetPart === part) continue;
      if (targetPart === "engine/" && target !== engineEntry && allowed.includes("engine/index")) {
        found.push(`${name}: imports "${specifier}"; outside the engine, import it from engine/index.ts`);
      } else if (testFile.test(file) && isHelper(root, target)) {
        continue;
      } else if (!allowed.includes(target === engineEntry ? "engine/index" : targetPart)) {
        const may = allowed.length === 0 ? "nothing outside itself" : `only ${allowed.join(", ")}`;
        found.push(`${name}: imports "${specifier}", outside ${part}; ${part} may import ${may}`);
      }
    }
  }
  return found;
}

const runDirectly = () => {
  try {
    return realpathSync(process.argv[1]) === realpathSync(fileURLToPath(import.meta.url));
  } catch {
    return false;
  }
};

if (runDirectly()) {
  const found = breaches();
  for (const line of found) console.error(line);
  if (found.length > 0) {
    console.error(`check-imports: ${found.length} import(s) break the front end's import rule`);
    process.exit(1);
  }
}
