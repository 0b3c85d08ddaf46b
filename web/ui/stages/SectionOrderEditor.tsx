// The Structure tab: the order of the output sections, changed by dragging one row onto another.

import { useState } from "react";
import { outputSections } from "../../engine/index";
import type { CompiledRecord } from "../compileEngine";
import { sectionItemCount } from "./sectionItemCount";

export interface SectionOrderEditorProps {
  compiled: CompiledRecord | null;
  groupOrder: readonly string[];
  onReorder(order: string[]): void;
}

/** The order with the key at `from` moved to position `to` of the shortened list. */
export function moveSection(order: readonly string[], from: number, to: number): string[] {
  const next = [...order];
  const [key] = next.splice(from, 1);
  next.splice(to, 0, key);
  return next;
}

export function SectionOrderEditor({ compiled, groupOrder, onReorder }: SectionOrderEditorProps) {
  const [dragged, setDragged] = useState<number | null>(null);
  const [target, setTarget] = useState<number | null>(null);
  const clear = () => {
    setDragged(null);
    setTarget(null);
  };
  return (
    <div className="qx-sections">
      <div className="qx-label">Architecture</div>
      <div className="qx-hint">
        Drag to reorder. This is the real section order used in the output above and in every export.
      </div>
      <div className="qx-section-rows">
        {groupOrder.map((key, i) => {
          const section = outputSections.find((s) => s.key === key);
          const className = [
            "qx-section-row",
            dragged === i ? "qx-dragging" : "",
            target === i && dragged !== null ? "qx-drop-target" : "",
          ]
            .filter(Boolean)
            .join(" ");
          return (
            <div
              key={key}
              className={className}
              draggable
              data-section={key}
              onDragStart={(e) => {
                setDragged(i);
                // Some engines start a drag only when it carries data.
                e.dataTransfer?.setData("text/plain", key);
                if (e.dataTransfer) e.dataTransfer.effectAllowed = "move";
              }}
              onDragOver={(e) => {
                e.preventDefault();
                if (target !== i) setTarget(i);
              }}
              onDrop={(e) => {
                e.preventDefault();
                if (dragged !== null && dragged !== i) onReorder(moveSection(groupOrder, dragged, i));
                clear();
              }}
              onDragEnd={clear}
            >
              <span className="qx-drag-handle" aria-hidden="true">
                ⠿
              </span>
              <span className="qx-section-label">{section ? section.label : key}</span>
              {section && !section.hasBackingData ? (
                <span className="qx-section-unbuilt">not yet built</span>
              ) : (
                <span className="qx-section-count">{sectionItemCount(compiled, key)}</span>
              )}
            </div>
          );
        })}
      </div>
    </div>
  );
}
