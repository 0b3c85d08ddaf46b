import { describe, expect, it } from "vitest";
import type { Prompt } from "../../bridge/records";
import { countByProject, homeFigures, promptCountLabel, promptTitle, shortLabel, splitForProject } from "./promptLists";

let seq = 0;
function prompt(extra: Partial<Prompt> = {}): Prompt {
  seq += 1;
  return {
    id: `p${seq}`,
    title: `Prompt ${seq}`,
    raw_input: "",
    created_at: "2025-03-01T09:00:00+00:00",
    is_favorite: false,
    project_id: null,
    updated_at: "",
    deleted: false,
    ...extra,
  };
}

const lone = /[\ud800-\udbff](?![\udc00-\udfff])|(?<![\ud800-\udbff])[\udc00-\udfff]/;

describe("labels", () => {
  it.each([
    ["", "Untitled prompt"],
    [" ", " "],
    ["Plan", "Plan"],
  ])("title %j shows as %j", (title, shown) => expect(promptTitle({ title })).toBe(shown));

  it.each([
    ["short stays", "abc", 5, "abc"],
    ["exactly the limit stays", "abcde", 5, "abcde"],
    ["longer is cut with an ellipsis", "abcdef", 5, "abcde…"],
    ["a pair split at the edge is left out", "abcd😀f", 5, "abcd…"],
  ])("%s", (_name, text, max, expected) => {
    const label = shortLabel(text, max);
    expect(label).toBe(expected);
    expect(label).not.toMatch(lone);
  });

  it("cuts a huge title to the default limit", () => {
    const label = shortLabel("x".repeat(100000));
    expect(label.length).toBeLessThan(200);
    expect(label.endsWith("…")).toBe(true);
  });

  it.each([
    [0, "0 prompts"],
    [1, "1 prompt"],
    [2, "2 prompts"],
    [10000, "10000 prompts"],
  ])("%i reads %j", (n, text) => expect(promptCountLabel(n)).toBe(text));
});

describe("homeFigures", () => {
  it("counts prompts, favourites and the distinct projects in use", () => {
    const list = [
      ...Array.from({ length: 12 }, () => prompt({ is_favorite: true })),
      prompt({ project_id: "a" }),
      prompt({ project_id: "a" }),
      prompt({ project_id: "b", is_favorite: true }),
      prompt({ project_id: "" }),
    ];
    expect(homeFigures(list)).toEqual({ prompts: 16, favorites: 13, projectsInUse: 2 });
  });

  it("is all zero for an empty library", () => {
    expect(homeFigures([])).toEqual({ prompts: 0, favorites: 0, projectsInUse: 0 });
  });
});

describe("projects", () => {
  const a1 = prompt({ project_id: "a" });
  const b1 = prompt({ project_id: "b" });
  const none = prompt();
  const blank = prompt({ project_id: "" });
  const a2 = prompt({ project_id: "a" });
  const list = [a1, b1, none, blank, a2];

  it("counts each project's prompts in one pass", () => {
    expect([...countByProject(list)]).toEqual([
      ["a", 2],
      ["b", 1],
    ]);
  });

  it("splits the list for one project; another project's prompt is not offered", () => {
    expect(splitForProject(list, "a")).toEqual({ inProject: [a1, a2], unassigned: [none, blank] });
    expect(splitForProject(list, "c")).toEqual({ inProject: [], unassigned: [none, blank] });
  });
});
