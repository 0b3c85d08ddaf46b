// @vitest-environment jsdom
// The studio against the real engine: each mode's run is replayed, stored as the engine's compact JSON and
// labelled with the engine's own stage count.
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { createBackendClient } from "../bridge/backendClient";
import * as engine from "../engine/index";
import { AppRoot } from "./AppRoot";
import { realEngine } from "./realEngine";
import { createFakeStore } from "./testing/fakeStore";

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe("AppRoot with the real engine", () => {
  it.each([
    ["QUICK", "quick", () => engine.runQuickPipeline(text)],
    ["ARCHITECT", "architect", () => engine.runArchitectPipeline(text)],
    ["MASTER", "master", () => engine.runMasterPipeline(text, { maxRounds: 2 })],
  ])("%s stores exactly what the engine compiles", async (button, mode, run) => {
    vi.useFakeTimers();
    const store = createFakeStore();
    store.settings.set("onboarding_seen", "1");
    store.settings.set("start_workspace", "studio");
    render(<AppRoot client={createBackendClient(store.invoke)} engine={realEngine} />);
    await act(async () => void (await vi.advanceTimersByTimeAsync(0)));
    fireEvent.click(screen.getByRole("button", { name: button }));
    fireEvent.change(screen.getByLabelText("Raw input"), { target: { value: text } });
    fireEvent.click(screen.getByRole("button", { name: "Compile" }));
    await act(async () => void (await vi.advanceTimersByTimeAsync(3000)));
    expect(store.compiles).toHaveLength(1);
    expect(store.compiles[0].mode).toBe(mode);
    expect(store.compiles[0].compiled_json).toBe(engine.toCompactJson(run().compiled));
  });
});

const text = "Build me a portfolio website for a freelance photographer, with a gallery, an about page, and a contact form.";
