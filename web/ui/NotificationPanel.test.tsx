// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { AppNotification } from "./notifications";
import { NotificationPanel } from "./NotificationPanel";

afterEach(cleanup);

describe("NotificationPanel", () => {
  const entry = (id: string, read: boolean): AppNotification => ({
    id,
    category: "compilation",
    message: `message ${id}`,
    createdAt: "2025-03-01T09:00:00.000Z",
    read,
  });

  it("shows the entries, marks an unread one read on a click, ignores read ones", () => {
    const onMarkRead = vi.fn();
    render(
      <NotificationPanel
        notifications={[entry("b", false), entry("a", true)]}
        onMarkRead={onMarkRead}
        onMarkAllRead={vi.fn()}
        onClear={vi.fn()}
        onClose={vi.fn()}
      />,
    );
    fireEvent.click(screen.getByText("message a"));
    expect(onMarkRead).not.toHaveBeenCalled();
    fireEvent.click(screen.getByText("message b"));
    expect(onMarkRead).toHaveBeenCalledWith("b");
    expect(screen.getAllByText("Compilation")).toHaveLength(2);
  });

  it('says "Nothing yet." when empty; the layer closes on a click beside the panel', () => {
    const onClose = vi.fn();
    const { container } = render(
      <NotificationPanel
        notifications={[]}
        onMarkRead={vi.fn()}
        onMarkAllRead={vi.fn()}
        onClear={vi.fn()}
        onClose={onClose}
      />,
    );
    expect(screen.getByText("Nothing yet.")).toBeTruthy();
    fireEvent.click(screen.getByText("Nothing yet."));
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.click(container.querySelector(".qx-notification-layer")!);
    expect(onClose).toHaveBeenCalledTimes(1);
  });
});
