// The Preview tab: the compiled prompt laid out in the user's section order, with the export bar on top.

import type { ReactNode } from "react";
import {
  defaultSectionOrder,
  readCompiledPrompt,
  type CompiledPromptView,
  type RequirementItem,
} from "../../engine/index";
import type { CompileMode } from "../../bridge/records";
import type { CompiledRecord } from "../compileEngine";
import type { HostedServices } from "../rootView";
import { CollapsibleGroup } from "../CollapsibleGroup";
import { KindTag } from "../KindTag";
import { ExportBar } from "../export/ExportBar";
import { groupBySource, scoreTipLines, scoreTipTrigger, sourceLabel } from "./labels";

export interface CompiledViewProps extends HostedServices {
  compiled: CompiledRecord | null;
  title: string | null;
  mode: CompileMode;
  groupOrder: readonly string[];
}

function SourceGroups({ items }: { items: readonly RequirementItem[] }) {
  return (
    <>
      {groupBySource(items).map((group) => (
        <div key={group.source} className="qx-source-group">
          <div className="qx-source-heading">{sourceLabel(group.source)}</div>
          {group.items.map((item, i) => (
            <div key={i} className="qx-preview-item">
              <KindTag kind={item.kind} />
              <span>{item.text}</span>
            </div>
          ))}
        </div>
      ))}
    </>
  );
}

function ItemGroup({ title, items, accent }: { title: string; items: readonly RequirementItem[]; accent?: string }) {
  if (items.length === 0) return null;
  return (
    <div className="qx-preview-group">
      <div className="qx-label" style={accent ? { color: accent } : undefined}>{`${title} (${items.length})`}</div>
      <SourceGroups items={items} />
    </div>
  );
}

function FoldedGroup({ title, items }: { title: string; items: readonly RequirementItem[] }) {
  return (
    <CollapsibleGroup title={title} count={items.length} defaultOpen={false}>
      <SourceGroups items={items} />
    </CollapsibleGroup>
  );
}

function TextBlock({ label, text }: { label: string; text: string | undefined }) {
  if (text === undefined) return null;
  return (
    <div className="qx-preview-text">
      <div className="qx-label">{label}</div>
      <div>{text}</div>
    </div>
  );
}

function section(key: string, view: CompiledPromptView): ReactNode {
  const b = view.buckets;
  switch (key) {
    case "objective":
      return <TextBlock label="Objective" text={view.objective} />;
    case "role":
      return <TextBlock label="Role" text={view.role} />;
    case "context":
      return (
        <>
          <TextBlock label="Mission" text={view.mission} />
          <TextBlock label="Context" text={view.context} />
        </>
      );
    case "constraints":
      return (
        <>
          <ItemGroup title="Non-Negotiables" items={b.nonNegotiables} />
          <ItemGroup title="Constraints" items={b.constraints} />
        </>
      );
    case "process":
      if (view.architecture.length === 0) return null;
      return (
        <div className="qx-preview-group">
          <div className="qx-label">Architecture</div>
          {view.architecture.map((note, i) => (
            <div key={i} className="qx-preview-note">
              <div className="qx-note-component">{note.component}</div>
              <div className="qx-note-text qx-soft">{note.note}</div>
              {note.dependsOn.length > 0 && (
                <div className="qx-note-meta">{`depends on: ${note.dependsOn.join(", ")}`}</div>
              )}
            </div>
          ))}
        </div>
      );
    case "requirements": {
      const open = b.assumptions.filter((i) => i.kind === "unresolved");
      const rest = b.assumptions.filter((i) => i.kind !== "unresolved");
      return (
        <>
          <ItemGroup title="User Requirements" items={b.userRequirements} />
          <ItemGroup title="Unresolved — needs your input" items={open} accent="var(--qx-burgundy)" />
          <ItemGroup title="Functional Requirements" items={b.functionalRequirements} />
          <FoldedGroup title="Preferences" items={b.preferences} />
          <FoldedGroup title="Assumptions" items={rest} />
        </>
      );
    }
    case "outputFormat":
      return <TextBlock label="Output Format" text={view.outputFormat} />;
    default:
      // "examples", "evaluation" and anything unknown show nothing.
      return null;
  }
}

function ScoreTip({ view, record }: { view: CompiledPromptView; record: unknown }) {
  if (view.domainScores === undefined) return null;
  return (
    <span className="qx-tip qx-score-tip" tabIndex={0}>
      <span className="qx-label qx-score-trigger">{scoreTipTrigger(view)}</span>
      <span className="qx-tip-bubble qx-score-bubble">{scoreTipLines(view, record).join("\n")}</span>
    </span>
  );
}

export function CompiledView({ compiled, title, mode, groupOrder, platform }: CompiledViewProps) {
  if (!compiled) return <p className="qx-empty-note qx-padded">Compile a prompt to see structured output here.</p>;
  const view = readCompiledPrompt(compiled);
  const order: readonly string[] = Array.isArray(groupOrder) ? groupOrder : defaultSectionOrder;
  return (
    <div className="qx-compiled">
      <div className="qx-compiled-head">
        <h2>Compiled Prompt</h2>
        <span className="qx-label">{`domain: ${view.domain}`}</span>
        <ScoreTip view={view} record={compiled} />
      </div>
      <ExportBar
        compiled={compiled}
        title={title ?? "Untitled prompt"}
        mode={mode ?? "architect"}
        groupOrder={order}
        platform={platform}
      />
      {order.map((key, i) => (
        <div key={`${i}:${key}`} className="qx-compiled-section" data-section={key}>
          {section(key, view)}
        </div>
      ))}
    </div>
  );
}
