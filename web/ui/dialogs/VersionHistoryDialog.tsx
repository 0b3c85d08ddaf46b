// The stored compiles of the active prompt, and what changed between the two chosen as From and To.

import { useEffect, useMemo, useState } from "react";
import type { Compile } from "../../bridge/records";
import type { HostedServices } from "../rootView";
import { CompileDiffView } from "./CompileDiffView";
import { DialogFrame } from "./DialogFrame";
import { versionLabel } from "./texts";

export interface VersionHistoryDialogProps extends HostedServices {
  promptId: string;
  onClose(): void;
}

export const unparsableText = "Could not parse one of the selected versions.";

/** Newest first by `created_at` compared as text; compiles of one time keep the store's order. */
export function newestFirst(compiles: readonly Compile[]): Compile[] {
  return [...compiles].sort((a, b) => {
    const x = String(a.created_at);
    const y = String(b.created_at);
    return x < y ? 1 : x > y ? -1 : 0;
  });
}

type Versions = { kind: "loading" } | { kind: "failed"; text: string } | { kind: "listed"; compiles: Compile[] };

/** A failed read as the store worded it. */
function storeErrorText(e: unknown): string {
  if (typeof e === "string") return e;
  return e instanceof Error ? e.message : String(e);
}

/** The stored text as a record; undefined when it is not valid JSON. */
function parseStored(text: unknown): { record: unknown } | undefined {
  if (typeof text !== "string") return undefined;
  try {
    return { record: JSON.parse(text) };
  } catch {
    return undefined;
  }
}

export function VersionHistoryDialog({ client, promptId, onClose }: VersionHistoryDialogProps) {
  const [versions, setVersions] = useState<Versions>({ kind: "loading" });
  // Places in the newest-first list: a store answer with a repeated id still selects one entry.
  const [fromIndex, setFromIndex] = useState(0);
  const [toIndex, setToIndex] = useState(0);

  useEffect(() => {
    let live = true;
    setVersions({ kind: "loading" });
    client.listCompiles(promptId).then(
      (list) => {
        if (!live) return;
        const compiles = newestFirst(Array.isArray(list) ? list : []);
        setVersions({ kind: "listed", compiles });
        setToIndex(0);
        setFromIndex(compiles.length > 1 ? 1 : 0);
      },
      (e: unknown) => live && setVersions({ kind: "failed", text: storeErrorText(e) }),
    );
    return () => {
      live = false;
    };
  }, [client, promptId]);

  const compiles = versions.kind === "listed" ? versions.compiles : null;
  // Labels are made once per answer, not on every change of a selection.
  const options = useMemo(
    () =>
      compiles?.map((c, i) => (
        <option key={i} value={i}>
          {versionLabel(c.mode, c.created_at)}
        </option>
      )),
    [compiles],
  );
  const from = compiles?.[fromIndex];
  const to = compiles?.[toIndex];
  const sides = useMemo(
    () => (from && to ? { from: parseStored(from.compiled_json), to: parseStored(to.compiled_json) } : null),
    [from, to],
  );

  let body;
  if (versions.kind === "loading") body = <div className="qx-history-note">Loading versions…</div>;
  else if (versions.kind === "failed") body = <div className="qx-history-error">{versions.text}</div>;
  else if (versions.compiles.length === 0)
    body = <div className="qx-history-note">No saved compiles for this prompt yet.</div>;
  else
    body = (
      <>
        <div className="qx-history-pick">
          <label>
            <span className="qx-label">From</span>
            <select value={fromIndex} onChange={(e) => setFromIndex(Number(e.target.value))}>
              {options}
            </select>
          </label>
          <label>
            <span className="qx-label">To</span>
            <select value={toIndex} onChange={(e) => setToIndex(Number(e.target.value))}>
              {options}
            </select>
          </label>
        </div>
        <hr className="qx-hairline" />
        {sides?.from && sides.to ? (
          <CompileDiffView from={sides.from.record} to={sides.to.record} />
        ) : (
          <div className="qx-history-error">{unparsableText}</div>
        )}
      </>
    );

  return (
    <DialogFrame title="Version History" className="qx-history-dialog" onClose={onClose}>
      {body}
    </DialogFrame>
  );
}
