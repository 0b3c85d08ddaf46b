import { describe, expect, it, vi } from "vitest";
import { createBackendClient, type BackendClient } from "./backendClient";
import { bridgeMissingText, invoke } from "./invoke";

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

// Each operation: how it is called, and the one invoke it must make.
const cases: [string, (c: BackendClient) => Promise<unknown>, string, Record<string, unknown>][] = [
  ["listPrompts", (c) => c.listPrompts(), "list_prompts", {}],
  ["createPrompt", (c) => c.createPrompt("T", "R"), "create_prompt", { title: "T", rawInput: "R" }],
  ["renamePrompt", (c) => c.renamePrompt("p", "N"), "rename_prompt", { id: "p", newTitle: "N" }],
  ["setFavorite", (c) => c.setFavorite("p", true), "set_favorite", { id: "p", isFavorite: true }],
  ["setPromptProject", (c) => c.setPromptProject("p", null), "set_prompt_project", { id: "p", projectId: null }],
  ["deletePrompt", (c) => c.deletePrompt("p"), "delete_prompt", { id: "p" }],
  [
    "saveCompile",
    (c) => c.saveCompile("p", "quick", "{}"),
    "save_compile",
    { promptId: "p", mode: "quick", compiledJson: "{}" },
  ],
  ["listCompiles", (c) => c.listCompiles("p"), "list_compiles", { promptId: "p" }],
  ["getCompile", (c) => c.getCompile("c"), "get_compile", { id: "c" }],
  ["getSetting", (c) => c.getSetting("k"), "get_setting", { key: "k" }],
  ["setSetting", (c) => c.setSetting("k", "v"), "set_setting", { key: "k", value: "v" }],
  ["createProject", (c) => c.createProject("N", "D"), "create_project", { name: "N", description: "D" }],
  ["renameProject", (c) => c.renameProject("j", "N", "D"), "rename_project", { id: "j", name: "N", description: "D" }],
  ["listProjects", (c) => c.listProjects(), "list_projects", {}],
  ["deleteProject", (c) => c.deleteProject("j"), "delete_project", { id: "j" }],
  [
    "createTemplate",
    (c) => c.createTemplate("T", "C", "B"),
    "create_template",
    { title: "T", category: "C", body: "B" },
  ],
  ["listTemplates", (c) => c.listTemplates(), "list_templates", {}],
  [
    "setTemplateFavorite",
    (c) => c.setTemplateFavorite("t", false),
    "set_template_favorite",
    { id: "t", isFavorite: false },
  ],
  ["deleteTemplate", (c) => c.deleteTemplate("t"), "delete_template", { id: "t" }],
  ["getStorageInfo", (c) => c.getStorageInfo(), "get_storage_info", {}],
  ["clearLocalData", (c) => c.clearLocalData(), "clear_local_data", {}],
  ["listPromptsForSync", (c) => c.listPromptsForSync(), "list_prompts_for_sync", {}],
  ["listProjectsForSync", (c) => c.listProjectsForSync(), "list_projects_for_sync", {}],
  ["listTemplatesForSync", (c) => c.listTemplatesForSync(), "list_templates_for_sync", {}],
  ["upsertPromptFromSync", (c) => c.upsertPromptFromSync(prompt), "upsert_prompt_from_sync", { prompt }],
  ["upsertProjectFromSync", (c) => c.upsertProjectFromSync(project), "upsert_project_from_sync", { project }],
  ["upsertTemplateFromSync", (c) => c.upsertTemplateFromSync(template), "upsert_template_from_sync", { template }],
  ["insertCompileFromSync", (c) => c.insertCompileFromSync(compile), "insert_compile_from_sync", { compile }],
];

describe("BackendClient", () => {
  it("covers the store's 28 commands, each with one operation", () => {
    expect(new Set(cases.map((c) => c[2])).size).toBe(28);
    expect(Object.keys(createBackendClient(vi.fn())).sort()).toEqual(cases.map((c) => c[0]).sort());
  });

  it.each(cases)("%s makes exactly one invoke with the store's argument keys", async (_name, call, command, args) => {
    const answer = { any: "answer" };
    const fake = vi.fn().mockResolvedValue(answer);
    await expect(call(createBackendClient(fake))).resolves.toBe(answer);
    expect(fake).toHaveBeenCalledTimes(1);
    expect(fake).toHaveBeenCalledWith(command, args);
  });

  it("hands the store's error text back unchanged", async () => {
    const client = createBackendClient(() => Promise.reject("FOREIGN KEY constraint failed"));
    await expect(client.saveCompile("x", "quick", "{}")).rejects.toBe("FOREIGN KEY constraint failed");
  });
});

describe("invoke", () => {
  it("sends an absent argument object as an empty one and passes the answer through", async () => {
    const bridge = vi.fn().mockResolvedValue(null);
    (globalThis as { window?: unknown }).window = { __korvanta: { invoke: bridge } };
    try {
      await expect(invoke("list_prompts")).resolves.toBeNull();
      expect(bridge).toHaveBeenCalledWith("list_prompts", {});
      bridge.mockRejectedValueOnce("database is locked");
      await expect(invoke("get_setting", { key: "k" })).rejects.toBe("database is locked");
    } finally {
      delete (globalThis as { window?: unknown }).window;
    }
  });

  it("rejects with a clear text outside the desktop shell", async () => {
    await expect(invoke("list_prompts")).rejects.toBe(bridgeMissingText);
  });
});
