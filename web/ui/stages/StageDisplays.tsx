// The Compile tab's progress displays: the eight-bucket bar, the inspector of one bucket, and the stepper.

import { useLayoutEffect, useRef } from "react";
import { cutWhole } from "../text";
import type { RunState } from "../compileEngine";
import {
  bucketLabel,
  bucketSelectable,
  bucketStates,
  deltaSummary,
  runIndexOfStage,
  stageBuckets,
  stageDelta,
  stagesOfBucket,
  stepState,
} from "./stageBuckets";

export interface StageBucketBarProps {
  stageNames: readonly string[];
  activeIndex: number;
  running: boolean;
  hasCompiled: boolean;
  selectedBucket: string | null;
  onSelectBucket(bucket: string): void;
}

export interface StageInspectorProps {
  selectedBucket: string;
  stageNames: readonly string[];
  snapshots: readonly RunState[];
  onClose(): void;
}

export interface StageStepperProps {
  stageNames: readonly string[];
  activeIndex: number;
  running: boolean;
}

export function StageBucketBar({
  stageNames,
  activeIndex,
  running,
  hasCompiled,
  selectedBucket,
  onSelectBucket,
}: StageBucketBarProps) {
  const states = bucketStates({ stageNames, activeIndex, running, hasCompiled });
  return (
    <div className="qx-buckets">
      {stageBuckets.map(({ key, label }, i) => {
        const enabled = bucketSelectable(stageNames, key);
        return (
          <span key={key} className="qx-bucket-cell">
            {i > 0 && <span className="qx-bucket-connector" aria-hidden="true" />}
            <button
              type="button"
              className={`qx-bucket qx-state-${states[key]}${selectedBucket === key ? " qx-selected" : ""}`}
              data-bucket={key}
              data-state={states[key]}
              disabled={!enabled}
              title={enabled ? `Inspect ${label}` : undefined}
              aria-pressed={selectedBucket === key}
              onClick={() => onSelectBucket(key)}
            >
              {label}
            </button>
          </span>
        );
      })}
    </div>
  );
}

export function StageInspector({ selectedBucket, stageNames, snapshots, onClose }: StageInspectorProps) {
  const indices = stagesOfBucket(stageNames, selectedBucket);
  return (
    <div className="qx-inspector">
      <div className="qx-inspector-head">
        <span className="qx-label">{`${bucketLabel(selectedBucket)} — what ran`}</span>
        <button type="button" onClick={onClose}>
          Close
        </button>
      </div>
      <div className="qx-inspector-body qx-scrollpane">
        {indices.length === 0 ? (
          <div className="qx-inspector-none">No stage from this pass has run yet.</div>
        ) : (
          indices.map((i) => {
            const name = stageNames[i];
            const run = runIndexOfStage(stageNames, i, snapshots);
            if (run < 0) {
              return <div key={i} className="qx-inspector-pending">{`${name} — not run yet`}</div>;
            }
            const delta = stageDelta(snapshots[run], run > 0 ? (snapshots[run - 1] ?? undefined) : undefined);
            return (
              <div key={i} className="qx-inspector-stage">
                <div className="qx-inspector-name">{name}</div>
                <div className="qx-inspector-summary">{deltaSummary(delta)}</div>
                {delta.addedRequirements.slice(0, 4).map((r, j) => (
                  <div key={`r${j}`} className="qx-inspector-line">{`· [${r.kind}] ${cutWhole(r.text, 90)}`}</div>
                ))}
                {delta.addedNotes.slice(0, 3).map((n, j) => (
                  <div key={`n${j}`} className="qx-inspector-line">{`· ${n.component}: ${cutWhole(n.note, 80)}`}</div>
                ))}
              </div>
            );
          })
        )}
      </div>
    </div>
  );
}

export function StageStepper({ stageNames, activeIndex, running }: StageStepperProps) {
  const ref = useRowStarts<HTMLDivElement>(stageNames);
  return (
    <div className="qx-stepper" ref={ref}>
      {stageNames.map((name, i) => {
        const state = stepState(i, activeIndex, running);
        return (
          <div key={i} className={`qx-step qx-state-${state}`} data-state={state}>
            <span className="qx-step-dot" />
            <span className="qx-step-name">{name}</span>
          </div>
        );
      })}
    </div>
  );
}

/**
 * Marks each child that begins a new row of a wrapping row (`data-row-start`), again whenever the
 * element changes size, so the styles can leave out the connector that would lead into it.
 */
function useRowStarts<T extends HTMLElement>(content: unknown) {
  const ref = useRef<T>(null);
  useLayoutEffect(() => {
    const element = ref.current;
    if (!element) return;
    const mark = () => {
      let top: number | null = null;
      for (const child of element.children) {
        const childTop = (child as HTMLElement).offsetTop;
        if (top !== null && childTop > top) child.setAttribute("data-row-start", "");
        else child.removeAttribute("data-row-start");
        top = childTop;
      }
    };
    mark();
    if (typeof ResizeObserver === "undefined") return;
    const observer = new ResizeObserver(mark);
    observer.observe(element);
    return () => observer.disconnect();
  }, [content]);
  return ref;
}
