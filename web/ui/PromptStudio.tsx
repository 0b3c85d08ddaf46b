import type { ReactNode } from "react";
import type { CompileMode } from "../bridge/records";
import type { DomainEntry } from "./compileEngine";
import { ErrorNote } from "./ErrorNote";
import type { ClassifiedError } from "./errors";
import { examplePrompts } from "./examples";
import { studioTabs, type StudioTab } from "./workspaces";

export const modeButtons: { mode: CompileMode; label: string }[] = [
  { mode: "architect", label: "ARCHITECT" },
  { mode: "quick", label: "QUICK" },
  { mode: "master", label: "MASTER" },
];

export interface PromptStudioProps {
  sidebar: ReactNode;
  decisions: ReactNode;
  structure: ReactNode;
  preview: ReactNode;
  compileTab: ReactNode;
  tab: StudioTab;
  onTab(tab: StudioTab): void;
  compiling: boolean;
  mode: CompileMode;
  onMode(mode: CompileMode): void;
  domains: readonly DomainEntry[];
  domainOverride: string;
  onDomainOverride(value: string): void;
  rawInput: string;
  onRawInput(text: string): void;
  hasActivePrompt: boolean;
  hasCompiled: boolean;
  error: ClassifiedError | null;
  onCompile(): void;
  onOpenHistory(): void;
  onSaveAsTemplate(): void;
  onOpenCompare(): void;
}

/** Diroda Duzaru: prompt list, the tabbed middle column and the decisions column. */
export function PromptStudio(p: PromptStudioProps) {
  return (
    <div className="qx-studio">
      <aside className="qx-studio-left">{p.sidebar}</aside>
      <section className="qx-studio-middle">
        <div className="qx-tabbar" role="tablist">
          {studioTabs.map((t) => (
            <button
              key={t.id}
              type="button"
              role="tab"
              aria-selected={p.tab === t.id}
              className={p.tab === t.id ? "qx-primary" : undefined}
              onClick={() => p.onTab(t.id)}
            >
              {t.label}
            </button>
          ))}
        </div>
        {p.compiling && (
          <div className="qx-running-strip" role="status">
            <span>Compiling… </span>
            {p.tab !== "compile" && (
              <button type="button" onClick={() => p.onTab("compile")}>
                View progress
              </button>
            )}
          </div>
        )}
        <div className="qx-scrollpane qx-tab-content">
          {p.tab === "compose" && <ComposeTab {...p} />}
          {p.tab === "structure" && p.structure}
          {p.tab === "preview" && p.preview}
          {p.tab === "compile" && <div className="qx-compile-tab">{p.compileTab}</div>}
          {p.tab === "compare" && (
            <div className="qx-compare">
              <div className="qx-label">Compare Modes</div>
              <p>
                Runs the current raw input through QUICK, ARCHITECT, and MASTER concurrently and shows a side-by-side
                comparison you can pick a winner from.
              </p>
              <button
                type="button"
                className="qx-primary"
                disabled={p.compiling || p.rawInput.trim() === ""}
                onClick={p.onOpenCompare}
              >
                Run Comparison
              </button>
              {p.rawInput.trim() === "" && <div className="qx-hint">Write something in Compose first.</div>}
            </div>
          )}
        </div>
      </section>
      <aside className="qx-scrollpane qx-studio-right">{p.decisions}</aside>
    </div>
  );
}

function ComposeTab(p: PromptStudioProps) {
  return (
    <div className="qx-compose">
      <div className="qx-compose-head">
        <span className="qx-label">{`Raw Input · ${p.mode.toUpperCase()} mode`}</span>
        <div className="qx-compose-controls">
          <select
            aria-label="Domain override"
            title="Force a specific domain instead of auto-detecting"
            value={p.domainOverride}
            disabled={p.compiling}
            onChange={(e) => p.onDomainOverride(e.target.value)}
          >
            <option value="auto">Auto-detect domain</option>
            {p.domains.map((d) => (
              <option key={d.id} value={d.id}>
                {d.label}
              </option>
            ))}
          </select>
          {modeButtons.map((m) => (
            <button
              key={m.mode}
              type="button"
              className={p.mode === m.mode ? "qx-primary" : undefined}
              aria-pressed={p.mode === m.mode}
              disabled={p.compiling}
              onClick={() => p.onMode(m.mode)}
            >
              {m.label}
            </button>
          ))}
        </div>
      </div>
      <textarea
        rows={5}
        aria-label="Raw input"
        placeholder={'Describe what you want, plainly. e.g. "build me a portfolio site for a photographer"'}
        value={p.rawInput}
        onChange={(e) => p.onRawInput(e.target.value)}
      />
      {p.rawInput === "" && (
        <>
          <div className="qx-label">Try an example</div>
          <div className="qx-examples">
            {examplePrompts.map((ex) => (
              <button
                key={ex.label}
                type="button"
                className="qx-example"
                title={ex.text}
                onClick={() => p.onRawInput(ex.text)}
              >
                {`${ex.domain} · ${ex.label}`}
              </button>
            ))}
          </div>
        </>
      )}
      <div className="qx-row">
        <button type="button" className="qx-primary" disabled={p.compiling} onClick={p.onCompile}>
          {p.compiling ? "Compiling…" : "Compile"}
        </button>
        <button type="button" disabled={!p.hasActivePrompt} onClick={p.onOpenHistory}>
          History
        </button>
        <button type="button" disabled={!p.hasCompiled} onClick={p.onSaveAsTemplate}>
          Save as Template
        </button>
      </div>
      {p.error && <ErrorNote error={p.error} />}
      <div className="qx-hint">⌘/Ctrl+Enter to compile · ⌘/Ctrl+Shift+N for a new prompt · Esc to cancel</div>
    </div>
  );
}
