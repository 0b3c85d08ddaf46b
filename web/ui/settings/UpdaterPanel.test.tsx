// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { createPlatformServices } from "../../bridge/platform";
import { UpdaterPanel, updaterTexts } from "./UpdaterPanel";

afterEach(cleanup);

const offer = { rid: 7, currentVersion: "0.2.0", version: "0.3.0", date: null, body: "Faster", rawJson: {} };

interface Shell {
  calls: { command: string; args: unknown }[];
  invoke: (command: string, args?: unknown) => Promise<unknown>;
}

/** The updater and process services as the page reaches them; `answers` says what each command does. */
function fakeShell(answers: Partial<Record<string, () => unknown>>): Shell {
  const shell: Shell = {
    calls: [],
    invoke: async (command, args) => {
      shell.calls.push({ command, args });
      const answer = answers[command];
      if (!answer) throw `Command ${command} not found`;
      return answer();
    },
  };
  return shell;
}

const fail = (text: string) => () => {
  throw text;
};

async function press(shell: Shell, confirm: (q: string) => boolean = () => true) {
  render(<UpdaterPanel platform={createPlatformServices(shell.invoke)} confirm={confirm} />);
  await act(async () => {
    fireEvent.click(screen.getByRole("button"));
  });
}

const commands = (shell: Shell) => shell.calls.map((c) => c.command.replace(/^plugin:/, ""));

describe("UpdaterPanel", () => {
  it.each([
    {
      name: "no update",
      answers: { "plugin:updater|check": () => null },
      yes: true,
      text: updaterTexts.upToDate,
      called: ["updater|check"],
    },
    {
      name: "declined",
      answers: { "plugin:updater|check": () => offer },
      yes: false,
      text: "Update v0.3.0 available (not installed).",
      called: ["updater|check"],
    },
    {
      name: "installed and restarted",
      answers: {
        "plugin:updater|check": () => offer,
        "plugin:updater|download_and_install": () => null,
        "plugin:process|restart": () => null,
      },
      yes: true,
      text: "Downloading v0.3.0...",
      called: ["updater|check", "updater|download_and_install", "process|restart"],
    },
    {
      name: "installed, restart refused",
      answers: {
        "plugin:updater|check": () => offer,
        "plugin:updater|download_and_install": () => null,
        "plugin:process|restart": fail("failed to restart: no such file"),
      },
      yes: true,
      text: "Update installed. Please restart Korvanta.",
      called: ["updater|check", "updater|download_and_install", "process|restart"],
    },
    {
      name: "check fails",
      answers: { "plugin:updater|check": fail("update check failed: connection refused") },
      yes: true,
      text: "Update check failed (offline or no release found).",
      called: ["updater|check"],
    },
    {
      name: "install fails",
      answers: {
        "plugin:updater|check": () => offer,
        "plugin:updater|download_and_install": fail("update install failed: the signature was made with another key"),
      },
      yes: true,
      text: "Update check failed (offline or no release found).",
      called: ["updater|check", "updater|download_and_install"],
    },
    {
      name: "an offer without a version",
      answers: { "plugin:updater|check": () => ({ rid: 1, version: 3 }) },
      yes: true,
      text: "Update check failed (offline or no release found).",
      called: ["updater|check"],
    },
  ])("$name", async ({ answers, yes, text, called }) => {
    const shell = fakeShell(answers);
    const asked: string[] = [];
    await press(shell, (q) => {
      asked.push(q);
      return yes;
    });
    expect(screen.getByRole("status").textContent).toBe(text);
    expect(commands(shell)).toEqual(called);
    expect(screen.getByRole("button").textContent).toBe("Check for Updates");
    expect(screen.getByRole<HTMLButtonElement>("button").disabled).toBe(false);
    if (called.length > 1 || text.includes("not installed"))
      expect(asked).toEqual(["Update available: v0.3.0 — Restart to install?"]);
  });

  it("hands the whole offer back to the install", async () => {
    const shell = fakeShell({
      "plugin:updater|check": () => offer,
      "plugin:updater|download_and_install": () => null,
      "plugin:process|restart": () => null,
    });
    await press(shell);
    expect(shell.calls[1].args).toEqual(offer);
  });

  it("reads Checking… and is disabled while checking and while the question is open", async () => {
    let answer!: (value: unknown) => void;
    const shell = fakeShell({ "plugin:updater|check": () => new Promise((resolve) => (answer = resolve)) });
    let duringQuestion = "";
    await press(shell, () => {
      const button = screen.getByRole<HTMLButtonElement>("button");
      duringQuestion = `${button.textContent} ${button.disabled}`;
      return false;
    });
    const button = screen.getByRole<HTMLButtonElement>("button");
    expect(button.textContent).toBe("Checking…");
    expect(button.disabled).toBe(true);
    expect(screen.queryByRole("status")).toBeNull();
    await act(async () => answer(offer));
    expect(duringQuestion).toBe("Checking… true");
    expect(screen.getByRole("status").textContent).toBe("Update v0.3.0 available (not installed).");
  });

  it("starts again at checking on each press, and nothing before the first", async () => {
    let answers = 0;
    const shell = fakeShell({ "plugin:updater|check": () => (++answers === 1 ? null : Promise.reject("offline")) });
    render(<UpdaterPanel platform={createPlatformServices(shell.invoke)} confirm={() => true} />);
    expect(screen.queryByRole("status")).toBeNull();
    expect(shell.calls).toEqual([]);
    await act(async () => fireEvent.click(screen.getByRole("button")));
    expect(screen.getByRole("status").textContent).toBe(updaterTexts.upToDate);
    await act(async () => fireEvent.click(screen.getByRole("button")));
    expect(screen.getByRole("status").textContent).toBe(updaterTexts.failed);
    expect(commands(shell)).toEqual(["updater|check", "updater|check"]);
  });

  it("closing the section during a check drops its answer quietly", async () => {
    let answer!: (value: unknown) => void;
    const shell = fakeShell({ "plugin:updater|check": () => new Promise((resolve) => (answer = resolve)) });
    const view = render(<UpdaterPanel platform={createPlatformServices(shell.invoke)} confirm={() => true} />);
    await act(async () => fireEvent.click(screen.getByRole("button")));
    view.unmount();
    await act(async () => answer(null));
    expect(document.body.textContent).toBe("");
  });
});
