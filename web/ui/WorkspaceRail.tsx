import type { ReactNode } from "react";
import { workspaces, type WorkspaceId } from "./workspaces";

export interface WorkspaceRailProps {
  workspace: WorkspaceId;
  unreadCount: number;
  onNavigate(workspace: WorkspaceId): void;
  onOpenPalette(): void;
  onOpenNotifications(): void;
  onOpenSettings(): void;
  children?: ReactNode;
}

/** The left rail of workspaces around the current workspace's view. */
export function WorkspaceRail(props: WorkspaceRailProps) {
  return (
    <div className="qx-rail">
      <nav className="qx-rail-nav" aria-label="Workspaces">
        <div className="qx-label qx-rail-brand">KORVANTA</div>
        {workspaces.map((w) => (
          <button
            key={w.id}
            type="button"
            title={w.hint}
            className={props.workspace === w.id ? "qx-primary" : undefined}
            aria-current={props.workspace === w.id ? "page" : undefined}
            onClick={() => props.onNavigate(w.id)}
          >
            {w.label}
          </button>
        ))}
        <div className="qx-rail-bottom">
          <button type="button" title="Search everything (Ctrl/Cmd+K)" onClick={props.onOpenPalette}>
            Search · ⌘K
          </button>
          <button type="button" onClick={props.onOpenNotifications}>
            Notifications
            {props.unreadCount > 0 && <span className="qx-rail-count">{props.unreadCount}</span>}
          </button>
          <button type="button" onClick={props.onOpenSettings}>
            Settings
          </button>
        </div>
      </nav>
      <main className="qx-rail-content">{props.children}</main>
    </div>
  );
}
