// Markdown of one real compile for each target, frozen after review line by line.
import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { runQuickPipeline } from "../pipeline/index";
import { renderMarkdown } from "./markdown";
import { targetProfiles } from "./targets";

describe("golden Markdown", () => {
  const compiled = runQuickPipeline("Build a landing page for my bakery.").compiled;

  it.each(targetProfiles.map((profile) => [profile.id]))("for %s", (target) => {
    const expected = readFileSync(new URL(`./golden/bakery.${target}.md`, import.meta.url), "utf8");
    expect(renderMarkdown(compiled, target)).toBe(expected);
  });
});
