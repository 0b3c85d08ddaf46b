// Typed operations over the store's 28 commands (src/store/commands/command_list.def; a test holds this
// client to that list). Each is exactly one invoke with the argument keys the store reads (camelCase). The
// store's error text comes back unchanged as the rejection; an answer is checked once against its record's
// field table, so callers get records whose types they can trust.

import type { Invoke } from "./invoke";
import {
  compileFields,
  projectFields,
  promptFields,
  readList,
  readNothing,
  readOptionalRecord,
  readOptionalText,
  readRecord,
  storageInfoFields,
  templateFields,
  type AnswerReader,
  type Compile,
  type Project,
  type Prompt,
  type StorageInfo,
  type Template,
} from "./records";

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

const prompt = readRecord(promptFields, "a prompt");
const prompts = readList(promptFields, "a list of prompts");
const compile = readRecord(compileFields, "a compile");
const compiles = readList(compileFields, "a list of compiles");
const optionalCompile = readOptionalRecord(compileFields, "a compile");
const project = readRecord(projectFields, "a project");
const projects = readList(projectFields, "a list of projects");
const template = readRecord(templateFields, "a template");
const templates = readList(templateFields, "a list of templates");
const storageInfo = readRecord(storageInfoFields, "storage information");

export function createBackendClient(invoke: Invoke): BackendClient {
  const call = async <T>(command: string, read: AnswerReader<T>, args: Record<string, unknown> = {}): Promise<T> =>
    read(await invoke(command, args), command);
  return {
    listPrompts: () => call("list_prompts", prompts),
    createPrompt: (title, rawInput) => call("create_prompt", prompt, { title, rawInput }),
    renamePrompt: (id, newTitle) => call("rename_prompt", readNothing, { id, newTitle }),
    setFavorite: (id, isFavorite) => call("set_favorite", readNothing, { id, isFavorite }),
    setPromptProject: (id, projectId) => call("set_prompt_project", readNothing, { id, projectId }),
    deletePrompt: (id) => call("delete_prompt", readNothing, { id }),
    saveCompile: (promptId, mode, compiledJson) => call("save_compile", compile, { promptId, mode, compiledJson }),
    listCompiles: (promptId) => call("list_compiles", compiles, { promptId }),
    getCompile: (id) => call("get_compile", optionalCompile, { id }),
    getSetting: (key) => call("get_setting", readOptionalText, { key }),
    setSetting: (key, value) => call("set_setting", readNothing, { key, value }),
    createProject: (name, description) => call("create_project", project, { name, description }),
    renameProject: (id, name, description) => call("rename_project", readNothing, { id, name, description }),
    listProjects: () => call("list_projects", projects),
    deleteProject: (id) => call("delete_project", readNothing, { id }),
    createTemplate: (title, category, body) => call("create_template", template, { title, category, body }),
    listTemplates: () => call("list_templates", templates),
    setTemplateFavorite: (id, isFavorite) => call("set_template_favorite", readNothing, { id, isFavorite }),
    deleteTemplate: (id) => call("delete_template", readNothing, { id }),
    getStorageInfo: () => call("get_storage_info", storageInfo),
    clearLocalData: () => call("clear_local_data", readNothing),
    listPromptsForSync: () => call("list_prompts_for_sync", prompts),
    listProjectsForSync: () => call("list_projects_for_sync", projects),
    listTemplatesForSync: () => call("list_templates_for_sync", templates),
    upsertPromptFromSync: (record) => call("upsert_prompt_from_sync", readNothing, { prompt: record }),
    upsertProjectFromSync: (record) => call("upsert_project_from_sync", readNothing, { project: record }),
    upsertTemplateFromSync: (record) => call("upsert_template_from_sync", readNothing, { template: record }),
    insertCompileFromSync: (record) => call("insert_compile_from_sync", readNothing, { compile: record }),
  };
}
