// Rows shared by the decisions panel: one item with its tip and details, and an open question with its
// answer field.

import { useState } from "react";
import { applyAnswer, type CompiledPrompt, type RequirementItem } from "../../engine/index";
import type { CompiledRecord } from "../compileEngine";
import { KindTag } from "../KindTag";
import { percent, sourceLabel } from "./labels";

function tipText(item: RequirementItem): string {
  const parts = [sourceLabel(item.source), percent(item.confidence)];
  if (item.risk !== undefined) parts.push(`${item.risk} risk`);
  return parts.join(" · ");
}

export function ItemDetails({ item }: { item: RequirementItem }) {
  return (
    <details className="qx-item-details">
      <summary>details</summary>
      <div className="qx-item-details-body">
        <div>{`source: ${sourceLabel(item.source)}`}</div>
        <div>{`confidence: ${percent(item.confidence)}${item.risk !== undefined ? ` · risk: ${item.risk}` : ""}`}</div>
        <div>{`status: ${item.status}`}</div>
        {item.evidence.length > 0 && <div>{`evidence: ${item.evidence.join("; ")}`}</div>}
      </div>
    </details>
  );
}

function ItemBody({ item }: { item: RequirementItem }) {
  return (
    <>
      <span className="qx-tip" tabIndex={0}>
        <KindTag kind={item.kind} />
        <span className="qx-tip-bubble">{tipText(item)}</span>
      </span>
      <div className="qx-item-text">{item.text}</div>
      <ItemDetails item={item} />
    </>
  );
}

export function ItemRow({ item }: { item: RequirementItem }) {
  return (
    <div className="qx-item-row">
      <ItemBody item={item} />
    </div>
  );
}

export interface AnswerRowProps {
  item: RequirementItem;
  /** The original question as it stands in the record (its identity for the answer's evidence). */
  record: CompiledRecord;
  onAnswered(record: CompiledRecord): void;
}

export function AnswerRow({ item, record, onAnswered }: AnswerRowProps) {
  const [answer, setAnswer] = useState("");
  const trimmed = answer.trim();
  const submit = () => {
    if (trimmed === "") return;
    onAnswered(applyAnswer(record as CompiledPrompt, item, trimmed) as CompiledRecord);
    setAnswer("");
  };
  return (
    <div className="qx-item-row qx-answer-row">
      <ItemBody item={item} />
      <div className="qx-answer-field">
        <input
          type="text"
          placeholder="Your answer…"
          aria-label={`Answer: ${item.text}`}
          value={answer}
          onChange={(e) => setAnswer(e.target.value)}
          onKeyDown={(e) => {
            if (e.key === "Enter") {
              e.preventDefault();
              submit();
            }
          }}
        />
        <button type="button" disabled={trimmed === ""} onClick={submit}>
          Answer
        </button>
      </div>
    </div>
  );
}
