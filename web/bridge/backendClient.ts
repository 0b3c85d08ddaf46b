// Typed operations over the store's 28 commands. Each is exactly one invoke with the argument keys the
// store reads (camelCase) and hands back the store's promise unchanged: the caller gets the answer, or
// the store's error text as the rejection.

import type { Invoke } from "./invoke";
import type { Compile, Project, Prompt, StorageInfo, Template } from "./records";

export interface BackendClient {
  listPrompts(): Promise<Prompt[]>;
  createPrompt(title: string, rawInput: string): Promise<Prompt>;
  renamePrompt(id: string, newTitle: string): Promise<null>;
  setFavorite(id: string, isFavorite: boolean): Promise<null>;
  setPromptProject(id: string, projectId: string | null): Promise<null>;
  deletePrompt(id: string): Promise<null>;
  saveCompile(promptId: string, mode: string, compiledJson: string): Promise<Compile>;
  listCompiles(promptId: string): Promise<Compile[]>;
  getCompile(id: string): Promise<Compile | null>;
  getSetting(key: string): Promise<string | null>;
  setSetting(key: string, value: string): Promise<null>;
  createProject(name: string, description: string): Promise<Project>;
  renameProject(id: string, name: string, description: string): Promise<null>;
  listProjects(): Promise<Project[]>;
  deleteProject(id: string): Promise<null>;
  createTemplate(title: string, category: string, body: string): Promise<Template>;
  listTemplates(): Promise<Template[]>;
  setTemplateFavorite(id: string, isFavorite: boolean): Promise<null>;
  deleteTemplate(id: string): Promise<null>;
  getStorageInfo(): Promise<StorageInfo>;
  clearLocalData(): Promise<null>;
  listPromptsForSync(): Promise<Prompt[]>;
  listProjectsForSync(): Promise<Project[]>;
  listTemplatesForSync(): Promise<Template[]>;
  upsertPromptFromSync(prompt: Prompt): Promise<null>;
  upsertProjectFromSync(project: Project): Promise<null>;
  upsertTemplateFromSync(template: Template): Promise<null>;
  insertCompileFromSync(compile: Compile): Promise<null>;
}

export function createBackendClient(invoke: Invoke): BackendClient {
  const call = <T>(command: string, args: Record<string, unknown> = {}) => invoke(command, args) as Promise<T>;
  return {
    listPrompts: () => call("list_prompts"),
    createPrompt: (title, rawInput) => call("create_prompt", { title, rawInput }),
    renamePrompt: (id, newTitle) => call("rename_prompt", { id, newTitle }),
    setFavorite: (id, isFavorite) => call("set_favorite", { id, isFavorite }),
    setPromptProject: (id, projectId) => call("set_prompt_project", { id, projectId }),
    deletePrompt: (id) => call("delete_prompt", { id }),
    saveCompile: (promptId, mode, compiledJson) => call("save_compile", { promptId, mode, compiledJson }),
    listCompiles: (promptId) => call("list_compiles", { promptId }),
    getCompile: (id) => call("get_compile", { id }),
    getSetting: (key) => call("get_setting", { key }),
    setSetting: (key, value) => call("set_setting", { key, value }),
    createProject: (name, description) => call("create_project", { name, description }),
    renameProject: (id, name, description) => call("rename_project", { id, name, description }),
    listProjects: () => call("list_projects"),
    deleteProject: (id) => call("delete_project", { id }),
    createTemplate: (title, category, body) => call("create_template", { title, category, body }),
    listTemplates: () => call("list_templates"),
    setTemplateFavorite: (id, isFavorite) => call("set_template_favorite", { id, isFavorite }),
    deleteTemplate: (id) => call("delete_template", { id }),
    getStorageInfo: () => call("get_storage_info"),
    clearLocalData: () => call("clear_local_data"),
    listPromptsForSync: () => call("list_prompts_for_sync"),
    listProjectsForSync: () => call("list_projects_for_sync"),
    listTemplatesForSync: () => call("list_templates_for_sync"),
    upsertPromptFromSync: (prompt) => call("upsert_prompt_from_sync", { prompt }),
    upsertProjectFromSync: (project) => call("upsert_project_from_sync", { project }),
    upsertTemplateFromSync: (template) => call("upsert_template_from_sync", { template }),
    insertCompileFromSync: (compile) => call("insert_compile_from_sync", { compile }),
  };
}
