// Compiles many inputs, one per line, in the current mode; each becomes a new prompt with one compile.

import { memo, useEffect, useMemo, useRef, useState } from "react";
import { WindowedList } from "../lists";
import { splitBatchInput } from "../../engine/index";
import type { CompileMode } from "../../bridge/records";
import type { HostedServices } from "../rootView";
import { yieldToPage } from "../yieldToPage";
import { runBatch, type BatchResult } from "./batchRun";
import { DialogFrame } from "./DialogFrame";
import {
  batchButtonText,
  batchModeLabel,
  batchProgressText,
  batchSummary,
  shownLine,
  type BatchProgress,
} from "./texts";

export interface BatchCompileDialogProps extends HostedServices {
  mode: CompileMode;
  maxRounds: number;
  onClose(): void;
  onDone(): void;
}

const placeholder = [
  "build me a portfolio site for a photographer",
  "make a mobile game about farming",
  "write a business plan for a coffee shop",
].join("\n");

export function BatchCompileDialog({ client, engine, mode, maxRounds, onClose, onDone }: BatchCompileDialogProps) {
  const [text, setText] = useState("");
  const [progress, setProgress] = useState<BatchProgress | null>(null);
  const [results, setResults] = useState<BatchResult[] | null>(null);
  const lines = useMemo(() => splitBatchInput(text), [text]);
  const editor = useRef<HTMLTextAreaElement>(null);
  const running = progress !== null;

  const live = useRef(true);
  useEffect(() => {
    live.current = true;
    return () => {
      live.current = false;
    };
  }, []);

  // The latest inputs, read when a run starts; the click handler may belong to an older render.
  const latest = useRef({ lines, mode, maxRounds, onDone, running });
  latest.current = { lines, mode, maxRounds, onDone, running };

  const run = async () => {
    const { lines: todo, mode: runMode, maxRounds: rounds, running: busy } = latest.current;
    if (todo.length === 0 || busy) return;
    latest.current.running = true;
    setResults(null);
    setProgress({ done: 0, total: todo.length });
    const done = await runBatch(todo, {
      client,
      engine,
      mode: runMode,
      maxRounds: rounds,
      onProgress: (count) => live.current && setProgress({ done: count, total: todo.length }),
      pause: yieldToPage,
      stopped: () => !live.current,
    });
    if (live.current) {
      setResults(done);
      setProgress(null);
    }
    latest.current.onDone();
  };

  return (
    <DialogFrame
      title="Batch Compile"
      className="qx-batch-dialog"
      onClose={onClose}
      closeDisabled={running}
      initialFocus={editor}
    >
      <div className="qx-label">{batchModeLabel(mode)}</div>
      <textarea
        ref={editor}
        className="qx-batch-input"
        rows={10}
        placeholder={placeholder}
        aria-label="Batch input"
        value={text}
        disabled={running}
        onChange={(e) => setText(e.target.value)}
      />
      <div className="qx-batch-actions">
        <button
          type="button"
          className="qx-primary"
          disabled={lines.length === 0 || running}
          onClick={() => void run()}
        >
          {batchButtonText(lines.length, progress)}
        </button>
        {progress && <span className="qx-batch-progress">{batchProgressText(progress)}</span>}
      </div>
      {results && <BatchResults results={results} />}
    </DialogFrame>
  );
}

const resultKey = (_r: BatchResult, i: number) => String(i);
const renderResult = (r: BatchResult) => <ResultRow result={r} />;

const ResultRow = memo(function ResultRow({ result }: { result: BatchResult }) {
  return result.status === "success" ? (
    <div className="qx-batch-ok">✓ {shownLine(result.line)}</div>
  ) : (
    <div className="qx-batch-failed">
      ✗ {shownLine(result.line)} — {result.message}
    </div>
  );
});

// A batch can hold thousands of lines: only the result rows on screen are drawn.
const BatchResults = memo(function BatchResults({ results }: { results: readonly BatchResult[] }) {
  const failed = results.filter((r) => r.status === "failure").length;
  return (
    <>
      <hr className="qx-hairline" />
      <div className="qx-label">{batchSummary(results.length - failed, failed)}</div>
      <WindowedList
        items={results}
        itemKey={resultKey}
        rowHeight={20}
        measure
        renderRow={renderResult}
        className="qx-scrollpane qx-batch-results"
        role="list"
        rowRole="listitem"
        aria-label="Batch results"
      />
    </>
  );
});
