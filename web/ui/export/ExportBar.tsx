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
  projectFileNames,
  readmeText,
  type ProjectFileName,
  replaceButtons,
  replaceQuestion,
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
  webClipboard?: () => ClipboardReservation;
}

/**
 * A write to the web view's clipboard, begun while the click is still being handled: the web view lets a
 * page write only then, and the shell's answer comes later. `write` supplies the text; `cancel` drops the
 * write when the text went another way.
 */
export interface ClipboardReservation {
  write(text: string): Promise<void>;
  cancel(): void;
}

const missingPlatform = () => Promise.reject(new Error("The desktop services are not available."));

export function reservePageClipboard(): ClipboardReservation {
  const clipboard = typeof navigator === "undefined" ? undefined : navigator.clipboard;
  if (!clipboard) {
    return { write: () => Promise.reject(new Error("The web view has no clipboard.")), cancel: () => {} };
  }
  if (typeof clipboard.write === "function" && typeof ClipboardItem !== "undefined") {
    // A clipboard item whose data arrives later keeps the click's permission until it does.
    let supply: (blob: Blob) => void = () => {};
    let drop: (reason: Error) => void = () => {};
    const data = new Promise<Blob>((resolve, reject) => {
      supply = resolve;
      drop = reject;
    });
    let written: Promise<void>;
    try {
      written = clipboard.write([new ClipboardItem({ "text/plain": data })]);
    } catch (e) {
      written = Promise.reject(e);
    }
    written.catch(() => {});
    return {
      write: (text) => {
        supply(new Blob([text], { type: "text/plain" }));
        return written;
      },
      cancel: () => drop(new Error("copied by the shell")),
    };
  }
  return { write: (text) => clipboard.writeText(text), cancel: () => {} };
}

/** The project files already in `folder` (none when the folder is not there). */
async function filesPresent(platform: PlatformServices, folder: string): Promise<string[]> {
  const present = await Promise.all(projectFileNames.map((file) => platform.pathExists(joinPath(folder, file))));
  return projectFileNames.filter((_, i) => present[i]);
}

export function ExportBar({
  compiled,
  title,
  mode,
  groupOrder,
  platform,
  webClipboard = reservePageClipboard,
}: ExportBarProps) {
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
    // Reserved before the first wait, while the click still counts as the user's.
    const fallback = webClipboard();
    let text: string;
    try {
      text = markdown();
    } catch {
      fallback.cancel();
      showForAWhile("Copy failed.");
      return;
    }
    try {
      if (!platform) throw new Error("no shell clipboard");
      await platform.writeClipboardText(text);
      fallback.cancel();
      showForAWhile("Copied to clipboard.");
    } catch {
      // The window's grant refuses the shell's clipboard, so this is the path that copies.
      try {
        await fallback.write(text);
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
        // A folder of that name may be the user's own: its files are replaced only after a yes.
        const taken = await filesPresent(platform, folder);
        if (taken.length > 0 && !(await platform.ask(replaceQuestion(folder, taken), replaceButtons))) return;
        await platform.makeDirectory(folder);
        const texts: Record<ProjectFileName, string> = {
          "prompt.md": markdown(),
          "prompt.json": toExportJson(compiled),
          "README.md": readmeText(title, mode, new Date()),
        };
        for (const file of projectFileNames) await platform.writeTextFile(joinPath(folder, file), texts[file]);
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
