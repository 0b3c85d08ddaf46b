import { useState, type ReactNode } from "react";

export interface CollapsibleGroupProps {
  title: string;
  count: number;
  defaultOpen?: boolean;
  accent?: string;
  children?: ReactNode;
}

/** A titled, foldable list; an empty group (count 0) shows nothing at all. */
export function CollapsibleGroup({ title, count, defaultOpen = true, accent, children }: CollapsibleGroupProps) {
  const [open, setOpen] = useState(defaultOpen);
  if (count === 0) return null;
  return (
    <div className="qx-group">
      <button
        type="button"
        className="qx-label qx-group-header"
        style={{ color: accent ?? "var(--qx-ink-soft)" }}
        aria-expanded={open}
        onClick={() => setOpen((o) => !o)}
      >
        <span className="qx-group-caret">{open ? "▾" : "▸"}</span>
        {`${title} (${count})`}
      </button>
      {open && <div className="qx-group-body">{children}</div>}
    </div>
  );
}
