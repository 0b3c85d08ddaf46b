// The import rule on a small front end of its own: each breach is named, a tree that keeps the rule
// passes, and the script checks from a folder whose path holds a space.
import { spawnSync } from "node:child_process";
import { copyFileSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { afterEach, describe, expect, it } from "vitest";
// @ts-expect-error the check is a plain script without type declarations
import { breaches } from "./check-imports.mjs";

let root = "";

function tree(files: Record<string, string>): string {
  root = mkdtempSync(path.join(tmpdir(), "korvanta-imports-"));
  for (const [name, text] of Object.entries(files)) {
    mkdirSync(path.dirname(path.join(root, name)), { recursive: true });
    writeFileSync(path.join(root, name), text);
  }
  return root;
}

afterEach(() => rmSync(root, { recursive: true, force: true }));

const engine = {
  "engine/index.ts": 'export * from "./model/json";\n',
  "engine/model/json.ts": 'import nlp from "compromise";\nexport const parse = nlp;\n',
};

describe("the front end's import rule", () => {
  it("passes a tree that keeps it", () => {
    expect(
      breaches(
        tree({
          ...engine,
          "ui/view.tsx": 'import { parse } from "../engine/index";\nimport React from "react";\n',
          "ui/deep/view.ts": 'export { parse } from "../../engine";\n// import { x } from "../../engine/model/json";\n',
        }),
      ),
    ).toEqual([]);
  });

  it.each([
    ["engine/model/state.ts", 'import { view } from "../../ui/view";\n', "outside engine/"],
    ["engine/model/state.ts", 'export * from "../../bridge/invoke";\n', "outside engine/"],
    ["engine/model/state.ts", 'const m = import("../../cloud/sync");\n', "outside engine/"],
    ["engine/model/state.ts", 'import { render } from "react-dom/client";\n', "a page package"],
    ["ui/view.ts", 'import { parse } from "../engine/model/json";\n', "import it from engine/index.ts"],
    ["cloud/client.ts", 'import type { X } from "../engine/model/json";\n', "import it from engine/index.ts"],
    ["bridge/client.ts", 'import type { X } from "../engine/index";\n', "bridge/ may import nothing outside itself"],
    ["bridge/client.ts", 'import { view } from "../ui/view";\n', "bridge/ may import nothing outside itself"],
    ["ui/view.ts", 'import { sync } from "../cloud/sync";\n', "ui/ may import only engine/index, bridge/"],
    ["ui/deep/view.tsx", 'const m = import("../../main");\n', "ui/ may import only engine/index, bridge/"],
    ["cloud/sync.ts", 'import { entry } from "../main";\n', "cloud/ may import only ui/, bridge/, engine/index"],
    ["cloud/sync.ts", 'import { lazy } from "../bundling/lazy";\n', "cloud/ may import only"],
    ["bundling/lazy.ts", 'import { parse } from "../engine/index";\n', "bundling/ may import nothing outside itself"],
    ["vite.config.ts", 'import { view } from "./ui/view";\n', "vite.config.ts may import only bundling/"],
    ["ui/view.test.ts", 'import { sync } from "../cloud/sync";\n', "ui/ may import only"],
    ["tools/extra.ts", "export const x = 1;\n", "tools/ is in no row of the import table"],
    ["engine/model/state.ts", 'import { x } from "../../../outside";\n', "outside engine/"],
  ])("names %s importing %j", (name, text, reason) => {
    const found: string[] = breaches(tree({ ...engine, [name]: text }));
    expect(found).toHaveLength(1);
    expect(found[0]).toContain(name);
    expect(found[0]).toContain(reason);
  });

  it("lets each part import what its row names, and a test file its folder's and any test helper", () => {
    expect(
      breaches(
        tree({
          ...engine,
          "bridge/client.ts": "export const client = 1;\n",
          "ui/view.tsx": 'import { client } from "../bridge/client";\nimport "./view.css";\n',
          "ui/testing/fakeStore.ts": 'import { client } from "../../bridge/client";\n',
          "cloud/sync.ts": 'import { view } from "../ui/view";\nimport { parse } from "../engine";\n',
          "cloud/testing.ts": "export const auth = 1;\n",
          "bridge/client.test.ts": 'import { fake } from "../ui/testing/fakeStore";\n',
          "ui/view.test.tsx": 'import { auth } from "../cloud/testing";\n',
          "bundling/lazy.ts": 'import { build } from "vite";\n',
          "main.tsx":
            'import { sync } from "./cloud/sync";\nimport { view } from "./ui/view";\nimport "./ui/view.css";\n',
          "vite.config.ts": 'import { lazy } from "./bundling/lazy";\n',
        }),
      ),
    ).toEqual([]);
  });
});

describe("the import rule's script", () => {
  const script = fileURLToPath(new URL("./check-imports.mjs", import.meta.url));

  // The script checks the web/ folder it stands in, wherever that is and wherever it is run from.
  function run(files: Record<string, string>) {
    const web = path.join(tree({}), "a checkout", "web");
    for (const [name, text] of Object.entries({ ...engine, ...files })) {
      mkdirSync(path.dirname(path.join(web, name)), { recursive: true });
      writeFileSync(path.join(web, name), text);
    }
    mkdirSync(path.join(web, "scripts"));
    copyFileSync(script, path.join(web, "scripts", "check-imports.mjs"));
    return spawnSync(process.execPath, [path.join(web, "scripts", "check-imports.mjs")], {
      cwd: root,
      encoding: "utf8",
    });
  }

  it.each([
    ["ui/view.ts", 'import { sync } from "../cloud/sync";\n'],
    ["engine/model/state.ts", 'import { view } from "../../ui/view";\n'],
  ])("fails on %s importing %j from a path with a space", (name, text) => {
    const result = run({ "cloud/sync.ts": "export const sync = 1;\n", "ui/view.ts": "export {};\n", [name]: text });
    expect(result.status).toBe(1);
    expect(result.stderr).toContain(`${name}: imports`);
    expect(result.stderr).toContain("1 import(s) break the front end's import rule");
  });

  it("passes a tree that keeps the rule from a path with a space", () => {
    const result = run({ "ui/view.ts": 'import { parse } from "../engine/index";\n' });
    expect([result.status, result.stderr]).toEqual([0, ""]);
  });
});
