import { readFileSync } from "node:fs";
import { describe, expect, it, vi } from "vitest";
import { createBackendClient, type BackendClient } from "./backendClient";
import { answerNotJsonText, bridgeMissingText, invoke } from "./invoke";
import { storeArgumentTypes } from "../ui/testing/fakeStore";

const prompt = {
  id: "p",
  title: "t",
  raw_input: "r",
  created_at: "c",
  is_favorite: false,
  project_id: null,
  updated_at: "u",
  deleted: false,
};
const project = { id: "j", name: "n", description: "d", created_at: "c", updated_at: "u", deleted: false };
const template = {
  id: "t",
  title: "t",
  category: "c",
  body: "b",
  is_favorite: true,
  created_at: "c",
  updated_at: "u",
  deleted: false,
};
const compile = { id: "c", prompt_id: "p", mode: "quick", compiled_json: "{}", created_at: "c" };
const storageInfo = { db_size_bytes: 4096, prompt_count: 1, compile_count: 0, project_count: 0, template_count: 2 };

// The store's own list of its commands and argument keys, from which its dispatcher is made.
const listText = readFileSync(new URL("../../src/store/commands/command_list.def", import.meta.url), "utf8");
const storeCommands = new Map(
  [...listText.matchAll(/^STORE_COMMAND\((\w+)(.*)\)$/gm)].map(([, name, rest]) => [
    name,
    [...rest.matchAll(/(TEXT|FLAG|OPTIONAL_TEXT|RECORD)\((\w+)/g)].map(([, type, key]) => [key, type]),
  ]),
);

// Each operation: how it is called, the one invoke it must make, and an answer of the type it promises.
type Case = [string, (c: BackendClient) => Promise<unknown>, string, Record<string, unknown>, unknown];
const cases: Case[] = [
  ["listPrompts", (c) => c.listPrompts(), "list_prompts", {}, [prompt]],
  ["createPrompt", (c) => c.createPrompt("T", "R"), "create_prompt", { title: "T", rawInput: "R" }, prompt],
  ["renamePrompt", (c) => c.renamePrompt("p", "N"), "rename_prompt", { id: "p", newTitle: "N" }, null],
  ["setFavorite", (c) => c.setFavorite("p", true), "set_favorite", { id: "p", isFavorite: true }, null],
  ["setPromptProject", (c) => c.setPromptProject("p", null), "set_prompt_project", { id: "p", projectId: null }, null],
  ["deletePrompt", (c) => c.deletePrompt("p"), "delete_prompt", { id: "p" }, null],
  [
    "saveCompile",
    (c) => c.saveCompile("p", "quick", "{}"),
    "save_compile",
    { promptId: "p", mode: "quick", compiledJson: "{}" },
    compile,
  ],
  ["listCompiles", (c) => c.listCompiles("p"), "list_compiles", { promptId: "p" }, [compile]],
  ["getCompile", (c) => c.getCompile("c"), "get_compile", { id: "c" }, compile],
  ["getSetting", (c) => c.getSetting("k"), "get_setting", { key: "k" }, "v"],
  ["setSetting", (c) => c.setSetting("k", "v"), "set_setting", { key: "k", value: "v" }, null],
  ["createProject", (c) => c.createProject("N", "D"), "create_project", { name: "N", description: "D" }, project],
  [
    "renameProject",
    (c) => c.renameProject("j", "N", "D"),
    "rename_project",
    { id: "j", name: "N", description: "D" },
    null,
  ],
  ["listProjects", (c) => c.listProjects(), "list_projects", {}, [project]],
  ["deleteProject", (c) => c.deleteProject("j"), "delete_project", { id: "j" }, null],
  [
    "createTemplate",
    (c) => c.createTemplate("T", "C", "B"),
    "create_template",
    { title: "T", category: "C", body: "B" },
    template,
  ],
  ["listTemplates", (c) => c.listTemplates(), "list_templates", {}, [template]],
  [
    "setTemplateFavorite",
    (c) => c.setTemplateFavorite("t", false),
    "set_template_favorite",
    { id: "t", isFavorite: false },
    null,
  ],
  ["deleteTemplate", (c) => c.deleteTemplate("t"), "delete_template", { id: "t" }, null],
  ["getStorageInfo", (c) => c.getStorageInfo(), "get_storage_info", {}, storageInfo],
  ["clearLocalData", (c) => c.clearLocalData(), "clear_local_data", {}, null],
  ["listPromptsForSync", (c) => c.listPromptsForSync(), "list_prompts_for_sync", {}, [prompt]],
  ["listProjectsForSync", (c) => c.listProjectsForSync(), "list_projects_for_sync", {}, [project]],
  ["listTemplatesForSync", (c) => c.listTemplatesForSync(), "list_templates_for_sync", {}, [template]],
  ["upsertPromptFromSync", (c) => c.upsertPromptFromSync(prompt), "upsert_prompt_from_sync", { prompt }, null],
  ["upsertProjectFromSync", (c) => c.upsertProjectFromSync(project), "upsert_project_from_sync", { project }, null],
  [
    "upsertTemplateFromSync",
    (c) => c.upsertTemplateFromSync(template),
    "upsert_template_from_sync",
    { template },
    null,
  ],
  ["insertCompileFromSync", (c) => c.insertCompileFromSync(compile), "insert_compile_from_sync", { compile }, null],
];

describe("BackendClient", () => {
  it("covers the store's 28 commands, each with one operation", () => {
    expect(new Set(cases.map((c) => c[2])).size).toBe(28);
    expect(Object.keys(createBackendClient(vi.fn())).sort()).toEqual(cases.map((c) => c[0]).sort());
  });

  it("sends each command of the store's own list with exactly its argument keys, in its order", () => {
    expect(storeCommands.size).toBe(28);
    expect(cases.map((c) => c[2]).sort()).toEqual([...storeCommands.keys()].sort());
    for (const [, , command, args] of cases) {
      expect(Object.keys(args), command).toEqual(storeCommands.get(command)!.map(([key]) => key));
    }
  });

  it("keeps the fake store's argument types to the store's own list", () => {
    const typeName: Record<string, string> = {
      TEXT: "string",
      FLAG: "boolean",
      OPTIONAL_TEXT: "optString",
      RECORD: "object",
    };
    const fromList = Object.fromEntries(
      [...storeCommands].map(([command, keys]) => [command, keys.map(([key, type]) => [key, typeName[type]])]),
    );
    expect(storeArgumentTypes).toEqual(fromList);
  });

  it.each(cases)(
    "%s makes exactly one invoke with the store's argument keys",
    async (_name, call, command, args, answer) => {
      const fake = vi.fn().mockResolvedValue(answer);
      await expect(call(createBackendClient(fake))).resolves.toEqual(answer);
      expect(fake).toHaveBeenCalledTimes(1);
      expect(fake).toHaveBeenCalledWith(command, args);
    },
  );

  it.each(cases)(
    "%s rejects an answer of another type with a clear text",
    async (_name, call, command, _args, answer) => {
      const wrong = answer === null ? { any: "answer" } : Array.isArray(answer) ? [{ ...prompt, id: 7 }] : 7;
      const client = createBackendClient(vi.fn().mockResolvedValue(wrong));
      await expect(call(client)).rejects.toMatch(
        new RegExp(`^The local store answered ${command} with something other than`),
      );
    },
  );

  it("takes an absent optional answer as null", async () => {
    const client = createBackendClient(vi.fn().mockResolvedValue(null));
    await expect(client.getCompile("c")).resolves.toBeNull();
    await expect(client.getSetting("k")).resolves.toBeNull();
  });

  it("hands the store's error text back unchanged", async () => {
    const client = createBackendClient(() => Promise.reject("FOREIGN KEY constraint failed"));
    await expect(client.saveCompile("x", "quick", "{}")).rejects.toBe("FOREIGN KEY constraint failed");
  });
});

describe("invoke", () => {
  const withBridge = async (invokeText: ReturnType<typeof vi.fn>, body: () => Promise<void>) => {
    (globalThis as { window?: unknown }).window = { __korvanta: { invokeText } };
    try {
      await body();
    } finally {
      delete (globalThis as { window?: unknown }).window;
    }
  };

  it("sends an absent argument object as an empty one and parses the answer's text once", () => {
    const invokeText = vi.fn();
    return withBridge(invokeText, async () => {
      invokeText.mockResolvedValueOnce("null");
      await expect(invoke("list_prompts")).resolves.toBeNull();
      expect(invokeText).toHaveBeenCalledWith("list_prompts", {});
      const text = '[{"id":"a","title":"caf\\u00e9 \\ud83d\\ude00","isFavorite":true,"n":[1,2]}]';
      invokeText.mockResolvedValueOnce(text);
      const parse = vi.spyOn(JSON, "parse");
      try {
        await expect(invoke("list_prompts", {})).resolves.toEqual([
          { id: "a", title: "caf\u00e9 \ud83d\ude00", isFavorite: true, n: [1, 2] },
        ]);
        expect(parse).toHaveBeenCalledTimes(1);
        expect(parse).toHaveBeenCalledWith(text);
      } finally {
        parse.mockRestore();
      }
      const bytes = new Uint8Array([1, 2]);
      invokeText.mockResolvedValueOnce('"ok"');
      await expect(invoke("plugin:fs|write_text_file", bytes)).resolves.toBe("ok");
      expect(invokeText).toHaveBeenLastCalledWith("plugin:fs|write_text_file", bytes);
    });
  });

  it("rejects with the error text unchanged, and with a clear text for an answer that is no JSON", () => {
    const invokeText = vi.fn();
    return withBridge(invokeText, async () => {
      invokeText.mockRejectedValueOnce("database is locked");
      await expect(invoke("get_setting", { key: "k" })).rejects.toBe("database is locked");
      invokeText.mockResolvedValueOnce("{");
      await expect(invoke("get_setting", { key: "k" })).rejects.toBe(answerNotJsonText);
    });
  });

  it("rejects with a clear text outside the desktop shell", async () => {
    await expect(invoke("list_prompts")).rejects.toBe(bridgeMissingText);
  });
});
