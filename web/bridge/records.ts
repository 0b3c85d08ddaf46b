// The store's records as its commands answer them: snake_case keys, texts and booleans.

export interface Prompt {
  id: string;
  title: string;
  raw_input: string;
  created_at: string;
  is_favorite: boolean;
  project_id: string | null;
  updated_at: string;
  deleted: boolean;
}

export interface Compile {
  id: string;
  prompt_id: string;
  mode: string;
  compiled_json: string;
  created_at: string;
}

export interface Project {
  id: string;
  name: string;
  description: string;
  created_at: string;
  updated_at: string;
  deleted: boolean;
}

export interface Template {
  id: string;
  title: string;
  category: string;
  body: string;
  is_favorite: boolean;
  created_at: string;
  updated_at: string;
  deleted: boolean;
}

export interface StorageInfo {
  db_size_bytes: number;
  prompt_count: number;
  compile_count: number;
  project_count: number;
  template_count: number;
}

export type CompileMode = "quick" | "architect" | "master";

// Reading the store's answers. Each record's field table gives the JSON type of every key; the client
// checks an answer once against it, so the rest of the front end can trust the types it is given.

type FieldType = "string" | "boolean" | "string|null" | "count";
type FieldTable<T> = { readonly [K in keyof T]-?: FieldType };

export const promptFields: FieldTable<Prompt> = {
  id: "string",
  title: "string",
  raw_input: "string",
  created_at: "string",
  is_favorite: "boolean",
  project_id: "string|null",
  updated_at: "string",
  deleted: "boolean",
};

export const compileFields: FieldTable<Compile> = {
  id: "string",
  prompt_id: "string",
  mode: "string",
  compiled_json: "string",
  created_at: "string",
};

export const projectFields: FieldTable<Project> = {
  id: "string",
  name: "string",
  description: "string",
  created_at: "string",
  updated_at: "string",
  deleted: "boolean",
};

export const templateFields: FieldTable<Template> = {
  id: "string",
  title: "string",
  category: "string",
  body: "string",
  is_favorite: "boolean",
  created_at: "string",
  updated_at: "string",
  deleted: "boolean",
};

export const storageInfoFields: FieldTable<StorageInfo> = {
  db_size_bytes: "count",
  prompt_count: "count",
  compile_count: "count",
  project_count: "count",
  template_count: "count",
};

function fits(type: FieldType, value: unknown): boolean {
  switch (type) {
    case "string":
      return typeof value === "string";
    case "boolean":
      return typeof value === "boolean";
    case "string|null":
      return value === null || typeof value === "string";
    case "count":
      return typeof value === "number" && Number.isInteger(value) && value >= 0;
  }
}

/** True when `value` is an object holding every field of the table with its type. */
export function isRecord<T>(fields: FieldTable<T>, value: unknown): value is T {
  if (typeof value !== "object" || value === null || Array.isArray(value)) return false;
  const object = value as Record<string, unknown>;
  return (Object.keys(fields) as (keyof T & string)[]).every((key) => fits(fields[key], object[key]));
}

export type AnswerReader<T> = (answer: unknown, command: string) => T;

/** An answer that is not what the command promises rejects the call with a text, as the store's errors do. */
function unexpected(command: string, what: string): never {
  throw `The local store answered ${command} with something other than ${what}.`;
}

export const readRecord =
  <T>(fields: FieldTable<T>, what: string): AnswerReader<T> =>
  (answer, command) =>
    isRecord(fields, answer) ? answer : unexpected(command, what);

export const readOptionalRecord =
  <T>(fields: FieldTable<T>, what: string): AnswerReader<T | null> =>
  (answer, command) =>
    answer === null || isRecord(fields, answer) ? answer : unexpected(command, `${what} or nothing`);

export const readList =
  <T>(fields: FieldTable<T>, what: string): AnswerReader<T[]> =>
  (answer, command) =>
    Array.isArray(answer) && answer.every((item) => isRecord(fields, item)) ? answer : unexpected(command, what);

export const readNothing: AnswerReader<null> = (answer, command) =>
  answer === null ? null : unexpected(command, "nothing");

export const readOptionalText: AnswerReader<string | null> = (answer, command) =>
  answer === null || typeof answer === "string" ? answer : unexpected(command, "a text or nothing");
