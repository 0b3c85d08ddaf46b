// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { defaultAppearance } from "../appearance";
import { defaultNotificationSettings } from "../notifications";
import { readRoundsField, storageLines } from "./rules";
import { SettingsDialog, type SettingsDialogProps } from "./SettingsDialog";
import { UpdaterPanel, updaterTexts } from "./UpdaterPanel";

afterEach(cleanup);

describe("readRoundsField", () => {
  it.each([
    ["0", 2],
    ["", 2],
    ["abc", 2],
    ["9", 5],
    ["-3", 1],
    ["2.5", 2.5],
    ["1", 1],
    ["5", 5],
  ])("%j gives %d", (text, rounds) => expect(readRoundsField(text)).toBe(rounds));
});

it("storage lines", () => {
  expect(
    storageLines({ db_size_bytes: 1536, prompt_count: 3, compile_count: 7, project_count: 1, template_count: 0 }),
  ).toEqual(["Database size: 1.5 KB", "3 prompts · 7 compiles", "1 projects · 0 templates"]);
});

function renderDialog(overrides: Partial<SettingsDialogProps> = {}) {
  const settings = new Map<string, string>();
  const calls: string[] = [];
  const props: SettingsDialogProps = {
    client: {
      getSetting: async (k) => settings.get(k) ?? null,
      setSetting: async (k, v) => (settings.set(k, v), null),
      getStorageInfo: async () => ({
        db_size_bytes: 2048,
        prompt_count: 2,
        compile_count: 3,
        project_count: 1,
        template_count: 4,
      }),
    },
    platform: {
      appVersion: async () => "0.2.0",
      openUrl: async () => undefined,
      checkForUpdate: async () => null,
      downloadAndInstall: async () => undefined,
      restart: async () => undefined,
    },
    defaultMode: "architect",
    maxRounds: 2,
    appearance: { ...defaultAppearance },
    notificationSettings: { ...defaultNotificationSettings },
    startWorkspace: "home",
    confirmDestructive: true,
    sourceUrl: "https://example.com/korvanta",
    onClose: vi.fn(),
    onModeChange: vi.fn(),
    onMaxRoundsChange: vi.fn(),
    onAppearanceChange: vi.fn(),
    onNotificationSettingsChange: vi.fn(),
    onStartWorkspaceChange: vi.fn(),
    onConfirmDestructiveChange: vi.fn(),
    onClearLocalData: vi.fn(async () => void calls.push("clear")),
    confirm: () => true,
    ...overrides,
  };
  render(<SettingsDialog {...props} />);
  return { props, settings, calls };
}

const section = (label: string) => act(async () => void fireEvent.click(screen.getByRole("button", { name: label })));

describe("SettingsDialog", () => {
  it("opens on General; the rounds field reads, clamps and stores", async () => {
    const { props, settings } = renderDialog();
    await act(async () => {});
    expect(screen.getByText("Which workspace opens when Korvanta launches.")).toBeTruthy();
    await section("Compiler");
    const field = screen.getByLabelText("MASTER mode — max deliberation rounds");
    for (const [typed, rounds] of [
      ["0", 2],
      ["9", 5],
      ["-3", 1],
      ["2.5", 2.5],
    ] as const) {
      fireEvent.change(field, { target: { value: typed } });
      expect(props.onMaxRoundsChange).toHaveBeenLastCalledWith(rounds);
      await act(async () => {});
      expect(settings.get("master_max_rounds")).toBe(String(rounds));
    }
    fireEvent.click(screen.getByRole("button", { name: "MASTER" }));
    expect(props.onModeChange).toHaveBeenLastCalledWith("master");
    await act(async () => {});
    expect(settings.get("default_mode")).toBe("master");
  });

  it("every appearance change is handed on as a whole new record", async () => {
    const { props } = renderDialog();
    await section("Appearance");
    fireEvent.click(screen.getByRole("button", { name: "Light" }));
    expect(props.onAppearanceChange).toHaveBeenLastCalledWith({ ...defaultAppearance, theme: "light" });
    fireEvent.change(screen.getByLabelText("Font size (100%)"), { target: { value: "1.15" } });
    expect(props.onAppearanceChange).toHaveBeenLastCalledWith({ ...defaultAppearance, fontScale: 1.15 });
    fireEvent.click(screen.getByLabelText("Reduce motion (skips the compile stepper's step-by-step animation)"));
    expect(props.onAppearanceChange).toHaveBeenLastCalledWith({ ...defaultAppearance, reduceMotion: true });
  });

  it("a category switched off is handed on", async () => {
    const { props } = renderDialog();
    await section("Notifications");
    fireEvent.click(screen.getByLabelText("Errors"));
    expect(props.onNotificationSettingsChange).toHaveBeenLastCalledWith({
      ...defaultNotificationSettings,
      errors: false,
    });
  });

  it("the storage figures; the clear question declined changes nothing, accepted clears and reads again", async () => {
    let answer = false;
    const { calls } = renderDialog({ confirm: () => answer });
    await section("Privacy & Storage");
    expect(screen.getByText("2 prompts · 3 compiles")).toBeTruthy();
    await act(async () => void fireEvent.click(screen.getByRole("button", { name: "Clear all local data" })));
    expect(calls).toEqual([]);
    answer = true;
    await act(async () => void fireEvent.click(screen.getByRole("button", { name: "Clear all local data" })));
    expect(calls).toEqual(["clear"]);
    expect(screen.getByRole("button", { name: "Clear all local data" })).toBeTruthy();
  });

  it.each([
    ["the version", async () => "1.4.0", "Version 1.4.0"],
    ["a failed version call", () => Promise.reject(new Error("refused")), "Version unknown"],
  ])("Updates shows %s", async (_name, appVersion, text) => {
    const base = renderDialog;
    base({
      platform: {
        appVersion,
        openUrl: async () => undefined,
        checkForUpdate: async () => null,
        downloadAndInstall: async () => undefined,
        restart: async () => undefined,
      },
    });
    await section("Updates");
    expect(screen.getByText(text)).toBeTruthy();
  });

  it("View on GitHub falls back to a window of the page when the opener fails", async () => {
    const openWindow = vi.fn();
    renderDialog({
      openWindow,
      platform: {
        appVersion: async () => "0.2.0",
        openUrl: () => Promise.reject(new Error("no browser")),
        checkForUpdate: async () => null,
        downloadAndInstall: async () => undefined,
        restart: async () => undefined,
      },
    });
    await section("Updates");
    await act(async () => void fireEvent.click(screen.getByRole("button", { name: "View on GitHub" })));
    expect(openWindow).toHaveBeenCalledWith("https://example.com/korvanta");
  });

  it("a backdrop click closes it, a click inside does not", async () => {
    const { props } = renderDialog();
    fireEvent.mouseDown(screen.getByRole("dialog"));
    fireEvent.click(screen.getByRole("dialog"));
    expect(props.onClose).not.toHaveBeenCalled();
    const backdrop = screen.getByRole("dialog").parentElement!;
    fireEvent.mouseDown(backdrop);
    fireEvent.click(backdrop);
    expect(props.onClose).toHaveBeenCalledTimes(1);
  });
});

describe("UpdaterPanel", () => {
  const offer = { version: "0.3.0", handle: 1 };
  const question = ["Update available: v0.3.0 — Restart to install?"];
  it.each([
    ["no update", { check: async () => null }, true, updaterTexts.upToDate, []],
    ["a failed check", { check: () => Promise.reject(new Error("offline")) }, true, updaterTexts.failed, []],
    ["a declined update", { check: async () => offer }, false, "Update v0.3.0 available (not installed).", question],
    [
      "a failed download",
      { check: async () => offer, install: () => Promise.reject(new Error("bad signature")) },
      true,
      updaterTexts.failed,
      question,
    ],
    [
      "a failed restart",
      { check: async () => offer, restart: () => Promise.reject(new Error("no")) },
      true,
      "Update installed. Please restart Korvanta.",
      question,
    ],
    ["an installed update", { check: async () => offer }, true, "Downloading v0.3.0...", question],
  ])("%s", async (_name, calls, answer, text, asks) => {
    const asked: string[] = [];
    const installed: unknown[] = [];
    const platform = {
      checkForUpdate: calls.check as () => Promise<typeof offer | null>,
      downloadAndInstall: async (u: unknown) => {
        installed.push(u);
        if ("install" in calls) await calls.install();
      },
      restart: "restart" in calls ? calls.restart : async () => undefined,
    };
    render(<UpdaterPanel platform={platform} confirm={(m) => (asked.push(m), answer)} />);
    await act(async () => void fireEvent.click(screen.getByRole("button", { name: "Check for Updates" })));
    expect(screen.getByText(text)).toBeTruthy();
    expect(asked).toEqual(asks);
    expect(installed).toEqual(asks.length && answer ? [offer] : []);
  });
});
