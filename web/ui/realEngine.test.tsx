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

const text =
  "Build me a portfolio website for a freelance photographer, with a gallery, an about page, and a contact form.";

describe("a stored record's own key order", () => {
  it("survives opening, answering, recompiling and saving again", async () => {
    vi.useFakeTimers();
    const store = createFakeStore();
    store.settings.set("onboarding_seen", "1");
    store.settings.set("start_workspace", "studio");
    // An outside record: an integer-like key after the others and an unknown member whose own keys
    // include one; the standard reader would move both integer-like keys to the front.
    const compiled = engine.runArchitectPipeline("Build me a website").compiled;
    const outside = engine.replaceMember(
      engine.replaceMember(compiled, "extra", engine.parseJson('{"b":1,"1":2}')),
      "42",
      "kept",
    );
    const storedText = engine.toCompactJson(outside);
    store.prompts.push({
      id: "p1",
      title: "Stored",
      raw_input: "Build me a website",
      created_at: "2025-01-01T00:00:00+00:00",
      is_favorite: false,
      project_id: null,
      updated_at: "2025-01-01T00:00:00+00:00",
      deleted: false,
    });
    store.compiles.push({
      id: "c1",
      prompt_id: "p1",
      mode: "architect",
      compiled_json: storedText,
      created_at: "2025-01-01T00:00:01+00:00",
    });
    const tick = (ms: number) => act(async () => void (await vi.advanceTimersByTimeAsync(ms)));
    render(<AppRoot client={createBackendClient(store.invoke)} engine={realEngine} />);
    await tick(0);
    fireEvent.click(screen.getByText("Stored"));
    await tick(0);

    const question = engine.readCompiledPrompt(outside).buckets.assumptions.find((i) => i.kind === "unresolved")!;
    const field = screen.getByLabelText(`Answer: ${question.text}`);
    fireEvent.change(field, { target: { value: "A bakery" } });
    fireEvent.keyDown(field, { key: "Enter" });
    await tick(0);
    const answered = engine.applyAnswer(engine.parseJson(storedText) as engine.CompiledPrompt, question, "A bakery");
    expect(store.compiles.at(-1)!.compiled_json).toBe(engine.toCompactJson(answered));
    expect(store.compiles.at(-1)!.compiled_json.endsWith(',"extra":{"b":1,"1":2},"42":"kept"}')).toBe(true);

    fireEvent.click(screen.getByRole("button", { name: /^Confirm & Recompile/ }));
    await tick(3000);
    const recompiled = engine.recompileWithAnswers(answered, "Build me a website", "architect").compiled;
    expect(store.compiles.at(-1)!.compiled_json).toBe(engine.toCompactJson(recompiled));
  });
});
