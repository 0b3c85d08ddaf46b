import { describe, expect, it } from "vitest";
import {
  defaultNotificationSettings,
  markAllRead,
  markRead,
  newNotificationId,
  readNotificationSettings,
  readNotifications,
  saveNotifications,
  saveNotificationSettings,
  unreadCount,
  withNotification,
  type AppNotification,
} from "./notifications";

const on = { ...defaultNotificationSettings };

describe("notification list", () => {
  it("adds newest first with a fresh id, the time and unread", () => {
    const now = new Date(Date.UTC(2025, 2, 1, 9, 15, 0, 250));
    const list = withNotification([], on, "compilation", 'Compiled "A" (QUICK)', now);
    expect(list).toHaveLength(1);
    expect(list[0]).toMatchObject({ category: "compilation", message: 'Compiled "A" (QUICK)', read: false });
    expect(list[0].createdAt).toBe("2025-03-01T09:15:00.250Z");
    expect(list[0].id).toMatch(new RegExp(`^${now.getTime()}-[0-9a-z]{1,6}$`));
    const two = withNotification(list, on, "errors", "second", now);
    expect(two.map((n) => n.message)).toEqual(["second", 'Compiled "A" (QUICK)']);
  });

  it("keeps at most 50: the 51st drops the oldest", () => {
    let list: readonly AppNotification[] = [];
    for (let i = 1; i <= 51; i++) list = withNotification(list, on, "system", `n${i}`);
    expect(list).toHaveLength(50);
    expect(list[0].message).toBe("n51");
    expect(list[49].message).toBe("n2");
  });

  it("adds nothing for a category switched off or missing", () => {
    const list = withNotification([], { ...on, errors: false }, "errors", "x");
    expect(list).toEqual([]);
    const missing = { ...on } as Record<string, unknown>;
    delete missing.project;
    expect(withNotification([], missing as typeof on, "project", "x")).toEqual([]);
  });

  it("marks one or all read and counts the unread", () => {
    let list = withNotification(withNotification([], on, "system", "a"), on, "system", "b");
    expect(unreadCount(list)).toBe(2);
    list = markRead(list, list[1].id);
    expect(list.map((n) => n.read)).toEqual([false, true]);
    expect(unreadCount(markAllRead(list))).toBe(0);
  });

  it("writes fewer than 6 characters when the random part is short", () => {
    expect(newNotificationId(1000, 0.5)).toBe("1000-i");
    expect(newNotificationId(1000, 0.123456789)).toMatch(/^1000-[0-9a-z]{6}$/);
  });
});

describe("stored notification values", () => {
  it.each([
    [null, 0],
    ["", 0],
    ["not json", 0],
    ['{"a":1}', 0],
    ['[{"id":"1","category":"system","message":"m","createdAt":"t","read":true}, 3]', 1],
  ])("notifications_v1 %j reads %i entries", (text, count) => {
    expect(readNotifications(text)).toHaveLength(count);
  });

  it("merges stored switches over the defaults", () => {
    expect(readNotificationSettings('{"errors":false}')).toEqual({ ...on, errors: false });
    expect(readNotificationSettings("[1]")).toEqual(on);
    expect(readNotificationSettings("{")).toEqual(on);
  });
});

describe("stored notification values written back", () => {
  const writes = () => {
    const out: string[] = [];
    return { out, client: { setSetting: (_k: string, v: string) => (out.push(v), Promise.resolve(null)) } };
  };

  it("keeps each entry's keys in their stored order when one or all are marked read", () => {
    const stored = '[{"id":"1-a","category":"system","message":"m","createdAt":"t","read":false,"9":"x"}]';
    const list = readNotifications(stored);
    for (const change of [(l: AppNotification[]) => markRead(l, "1-a"), markAllRead]) {
      const w = writes();
      saveNotifications(w.client, change(list));
      expect(w.out).toEqual(['[{"id":"1-a","category":"system","message":"m","createdAt":"t","read":true,"9":"x"}]']);
    }
  });

  it("keeps stored switches in their order after the defaults", () => {
    const w = writes();
    saveNotificationSettings(w.client, readNotificationSettings('{"errors":false,"later":true,"3":false}'));
    expect(w.out).toEqual([
      '{"compilation":true,"system":true,"project":true,"updates":true,"errors":false,"later":true,"3":false}',
    ]);
  });
});
