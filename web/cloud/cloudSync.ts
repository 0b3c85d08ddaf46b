// One synchronisation run: push the whole local library, pull what changed since the last run, apply it.
import type { BackendClient } from "../bridge/backendClient";
import type { Compile, Project, Prompt, Template } from "../bridge/records";
import type { CloudClient } from "./cloudClient";
import { settingKeys } from "../ui/settings";

export const otherAccountMessage =
  "This library was synced with another account. Clear local data (Settings → Privacy & Storage) before syncing with this account.";

export interface SyncResult {
  pushed: number;
  pulled: number;
  serverTime: string;
}

type SyncStore = Pick<
  BackendClient,
  | "getSetting"
  | "setSetting"
  | "listProjectsForSync"
  | "listTemplatesForSync"
  | "listPromptsForSync"
  | "listCompiles"
  | "upsertProjectFromSync"
  | "upsertTemplateFromSync"
  | "upsertPromptFromSync"
  | "insertCompileFromSync"
>;

function listOf(answer: Record<string, unknown>, key: string): unknown[] {
  const list = answer[key];
  if (!Array.isArray(list)) throw new Error(`The sync answer has no ${key} list.`);
  return list;
}

function withDeletedFlag<T>(record: unknown): T {
  const source = (record !== null && typeof record === "object" ? record : {}) as Record<string, unknown>;
  return { ...source, deleted: Boolean(source.deleted) } as T;
}

/** Refuses to mix two accounts' libraries, then remembers the account before anything leaves the machine. */
async function bindAccount(store: SyncStore, cloud: CloudClient): Promise<void> {
  const account = await cloud.getAccountId();
  if (account === null) throw new Error("Not signed in.");
  const bound = await store.getSetting(settingKeys.cloudSyncAccount);
  if (typeof bound === "string" && bound !== "" && bound !== account) throw new Error(otherAccountMessage);
  if (bound !== account) await store.setSetting(settingKeys.cloudSyncAccount, account);
}

/** Times one phase of a run as a performance measure ("korvanta-sync-<phase>"), which profilers show. */
async function phase<T>(name: string, work: () => Promise<T>): Promise<T> {
  const start = performance.now();
  try {
    return await work();
  } finally {
    performance.measure(`korvanta-sync-${name}`, { start, end: performance.now() });
  }
}

export async function cloudSync(store: SyncStore, cloud: CloudClient): Promise<SyncResult> {
  const since = await store.getSetting(settingKeys.cloudLastSync);
  await bindAccount(store, cloud);
  const { projects, templates, prompts, compiles } = await phase("reads", () => readLibrary(store));
  await phase("push", () => cloud.pushSync({ projects, templates, prompts, compiles }));
  const pushed = projects.length + templates.length + prompts.length + compiles.length;

  const answer = (await phase("pull", () => cloud.pullSync(since))) as unknown as Record<string, unknown>;
  if (answer === null || typeof answer !== "object") throw new Error("The sync answer is not an object.");
  const pulled = await phase("apply", () => applyAnswer(store, answer));

  const serverTime = answer.serverTime;
  if (typeof serverTime !== "string") throw new Error("The sync answer has no serverTime.");
  await store.setSetting(settingKeys.cloudLastSync, serverTime);
  return { pushed, pulled, serverTime };
}

/** The whole local library, deleted rows included; each prompt's compiles newest first, in prompt order. */
async function readLibrary(store: SyncStore) {
  const [projects, templates, prompts] = await Promise.all([
    store.listProjectsForSync(),
    store.listTemplatesForSync(),
    store.listPromptsForSync(),
  ]);
  const compileLists = await Promise.all(prompts.map((p) => store.listCompiles(p.id)));
  return { projects, templates, prompts, compiles: compileLists.flat() };
}

/** Applies the pull answer one record at a time, in the order the store's references need; answers the count. */
async function applyAnswer(store: SyncStore, answer: Record<string, unknown>): Promise<number> {
  let pulled = 0;
  for (const p of listOf(answer, "projects")) await store.upsertProjectFromSync(withDeletedFlag<Project>(p));
  pulled += listOf(answer, "projects").length;
  for (const t of listOf(answer, "templates")) await store.upsertTemplateFromSync(withDeletedFlag<Template>(t));
  pulled += listOf(answer, "templates").length;
  for (const p of listOf(answer, "prompts")) await store.upsertPromptFromSync(withDeletedFlag<Prompt>(p));
  pulled += listOf(answer, "prompts").length;
  for (const c of listOf(answer, "compiles")) await store.insertCompileFromSync(c as Compile);
  pulled += listOf(answer, "compiles").length;
  return pulled;
}
