// The fake store of the front end's tests (ui/testing/fakeStore.ts) held to the real one: the same calls,
// errors included, go to both, and the answers must agree once identifiers, time stamps and the file's size
// are replaced by placeholders. The real store is the harness program of the native build, named by
// KORVANTA_STORE_HARNESS; scripts/test runs this file after the native build. Without the variable the
// file is skipped, so a plain front-end run does not need the native build.

import { spawn, type ChildProcessWithoutNullStreams } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { createInterface } from "node:readline";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { createFakeStore } from "../ui/testing/fakeStore";

const harness = process.env.KORVANTA_STORE_HARNESS;

type Outcome = { ok: unknown } | { err: string };
type Send = (command: string, args?: Record<string, unknown>) => Promise<Outcome>;

// One run of the calls. Later calls name records by the identifiers earlier answers gave.
async function scenario(send: Send): Promise<[string, unknown, Outcome][]> {
  const transcript: [string, unknown, Outcome][] = [];
  const call = async (command: string, args: Record<string, unknown> = {}) => {
    const outcome = await send(command, args);
    transcript.push([command, args, outcome]);
    return "ok" in outcome ? (outcome.ok as Record<string, unknown>) : undefined;
  };
  const id = (record: Record<string, unknown> | undefined) => String(record?.id);

  await call("list_prompts");
  const first = await call("create_prompt", { title: "First", rawInput: "r1", state: "ignored" });
  await call("create_prompt", { title: 'Say "hi" \\ \n\t\u0001 é /', rawInput: "" });
  // Every wrong argument the reader words: missing, each JSON kind, a string where a flag belongs.
  for (const title of [undefined, null, true, 5, -3, 1.5, "x", [1], { a: 1 }]) {
    await call(
      "create_prompt",
      title === undefined ? { rawInput: "r" } : { title: title === "x" ? 7 : title, rawInput: "r" },
    );
  }
  await call("create_prompt", { title: "cut \ud83d", rawInput: "r" });
  await call("set_favorite", { id: id(first), isFavorite: 1 });
  await call("set_favorite", { id: id(first), isFavorite: 'say "true"\n\u0001\\' });
  await call("set_favorite", { id: id(first), isFavorite: true });
  await call("rename_prompt", { id: id(first), newTitle: "Renamed" });
  await call("rename_prompt", { id: "no such prompt", newTitle: "x" });
  const project = await call("create_project", { name: "P", description: "" });
  await call("set_prompt_project", { id: id(first), projectId: id(project) });
  await call("set_prompt_project", { id: id(first), projectId: 3 });
  await call("list_prompts");
  await call("rename_project", { id: id(project), name: "Q", description: "d" });
  await call("list_projects");

  const compile = await call("save_compile", { promptId: id(first), mode: "quick", compiledJson: '{"a":1}' });
  await call("save_compile", { promptId: "no such prompt", mode: "quick", compiledJson: "{}" });
  await call("save_compile", { promptId: id(first), mode: "quick" });
  await call("list_compiles", { promptId: id(first) });
  await call("get_compile", { id: id(compile) });
  await call("get_compile", { id: "none" });

  await call("get_setting", { key: "k" });
  await call("set_setting", { key: "k", value: "v" });
  await call("get_setting", { key: "k" });
  await call("set_setting", { key: "k" });

  const template = await call("create_template", { title: "T", category: "general", body: "B" });
  await call("create_template", { category: "c" });
  await call("set_template_favorite", { id: id(template), isFavorite: true });
  await call("list_templates");
  await call("delete_template", { id: id(template) });
  await call("list_templates");
  await call("list_templates_for_sync");
  await call("get_storage_info");

  const synced = {
    id: "cloud-1",
    title: "From the cloud",
    raw_input: "c",
    created_at: "2020-01-01T00:00:00+00:00",
    is_favorite: false,
    updated_at: "2020-01-02T00:00:00+00:00",
    deleted: false,
    extra: { any: ["thing"] },
  };
  await call("upsert_prompt_from_sync", { prompt: synced });
  await call("upsert_prompt_from_sync", { prompt: { ...synced, title: "older", updated_at: "2020-01-01" } });
  await call("upsert_prompt_from_sync", {
    prompt: ["cloud-1", "newer", "c", "ignored", true, "j", "2021-01-01T00:00:00+00:00", false],
  });
  for (const prompt of [null, {}, [], ["a"], { ...synced, is_favorite: 1 }, { ...synced, deleted: 0, id: 7 }]) {
    await call("upsert_prompt_from_sync", { prompt });
  }
  await call("upsert_prompt_from_sync", { prompt: [...Object.values(synced).slice(0, 5), null, "u", false, 9] });
  await call("upsert_prompt_from_sync", { prompt: { ...synced, title: "half \udc00" } });
  await call("upsert_project_from_sync", {
    project: { id: "cloud-j", name: "N", description: "", created_at: "c", updated_at: "u", deleted: true },
  });
  await call("upsert_project_from_sync", { project: { id: "cloud-j" } });
  await call("upsert_template_from_sync", {
    template: ["cloud-t", "T", "c", "b", true, "2019", "2019", false],
  });
  await call("upsert_template_from_sync", { template: "x" });
  const syncedCompile = { id: "cloud-c", prompt_id: "cloud-1", mode: "m", compiled_json: "{}", created_at: "c" };
  await call("insert_compile_from_sync", { compile: syncedCompile });
  await call("insert_compile_from_sync", { compile: { ...syncedCompile, compiled_json: "changed" } });
  await call("insert_compile_from_sync", { compile: { ...syncedCompile, id: "cloud-d", prompt_id: "none" } });
  await call("insert_compile_from_sync", { compile: { ...syncedCompile, compiled_json: { a: 1 } } });
  await call("insert_compile_from_sync", { compile: ["a", "b"] });
  await call("list_prompts_for_sync");
  await call("list_projects_for_sync");
  await call("list_compiles", { promptId: "cloud-1" });

  await call("delete_project", { id: id(project) });
  await call("list_prompts");
  await call("delete_prompt", { id: id(first) });
  await call("list_compiles", { promptId: id(first) });
  await call("list_prompts");
  await call("get_storage_info");
  await call("no_such_command");
  await call("list_prompts ");
  await call("List_prompts");
  await call("clear_local_data");
  await call("list_prompts_for_sync");
  await call("get_storage_info");
  return transcript;
}

const stampPattern = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d+)?\+00:00$/;
const uuidPattern = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;

// Identifiers and time stamps become "<id N>" and "<time N>" in the order they first appear, so equal
// values stay equal and the order of creation still shows; the file's size becomes "<size>".
function normalise(transcript: [string, unknown, Outcome][]): unknown {
  const names = new Map<string, string>();
  const name = (text: string, kind: string) => {
    if (!names.has(text)) names.set(text, `<${kind} ${names.size}>`);
    return names.get(text)!;
  };
  const walk = (value: unknown, key?: string): unknown => {
    if (key === "db_size_bytes") return "<size>";
    if (typeof value === "string") {
      if (uuidPattern.test(value)) return name(value, "id");
      if (stampPattern.test(value)) return name(value, "time");
      return value;
    }
    if (Array.isArray(value)) return value.map((item) => walk(item));
    if (value !== null && typeof value === "object") {
      return Object.fromEntries(Object.entries(value).map(([k, v]) => [k, walk(v, k)]));
    }
    return value;
  };
  return walk(transcript);
}

// The harness answers one line per request, in order.
function startHarness(path: string, db: string): { send: Send; stop: () => void } {
  const child: ChildProcessWithoutNullStreams = spawn(path, ["--db", db]);
  const waiting: ((line: string) => void)[] = [];
  createInterface({ input: child.stdout }).on("line", (line) => waiting.shift()?.(line));
  const send: Send = (command, args = {}) =>
    new Promise((resolve) => {
      waiting.push((line) => resolve(JSON.parse(line) as Outcome));
      child.stdin.write(JSON.stringify({ cmd: command, args }) + "\n");
    });
  return { send, stop: () => child.stdin.end() };
}

function fakeSend(): Send {
  const store = createFakeStore();
  return async (command, args) => {
    try {
      return { ok: await store.invoke(command, args) };
    } catch (error) {
      return { err: String(error) };
    }
  };
}

describe.skipIf(!harness)("the fake store against the real one", () => {
  let folder = "";
  let real: ReturnType<typeof startHarness>;
  beforeAll(() => {
    folder = mkdtempSync(join(tmpdir(), "korvanta-contract-"));
    real = startHarness(harness!, join(folder, "quorvel.sqlite3"));
  });
  afterAll(() => {
    real.stop();
    rmSync(folder, { recursive: true, force: true });
  });

  it("answers the same calls with the same values and the same error texts", async () => {
    const expected = normalise(await scenario(real.send)) as unknown[];
    const actual = normalise(await scenario(fakeSend())) as unknown[];
    // Call by call, so a disagreement names the call it is in.
    for (let i = 0; i < expected.length; i++) expect(actual[i]).toEqual(expected[i]);
    expect(actual.length).toBe(expected.length);
  });
});
