// The import rule of the front end, run by the type check: the engine imports nothing from the rest of
// the front end (ui/, bridge/, cloud/, the page's entry) nor any DOM or React package, and everything
// outside the engine reaches it only through engine/index.ts. Prints each breach and fails.
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";

const web = path.resolve(path.dirname(new URL(import.meta.url).pathname), "..");
const sourceFile = /\.(ts|tsx|mjs|js)$/;
const skipped = new Set(["node_modules", "dist", "scripts"]);
// Packages that need a page or draw one.
const domPackages = /^(react|react-dom|jsdom|@testing-library\/.*)(\/|$)/;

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

const inside = (file, dir) => file === dir || file.startsWith(`${dir}${path.sep}`);

export function breaches(root = web) {
  const engine = path.join(root, "engine");
  const entry = path.join(engine, "index.ts");
  const found = [];
  for (const file of sourceFiles(root)) {
    const name = path.relative(root, file);
    for (const specifier of specifiers(readFileSync(file, "utf8"))) {
      const relative = specifier.startsWith(".");
      const target = relative ? resolved(file, specifier) : undefined;
      if (inside(file, engine)) {
        if (relative && !inside(target, engine)) {
          found.push(`${name}: the engine imports "${specifier}", outside engine/`);
        } else if (!relative && domPackages.test(specifier)) {
          found.push(`${name}: the engine imports "${specifier}", a page package`);
        }
      } else if (relative && inside(target, engine) && target !== entry) {
        found.push(`${name}: imports "${specifier}"; outside the engine, import it from engine/index.ts`);
      }
    }
  }
  return found;
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const found = breaches();
  for (const line of found) console.error(line);
  if (found.length > 0) {
    console.error(`check-imports: ${found.length} import(s) break the front end's import rule`);
    process.exit(1);
  }
}
