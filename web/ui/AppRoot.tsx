// The root of the front end: it owns the shared state (prompt and template lists, the active prompt, the
// editor text, the compiled record, settings, notifications, open dialogs), runs the compile flow and
// hands every view its inputs and callbacks. Lists are re-read from the store after every change.

import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import type { BackendClient } from "../bridge/backendClient";
import type { PlatformServices } from "../bridge/platform";
import type { CompileMode, Prompt, Template } from "../bridge/records";
import {
  applyAppearance,
  defaultAppearance,
  loadAppearance,
  saveAppearance,
  type AppearanceSettings,
} from "./appearance";
import { CommandPalette, type PaletteActions } from "./CommandPalette";
import type { CompiledRecord, CompileEngine, RunState } from "./compileEngine";
import { classifyError, type ClassifiedError } from "./errors";
import {
  BatchCompileDialog,
  CompareModesDialog,
  HistoryView,
  HomeView,
  LibraryView,
  NotificationPanel,
  ProjectsView,
  SettingsDialog,
  TemplatesView,
  VersionHistoryDialog,
} from "./hosted";
import { importedTitle } from "./export/exportFiles";
import {
  CompiledView,
  DecisionsPanel,
  ImportDialog,
  OutputBoundary,
  SectionOrderEditor,
  StageBucketBar,
  StageInspector,
  StageStepper,
} from "./output";
import {
  defaultNotificationSettings,
  loadNotificationSettings,
  loadNotifications,
  markAllRead,
  markRead,
  saveNotificationSettings,
  saveNotifications,
  unreadCount,
  withNotification,
  type AppNotification,
  type NotificationCategory,
  type NotificationSettings,
} from "./notifications";
import { PromptSidebar } from "./PromptSidebar";
import { PromptStudio } from "./PromptStudio";
import {
  draftKey,
  readConfirmDestructive,
  readMaxRounds,
  readMode,
  readSetting,
  readStartWorkspace,
  readWelcomeShown,
  settingDefaults,
  settingKeys,
  writeSetting,
} from "./settings";
import { cutWhole } from "./text";
import { useDraftSaver } from "./useDraftSaver";
import { WelcomeOverlay } from "./WelcomeOverlay";
import { WorkspaceRail } from "./WorkspaceRail";
import type { StudioTab } from "./workspaces";

export const replayStepMs = 90;
export const untitledPrompt = "Untitled prompt";

export interface AppRootProps {
  client: BackendClient;
  engine: CompileEngine;
  platform?: PlatformServices;
  /** The web view's confirmation box (prompt delete); tests pass their own answer. */
  confirm?: (message: string) => boolean;
}

/** The title of a prompt a compile creates: the trimmed text cut to 60 characters. */
export function titleFromText(text: string): string {
  const title = cutWhole(text.trim(), 60);
  return title === "" ? untitledPrompt : title;
}

/**
 * A stored compile's JSON read back with its own key order, so an answer saved again writes every key where
 * it stood; anything but a JSON object is refused.
 */
export function readStoredCompiled(engine: Pick<CompileEngine, "parseJson">, text: unknown): CompiledRecord {
  const parsed: unknown = engine.parseJson(String(text));
  if (parsed === null || typeof parsed !== "object" || Array.isArray(parsed)) {
    throw new Error("The stored compile does not hold a compiled prompt.");
  }
  return parsed as CompiledRecord;
}

/**
 * Waits one replay step. A zero step still yields to the page, through a message rather than a timer,
 * because browsers stretch nested zero timers to 4 ms. `interrupt` ends the wait early (Escape).
 */
function replayWait(ms: number, interrupt: { current: (() => void) | null }): Promise<void> {
  return new Promise<void>((resolve) => {
    let done = false;
    const finish = () => {
      if (done) return;
      done = true;
      interrupt.current = null;
      clearTimeout(timer);
      resolve();
    };
    interrupt.current = finish;
    let timer: ReturnType<typeof setTimeout> | undefined;
    if (ms > 0 || typeof MessageChannel === "undefined") timer = setTimeout(finish, ms);
    else {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => {
        channel.port1.close();
        finish();
      };
      channel.port2.postMessage(null);
    }
  });
}

const hasAnsweredItem = (compiled: CompiledRecord | null): boolean =>
  !!compiled &&
  Array.isArray(compiled.userRequirements) &&
  compiled.userRequirements.some(
    (i) => i !== null && typeof i === "object" && (i as { source?: unknown }).source === "user-answered-question",
  );

export function AppRoot({ client, engine, platform, confirm }: AppRootProps) {
  const [prompts, setPrompts] = useState<Prompt[]>([]);
  const [activePrompt, setActivePromptState] = useState<Prompt | null>(null);
  const [rawInput, setRawInput] = useState("");
  const [compiled, setCompiled] = useState<CompiledRecord | null>(null);
  const [activeIndex, setActiveIndex] = useState(-1);
  const [compiling, setCompiling] = useState(false);
  const [error, setError] = useState<ClassifiedError | null>(null);
  const [mode, setMode] = useState<CompileMode>(settingDefaults.mode);
  const [domainOverride, setDomainOverride] = useState("auto");
  const [maxRounds, setMaxRounds] = useState(settingDefaults.maxRounds);
  const [showWelcome, setShowWelcome] = useState(false);
  const [masterStageNames, setMasterStageNames] = useState<readonly string[]>([]);
  const [recompiling, setRecompiling] = useState(false);
  const [recompileStageNames, setRecompileStageNames] = useState<readonly string[]>([]);
  const [workspace, setWorkspace] = useState<string>("home");
  const [studioTab, setStudioTab] = useState<StudioTab>("compose");
  const [templates, setTemplates] = useState<Template[]>([]);
  const [templatesRefreshKey, setTemplatesRefreshKey] = useState(0);
  const [groupOrder, setGroupOrder] = useState<readonly string[]>(engine.defaultSectionOrder);
  const [snapshots, setSnapshots] = useState<RunState[]>([]);
  const [selectedBucket, setSelectedBucket] = useState<string | null>(null);
  const [appearance, setAppearance] = useState<AppearanceSettings>({ ...defaultAppearance });
  const [startWorkspace, setStartWorkspace] = useState(settingDefaults.startWorkspace);
  const [confirmDestructive, setConfirmDestructive] = useState(settingDefaults.confirmDestructive);
  const [notifications, setNotifications] = useState<readonly AppNotification[]>([]);
  const [notificationSettings, setNotificationSettings] = useState<NotificationSettings>({
    ...defaultNotificationSettings,
  });
  const [settingsOpen, setSettingsOpen] = useState(false);
  const [historyOpen, setHistoryOpen] = useState(false);
  const [batchOpen, setBatchOpen] = useState(false);
  const [compareOpen, setCompareOpen] = useState(false);
  const [paletteOpen, setPaletteOpen] = useState(false);
  const [importOpen, setImportOpen] = useState(false);
  const [notificationsOpen, setNotificationsOpen] = useState(false);

  // Async flows read the latest values through refs: a compile outlives the render that started it.
  const activeRef = useRef<Prompt | null>(null);
  const compilingRef = useRef(false);
  const skipReplayRef = useRef(false);
  const interruptReplayRef = useRef<(() => void) | null>(null);
  // While the editor text of a newly opened prompt (or the new-prompt draft) is still being read, the
  // saver must not store the previous text under the new key.
  const loadingDraftRef = useRef(0);
  const latest = useRef({ rawInput, mode, maxRounds, domainOverride, appearance, compiled, notificationSettings });
  latest.current = { rawInput, mode, maxRounds, domainOverride, appearance, compiled, notificationSettings };

  const setActivePrompt = useCallback((p: Prompt | null) => {
    activeRef.current = p;
    setActivePromptState(p);
  }, []);

  const addNotification = useCallback(
    (category: NotificationCategory, message: string) => {
      setNotifications((list) => {
        const next = withNotification(list, latest.current.notificationSettings, category, message);
        if (next !== list) saveNotifications(client, next);
        return next;
      });
    },
    [client],
  );

  const changeNotifications = useCallback(
    (change: (list: readonly AppNotification[]) => readonly AppNotification[]) => {
      setNotifications((list) => {
        const next = change(list);
        saveNotifications(client, next);
        return next;
      });
    },
    [client],
  );

  const refreshPrompts = useCallback(async () => {
    try {
      const list = await client.listPrompts();
      setPrompts(list);
      const current = activeRef.current;
      if (current) {
        const fresh = list.find((p) => p.id === current.id);
        if (fresh) setActivePrompt(fresh);
        else {
          setActivePrompt(null);
          setCompiled(null);
        }
      }
    } catch (e) {
      setError(classifyError(e));
    }
  }, [client, setActivePrompt]);

  const refreshTemplates = useCallback(async () => {
    try {
      setTemplates(await client.listTemplates());
    } catch (e) {
      setError(classifyError(e));
    }
  }, [client]);

  // ---- Start: every read at once, each applied as it arrives. ----
  useEffect(() => {
    let live = true;
    const apply = <T,>(p: Promise<T>, set: (value: T) => void) => p.then((v) => live && set(v));
    void refreshPrompts();
    void refreshTemplates();
    const none = undefined;
    apply(readSetting(client, settingKeys.defaultMode, readMode, none), (m) => m && setMode(m));
    apply(readSetting(client, settingKeys.masterMaxRounds, readMaxRounds, none), (r) => r !== none && setMaxRounds(r));
    apply(readSetting(client, settingKeys.onboardingSeen, readWelcomeShown, false), setShowWelcome);
    apply(
      readSetting(
        client,
        settingKeys.architectureGroupOrder,
        (text) => (text ? engine.normalizeSectionOrder(engine.parseJson(text)) : none),
        none,
      ),
      (order) => order && setGroupOrder(order),
    );
    apply(loadAppearance(client), (a) => {
      setAppearance(a);
      applyAppearance(a);
    });
    apply(loadNotificationSettings(client), setNotificationSettings);
    apply(loadNotifications(client), setNotifications);
    apply(readSetting(client, settingKeys.startWorkspace, readStartWorkspace, none), (w) => {
      if (w !== none) {
        setStartWorkspace(w);
        setWorkspace(w);
      }
    });
    apply(readSetting(client, settingKeys.confirmDestructive, readConfirmDestructive, none), (c) => {
      if (c !== none) setConfirmDestructive(c);
    });
    return () => {
      live = false;
    };
  }, [client, engine, refreshPrompts, refreshTemplates]);

  const drafts = useDraftSaver(client, rawInput, activePrompt, activeRef, loadingDraftRef);
  const editRawInput = useCallback(
    (text: string) => {
      drafts.markEdited();
      setRawInput(text);
    },
    [drafts],
  );

  const readDraft = useCallback(
    async (key: string): Promise<string | null> => {
      try {
        const text = await client.getSetting(key);
        return typeof text === "string" ? text : null;
      } catch {
        return null;
      }
    },
    [client],
  );

  // ---- The compile flow. ----
  const replay = useCallback(async (indices: readonly number[]) => {
    const step = latest.current.appearance.reduceMotion === true ? 0 : replayStepMs;
    for (const index of indices) {
      if (skipReplayRef.current) break;
      setActiveIndex(index);
      await replayWait(step, interruptReplayRef);
    }
  }, []);

  const compilePrompt = useCallback(async () => {
    if (compilingRef.current) return;
    compilingRef.current = true;
    skipReplayRef.current = false;
    const { rawInput: text, mode: runMode, maxRounds: rounds, domainOverride: override } = latest.current;
    const startedOn = activeRef.current;
    setError(null);
    setCompiling(true);
    setCompiled(null);
    setActiveIndex(-1);
    try {
      const forceDomain = override === "auto" ? undefined : override;
      const indices: number[] = [];
      const states: RunState[] = [];
      const onStage = (_name: string, index: number, state: RunState) => {
        indices.push(index);
        states[index] = state;
      };
      let result: RunState;
      let stageCount: number;
      if (runMode === "quick") {
        result = engine.runQuickPipeline(text, { forceDomain, onStage });
        stageCount = engine.quickStageNames.length;
      } else if (runMode === "master") {
        result = engine.runMasterPipeline(text, { forceDomain, onStage, maxRounds: rounds });
        setMasterStageNames([...result.stagesRun]);
        stageCount = result.stagesRun.length;
      } else {
        result = engine.runArchitectPipeline(text, { forceDomain, onStage });
        stageCount = engine.architectStageNames.length;
      }
      setSnapshots(states);
      setSelectedBucket(null);
      await replay(indices);
      setActiveIndex(stageCount);
      // A prompt opened during the replay keeps its own record on display; the result still goes to the
      // prompt the compile started on.
      if (!startedOn || activeRef.current?.id === startedOn.id) setCompiled(result.compiled);

      let target = startedOn;
      const created = !target;
      if (!target) {
        target = await client.createPrompt(titleFromText(text), text);
        // A prompt opened during the replay has put its own text into the editor; the new prompt takes the
        // compiled text back, so the draft saver never stores that prompt's text under the new one's key.
        if (activeRef.current !== null) {
          loadingDraftRef.current = 0;
          setRawInput(text);
        }
        setActivePrompt(target);
      }
      await client.saveCompile(target.id, runMode, engine.toCompactJson(result.compiled));
      await refreshPrompts();
      writeSetting(client, draftKey(target), "");
      if (created) writeSetting(client, settingKeys.draftNewPrompt, "");
      addNotification("compilation", `Compiled "${target.title}" (${runMode.toUpperCase()})`);
      setStudioTab("preview");
    } catch (e) {
      setError(classifyError(e));
      addNotification("errors", "Compile failed — see the error note in Diroda Duzaru.");
    } finally {
      compilingRef.current = false;
      setCompiling(false);
    }
  }, [client, engine, replay, refreshPrompts, addNotification, setActivePrompt]);

  const confirmAndRecompile = useCallback(async () => {
    const shown = latest.current.compiled;
    if (!shown || !hasAnsweredItem(shown) || compilingRef.current) return;
    compilingRef.current = true;
    skipReplayRef.current = false;
    const { rawInput: text, mode: runMode, maxRounds: rounds } = latest.current;
    // The result belongs to the prompt whose record was recompiled, even should another be opened during
    // the replay; that one keeps its own record on display.
    const startedOn = activeRef.current;
    setError(null);
    setCompiling(true);
    setRecompiling(true);
    setActiveIndex(-1);
    try {
      const indices: number[] = [];
      const names: string[] = [];
      const states: RunState[] = [];
      const result = engine.recompileWithAnswers(shown, text, runMode, {
        maxRounds: rounds,
        onStage: (name, index, state) => {
          indices.push(index);
          names.push(name);
          states[index] = state;
        },
      });
      setRecompileStageNames(names);
      setSnapshots(states);
      setSelectedBucket(null);
      await replay(indices);
      setActiveIndex(names.length);
      if ((activeRef.current?.id ?? null) === (startedOn?.id ?? null)) setCompiled(result.compiled);
      if (startedOn) {
        await client.saveCompile(startedOn.id, runMode, engine.toCompactJson(result.compiled));
        await refreshPrompts();
      }
      addNotification("compilation", "Recompiled with your answers applied.");
    } catch (e) {
      setError(classifyError(e));
      addNotification("errors", "Recompile failed — see the error note in Diroda Duzaru.");
    } finally {
      compilingRef.current = false;
      setCompiling(false);
      setRecompiling(false);
    }
  }, [client, engine, replay, refreshPrompts, addNotification]);

  const saveAnsweredCompile = useCallback(
    async (record: CompiledRecord) => {
      setCompiled(record);
      const target = activeRef.current;
      if (!target) return;
      try {
        await client.saveCompile(target.id, latest.current.mode, engine.toCompactJson(record));
        await refreshPrompts();
      } catch (e) {
        setError(classifyError(e));
      }
    },
    [client, engine, refreshPrompts],
  );

  const openPrompt = useCallback(
    async (prompt: Prompt) => {
      drafts.flush();
      setActivePrompt(prompt);
      setActiveIndex(-1);
      setError(null);
      const token = ++loadingDraftRef.current;
      const draft = readDraft(draftKey(prompt));
      const compiles = client.listCompiles(prompt.id);
      const text = await draft;
      if (loadingDraftRef.current === token) {
        loadingDraftRef.current = 0;
        if (activeRef.current?.id === prompt.id) setRawInput(text !== null && text !== "" ? text : prompt.raw_input);
      }
      try {
        const list = await compiles;
        if (activeRef.current?.id !== prompt.id) return;
        setCompiled(Array.isArray(list) && list.length > 0 ? readStoredCompiled(engine, list[0].compiled_json) : null);
      } catch (e) {
        if (activeRef.current?.id !== prompt.id) return;
        setError(classifyError(e));
        setCompiled(null);
      }
    },
    [client, engine, readDraft, setActivePrompt, drafts],
  );

  const resetForNewText = useCallback(() => {
    drafts.flush();
    setActivePrompt(null);
    setCompiled(null);
    setError(null);
    setActiveIndex(-1);
    setMasterStageNames([]);
  }, [setActivePrompt, drafts]);

  const newPrompt = useCallback(async () => {
    resetForNewText();
    const token = ++loadingDraftRef.current;
    const text = await readDraft(settingKeys.draftNewPrompt);
    if (loadingDraftRef.current !== token) return;
    loadingDraftRef.current = 0;
    if (activeRef.current === null) setRawInput(text ?? "");
  }, [readDraft, resetForNewText]);

  const useTemplate = useCallback(
    (body: string) => {
      resetForNewText();
      loadingDraftRef.current = 0;
      setRawInput(String(body));
      setWorkspace("studio");
    },
    [resetForNewText],
  );

  // ---- Imports: a text becomes a new unsaved draft; a compiled record becomes a prompt with one compile. ----
  const importRawText = useCallback(
    (text: string) => {
      useTemplate(text);
      addNotification("project", "Imported a new prompt draft.");
    },
    [useTemplate, addNotification],
  );

  const importCompiledPrompt = useCallback(
    async (record: CompiledRecord) => {
      const title = importedTitle(record);
      try {
        const prompt = await client.createPrompt(title, "");
        // Stored exactly as imported: every key, known or not, in its own order.
        await client.saveCompile(prompt.id, latest.current.mode, engine.toCompactJson(record));
        const list = await client.listPrompts();
        drafts.flush();
        loadingDraftRef.current = 0;
        setActivePrompt(list.find((p) => p.id === prompt.id) ?? prompt);
        setCompiled(record);
        setRawInput("");
        setPrompts(list);
        setWorkspace("studio");
        addNotification("project", `Imported "${title}" as a compiled prompt.`);
      } catch (e) {
        setError(classifyError(e));
      }
    },
    [client, engine, setActivePrompt, addNotification, drafts],
  );

  const openPromptInStudio = useCallback(
    (prompt: Prompt) => {
      void openPrompt(prompt);
      setWorkspace("studio");
    },
    [openPrompt],
  );

  const useCompareResult = useCallback(
    (prompt: Prompt, resultMode: CompileMode, record: CompiledRecord) => {
      drafts.flush();
      setActivePrompt(prompt);
      setMode(resultMode);
      setCompiled(record);
      setCompareOpen(false);
      void refreshPrompts();
    },
    [refreshPrompts, setActivePrompt, drafts],
  );

  const saveAsTemplate = useCallback(async () => {
    const shown = latest.current.compiled;
    if (!shown) return;
    const text = latest.current.rawInput;
    const active = activeRef.current;
    const fromText = cutWhole(text.trim(), 60);
    const title = (active && active.title ? active.title : fromText || "Untitled template").trim();
    const category = typeof shown.domain === "string" && shown.domain !== "" ? shown.domain : "general";
    try {
      await client.createTemplate(title, category, text);
      await refreshTemplates();
      setTemplatesRefreshKey((k) => k + 1);
    } catch (e) {
      setError(classifyError(e));
    }
  }, [client, refreshTemplates]);

  const clearAllLocalData = useCallback(async () => {
    await client.clearLocalData();
    await refreshPrompts();
    await refreshTemplates();
    setActivePrompt(null);
    setCompiled(null);
  }, [client, refreshPrompts, refreshTemplates, setActivePrompt]);

  const setSectionOrder = useCallback(
    (order: string[]) => {
      setGroupOrder(order);
      writeSetting(client, settingKeys.architectureGroupOrder, JSON.stringify(order));
    },
    [client],
  );

  const dismissWelcome = useCallback(() => {
    setShowWelcome(false);
    writeSetting(client, settingKeys.onboardingSeen, "1");
  }, [client]);

  // ---- Keyboard: one listener on the window while mounted. ----
  const keys = useRef({ compilePrompt, newPrompt });
  keys.current = { compilePrompt, newPrompt };
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      const mod = e.ctrlKey || e.metaKey;
      if (mod && (e.key === "k" || e.key === "K")) {
        e.preventDefault();
        setPaletteOpen((open) => !open);
      } else if (mod && e.key === "Enter") {
        if (compilingRef.current) return;
        e.preventDefault();
        void keys.current.compilePrompt();
      } else if (mod && e.shiftKey && (e.key === "N" || e.key === "n")) {
        e.preventDefault();
        void keys.current.newPrompt();
      } else if (e.key === "Escape") {
        if (compilingRef.current) {
          skipReplayRef.current = true;
          interruptReplayRef.current?.();
        }
      }
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, []);

  const paletteActions: PaletteActions = useMemo(
    () => ({
      newPrompt: () => {
        void newPrompt();
        setWorkspace("studio");
      },
      compile: () => {
        setWorkspace("studio");
        void compilePrompt();
      },
      navigate: setWorkspace,
      openSettings: () => setSettingsOpen(true),
      openImport: () => setImportOpen(true),
      openPrompt: openPromptInStudio,
      useTemplate,
    }),
    [newPrompt, compilePrompt, openPromptInStudio, useTemplate],
  );
  const closePalette = useCallback(() => setPaletteOpen(false), []);

  // ---- Layout. ----
  const services = { client, platform, engine };
  const stageNames = recompiling
    ? recompileStageNames
    : mode === "quick"
      ? engine.quickStageNames
      : mode === "master"
        ? masterStageNames
        : engine.architectStageNames;

  const studio = (
    <PromptStudio
      sidebar={
        <PromptSidebar
          client={client}
          prompts={prompts}
          activePromptId={activePrompt?.id ?? null}
          onOpenPrompt={(p) => void openPrompt(p)}
          onNewPrompt={() => void newPrompt()}
          onPromptsChanged={() => void refreshPrompts()}
          onOpenSettings={() => setSettingsOpen(true)}
          onOpenBatch={() => setBatchOpen(true)}
          confirm={confirm}
        />
      }
      decisions={
        <OutputBoundary resetKey={compiled}>
          <DecisionsPanel
            compiled={compiled}
            recompiling={compiling}
            onAnswered={(r) => void saveAnsweredCompile(r)}
            onConfirmAndRecompile={() => void confirmAndRecompile()}
          />
        </OutputBoundary>
      }
      structure={<SectionOrderEditor compiled={compiled} groupOrder={groupOrder} onReorder={setSectionOrder} />}
      preview={
        <OutputBoundary resetKey={compiled}>
          <CompiledView
            {...services}
            compiled={compiled}
            title={activePrompt ? activePrompt.title : null}
            mode={mode}
            groupOrder={groupOrder}
          />
        </OutputBoundary>
      }
      compileTab={
        <>
          <StageBucketBar
            stageNames={stageNames}
            activeIndex={activeIndex}
            running={compiling}
            hasCompiled={compiled !== null}
            selectedBucket={selectedBucket}
            onSelectBucket={(b) => setSelectedBucket((s) => (s === b ? null : b))}
          />
          {selectedBucket !== null && (
            <StageInspector
              selectedBucket={selectedBucket}
              stageNames={stageNames}
              snapshots={snapshots}
              onClose={() => setSelectedBucket(null)}
            />
          )}
          <StageStepper stageNames={stageNames} activeIndex={activeIndex} running={compiling} />
        </>
      }
      tab={studioTab}
      onTab={setStudioTab}
      compiling={compiling}
      mode={mode}
      onMode={setMode}
      domains={engine.domainRegistry}
      domainOverride={domainOverride}
      onDomainOverride={setDomainOverride}
      rawInput={rawInput}
      onRawInput={editRawInput}
      hasActivePrompt={activePrompt !== null}
      hasCompiled={compiled !== null}
      error={error}
      onCompile={() => {
        setStudioTab("compile");
        void compilePrompt();
      }}
      onOpenHistory={() => setHistoryOpen(true)}
      onSaveAsTemplate={() => void saveAsTemplate()}
      onOpenCompare={() => setCompareOpen(true)}
    />
  );

  const views: Record<string, ReactNode> = {
    home: (
      <HomeView
        {...services}
        prompts={prompts}
        onOpenPrompt={openPromptInStudio}
        onNewPrompt={paletteActions.newPrompt}
        onNavigate={setWorkspace}
        onOpenPalette={() => setPaletteOpen(true)}
        onOpenImport={() => setImportOpen(true)}
      />
    ),
    studio,
    projects: (
      <ProjectsView
        {...services}
        prompts={prompts}
        onOpenPrompt={openPromptInStudio}
        onPromptsChanged={() => void refreshPrompts()}
      />
    ),
    templates: (
      <TemplatesView
        {...services}
        refreshKey={templatesRefreshKey}
        onUseTemplate={useTemplate}
        onTemplatesChanged={() => void refreshTemplates()}
      />
    ),
    library: <LibraryView {...services} prompts={prompts} templates={templates} onOpenPrompt={openPromptInStudio} />,
    history: <HistoryView {...services} prompts={prompts} onOpenPrompt={openPromptInStudio} />,
  };

  return (
    <>
      <WorkspaceRail
        workspace={workspace}
        unreadCount={unreadCount(notifications)}
        onNavigate={setWorkspace}
        onOpenPalette={() => setPaletteOpen(true)}
        onOpenNotifications={() => setNotificationsOpen(true)}
        onOpenSettings={() => setSettingsOpen(true)}
      >
        {Object.prototype.hasOwnProperty.call(views, workspace) ? views[workspace] : null}
      </WorkspaceRail>
      <div className="qx-watermark" aria-hidden="true">
        QUORVEL
      </div>
      {paletteOpen && (
        <CommandPalette client={client} prompts={prompts} actions={paletteActions} onClose={closePalette} />
      )}
      {showWelcome && <WelcomeOverlay onDismiss={dismissWelcome} />}
      {batchOpen && (
        <BatchCompileDialog
          {...services}
          mode={mode}
          maxRounds={maxRounds}
          onClose={() => setBatchOpen(false)}
          onDone={() => void refreshPrompts()}
        />
      )}
      {compareOpen && (
        <CompareModesDialog
          {...services}
          rawInput={rawInput}
          maxRounds={maxRounds}
          activePrompt={activePrompt}
          onUseResult={useCompareResult}
          onClose={() => setCompareOpen(false)}
        />
      )}
      {historyOpen && activePrompt && (
        <VersionHistoryDialog {...services} promptId={activePrompt.id} onClose={() => setHistoryOpen(false)} />
      )}
      {settingsOpen && (
        <SettingsDialog
          {...services}
          defaultMode={mode}
          maxRounds={maxRounds}
          appearance={appearance}
          notificationSettings={notificationSettings}
          startWorkspace={startWorkspace}
          confirmDestructive={confirmDestructive}
          onClose={() => setSettingsOpen(false)}
          onModeChange={setMode}
          onMaxRoundsChange={setMaxRounds}
          onAppearanceChange={(a) => {
            setAppearance(a);
            applyAppearance(a);
            saveAppearance(client, a).catch(() => undefined);
          }}
          onNotificationSettingsChange={(s) => {
            setNotificationSettings(s);
            latest.current.notificationSettings = s;
            saveNotificationSettings(client, s);
          }}
          onStartWorkspaceChange={(w) => {
            setStartWorkspace(w);
            writeSetting(client, settingKeys.startWorkspace, w);
          }}
          onConfirmDestructiveChange={(on) => {
            setConfirmDestructive(on);
            writeSetting(client, settingKeys.confirmDestructive, on ? "1" : "0");
          }}
          onClearLocalData={clearAllLocalData}
        />
      )}
      {importOpen && (
        <ImportDialog
          platform={platform}
          onRawImport={importRawText}
          onCompiledImport={(record) => void importCompiledPrompt(record)}
          onClose={() => setImportOpen(false)}
        />
      )}
      {notificationsOpen && (
        <NotificationPanel
          notifications={notifications}
          onMarkRead={(id) => changeNotifications((list) => markRead(list, id))}
          onMarkAllRead={() => changeNotifications(markAllRead)}
          onClear={() => changeNotifications(() => [])}
          onClose={() => setNotificationsOpen(false)}
        />
      )}
    </>
  );
}
