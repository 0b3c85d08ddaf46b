// Test library for the workspace views: records put straight into the fake store, with created_at
// stamps in insertion order, so the store's newest-first lists are predictable.

import type { Project, Prompt, Template } from "../../bridge/records";
import type { FakeStore } from "../testing/fakeStore";

const stamp = (n: number) => new Date(Date.UTC(2025, 0, 1) + n * 60000).toISOString().replace("Z", "+00:00");

export function addPrompt(store: FakeStore, title: string, extra: Partial<Prompt> = {}): Prompt {
  const n = store.prompts.length;
  const p: Prompt = {
    id: `prompt-${n}`,
    title,
    raw_input: `raw ${title}`,
    created_at: stamp(n),
    is_favorite: false,
    project_id: null,
    updated_at: stamp(n),
    deleted: false,
    ...extra,
  };
  store.prompts.push(p);
  return p;
}

export function addProject(store: FakeStore, name: string): Project {
  const n = store.projects.length;
  const p: Project = {
    id: `project-${n}`,
    name,
    description: "",
    created_at: stamp(n),
    updated_at: stamp(n),
    deleted: false,
  };
  store.projects.push(p);
  return p;
}

export function addTemplate(store: FakeStore, title: string, extra: Partial<Template> = {}): Template {
  const n = store.templates.length;
  const t: Template = {
    id: `template-${n}`,
    title,
    category: "general",
    body: `body of ${title}`,
    is_favorite: false,
    created_at: stamp(n),
    updated_at: stamp(n),
    deleted: false,
    ...extra,
  };
  store.templates.push(t);
  return t;
}

/** The store's live prompts, newest first, as `list_prompts` answers, without a call in the store's log. */
export async function listedPrompts(store: FakeStore): Promise<Prompt[]> {
  const list = (await store.invoke("list_prompts", {})) as Prompt[];
  store.calls.pop();
  return list;
}
