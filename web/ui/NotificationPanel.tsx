import { memo } from "react";
import { dateFormat } from "./format";
import { categoryLabels, type AppNotification } from "./notifications";
import "./notificationPanel.css";

export interface NotificationPanelProps {
  notifications: readonly AppNotification[];
  onMarkRead(id: string): void;
  onMarkAllRead(): void;
  onClear(): void;
  onClose(): void;
}

const timeFormat = dateFormat({ hour: "numeric", minute: "2-digit" });

function localTime(createdAt: string): string {
  const at = new Date(createdAt);
  return Number.isNaN(at.getTime()) ? createdAt : timeFormat().format(at);
}

const Row = memo(function Row({ entry, onMarkRead }: { entry: AppNotification; onMarkRead(id: string): void }) {
  const label = categoryLabels[entry.category]?.panel ?? String(entry.category);
  return (
    <div
      className={entry.read ? "qx-notification" : "qx-notification qx-notification-unread"}
      onClick={entry.read ? undefined : () => onMarkRead(entry.id)}
    >
      <div className="qx-notification-head">
        <span className="qx-label">{label}</span>
        <span className="qx-notification-time">{localTime(entry.createdAt)}</span>
      </div>
      <div>{entry.message}</div>
    </div>
  );
});

/** The notification list, newest first (the list is kept that way); a click marks an unread entry read. */
export function NotificationPanel({
  notifications,
  onMarkRead,
  onMarkAllRead,
  onClear,
  onClose,
}: NotificationPanelProps) {
  return (
    <div
      className="qx-notification-layer"
      onClick={(e) => {
        if (e.target === e.currentTarget) onClose();
      }}
    >
      <div className="qx-notification-panel qx-scrollpane" role="region" aria-label="Notifications">
        <div className="qx-notification-panel-head">
          <span className="qx-label">Notifications</span>
          <span>
            <button type="button" onClick={onMarkAllRead}>
              Mark all read
            </button>
            <button type="button" onClick={onClear}>
              Clear
            </button>
          </span>
        </div>
        {notifications.length === 0 ? (
          <div className="qx-settings-help">Nothing yet.</div>
        ) : (
          notifications.map((n) => <Row key={n.id} entry={n} onMarkRead={onMarkRead} />)
        )}
      </div>
    </div>
  );
}
