// Compiles the current input in all three modes, side by side, and keeps the one result the user picks.

import { useEffect, useRef, useState } from "react";
import type { CompileMode, Prompt } from "../../bridge/records";
import { computeStats, type CompileStats } from "../../engine/index";
import type { CompiledRecord } from "../compileEngine";
import { classifyError } from "../errors";
import type { HostedServices } from "../rootView";
import { compileInMode } from "./batchRun";
import { DialogFrame } from "./DialogFrame";
import { compareListLabels, compareStatusText, compareTitle } from "./texts";

export interface CompareModesDialogProps extends HostedServices {
  rawInput: string;
  maxRounds: number;
  activePrompt: Prompt | null;
  onUseResult(prompt: Prompt, mode: CompileMode, record: CompiledRecord): void;
  onClose(): void;
}

export type ColumnState =
  | { status: "running" }
  | { status: "done"; compiled: CompiledRecord; row: CompileStats }
  | { status: "error"; message: string };

export const compareModes: readonly CompileMode[] = ["quick", "architect", "master"];

const startColumns = (): ColumnState[] => compareModes.map(() => ({ status: "running" }));

export function CompareModesDialog({
  client,
  engine,
  rawInput,
  maxRounds,
  activePrompt,
  onUseResult,
  onClose,
}: CompareModesDialogProps) {
  const [columns, setColumns] = useState<ColumnState[]>(startColumns);
  // The mode whose compile is next; each runs as a task of its own, queued only once the previous
  // column has been drawn, so the page draws the dialog before the first compile and between them.
  const [turn, setTurn] = useState(0);
  const [saving, setSaving] = useState<CompileMode | null>(null);
  const [useError, setUseError] = useState<string | null>(null);

  const live = useRef(true);
  useEffect(() => {
    live.current = true;
    return () => {
      live.current = false;
    };
  }, []);

  // What the dialog was opened with: the runs compile the input as it was then.
  const given = useRef({ rawInput, maxRounds });

  useEffect(() => {
    if (turn >= compareModes.length) return;
    // Closing the dialog clears the queued run, so a mode whose turn had not come never compiles.
    const timer = setTimeout(() => {
      if (!live.current) return;
      const mode = compareModes[turn];
      let next: ColumnState;
      try {
        const compiled = compileInMode(engine, mode, given.current.rawInput, given.current.maxRounds);
        next = { status: "done", compiled, row: computeStats(compiled) };
      } catch (e) {
        next = { status: "error", message: classifyError(e).summary };
      }
      if (!live.current) return;
      setColumns((cols) => cols.map((c, i) => (i === turn ? next : c)));
      setTurn(turn + 1);
    }, 0);
    return () => clearTimeout(timer);
  }, [engine, turn]);

  const savingRef = useRef(false);
  const useResult = async (mode: CompileMode, compiled: CompiledRecord) => {
    if (savingRef.current) return;
    savingRef.current = true;
    setUseError(null);
    setSaving(mode);
    try {
      let prompt: Prompt | null = activePrompt;
      const text = given.current.rawInput;
      if (!prompt) prompt = await client.createPrompt(compareTitle(text), text);
      await client.saveCompile(prompt.id, mode, engine.toCompactJson(compiled));
      onUseResult(prompt, mode, compiled);
    } catch (e) {
      // A prompt created before a failed save stays stored, is not made active, and the next
      // "Use this" creates another.
      if (live.current) setUseError(classifyError(e).summary);
    } finally {
      savingRef.current = false;
      if (live.current) setSaving(null);
    }
  };

  const anyRunning = columns.some((c) => c.status === "running");
  return (
    <DialogFrame title="Compare Modes" className="qx-compare-dialog" onClose={onClose}>
      <div className="qx-label">{compareStatusText(anyRunning, given.current.maxRounds)}</div>
      {useError !== null && <div className="qx-compare-error">{useError}</div>}
      <div className="qx-compare-columns">
        {compareModes.map((mode, i) => (
          <CompareColumn
            key={mode}
            mode={mode}
            state={columns[i]}
            saving={saving}
            onUse={(compiled) => void useResult(mode, compiled)}
          />
        ))}
      </div>
    </DialogFrame>
  );
}

interface CompareColumnProps {
  mode: CompileMode;
  state: ColumnState;
  saving: CompileMode | null;
  onUse(compiled: CompiledRecord): void;
}

function CompareColumn({ mode, state, saving, onUse }: CompareColumnProps) {
  return (
    <section className="qx-compare-column" aria-label={mode.toUpperCase()}>
      <div className="qx-compare-head">{mode.toUpperCase()}</div>
      <div className="qx-compare-body">
        {state.status === "running" && (
          <div className="qx-compare-running">{mode === "master" ? "Running deliberation loop…" : "Compiling…"}</div>
        )}
        {state.status === "error" && <div className="qx-compare-failed">Failed: {state.message}</div>}
        {state.status === "done" && (
          <>
            <StatsTable row={state.row} />
            <button
              type="button"
              className="qx-primary qx-compare-use"
              disabled={saving !== null}
              onClick={() => onUse(state.compiled)}
            >
              {saving === mode ? "Saving…" : "Use this"}
            </button>
          </>
        )}
      </div>
    </section>
  );
}

function StatsTable({ row }: { row: CompileStats }) {
  const unresolved = row.unresolvedCount > 0 ? "qx-stat-alert" : undefined;
  return (
    <table className="qx-compare-stats">
      <tbody>
        {compareListLabels.map(([key, label]) => (
          <tr key={key}>
            <th scope="row">{label}</th>
            <td>{row.categoryCounts[key]}</td>
          </tr>
        ))}
        <tr className="qx-stat-total">
          <th scope="row">Total requirements</th>
          <td>{row.totalRequirements}</td>
        </tr>
        <tr>
          <th scope="row">Architecture notes</th>
          <td>{row.hasArchitectureNotes ? row.architectureNoteCount : "—"}</td>
        </tr>
        <tr>
          <th scope="row">Critique/conflict findings</th>
          <td>{row.hasCritiqueConflictFindings ? row.critiqueConflictFindingCount : "—"}</td>
        </tr>
        <tr className={unresolved}>
          <th scope="row">Unresolved items</th>
          <td>{row.unresolvedCount}</td>
        </tr>
      </tbody>
    </table>
  );
}
