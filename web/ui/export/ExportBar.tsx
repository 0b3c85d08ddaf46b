// The bar at the top of the Preview: warnings, the target choice, and the ways a compile leaves the
// program (clipboard, a .md or .json file, a project folder).

import { useEffect, useRef, useState } from "react";
import { computeWarnings, renderMarkdown, toExportJson, type TargetProfileId } from "../../engine/index";
import type { PlatformServices } from "../../bridge/platform";
import type { CompiledRecord } from "../compileEngine";
import { ErrorNote } from "../ErrorNote";
import { classifyError, type ClassifiedError } from "../errors";
import {
  joinPath,
  jsonFilter,
  markdownFilter,
  readmeText,
  sanitizeFolderName,
  targetOptions,
} from "./exportFiles";

export const statusClearMs = 2500;

export interface ExportBarProps {
  compiled: CompiledRecord;
  title: string;
  mode: string;
  groupOrder: readonly string[];
  platform?: PlatformServices;
  /** The web view's own clipboard; the page's by default. */
  webClipboard?: (text: string) => Promise<void>;
}

const missingPlatform = () => Promise.reject(new Error("The desktop services are not available."));

export const pageClipboard = (text: string): Promise<void> => {
  const clipboard = typeof navigator === "undefined" ? undefined : navigator.clipboard;
  if (!clipboard || typeof clipboard.writeText !== "function") {
    return Promise.reject(new Error("The web view has no clipboard."));
  }
  return clipboard.writeText(text);
};

export function ExportBar({ compiled, title, mode, groupOrder, platform, webClipboard = pageClipboard }: ExportBarProps) {
  const [target, setTarget] = useState<TargetProfileId>("generic");
  const [status, setStatus] = useState<string | null>(null);
  const [folderError, setFolderError] = useState<ClassifiedError | null>(null);
  const [exporting, setExporting] = useState(false);

  // Timers and late answers must not touch a bar that is gone; its running writes still finish.
  const live = useRef(true);
  const timers = useRef(new Set<ReturnType<typeof setTimeout>>());
  useEffect(() => {
    live.current = true;
    const pending = timers.current;
    return () => {
      live.current = false;
      for (const t of pending) clearTimeout(t);
      pending.clear();
    };
  }, []);

  const show = (text: string | null) => {
    if (live.current) setStatus(text);
  };
  /** Sets the status and clears whatever status shows 2.5 s later. */
  const showForAWhile = (text: string) => {
    show(text);
    if (!live.current) return;
    const timer = setTimeout(() => {
      timers.current.delete(timer);
      show(null);
    }, statusClearMs);
    timers.current.add(timer);
  };

  const markdown = () => renderMarkdown(compiled, target, groupOrder);

  const copyMarkdown = async () => {
    const text = markdown();
    try {
      if (!platform) throw new Error("no shell clipboard");
      await platform.writeClipboardText(text);
      showForAWhile("Copied to clipboard.");
    } catch {
      // The window's grant refuses the shell's clipboard, so this is the path that copies.
      try {
        await webClipboard(text);
        showForAWhile("Copied to clipboard.");
      } catch {
        showForAWhile("Copy failed.");
      }
    }
  };

  const exportFile = async (format: "md" | "json") => {
    try {
      const save = platform ? platform.saveDialog.bind(platform) : missingPlatform;
      const path =
        format === "md"
          ? await save("compiled-prompt.md", markdownFilter)
          : await save("compiled-prompt.json", jsonFilter);
      if (path === null) return;
      const text = format === "md" ? markdown() : toExportJson(compiled);
      await platform!.writeTextFile(path, text);
      showForAWhile("Exported.");
    } catch {
      showForAWhile("Export failed.");
    }
  };

  const exportFolder = async () => {
    setFolderError(null);
    setExporting(true);
    try {
      if (!platform) throw new Error("The desktop services are not available.");
      const picked = await platform.pickFolder();
      if (picked !== null) {
        const name = sanitizeFolderName(title);
        const folder = joinPath(picked, name);
        await platform.makeDirectory(folder);
        const md = markdown();
        const json = toExportJson(compiled);
        const readme = readmeText(title, mode, new Date());
        await platform.writeTextFile(joinPath(folder, "prompt.md"), md);
        await platform.writeTextFile(joinPath(folder, "prompt.json"), json);
        await platform.writeTextFile(joinPath(folder, "README.md"), readme);
        showForAWhile(`Exported to ${name}/`);
      }
    } catch (e) {
      if (live.current) setFolderError(classifyError(e));
    } finally {
      if (live.current) setExporting(false);
    }
  };

  const warnings = computeWarnings(compiled);
  return (
    <div className="qx-export">
      {warnings.hasWarnings && (
        <div className="qx-export-warnings" role="status">
          {warnings.unresolvedCount > 0 && (
            <span>{`⚠ ${warnings.unresolvedCount} unresolved item${warnings.unresolvedCount === 1 ? "" : "s"}`}</span>
          )}
          {warnings.lowDomainConfidence && <span>⚠ Low domain-classification confidence</span>}
        </div>
      )}
      <div className="qx-export-row">
        <select
          className="qx-export-target"
          aria-label="Output target profile"
          value={target}
          onChange={(e) => setTarget(e.target.value as TargetProfileId)}
        >
          {targetOptions.map((o) => (
            <option key={o.value} value={o.value}>
              {o.label}
            </option>
          ))}
        </select>
        <button type="button" onClick={() => void copyMarkdown()}>
          Copy Markdown
        </button>
        <button type="button" onClick={() => void exportFile("md")}>
          Export .md
        </button>
        <button type="button" onClick={() => void exportFile("json")}>
          Export .json
        </button>
        <button type="button" disabled={exporting} onClick={() => void exportFolder()}>
          {exporting ? "Exporting…" : "Export Project Folder"}
        </button>
        {status !== null && <span className="qx-export-status">{status}</span>}
      </div>
      {folderError && <ErrorNote error={folderError} />}
    </div>
  );
}
