import { describe, expect, it } from "vitest";
import type { Template } from "../../bridge/records";
import { bodyPreview, filterTemplates, templateCategories } from "./templateFilter";

const template = (title: string, category: string, body = ""): Template => ({
  id: title,
  title,
  category,
  body,
  is_favorite: false,
  created_at: "",
  updated_at: "",
  deleted: false,
});

describe("filterTemplates", () => {
  const list = [
    template("Landing page", "web", "react site"),
    template("Bug hunt", "debugging", "stack trace"),
    template("Code review", "coding", "review this"),
    template("Market scan", "research"),
    template("Game loop", "game development"),
  ];
  const titles = (search: string, category: string) => filterTemplates(list, search, category).map((t) => t.title);

  it.each([
    ["everything under all", "", "all", ["Landing page", "Bug hunt", "Code review", "Market scan", "Game loop"]],
    ["a category outside the fixed list passes only under all", "", "coding", ["Code review"]],
    ["a category with a space", "", "game development", ["Game loop"]],
    ["title, any case, trimmed", "  CODE ", "all", ["Code review"]],
    ["search and category together", "e", "research", ["Market scan"]],
    ["the body is not searched", "react", "all", []],
    ["nothing passes", "landing", "coding", []],
    ["spaces search nothing", "   ", "all", ["Landing page", "Bug hunt", "Code review", "Market scan", "Game loop"]],
  ])("%s", (_name, search, category, expected) => expect(titles(search, category)).toEqual(expected));

  it("offers no choice that a category of web passes, except all", () => {
    for (const c of templateCategories) expect(titles("", c)).not.toContain("Landing page");
  });
});

describe("bodyPreview", () => {
  it.each([
    ["140 characters show whole", "b".repeat(140), "b".repeat(140)],
    ["141 show 140 and an ellipsis", "b".repeat(141), "b".repeat(140) + "…"],
    ["an emoji across the edge is left out", "b".repeat(139) + "😀", "b".repeat(139) + "…"],
    ["empty stays empty", "", ""],
  ])("%s", (_name, body, expected) => expect(bodyPreview(body)).toBe(expected));
});
