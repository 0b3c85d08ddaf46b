// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { defaultSectionOrder, renderMarkdown, toExportJson } from "../../engine/index";
import type { InvokeArgs } from "../../bridge/invoke";
import { createPlatformServices } from "../../bridge/platform";
import { databaseSummary } from "../errors";
import { CompiledView } from "../output/CompiledView";
import { ExportBar, reservePageClipboard, statusClearMs, type ClipboardReservation } from "./ExportBar";
import { createFakeShell, type FakeShell } from "./testing/fakeShell";

const record = {
  domain: "web",
  userRequirements: [
    { text: "A gallery", kind: "user", source: "user-input", confidence: 1, evidence: [], status: "accepted" },
  ],
  nonNegotiables: [],
  preferences: [],
  constraints: [
    { text: "No tracking", kind: "default", source: "domain:web", confidence: 0.6, evidence: [], status: "pending" },
  ],
  assumptions: [
    {
      text: "Audience?",
      kind: "unresolved",
      source: "domain:web:ambiguity-checklist:audience",
      confidence: 0.5,
      evidence: [],
      status: "pending",
    },
  ],
  functionalRequirements: [],
  domainConfidence: 0.3,
  objective: 'build task in domain "web"',
};
const order = [
  "requirements",
  "objective",
  "role",
  "context",
  "constraints",
  "process",
  "examples",
  "outputFormat",
  "evaluation",
];

let shell: FakeShell;
let webClipboard: () => ClipboardReservation;
let clipboardLog: string[];
let clipboardFails: boolean;

function renderBar(props: Partial<Parameters<typeof ExportBar>[0]> = {}) {
  return render(
    <ExportBar
      compiled={record}
      title="Menu: Spring / Summer?"
      mode="quick"
      groupOrder={order}
      platform={createPlatformServices(shell.invoke)}
      webClipboard={webClipboard}
      {...props}
    />,
  );
}

const settle = () =>
  act(async () => {
    for (let i = 0; i < 20; i++) await Promise.resolve();
  });
const status = () => document.querySelector(".qx-export-status")?.textContent ?? null;

beforeEach(() => {
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "Date"] });
  vi.setSystemTime(new Date(Date.UTC(2026, 11, 17, 1, 2, 3)));
  shell = createFakeShell();
  clipboardLog = [];
  clipboardFails = false;
  webClipboard = () => {
    clipboardLog.push("reserved");
    return {
      write: async (text) => {
        clipboardLog.push(`write ${text}`);
        if (clipboardFails) throw new Error("denied");
      },
      cancel: () => void clipboardLog.push("cancel"),
    };
  };
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe("ExportBar warnings", () => {
  it.each([
    [record, ["⚠ 1 unresolved item", "⚠ Low domain-classification confidence"]],
    [
      {
        ...record,
        assumptions: [...record.assumptions, ...record.assumptions, ...record.assumptions],
        domainConfidence: 0.5,
      },
      ["⚠ 3 unresolved items"],
    ],
    [{ domain: "web", userRequirements: [] }, null],
  ])("strip for %#", (compiled, lines) => {
    renderBar({ compiled });
    const strip = screen.queryByRole("status");
    if (lines === null) expect(strip).toBeNull();
    else expect([...strip!.children].map((c) => c.textContent)).toEqual(lines);
  });

  it("offers the five targets, Generic AI first", () => {
    renderBar();
    const select = screen.getByLabelText("Output target profile") as HTMLSelectElement;
    expect([...select.options].map((o) => o.text)).toEqual([
      "Generic AI",
      "Claude",
      "ChatGPT",
      "Coding Agent",
      "Image Model",
    ]);
    expect(select.value).toBe("generic");
  });
});

describe("Copy Markdown", () => {
  it("falls back to the web view's clipboard when the shell's is refused, then clears the status", async () => {
    renderBar();
    fireEvent.change(screen.getByLabelText("Output target profile"), { target: { value: "coding-agent" } });
    fireEvent.click(screen.getByText("Copy Markdown"));
    await settle();
    expect(shell.calls.map((c) => c.command)).toEqual(["plugin:clipboard-manager|write_text"]);
    expect(clipboardLog).toEqual(["reserved", `write ${renderMarkdown(record, "coding-agent", order)}`]);
    expect(status()).toBe("Copied to clipboard.");
    act(() => vi.advanceTimersByTime(statusClearMs - 1));
    expect(status()).toBe("Copied to clipboard.");
    act(() => vi.advanceTimersByTime(1));
    expect(status()).toBeNull();
  });

  it("says Copy failed. when the web view's clipboard fails too", async () => {
    clipboardFails = true;
    renderBar();
    fireEvent.click(screen.getByText("Copy Markdown"));
    await settle();
    expect(status()).toBe("Copy failed.");
  });

  it("drops the reserved web write when the shell's clipboard takes the text", async () => {
    const platform = { ...createPlatformServices(shell.invoke), writeClipboardText: async () => undefined };
    renderBar({ platform });
    fireEvent.click(screen.getByText("Copy Markdown"));
    await settle();
    expect(clipboardLog).toEqual(["reserved", "cancel"]);
    expect(status()).toBe("Copied to clipboard.");
  });
});

describe("the page's clipboard reservation", () => {
  it("begins a clipboard-item write at once and supplies the text later", async () => {
    const written: unknown[] = [];
    class FakeItem {
      constructor(readonly items: Record<string, Promise<Blob>>) {}
    }
    vi.stubGlobal("ClipboardItem", FakeItem);
    vi.stubGlobal(
      "Blob",
      class {
        constructor(
          readonly parts: string[],
          readonly options: { type: string },
        ) {}
        text = async () => this.parts.join("");
      },
    );
    vi.stubGlobal("navigator", {
      clipboard: {
        write: async (items: FakeItem[]) => {
          written.push("begun");
          const blob = (await items[0].items["text/plain"]) as unknown as {
            text(): Promise<string>;
            options: { type: string };
          };
          written.push(blob.options.type, await blob.text());
        },
      },
    });
    try {
      const reservation = reservePageClipboard();
      await Promise.resolve();
      expect(written).toEqual(["begun"]);
      await reservation.write("# Compiled Prompt\n");
      expect(written).toEqual(["begun", "text/plain", "# Compiled Prompt\n"]);
      const dropped = reservePageClipboard();
      dropped.cancel();
      await settle();
      expect(written).toEqual(["begun", "text/plain", "# Compiled Prompt\n", "begun"]);
    } finally {
      vi.unstubAllGlobals();
    }
  });

  it("fails the write when the page has no clipboard", async () => {
    vi.stubGlobal("navigator", {});
    try {
      await expect(reservePageClipboard().write("x")).rejects.toThrow();
    } finally {
      vi.unstubAllGlobals();
    }
  });
});

describe("Export .md and .json", () => {
  it.each([
    [
      "Export .md",
      "compiled-prompt.md",
      { name: "Markdown", extensions: ["md"] },
      () => renderMarkdown(record, "generic", order),
    ],
    ["Export .json", "compiled-prompt.json", { name: "JSON", extensions: ["json"] }, () => toExportJson(record)],
  ])("%s writes the chosen file", async (button, defaultPath, filter, text) => {
    shell.dialogAnswers.push("/home/u/out.x");
    renderBar();
    fireEvent.click(screen.getByText(button));
    await settle();
    expect(shell.calls[0]).toEqual({
      command: "plugin:dialog|save",
      args: { options: { defaultPath, filters: [filter] } },
    });
    expect(shell.files.get("/home/u/out.x")).toBe(text());
    expect(status()).toBe("Exported.");
  });

  it("does nothing when the dialog is cancelled", async () => {
    shell.dialogAnswers.push(null);
    renderBar();
    fireEvent.click(screen.getByText("Export .md"));
    await settle();
    expect(shell.files.size).toBe(0);
    expect(status()).toBeNull();
  });

  it.each(["plugin:dialog|save", "plugin:fs|write_text_file"])("says Export failed. when %s fails", async (command) => {
    shell.dialogAnswers.push("/x.md");
    shell.fail(command, "forbidden path: /x.md");
    renderBar();
    fireEvent.click(screen.getByText("Export .json"));
    await settle();
    expect(status()).toBe("Export failed.");
    act(() => vi.advanceTimersByTime(statusClearMs));
    expect(status()).toBeNull();
  });

  it("an earlier action's timer clears a later action's status", async () => {
    shell.dialogAnswers.push("/a.md");
    renderBar();
    fireEvent.click(screen.getByText("Export .md"));
    await settle();
    act(() => vi.advanceTimersByTime(2000));
    fireEvent.click(screen.getByText("Copy Markdown"));
    await settle();
    expect(status()).toBe("Copied to clipboard.");
    act(() => vi.advanceTimersByTime(500));
    expect(status()).toBeNull();
  });
});

describe("Export Project Folder", () => {
  it("writes prompt.md, prompt.json and README.md into a sanitised sub-folder", async () => {
    shell.dialogAnswers.push(["/home/u/exports", "/ignored"]);
    renderBar();
    fireEvent.click(screen.getByText("Export Project Folder"));
    await settle();
    const folder = "/home/u/exports/Menu-Spring-Summer";
    expect(shell.calls.map((c) => c.command)).toEqual([
      "plugin:dialog|open",
      "plugin:fs|exists",
      "plugin:fs|exists",
      "plugin:fs|exists",
      "plugin:fs|mkdir",
      "plugin:fs|write_text_file",
      "plugin:fs|write_text_file",
      "plugin:fs|write_text_file",
    ]);
    expect(shell.calls[0].args).toEqual({ options: { directory: true, recursive: true } });
    expect(shell.calls.slice(1, 4).map((c) => c.args)).toEqual([
      { path: `${folder}/prompt.md` },
      { path: `${folder}/prompt.json` },
      { path: `${folder}/README.md` },
    ]);
    expect(shell.calls[4].args).toEqual({ path: folder, options: { recursive: true } });
    expect(shell.calls.slice(5).map((c) => c.args.path)).toEqual([
      `${folder}/prompt.md`,
      `${folder}/prompt.json`,
      `${folder}/README.md`,
    ]);
    expect(shell.files.get(`${folder}/prompt.md`)).toBe(renderMarkdown(record, "generic", order));
    expect(shell.files.get(`${folder}/prompt.json`)).toBe(toExportJson(record));
    expect(shell.files.get(`${folder}/README.md`)).toBe(
      "# Menu: Spring / Summer?\n\nGenerated: 2026-12-17\nMode: QUICK\n\nCompiled by Korvanta — paste prompt.md into your AI system of choice to begin.\n",
    );
    expect(status()).toBe("Exported to Menu-Spring-Summer/");
    expect(screen.getByText("Export Project Folder")).toBeTruthy();
  });

  describe("into a folder that already holds some of its files", () => {
    const folder = "/home/u/Menu-Spring-Summer";
    const theirs = "the user's own words";
    const exportTo = async (picked: string) => {
      shell.dialogAnswers.push(picked);
      fireEvent.click(screen.getByText("Export Project Folder"));
      await settle();
    };
    const questions = () => shell.calls.filter((c) => c.command === "plugin:dialog|message").map((c) => c.args);
    const writes = () => shell.calls.filter((c) => c.command === "plugin:fs|write_text_file");

    it.each([
      [["README.md"], `"README.md" already exists in "${folder}". Replace it?`],
      [
        ["prompt.md", "prompt.json", "README.md"],
        `"prompt.md", "prompt.json" and "README.md" already exist in "${folder}". Replace them?`,
      ],
    ])("asks before replacing %j; Cancel writes and shows nothing", async (present, question) => {
      shell.folders.add(folder);
      for (const file of present) shell.files.set(`${folder}/${file}`, theirs);
      shell.questionAnswers.push(false);
      renderBar();
      await exportTo("/home/u");
      expect(questions()).toEqual([
        { message: question, kind: "warning", buttons: { ok: "Replace", cancel: "Cancel" } },
      ]);
      expect(shell.calls.map((c) => c.command)).not.toContain("plugin:fs|mkdir");
      expect(writes()).toEqual([]);
      for (const file of present) expect(shell.files.get(`${folder}/${file}`)).toBe(theirs);
      expect(status()).toBeNull();
      expect(screen.queryByRole("alert")).toBeNull();
      expect((screen.getByText("Export Project Folder") as HTMLButtonElement).disabled).toBe(false);
    });

    it("asks nothing for an existing folder without those files, and Replace writes all three", async () => {
      shell.folders.add(folder);
      shell.files.set(`${folder}/notes.txt`, theirs);
      renderBar();
      await exportTo("/home/u");
      expect(questions()).toEqual([]);
      expect(writes()).toHaveLength(3);
      expect(shell.files.get(`${folder}/notes.txt`)).toBe(theirs);

      // The same prompt exported to the same place again: one answer and it is written anew.
      shell.files.set(`${folder}/README.md`, theirs);
      shell.questionAnswers.push(true);
      await exportTo("/home/u");
      expect(questions()).toHaveLength(1);
      expect(writes()).toHaveLength(6);
      expect(shell.files.get(`${folder}/README.md`)).toMatch(/^# Menu: Spring \/ Summer\?\n/);
      expect(status()).toBe("Exported to Menu-Spring-Summer/");
    });

    it("shows a failed look-up as the export's failure and writes nothing", async () => {
      shell.fail("plugin:fs|exists", "forbidden path: /home/u/Menu-Spring-Summer/prompt.md");
      renderBar();
      await exportTo("/home/u");
      expect(screen.getByRole("alert")).toBeTruthy();
      expect(writes()).toEqual([]);
    });
  });

  it("reads Exporting… while the export runs and returns quietly on a cancel", async () => {
    const answer: { release?: (v: unknown) => void } = {};
    const held = new Promise((r) => (answer.release = r));
    const invoke = async (command: string, args?: unknown) =>
      command === "plugin:dialog|open" ? held : shell.invoke(command, args as Record<string, unknown>);
    renderBar({ platform: createPlatformServices(invoke) });
    fireEvent.click(screen.getByText("Export Project Folder"));
    expect((screen.getByText("Exporting…") as HTMLButtonElement).disabled).toBe(true);
    answer.release!(null);
    await settle();
    expect((screen.getByText("Export Project Folder") as HTMLButtonElement).disabled).toBe(false);
    expect(status()).toBeNull();
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("shows the classified failure and keeps the files written before it until the next export", async () => {
    shell.dialogAnswers.push("/out");
    const invoke = async (command: string, args?: InvokeArgs) => {
      if (
        command === "plugin:fs|write_text_file" &&
        String((args as Record<string, unknown>)?.path).endsWith("README.md")
      )
        throw "disk I/O error";
      return shell.invoke(command, args);
    };
    renderBar({ platform: createPlatformServices(invoke), title: "" });
    fireEvent.click(screen.getByText("Export Project Folder"));
    await settle();
    expect(screen.getByRole("alert").textContent).toContain(databaseSummary);
    expect([...shell.files.keys()]).toEqual(["/out/untitled-prompt/prompt.md", "/out/untitled-prompt/prompt.json"]);
    expect(status()).toBeNull();
    shell.dialogAnswers.push(null);
    fireEvent.click(screen.getByText("Export Project Folder"));
    await settle();
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("fails into the note, not the page, without the desktop services", async () => {
    renderBar({ platform: undefined });
    fireEvent.click(screen.getByText("Export Project Folder"));
    await settle();
    expect(screen.getByRole("alert")).toBeTruthy();
  });
});

describe("the bar inside the compiled view", () => {
  it("exports under the untitled title, the architect mode and the default order when none is given", async () => {
    shell.dialogAnswers.push("/out");
    render(
      <CompiledView
        client={undefined as never}
        engine={undefined as never}
        platform={createPlatformServices(shell.invoke)}
        compiled={record}
        title={null}
        mode={undefined as never}
        groupOrder={undefined as never}
      />,
    );
    expect([...document.querySelectorAll<HTMLElement>(".qx-compiled-section")].map((s) => s.dataset.section)).toEqual([
      ...defaultSectionOrder,
    ]);
    fireEvent.click(screen.getByText("Export Project Folder"));
    await settle();
    expect(shell.files.get("/out/Untitled-prompt/prompt.md")).toBe(
      renderMarkdown(record, "generic", defaultSectionOrder),
    );
    expect(shell.files.get("/out/Untitled-prompt/README.md")!.split("\n").slice(0, 4)).toEqual([
      "# Untitled prompt",
      "",
      "Generated: 2026-12-17",
      "Mode: ARCHITECT",
    ]);
  });
});
