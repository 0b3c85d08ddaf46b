// @vitest-environment jsdom
// The root with a library: typing in the editor draws no prompt row, and re-reading the library after a
// change draws only the rows whose records changed. Row drawings are counted through the date formatter.
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, expect, it, vi } from "vitest";
import { createBackendClient } from "../bridge/backendClient";
import { AppRoot } from "./AppRoot";
import { createFakeEngine } from "./testing/fakeEngine";
import { createFakeStore, type FakeStore } from "./testing/fakeStore";

const drawn = vi.hoisted(() => ({ stamps: [] as string[] }));
vi.mock("./format", async (original) => {
  const real = await original<typeof import("./format")>();
  return {
    ...real,
    formatCreated: (stamp: string) => {
      drawn.stamps.push(stamp);
      return real.formatCreated(stamp);
    },
  };
});

let store: FakeStore;
beforeEach(() => {
  vi.useFakeTimers();
  store = createFakeStore();
  store.settings.set("onboarding_seen", "1");
  store.settings.set("start_workspace", "studio");
  for (let i = 0; i < 2_000; i++) {
    store.prompts.push({
      id: `p${i}`,
      title: `Prompt ${i}`,
      raw_input: `text ${i}`,
      created_at: new Date(Date.UTC(2025, 0, 1) + i * 60_000).toISOString(),
      is_favorite: false,
      project_id: null,
      updated_at: "u",
      deleted: false,
    });
  }
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});
const flush = () => act(async () => void (await vi.advanceTimersByTimeAsync(0)));

it("draws no prompt row for a keystroke in the editor, and only the changed row after a re-read", async () => {
  render(<AppRoot client={createBackendClient(store.invoke)} engine={createFakeEngine()} confirm={() => true} />);
  await flush();
  expect(drawn.stamps.length).toBeGreaterThan(0);
  expect(document.querySelectorAll(".qx-prompt-row").length).toBeLessThan(60);

  drawn.stamps.length = 0;
  const editor = screen.getByLabelText("Raw input");
  fireEvent.change(editor, { target: { value: "a" } });
  fireEvent.change(editor, { target: { value: "ab" } });
  await flush();
  expect(drawn.stamps).toEqual([]);

  // Favouriting re-reads all 2,000 prompts; one record changed.
  const newest = store.prompts[1_999];
  const row = screen.getByTitle("Prompt 1999").closest(".qx-prompt-row") as HTMLElement;
  fireEvent.click(within(row).getByTitle("Add to Favorites"));
  await flush();
  expect(store.commandLog().slice(-2)).toEqual(["set_favorite", "list_prompts"]);
  // The row itself (twice: its busy mark, then its new record) and its new place among the favourites.
  expect(new Set(drawn.stamps)).toEqual(new Set([newest.created_at]));
  expect(drawn.stamps.length).toBeLessThanOrEqual(3);
});
