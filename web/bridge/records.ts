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
