// What changed from one compile to another: fields, the six item lists, then the architecture notes.

import { memo, useMemo } from "react";
import { diffCompiles, type CompileDiff } from "../../engine/index";
import { fieldHeading, historyListLabels } from "./texts";

export const noDifferencesText = "No differences between these two versions.";

// U+2212: the diff's lines are marked with a minus sign, not a hyphen.
const minus = "\u2212 ";
const plus = "+ ";

export function isEmptyDiff(diff: CompileDiff): boolean {
  const lists = Object.values(diff.categories).every((c) => c.added.length === 0 && c.removed.length === 0);
  const { added, removed, changed } = diff.architecture;
  return lists && diff.fieldChanges.length === 0 && added.length + removed.length + changed.length === 0;
}

export interface CompileDiffViewProps {
  /** The older side (From) and the newer side (To), as parsed from their stored JSON. */
  from: unknown;
  to: unknown;
}

export const CompileDiffView = memo(function CompileDiffView({ from, to }: CompileDiffViewProps) {
  const diff = useMemo(() => diffCompiles(from, to), [from, to]);
  if (isEmptyDiff(diff)) return <div className="qx-diff-none">{noDifferencesText}</div>;
  const { added, removed, changed } = diff.architecture;
  return (
    <div className="qx-diff">
      {diff.fieldChanges.length > 0 && (
        <section className="qx-diff-section">
          <h3>Changed Fields</h3>
          {diff.fieldChanges.map((change) => (
            <div key={change.field} className="qx-diff-change">
              <div className="qx-diff-name">{fieldHeading(change.field)}</div>
              <div className="qx-diff-removed">
                {minus}
                {change.from ?? "(none)"}
              </div>
              <div className="qx-diff-added">
                {plus}
                {change.to ?? "(none)"}
              </div>
            </div>
          ))}
        </section>
      )}
      {historyListLabels.map(([key, label]) => {
        const list = diff.categories[key];
        if (list.added.length === 0 && list.removed.length === 0) return null;
        return (
          <section key={key} className="qx-diff-section">
            <h3>{label}</h3>
            {list.removed.map((item, i) => (
              <div key={`r${i}`} className="qx-diff-removed">
                {minus}
                {item.text}
              </div>
            ))}
            {list.added.map((item, i) => (
              <div key={`a${i}`} className="qx-diff-added">
                {plus}
                {item.text}
              </div>
            ))}
          </section>
        );
      })}
      {added.length + removed.length + changed.length > 0 && (
        <section className="qx-diff-section">
          <h3>Architecture</h3>
          {removed.map((note, i) => (
            <div key={`r${i}`} className="qx-diff-removed">
              {minus}
              {note.component}: {note.note}
            </div>
          ))}
          {added.map((note, i) => (
            <div key={`a${i}`} className="qx-diff-added">
              {plus}
              {note.component}: {note.note}
            </div>
          ))}
          {changed.map((change, i) => (
            <div key={`c${i}`} className="qx-diff-change">
              <div className="qx-diff-name">{change.component}</div>
              <div className="qx-diff-removed">
                {minus}
                {change.from.note}
              </div>
              <div className="qx-diff-changed">
                {plus}
                {change.to.note}
              </div>
            </div>
          ))}
        </section>
      )}
    </div>
  );
});
