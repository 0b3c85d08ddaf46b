// The import rule on a small front end of its own: each breach is named, and a tree that keeps the rule
// passes.
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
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
    ["bridge/client.ts", 'import type { X } from "../engine/model/json";\n', "import it from engine/index.ts"],
  ])("names %s importing %j", (name, text, reason) => {
    const found: string[] = breaches(tree({ ...engine, [name]: text }));
    expect(found).toHaveLength(1);
    expect(found[0]).toContain(name);
    expect(found[0]).toContain(reason);
  });
});
