// The import dialog: one file picked, read as raw input or as an already compiled prompt.

import { useEffect, useRef, useState } from "react";
import { FileTooLargeError, type PlatformServices } from "../../bridge/platform";
import { useModalLayer } from "../dialogs/modalLayer";
import { importFilter, importMaxBytes, readImportedFile, tooLargeText } from "./importedFile";
// Its styles stand with the output panels' (the export bar's too).
import "../output/panels.css";

export interface ImportDialogProps {
  platform?: PlatformServices;
  onRawImport(text: string): void;
  onCompiledImport(record: Record<string, unknown>): void;
  onClose(): void;
}

export const importFailedText = "Import failed.";

/** The failure's own message when it is an exception that carries one, else the plain wording. */
function failureText(e: unknown): string {
  if (e instanceof FileTooLargeError) return tooLargeText;
  return e instanceof Error && e.message !== "" ? e.message : importFailedText;
}

export function ImportDialog({ platform, onRawImport, onCompiledImport, onClose }: ImportDialogProps) {
  const [error, setError] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const panel = useRef<HTMLDivElement>(null);
  useModalLayer(panel, { onEscape: onClose });
  const live = useRef(true);
  useEffect(() => {
    live.current = true;
    return () => {
      live.current = false;
    };
  }, []);

  const chooseFile = async () => {
    setError(null);
    setBusy(true);
    try {
      if (!platform) throw new Error("The desktop services are not available.");
      const path = await platform.pickFile(importFilter);
      if (path === null) return;
      const text = await platform.readTextFile(path, importMaxBytes);
      const file = readImportedFile(path, text);
      if (file.kind === "refused") {
        if (live.current) setError(file.message);
        return;
      }
      if (file.kind === "compiled") onCompiledImport(file.record);
      else onRawImport(file.text);
      onClose();
    } catch (e) {
      if (live.current) setError(failureText(e));
    } finally {
      if (live.current) setBusy(false);
    }
  };

  return (
    <div
      className="qx-backdrop qx-import-backdrop"
      onClick={(e) => {
        if (e.target === e.currentTarget) onClose();
      }}
    >
      <div ref={panel} className="qx-import" role="dialog" aria-modal="true" aria-label="Import" tabIndex={-1}>
        <div className="qx-import-head">
          <h2>Import</h2>
          <button type="button" onClick={onClose}>
            Close
          </button>
        </div>
        <p className="qx-import-text">
          Import a .txt/.md file as new raw input to compile, or a Korvanta-exported .json as an already-compiled
          prompt.
        </p>
        <button type="button" className="qx-primary" disabled={busy} onClick={() => void chooseFile()}>
          {busy ? "Reading…" : "Choose file…"}
        </button>
        {error !== null && <div className="qx-import-error">{error}</div>}
      </div>
    </div>
  );
}
