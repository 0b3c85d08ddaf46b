// The right-hand "Inspectability" column: what the compiler inferred, the open questions with a field to
// answer each, conflicts, decisions by producer, the architecture notes, and the recompile button.

import type { RequirementItem } from "../../engine/index";
import type { CompiledRecord } from "../compileEngine";
import { CollapsibleGroup } from "../CollapsibleGroup";
import { AnswerRow, ItemRow } from "./ItemRows";
import { decisionSets, groupBySource, sourceLabel } from "./labels";

export interface DecisionsPanelProps {
  compiled: CompiledRecord | null;
  recompiling: boolean;
  onAnswered(record: CompiledRecord): void;
  onConfirmAndRecompile(): void;
}

/**
 * Keys of the answer rows by the question itself (and its repeat count), not by its place: answering one
 * question moves the others up, and each row keeps what has been typed into it.
 */
function rowKeys(items: readonly RequirementItem[]): string[] {
  const seen = new Map<string, number>();
  return items.map((item) => {
    const key = `${item.source}::${item.text}`;
    const n = (seen.get(key) ?? 0) + 1;
    seen.set(key, n);
    return `${key}#${n}`;
  });
}

export function DecisionsPanel({ compiled, recompiling, onAnswered, onConfirmAndRecompile }: DecisionsPanelProps) {
  if (!compiled) {
    return (
      <p className="qx-empty-note qx-padded">
        Decisions, assumptions, and unresolved items will appear here after compiling.
      </p>
    );
  }
  const sets = decisionSets(compiled);
  const unresolved = sets.unanswered.length;
  const conflicts = sets.conflicts.length;
  const answered = sets.answered.length;
  return (
    <div className="qx-decisions">
      <h3 className="qx-decisions-title">Inspectability</h3>
      <div className="qx-decisions-summary">
        <div className="qx-summary-cell">
          <div className="qx-label">Requirements</div>
          <div className="qx-summary-value">{sets.inferred.length}</div>
        </div>
        <div className={`qx-summary-cell${unresolved > 0 ? " qx-accent" : ""}`}>
          <div className="qx-label">Unresolved</div>
          <div className="qx-summary-value">{unresolved}</div>
        </div>
        <div className={`qx-summary-cell${conflicts > 0 ? " qx-alerting" : ""}`}>
          <div className="qx-label">Conflicts</div>
          <div className="qx-summary-value">{conflicts}</div>
        </div>
        <div className="qx-summary-cell qx-summary-specialists">
          <div className="qx-label">Specialists</div>
          <div className="qx-summary-list">
            {sets.specialists.length > 0 ? sets.specialists.map(sourceLabel).join(", ") : "—"}
          </div>
        </div>
      </div>

      {unresolved > 0 && (
        <section className="qx-decisions-block">
          <div className="qx-label qx-accent">{`Unresolved — needs your input (${unresolved})`}</div>
          {rowKeys(sets.unanswered).map((key, i) => (
            <AnswerRow key={key} item={sets.unanswered[i]} record={compiled} onAnswered={onAnswered} />
          ))}
        </section>
      )}

      {answered > 0 && (
        <section className="qx-decisions-block">
          <button
            type="button"
            className="qx-primary qx-recompile"
            disabled={recompiling || !onConfirmAndRecompile}
            onClick={() => onConfirmAndRecompile()}
          >
            {recompiling ? "Recompiling…" : `Confirm & Recompile (${answered} answered)`}
          </button>
          <CollapsibleGroup title="Answered" count={answered} defaultOpen={false}>
            {sets.answered.map((item, i) => (
              <ItemRow key={i} item={item} />
            ))}
          </CollapsibleGroup>
        </section>
      )}

      {conflicts > 0 && (
        <section className="qx-decisions-block">
          <div className="qx-label qx-alerting qx-conflict-title">
            <span className="qx-conflict-tag">conflict</span>
            {`Conflicts (${conflicts})`}
          </div>
          {sets.conflicts.map((item, i) => (
            <ItemRow key={i} item={item} />
          ))}
        </section>
      )}

      <CollapsibleGroup title="Decisions & Assumptions" count={sets.decisions.length} defaultOpen={false}>
        {groupBySource(sets.decisions).map((group) => (
          <div key={group.source} className="qx-source-group">
            <div className="qx-source-heading">{`${sourceLabel(group.source)} (${group.items.length})`}</div>
            {group.items.map((item, i) => (
              <ItemRow key={i} item={item} />
            ))}
          </div>
        ))}
      </CollapsibleGroup>

      <CollapsibleGroup title="Architecture Notes" count={sets.notes.length}>
        {sets.notes.map((note, i) => (
          <div key={i} className="qx-note-row">
            <div className="qx-note-component">{note.component}</div>
            <div className="qx-note-text">{note.note}</div>
            <div className="qx-note-meta">{`source: ${sourceLabel(note.source)}`}</div>
          </div>
        ))}
      </CollapsibleGroup>

      {sets.inferred.length === 0 && sets.notes.length === 0 && (
        <p className="qx-empty-note">Nothing inferred beyond what you stated.</p>
      )}
    </div>
  );
}
