// Time from pressing Compile (replay skipped with Escape) to the compile stored and the Preview shown, for
// a 1 KB input in each mode, beside the engine's own time for the same input. Runs AppRoot in jsdom
// against the in-memory store of the component tests, so the figure is the front end's own overhead.
// Run from web/:  npx vite-node ../bench/ui/compileFlow.ts
import { JSDOM } from "../../web/node_modules/jsdom/lib/api.js";
import { inputOfSize } from "../engine/inputs";
import { median } from "../lib/stats.mjs";

const dom = new JSDOM('<!doctype html><html><body><div id="root"></div></body></html>', { pretendToBeVisual: true });
const g = globalThis as Record<string, unknown>;
for (const key of [
  "window",
  "document",
  "navigator",
  "HTMLElement",
  "HTMLTextAreaElement",
  "Event",
  "KeyboardEvent",
  "MouseEvent",
  "Node",
]) {
  Object.defineProperty(g, key, {
    value: (dom.window as unknown as Record<string, unknown>)[key],
    configurable: true,
    writable: true,
  });
}

const React = await import("../../web/node_modules/react/index.js");
const { createRoot } = await import("../../web/node_modules/react-dom/client.js");
const { createBackendClient } = await import("../../web/bridge/backendClient");
const { AppRoot } = await import("../../web/ui/AppRoot");
const { realEngine } = await import("../../web/ui/realEngine");
const { createFakeStore } = await import("../../web/ui/testing/fakeStore");

const input = inputOfSize(1024);

const yieldOnce = () => new Promise<void>((r) => setImmediate(r));
const byText = (tag: string, text: string) =>
  Array.from(document.querySelectorAll(tag)).find((e) => e.textContent === text) as HTMLElement;

async function until(test: () => boolean, what = ""): Promise<void> {
  for (let i = 0; i < 100000 && !test(); i += 1) await yieldOnce();
  if (!test()) throw new Error(`never happened: ${what}`);
}

async function flowOnce(modeLabel: string): Promise<number> {
  const store = createFakeStore();
  store.settings.set("onboarding_seen", "1");
  store.settings.set("start_workspace", "studio");
  const container = document.createElement("div");
  document.body.appendChild(container);
  const root = createRoot(container);
  root.render(React.createElement(AppRoot, { client: createBackendClient(store.invoke), engine: realEngine }));
  await until(() => !!byText("button", "Compile") && !!byText("button", modeLabel), "mount");
  byText("button", modeLabel).click();
  await yieldOnce();
  const editor = container.querySelector("textarea") as HTMLTextAreaElement;
  Object.getOwnPropertyDescriptor(window.HTMLTextAreaElement.prototype, "value")!.set!.call(editor, input);
  editor.dispatchEvent(new window.Event("input", { bubbles: true }));
  await until(() => editor.value === input && !!byText("button", "Compile"), "typing");
  const start = performance.now();
  byText("button.qx-primary", "Compile").click();
  window.dispatchEvent(new window.KeyboardEvent("keydown", { key: "Escape" }));
  await until(
    () => store.compiles.length === 1 && byText("button", "Preview")?.getAttribute("aria-selected") === "true",
    "compile",
  );
  const elapsed = performance.now() - start;
  root.unmount();
  container.remove();
  return elapsed;
}

const runs = 25;
const rows: string[] = [];
for (const [label, run] of [
  ["QUICK", () => realEngine.runQuickPipeline(input)],
  ["ARCHITECT", () => realEngine.runArchitectPipeline(input)],
  ["MASTER", () => realEngine.runMasterPipeline(input, { maxRounds: 2 })],
] as const) {
  const engineTimes: number[] = [];
  for (let i = 0; i < runs; i += 1) {
    const t = performance.now();
    run();
    engineTimes.push(performance.now() - t);
  }
  const flowTimes: number[] = [];
  await flowOnce(label); // warm-up
  for (let i = 0; i < runs; i += 1) flowTimes.push(await flowOnce(label));
  const e = median(engineTimes);
  const f = median(flowTimes);
  rows.push(
    `${label.padEnd(10)} engine ${e.toFixed(2).padStart(7)} ms   compile-to-shown ${f.toFixed(2).padStart(7)} ms   overhead ${(f - e).toFixed(2).padStart(7)} ms`,
  );
}
console.log(`1 KB input, median of ${runs} runs (aim: overhead under 50 ms)`);
for (const r of rows) console.log(r);
process.exit(0);
