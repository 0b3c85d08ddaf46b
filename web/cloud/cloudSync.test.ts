import { beforeEach, describe, expect, it } from "vitest";
import { createBackendClient, type BackendClient } from "../bridge/backendClient";
import { createFakeStore, type FakeStore } from "../ui/testing/fakeStore";
import type { CloudClient, PullAnswer, SyncPayload } from "./cloudClient";
import { cloudSync, otherAccountMessage } from "./cloudSync";
import { settingKeys } from "../ui/settings";

const { cloudLastSync: lastSyncKey, cloudSyncAccount: syncAccountKey } = settingKeys;

let store: FakeStore;
let client: BackendClient;

beforeEach(() => {
  store = createFakeStore();
  client = createBackendClient(store.invoke);
});

function fakeCloud(answer: Partial<PullAnswer> | (() => never), account: string | null = "acct-1") {
  const pushes: SyncPayload[] = [];
  const pulls: (string | null)[] = [];
  const cloud: CloudClient = {
    getAccessToken: async () => "t",
    getAccountId: async () => account,
    cloudRequest: async () => ({}),
    async pushSync(payload) {
      pushes.push(JSON.parse(JSON.stringify(payload)));
    },
    async pullSync(since) {
      pulls.push(since);
      if (typeof answer === "function") answer();
      return {
        projects: [],
        templates: [],
        prompts: [],
        compiles: [],
        serverTime: "2025-03-02T00:00:00+00:00",
        ...answer,
      } as PullAnswer;
    },
  };
  return { cloud, pushes, pulls };
}

const remotePrompt = (id: string, deleted: unknown, updated = "2025-03-05T00:00:00+00:00") => ({
  id,
  title: `Remote ${id}`,
  raw_input: "from elsewhere",
  created_at: "2025-03-01T00:00:00+00:00",
  is_favorite: false,
  project_id: null,
  updated_at: updated,
  deleted,
});

describe("cloudSync", () => {
  it("a first run on an empty store pushes four empty lists and pulls without since", async () => {
    const { cloud, pushes, pulls } = fakeCloud({ prompts: [remotePrompt("p1", false)] });
    expect(await cloudSync(client, cloud)).toEqual({ pushed: 0, pulled: 1, serverTime: "2025-03-02T00:00:00+00:00" });
    expect(pushes).toEqual([{ projects: [], templates: [], prompts: [], compiles: [] }]);
    expect(Object.keys(pushes[0])).toEqual(["projects", "templates", "prompts", "compiles"]);
    expect(pulls).toEqual([null]);
    expect(store.settings.get(lastSyncKey)).toBe("2025-03-02T00:00:00+00:00");
  });

  it("reads, pushes, pulls and applies in order, and counts both ways", async () => {
    const a = await client.createPrompt("A", "one");
    await client.saveCompile(a.id, "quick", "{}");
    await client.saveCompile(a.id, "architect", "{}");
    await client.createProject("P", "");
    store.settings.set(lastSyncKey, "2025-03-01T00:00:00+00:00");
    store.calls.length = 0;
    const compile = {
      id: "c9",
      prompt_id: "p2",
      mode: "quick",
      compiled_json: "{}",
      created_at: "2025-03-05T00:00:00+00:00",
    };
    const { cloud, pushes, pulls } = fakeCloud({ prompts: [remotePrompt("p2", 1)], compiles: [compile] });
    const result = await cloudSync(client, cloud);
    expect(result.pushed).toBe(1 + 1 + 2);
    expect(result.pulled).toBe(2);
    expect(pulls).toEqual(["2025-03-01T00:00:00+00:00"]);
    expect(pushes[0].compiles.map((c) => c.mode)).toEqual(["architect", "quick"]);
    expect(store.commandLog({ settings: true })).toEqual([
      "get_setting",
      "get_setting",
      "set_setting",
      "list_projects_for_sync",
      "list_templates_for_sync",
      "list_prompts_for_sync",
      "list_compiles",
      "upsert_prompt_from_sync",
      "insert_compile_from_sync",
      "set_setting",
    ]);
    const applied = store.calls.find((c) => c.command === "upsert_prompt_from_sync")!.args.prompt as {
      deleted: unknown;
    };
    expect(applied.deleted).toBe(true);
  });

  it("a failing apply keeps cloud_last_sync and what was applied before it", async () => {
    store.settings.set(lastSyncKey, "old");
    const orphan = { id: "c1", prompt_id: "nowhere", mode: "quick", compiled_json: "{}", created_at: "x" };
    const { cloud } = fakeCloud({ prompts: [remotePrompt("p3", false)], compiles: [orphan] });
    await expect(cloudSync(client, cloud)).rejects.toThrow("FOREIGN KEY constraint failed");
    expect(store.settings.get(lastSyncKey)).toBe("old");
    expect(store.prompts.map((p) => p.id)).toContain("p3");
  });

  it.each([
    ["a missing list", { compiles: undefined }, "compiles"],
    ["no serverTime", { serverTime: 5 }, "serverTime"],
  ])("an answer with %s fails when the run reaches it", async (_name, answer, word) => {
    store.settings.set(lastSyncKey, "old");
    const { cloud } = fakeCloud(answer as Partial<PullAnswer>);
    await expect(cloudSync(client, cloud)).rejects.toThrow(word);
    expect(store.settings.get(lastSyncKey)).toBe("old");
  });

  it("refuses to sync a library bound to another account and pushes nothing", async () => {
    store.settings.set(syncAccountKey, "acct-other");
    const { cloud, pushes, pulls } = fakeCloud({}, "acct-1");
    await expect(cloudSync(client, cloud)).rejects.toThrow(otherAccountMessage);
    // It names the settings section by the label the user sees there.
    expect(otherAccountMessage).toBe(
      "This library was synced with another account. Clear local data (Settings → Privacy & Storage) before syncing with this account.",
    );
    expect(pushes).toEqual([]);
    expect(pulls).toEqual([]);
  });

  it("remembers the account before anything is pushed", async () => {
    const { cloud } = fakeCloud(() => {
      throw new Error("Load failed");
    });
    await expect(cloudSync(client, cloud)).rejects.toThrow("Load failed");
    expect(store.settings.get(syncAccountKey)).toBe("acct-1");
  });
});
