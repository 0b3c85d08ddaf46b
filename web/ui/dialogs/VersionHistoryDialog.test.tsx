// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { createBackendClient } from "../../bridge/backendClient";
import type { Invoke } from "../../bridge/invoke";
import type { Compile } from "../../bridge/records";
import type { CompiledRecord } from "../compileEngine";
import { createFakeEngine, recordFor } from "../testing/fakeEngine";
import { createFakeStore, type FakeStore } from "../testing/fakeStore";
import { versionLabel } from "./texts";
import { VersionHistoryDialog } from "./VersionHistoryDialog";

let store: FakeStore;
const promptId = "p-1";

beforeEach(() => {
  store = createFakeStore();
  store.prompts.push({
    id: promptId,
    title: "t",
    raw_input: "r",
    created_at: "2025-01-01T00:00:00+00:00",
    is_favorite: false,
    project_id: null,
    updated_at: "2025-01-01T00:00:00+00:00",
    deleted: false,
  });
});
afterEach(cleanup);

const item = (text: string) => ({
  text,
  kind: "user",
  source: "user-input",
  confidence: 1,
  evidence: [],
  status: "accepted",
});
const note = (component: string, text: string, dependsOn: string[] = []) => ({
  component,
  dependsOn,
  note: text,
  source: "architect-specialist",
});

/** Stores the compiles, oldest first, one minute apart. */
function storeCompiles(...records: (CompiledRecord | string)[]): Compile[] {
  return records.map((r, i) => {
    const c: Compile = {
      id: `c-${i}`,
      prompt_id: promptId,
      mode: ["quick", "architect", "master"][i % 3],
      compiled_json: typeof r === "string" ? r : JSON.stringify(r),
      created_at: `2025-03-01T09:0${i}:00+00:00`,
    };
    store.compiles.push(c);
    return c;
  });
}

// The store's answer in an arbitrary order: the dialog sorts it itself.
const shuffled: Invoke = async (command, args) => {
  const answer = await store.invoke(command, args);
  return command === "list_compiles" ? [...(answer as Compile[])].reverse() : answer;
};

async function mount(invoke: Invoke = shuffled) {
  render(
    <VersionHistoryDialog
      client={createBackendClient(invoke)}
      engine={createFakeEngine()}
      promptId={promptId}
      onClose={() => undefined}
    />,
  );
  await waitFor(() => expect(screen.queryByText("Loading versions…")).toBeNull());
}

const picks = () => screen.getAllByRole("combobox") as HTMLSelectElement[];
const chosen = () => picks().map((s) => s.selectedOptions[0].textContent);
const choose = (side: 0 | 1, index: number) => fireEvent.change(picks()[side], { target: { value: String(index) } });
/** The comparison as lines: section headings as "# …", then each line with its colour class. */
const diffLines = () =>
  [...document.querySelectorAll(".qx-diff h3, .qx-diff-name, .qx-diff-removed, .qx-diff-added, .qx-diff-changed")].map(
    (e) => (e.tagName === "H3" ? `# ${e.textContent}` : `${e.className.replace("qx-diff-", "")}: ${e.textContent}`),
  );

const older = recordFor("plan", "architect");
const newer: CompiledRecord = {
  ...older,
  userRequirements: [item("plan"), item("a budget")],
  nonNegotiables: [item("no flights")],
  role: "Travel planner",
  architecture: [note("Itinerary", "day by day")],
};

describe("VersionHistoryDialog", () => {
  it("reads the versions, lists them newest first and compares the second newest with the newest", async () => {
    const release = store.hold("list_compiles");
    const [c0, c1, c2] = storeCompiles(older, older, newer);
    render(
      <VersionHistoryDialog
        client={createBackendClient(shuffled)}
        engine={createFakeEngine()}
        promptId={promptId}
        onClose={() => undefined}
      />,
    );
    expect(screen.getByText("Loading versions…")).toBeTruthy();
    await act(async () => release());
    await waitFor(() => expect(screen.queryByText("Loading versions…")).toBeNull());
    expect(store.calls.map((c) => [c.command, c.args])).toEqual([["list_compiles", { promptId }]]);

    const labels = [c2, c1, c0].map((c) => versionLabel(c.mode, c.created_at));
    expect(labels[0]).toMatch(/^MASTER — /);
    for (const select of picks()) expect([...select.options].map((o) => o.textContent)).toEqual(labels);
    expect(chosen()).toEqual([labels[1], labels[0]]);
    expect(screen.getByText("From")).toBeTruthy();
    expect(screen.getByText("To")).toBeTruthy();
    expect(diffLines()).toEqual([
      "# Changed Fields",
      "name: Role",
      "removed: − (none)",
      "added: + Travel planner",
      "# User Requirements",
      "added: + a budget",
      "# Non-Negotiables",
      "added: + no flights",
      "# Architecture",
      "added: + Itinerary: day by day",
    ]);
  });

  it("with one compile, shows it on both sides and no differences", async () => {
    const [only] = storeCompiles(newer);
    await mount();
    expect(chosen()).toEqual([versionLabel(only.mode, only.created_at), versionLabel(only.mode, only.created_at)]);
    expect(screen.getByText("No differences between these two versions.")).toBeTruthy();
  });

  it("with From and To swapped, shows the newer compile's extra items as removed", async () => {
    storeCompiles(older, newer);
    await mount();
    choose(0, 0);
    choose(1, 1);
    expect(diffLines()).toEqual([
      "# Changed Fields",
      "name: Role",
      "removed: − Travel planner",
      "added: + (none)",
      "# User Requirements",
      "removed: − a budget",
      "# Non-Negotiables",
      "removed: − no flights",
      "# Architecture",
      "removed: − Itinerary: day by day",
    ]);
    // The minus sign is U+2212, not a hyphen.
    expect(diffLines()[2].charCodeAt("removed: ".length)).toBe(0x2212);
  });

  it("shows a note whose dependency list changed as changed, with its note on both lines", async () => {
    storeCompiles(
      { ...older, architecture: [note("API", "REST", ["Auth"]), note("Gone", "old")] },
      { ...older, architecture: [note("API", "REST", ["Auth", "Store"])] },
    );
    await mount();
    expect(diffLines()).toEqual([
      "# Architecture",
      "removed: − Gone: old",
      "name: API",
      "removed: − REST",
      "changed: + REST",
    ]);
  });

  it("blocks only the comparison while an unreadable version is chosen", async () => {
    storeCompiles(older, "{not json", newer);
    await mount();
    expect(screen.getByText("Could not parse one of the selected versions.")).toBeTruthy();
    choose(0, 2);
    expect(screen.queryByText("Could not parse one of the selected versions.")).toBeNull();
    expect(diffLines()[0]).toBe("# Changed Fields");
  });

  it.each([
    [
      "a failed read",
      () => store.fail("list_compiles", "database disk image is malformed"),
      "database disk image is malformed",
      "qx-history-error",
    ],
    ["no compile", () => undefined, "No saved compiles for this prompt yet.", "qx-history-note"],
  ])("shows %s as its text", async (_what, arrange, text, className) => {
    arrange();
    await mount();
    expect(screen.getByText(text).className).toBe(className);
    expect(screen.queryAllByRole("combobox")).toEqual([]);
  });
});
