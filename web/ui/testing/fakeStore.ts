// An in-memory stand-in for the local store behind `invoke`, for component and flow tests. It answers the
// 28 commands with the real store's orderings (newest created first), argument errors and foreign-key
// refusal, and lets a test make any command fail with a text of its choosing or hold its answer back.

import type { Invoke, InvokeArgs } from "../../bridge/invoke";
import {
  compileFields,
  projectFields,
  promptFields,
  templateFields,
  type Compile,
  type Project,
  type Prompt,
  type Template,
} from "../../bridge/records";

type ArgType = "string" | "boolean" | "optString" | "object";

const argSpecs: Record<string, [string, ArgType][]> = {
  list_prompts: [],
  create_prompt: [
    ["title", "string"],
    ["rawInput", "string"],
  ],
  rename_prompt: [
    ["id", "string"],
    ["newTitle", "string"],
  ],
  set_favorite: [
    ["id", "string"],
    ["isFavorite", "boolean"],
  ],
  set_prompt_project: [
    ["id", "string"],
    ["projectId", "optString"],
  ],
  delete_prompt: [["id", "string"]],
  save_compile: [
    ["promptId", "string"],
    ["mode", "string"],
    ["compiledJson", "string"],
  ],
  list_compiles: [["promptId", "string"]],
  get_compile: [["id", "string"]],
  get_setting: [["key", "string"]],
  set_setting: [
    ["key", "string"],
    ["value", "string"],
  ],
  create_project: [
    ["name", "string"],
    ["description", "string"],
  ],
  rename_project: [
    ["id", "string"],
    ["name", "string"],
    ["description", "string"],
  ],
  list_projects: [],
  delete_project: [["id", "string"]],
  create_template: [
    ["title", "string"],
    ["category", "string"],
    ["body", "string"],
  ],
  list_templates: [],
  set_template_favorite: [
    ["id", "string"],
    ["isFavorite", "boolean"],
  ],
  delete_template: [["id", "string"]],
  get_storage_info: [],
  clear_local_data: [],
  list_prompts_for_sync: [],
  list_projects_for_sync: [],
  list_templates_for_sync: [],
  upsert_prompt_from_sync: [["prompt", "object"]],
  upsert_project_from_sync: [["project", "object"]],
  upsert_template_from_sync: [["template", "object"]],
  insert_compile_from_sync: [["compile", "object"]],
};

export const storeCommandNames = Object.keys(argSpecs);
/** Every command's argument keys in reading order with their types; a test holds them to the store's list. */
export const storeArgumentTypes: Readonly<Record<string, [string, ArgType][]>> = argSpecs;

const loneSurrogate = /[\ud800-\udbff](?![\udc00-\udfff])|(?<![\ud800-\udbff])[\udc00-\udfff]/;

// The store's words for a value it did not expect.
function foundWording(value: unknown): string {
  if (value === null) return "null";
  if (typeof value === "boolean") return `boolean \`${value}\``;
  if (typeof value === "number")
    return Number.isInteger(value) ? `integer \`${value}\`` : `floating point \`${value}\``;
  if (typeof value === "string") {
    if (loneSurrogate.test(value)) return "string with an unpaired surrogate";
    const escaped = value.replace(/["\\\n\r\t\u0000-\u001f\u007f]/g, (c) => {
      const named: Record<string, string> = { '"': '\\"', "\\": "\\\\", "\n": "\\n", "\r": "\\r", "\t": "\\t" };
      return named[c] ?? `\\u{${c.charCodeAt(0).toString(16)}}`;
    });
    return `string "${escaped}"`;
  }
  if (Array.isArray(value)) return "sequence";
  return "map";
}

// The reason for refusing `value` where a text (or a flag) belongs; undefined when it reads.
function refusal(value: unknown, type: "string" | "boolean" | "string|null"): string | undefined {
  if (type === "boolean")
    return typeof value === "boolean" ? undefined : `invalid type: ${foundWording(value)}, expected a boolean`;
  if (type === "string|null" && value === null) return undefined;
  if (typeof value !== "string") return `invalid type: ${foundWording(value)}, expected a string`;
  if (loneSurrogate.test(value)) return `invalid value: ${foundWording(value)}, expected a string`;
  return undefined;
}

type Fields = Readonly<Record<string, "string" | "boolean" | "string|null" | "count">>;
const recordShapes: Record<string, [string, Fields]> = {
  prompt: ["Prompt", promptFields],
  project: ["Project", projectFields],
  template: ["Template", templateFields],
  compile: ["Compile", compileFields],
};

// A record under its argument key, in the object or the array form, refused as the store refuses it.
function readRecord(key: string, value: unknown): Record<string, unknown> {
  const [name, fields] = recordShapes[key];
  const order = Object.keys(fields);
  const type = (field: string) => fields[field] as "string" | "boolean" | "string|null";
  const record: Record<string, unknown> = {};
  if (Array.isArray(value)) {
    order.forEach((field, i) => {
      if (value.length === i) throw `invalid length ${i}, expected struct ${name} with ${order.length} elements`;
      const reason = refusal(value[i], type(field));
      if (reason) throw reason;
      record[field] = value[i];
    });
    if (value.length > order.length) throw `invalid length ${value.length}, expected fewer elements in array`;
    return record;
  }
  if (value === null || typeof value !== "object")
    throw `invalid type: ${foundWording(value)}, expected struct ${name}`;
  const given = value as Record<string, unknown>;
  for (const field of Object.keys(given).sort()) {
    if (!(field in fields) || given[field] === undefined) continue;
    const reason = refusal(given[field], type(field));
    if (reason) throw reason;
    record[field] = given[field];
  }
  for (const field of order) {
    if (field in record) continue;
    if (type(field) !== "string|null") throw `missing field \`${field}\``;
    record[field] = null;
  }
  return Object.fromEntries(order.map((field) => [field, record[field]]));
}

function readArgs(command: string, args: InvokeArgs | undefined): Record<string, unknown> {
  const spec = argSpecs[command];
  const out: Record<string, unknown> = {};
  for (const [key, type] of spec) {
    const argError = (reason: string) => `invalid args \`${key}\` for command \`${command}\`: ${reason}`;
    if (args instanceof Uint8Array) {
      throw argError(`command ${command} expected a value for key ${key} but the IPC call used a bytes payload`);
    }
    // As JSON carries it: a key whose value is undefined is not sent.
    const value = args === undefined ? undefined : (args as Record<string, unknown>)[key];
    const present = value !== undefined && Object.prototype.hasOwnProperty.call(args, key);
    if (type === "optString") {
      const reason = present ? refusal(value, "string|null") : undefined;
      if (reason) throw argError(reason);
      out[key] = present ? value : null;
      continue;
    }
    if (!present) throw argError(`command ${command} missing required key ${key}`);
    try {
      out[key] = type === "object" ? readRecord(key, value) : value;
    } catch (reason) {
      throw argError(String(reason));
    }
    const reason = type === "object" ? undefined : refusal(value, type);
    if (reason) throw argError(reason);
  }
  return out;
}

const newest = <T extends { created_at: string }>(rows: T[]) =>
  [...rows].sort((a, b) => (a.created_at < b.created_at ? 1 : a.created_at > b.created_at ? -1 : 0));

export interface FakeStore {
  invoke: Invoke;
  prompts: Prompt[];
  compiles: Compile[];
  projects: Project[];
  templates: Template[];
  settings: Map<string, string>;
  /** Every call in order: the command and its arguments. */
  calls: { command: string; args: Record<string, unknown> }[];
  /** Makes every later call of the command reject with the text (until `heal`). */
  fail(command: string, text: string): void;
  heal(command: string): void;
  /** Holds the command's next answer until the returned function is called. */
  hold(command: string): () => void;
  /** The commands called so far, in order, without get/set of settings unless asked. */
  commandLog(options?: { settings?: boolean }): string[];
}

export function createFakeStore(): FakeStore {
  let clock = Date.UTC(2025, 2, 1, 9, 0, 0);
  let seq = 0;
  const stamp = () =>
    new Date((clock += 1000))
      .toISOString()
      .replace(/\.000Z$/, "+00:00")
      .replace("Z", "+00:00");
  const uuid = () => {
    seq += 1;
    const hex = seq.toString(16).padStart(12, "0");
    return `00000000-0000-4000-8000-${hex}`;
  };
  const failures = new Map<string, string>();
  const holds = new Map<string, Promise<void>>();

  const store: FakeStore = {
    invoke: async (command, args) => {
      const plain = args instanceof Uint8Array ? {} : { ...(args ?? {}) };
      store.calls.push({ command, args: plain });
      const held = holds.get(command);
      if (held) {
        holds.delete(command);
        await held;
      }
      if (!(command in argSpecs)) throw `Command ${command} not found`;
      const a = readArgs(command, args);
      const failure = failures.get(command);
      if (failure !== undefined) throw failure;
      return run(command, a);
    },
    prompts: [],
    compiles: [],
    projects: [],
    templates: [],
    settings: new Map(),
    calls: [],
    fail: (command, text) => void failures.set(command, text),
    heal: (command) => void failures.delete(command),
    hold: (command) => {
      let release = () => {};
      holds.set(command, new Promise<void>((r) => (release = r)));
      return () => release();
    },
    commandLog: (options) =>
      store.calls
        .map((c) => c.command)
        .filter((c) => options?.settings || (c !== "get_setting" && c !== "set_setting")),
  };

  function run(command: string, a: Record<string, unknown>): unknown {
    const s = (k: string) => a[k] as string;
    switch (command) {
      case "list_prompts":
        return newest(store.prompts.filter((p) => !p.deleted)).map((p) => ({ ...p }));
      case "create_prompt": {
        const now = stamp();
        const p: Prompt = {
          id: uuid(),
          title: s("title"),
          raw_input: s("rawInput"),
          created_at: now,
          is_favorite: false,
          project_id: null,
          updated_at: now,
          deleted: false,
        };
        store.prompts.push(p);
        return { ...p };
      }
      case "rename_prompt":
        return touch(store.prompts, s("id"), (p) => (p.title = s("newTitle")));
      case "set_favorite":
        return touch(store.prompts, s("id"), (p) => (p.is_favorite = a.isFavorite as boolean));
      case "set_prompt_project":
        return touch(store.prompts, s("id"), (p) => (p.project_id = a.projectId as string | null));
      case "delete_prompt":
        store.compiles = store.compiles.filter((c) => c.prompt_id !== s("id"));
        return touch(store.prompts, s("id"), (p) => (p.deleted = true));
      case "save_compile": {
        if (!store.prompts.some((p) => p.id === s("promptId"))) throw "FOREIGN KEY constraint failed";
        const c: Compile = {
          id: uuid(),
          prompt_id: s("promptId"),
          mode: s("mode"),
          compiled_json: s("compiledJson"),
          created_at: stamp(),
        };
        store.compiles.push(c);
        return { ...c };
      }
      case "list_compiles":
        return newest(store.compiles.filter((c) => c.prompt_id === s("promptId"))).map((c) => ({ ...c }));
      case "get_compile": {
        const c = store.compiles.find((x) => x.id === s("id"));
        return c ? { ...c } : null;
      }
      case "get_setting":
        return store.settings.has(s("key")) ? store.settings.get(s("key")) : null;
      case "set_setting":
        store.settings.set(s("key"), s("value"));
        return null;
      case "create_project": {
        const now = stamp();
        const p: Project = {
          id: uuid(),
          name: s("name"),
          description: s("description"),
          created_at: now,
          updated_at: now,
          deleted: false,
        };
        store.projects.push(p);
        return { ...p };
      }
      case "rename_project":
        return touch(store.projects, s("id"), (p) => {
          p.name = s("name");
          p.description = s("description");
        });
      case "list_projects":
        return newest(store.projects.filter((p) => !p.deleted)).map((p) => ({ ...p }));
      case "delete_project":
        for (const p of store.prompts) if (p.project_id === s("id")) p.project_id = null;
        return touch(store.projects, s("id"), (p) => (p.deleted = true));
      case "create_template": {
        const now = stamp();
        const t: Template = {
          id: uuid(),
          title: s("title"),
          category: s("category"),
          body: s("body"),
          is_favorite: false,
          created_at: now,
          updated_at: now,
          deleted: false,
        };
        store.templates.push(t);
        return { ...t };
      }
      case "list_templates":
        return newest(store.templates.filter((t) => !t.deleted)).map((t) => ({ ...t }));
      case "set_template_favorite":
        return touch(store.templates, s("id"), (t) => (t.is_favorite = a.isFavorite as boolean));
      case "delete_template":
        return touch(store.templates, s("id"), (t) => (t.deleted = true));
      case "get_storage_info":
        return {
          db_size_bytes: 4096,
          prompt_count: store.prompts.filter((p) => !p.deleted).length,
          compile_count: store.compiles.length,
          project_count: store.projects.filter((p) => !p.deleted).length,
          template_count: store.templates.filter((t) => !t.deleted).length,
        };
      case "clear_local_data":
        store.compiles = [];
        store.prompts = [];
        store.projects = [];
        store.templates = [];
        store.settings.clear();
        return null;
      case "list_prompts_for_sync":
        return newest(store.prompts).map((p) => ({ ...p }));
      case "list_projects_for_sync":
        return newest(store.projects).map((p) => ({ ...p }));
      case "list_templates_for_sync":
        return newest(store.templates).map((t) => ({ ...t }));
      case "upsert_prompt_from_sync":
        return upsert(store.prompts, a.prompt as Prompt);
      case "upsert_project_from_sync":
        return upsert(store.projects, a.project as Project);
      case "upsert_template_from_sync":
        return upsert(store.templates, a.template as Template);
      case "insert_compile_from_sync": {
        const c = a.compile as Compile;
        if (!store.prompts.some((p) => p.id === c.prompt_id)) throw "FOREIGN KEY constraint failed";
        if (!store.compiles.some((x) => x.id === c.id)) store.compiles.push({ ...c });
        return null;
      }
    }
    throw `Command ${command} not found`;
  }

  function touch<T extends { id: string; updated_at: string }>(rows: T[], id: string, change: (row: T) => void): null {
    const row = rows.find((r) => r.id === id);
    if (row) {
      change(row);
      row.updated_at = stamp();
    }
    return null;
  }

  function upsert<T extends { id: string; updated_at: string; created_at: string }>(rows: T[], incoming: T): null {
    const i = rows.findIndex((r) => r.id === incoming.id);
    if (i < 0) rows.push({ ...incoming });
    else if (incoming.updated_at > rows[i].updated_at) rows[i] = { ...incoming, created_at: rows[i].created_at };
    return null;
  }

  return store;
}
