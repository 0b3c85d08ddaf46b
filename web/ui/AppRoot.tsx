// The root of the front end: it owns the shared state (prompt and template lists, the active prompt, the
// editor text, the compiled record, settings, notifications, open dialogs) and hands the layout its state
// and actions. The compile flow, the drafts, the settings and the keyboard live in modules of their own;
// lists are re-read from the store after every change.

import { useCallback, useMemo, useRef, useState, useEffect } from "react";
import type { BackendClient } from "../bridge/backendClient";
import type { PlatformServices } from "../bridge/platform";
import type { CompileMode, Prompt, Template } from "../bridge/records";
import type { PaletteActions } from "./CommandPalette";
import { createCompileFlow, readStoredCompiled, shownStageNames, type CompileHost } from "./compileFlow";
import type { CompiledRecord, CompileEngine, RunState } from "./compileEngine";
import { afterSettledAndDrawn } from "./afterFrame";
import { DialogLayer } from "./DialogLayer";
import { classifyError, type ClassifiedError } from "./errors";
import { importedTitle } from "./export/importedFile";
import { reconcileRecords } from "./lists";
import { promptWritesOf, type AccountPane, type DialogId, type RootActions, type RootView } from "./rootView";
import { draftKey, settingKeys } from "./settings";
import { cutWhole } from "./text";
import { readDraftText, useDraftSaver } from "./useDraftSaver";
import { useKeyboard } from "./useKeyboard";
import { useNotifications } from "./useNotifications";
import { useSettings } from "./useSettings";
import { WorkspaceArea } from "./WorkspaceArea";
import { WorkspaceRail } from "./WorkspaceRail";
import { unreadCount } from "./notifications";
import type { StudioTab, WorkspaceId } from "./workspaces";

export interface AppRootProps {
  client: BackendClient;
  engine: CompileEngine;
  platform?: PlatformServices;
  /** The web view's confirmation box (prompt delete); tests pass their own answer. */
  confirm?: (message: string) => boolean;
  /** The settings' Account section, drawn by the account's owner. */
  account?: AccountPane;
  /** The public source page the About section opens (a build setting). */
  sourceUrl?: string;
}

export function AppRoot({ client, engine, platform, confirm, account, sourceUrl }: AppRootProps) {
  const [prompts, setPrompts] = useState<Prompt[]>([]);
  const [activePrompt, setActivePromptState] = useState<Prompt | null>(null);
  const [rawInput, setRawInput] = useState("");
  const [compiled, setCompiled] = useState<CompiledRecord | null>(null);
  const [activeIndex, setActiveIndex] = useState(-1);
  const [compiling, setCompiling] = useState(false);
  const [error, setError] = useState<ClassifiedError | null>(null);
  const [domainOverride, setDomainOverride] = useState("auto");
  const [masterStageNames, setMasterStageNames] = useState<readonly string[]>([]);
  const [recompiling, setRecompiling] = useState(false);
  const [recompileStageNames, setRecompileStageNames] = useState<readonly string[]>([]);
  const [workspace, setWorkspace] = useState<WorkspaceId>("home");
  const [studioTab, setStudioTab] = useState<StudioTab>("compose");
  const [templates, setTemplates] = useState<Template[]>([]);
  const [templatesRefreshKey, setTemplatesRefreshKey] = useState(0);
  const [snapshots, setSnapshots] = useState<RunState[]>([]);
  const [selectedBucket, setSelectedBucket] = useState<string | null>(null);
  const [dialogs, setDialogs] = useState<Partial<Record<DialogId, boolean>>>({});

  // A stored start workspace is shown as stored; an id outside the six shows an empty area.
  const settings = useSettings(client, engine, (w) => setWorkspace(w as WorkspaceId));
  const notifications = useNotifications(client);
  const { add: addNotification } = notifications;

  // Async flows read the latest values through refs: a compile outlives the render that started it.
  const activeRef = useRef<Prompt | null>(null);
  // While the editor text of a newly opened prompt (or the new-prompt draft) is still being read, the
  // saver must not store the previous text under the new key.
  const loadingDraftRef = useRef(0);
  const latest = useRef({ rawInput, domainOverride, compiled, settings });
  latest.current = { rawInput, domainOverride, compiled, settings };

  const setActivePrompt = useCallback((p: Prompt | null) => {
    activeRef.current = p;
    setActivePromptState(p);
  }, []);

  const refreshPrompts = useCallback(async () => {
    try {
      const list = await client.listPrompts();
      // Unchanged records keep their objects, so the lists redraw only the rows that changed.
      setPrompts((prev) => reconcileRecords(prev, list));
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

  useEffect(() => {
    const listed = Promise.allSettled([refreshPrompts(), refreshTemplates()]);
    // The engine's first-use set-up holds the page for about half a second: it waits until the start's
    // lists are drawn, and is done before the user's first compile would have to do it.
    return afterSettledAndDrawn(listed, () => engine.prepare());
  }, [refreshPrompts, refreshTemplates, engine]);

  const drafts = useDraftSaver(client, rawInput, activePrompt, activeRef, loadingDraftRef, platform?.onWindowClosing);
  const editRawInput = useCallback(
    (text: string) => {
      drafts.markEdited();
      setRawInput(text);
    },
    [drafts],
  );

  const readDraft = useCallback((key: string) => readDraftText(client, key), [client]);

  const flow = useMemo(() => {
    const host: CompileHost = {
      inputs: () => {
        const { rawInput: text, domainOverride: override, compiled: shown, settings: s } = latest.current;
        const { mode, maxRounds, appearance } = s;
        return {
          rawInput: text,
          mode,
          maxRounds,
          domainOverride: override,
          compiled: shown,
          reduceMotion: appearance.reduceMotion === true,
        };
      },
      activePrompt: () => activeRef.current,
      setActivePrompt,
      restoreEditorText: (text) => {
        loadingDraftRef.current = 0;
        setRawInput(text);
      },
      setError,
      setCompiling,
      setRecompiling,
      setCompiled,
      setActiveIndex,
      setMasterStageNames,
      setRecompileStageNames,
      setSnapshots,
      clearSelectedBucket: () => setSelectedBucket(null),
      setStudioTab,
      refreshPrompts,
      addNotification,
    };
    return createCompileFlow(client, engine, host);
  }, [client, engine, setActivePrompt, refreshPrompts, addNotification]);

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
        setCompiled(list.length > 0 ? readStoredCompiled(engine, list[0].compiled_json) : null);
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
  const importCompiledPrompt = useCallback(
    async (record: CompiledRecord) => {
      const title = importedTitle(record);
      try {
        const prompt = await client.createPrompt(title, "");
        // Stored exactly as imported: every key, known or not, in its own order.
        await client.saveCompile(prompt.id, latest.current.settings.mode, engine.toCompactJson(record));
        const list = await client.listPrompts();
        drafts.flush();
        loadingDraftRef.current = 0;
        setActivePrompt(list.find((p) => p.id === prompt.id) ?? prompt);
        setCompiled(record);
        setRawInput("");
        setPrompts((prev) => reconcileRecords(prev, list));
        setWorkspace("studio");
        addNotification("project", `Imported "${title}" as a compiled prompt.`);
      } catch (e) {
        setError(classifyError(e));
      }
    },
    [client, engine, setActivePrompt, addNotification, drafts],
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

  const closeDialog = useCallback((id: DialogId) => setDialogs((d) => ({ ...d, [id]: false })), []);
  const openDialog = useCallback((id: DialogId) => setDialogs((d) => ({ ...d, [id]: true })), []);

  // Kept apart from the other actions: the list's memoised rows are drawn again when it changes.
  const promptWrites = useMemo(() => promptWritesOf(client), [client]);
  const { setMode } = settings;
  const actions: RootActions = useMemo(() => {
    const openPromptInStudio = (prompt: Prompt) => {
      void openPrompt(prompt);
      setWorkspace("studio");
    };
    return {
      navigate: setWorkspace,
      openDialog,
      closeDialog,
      togglePalette: () => setDialogs((d) => ({ ...d, palette: !d.palette })),
      compilePrompt: () => void flow.compilePrompt(),
      confirmAndRecompile: () => void flow.confirmAndRecompile(),
      saveAnsweredCompile: (record) => void flow.saveAnsweredCompile(record),
      openPrompt: (prompt) => void openPrompt(prompt),
      openPromptInStudio,
      newPrompt: () => void newPrompt(),
      useTemplate,
      useCompareResult: (prompt: Prompt, resultMode: CompileMode, record: CompiledRecord) => {
        drafts.flush();
        setActivePrompt(prompt);
        setMode(resultMode);
        setCompiled(record);
        closeDialog("compare");
        void refreshPrompts();
      },
      saveAsTemplate: () => void saveAsTemplate(),
      importRawText: (text: string) => {
        useTemplate(text);
        addNotification("project", "Imported a new prompt draft.");
      },
      importCompiledPrompt: (record) => void importCompiledPrompt(record),
      clearAllLocalData: async () => {
        await client.clearLocalData();
        await refreshPrompts();
        await refreshTemplates();
        setActivePrompt(null);
        setCompiled(null);
      },
      refreshPrompts: () => void refreshPrompts(),
      refreshTemplates: () => void refreshTemplates(),
      editRawInput,
      setDomainOverride,
      setStudioTab,
      selectBucket: (b: string) => setSelectedBucket((s) => (s === b ? null : b)),
      closeInspector: () => setSelectedBucket(null),
      promptWrites,
    };
  }, [
    client,
    flow,
    openPrompt,
    newPrompt,
    useTemplate,
    saveAsTemplate,
    importCompiledPrompt,
    refreshPrompts,
    refreshTemplates,
    editRawInput,
    openDialog,
    closeDialog,
    setActivePrompt,
    addNotification,
    drafts,
    setMode,
    promptWrites,
  ]);

  useKeyboard({
    togglePalette: actions.togglePalette,
    compile: actions.compilePrompt,
    newPrompt: actions.newPrompt,
    skipReplay: flow.skipReplay,
    compiling: flow.running,
  });

  const paletteActions: PaletteActions = useMemo(
    () => ({
      newPrompt: () => {
        actions.newPrompt();
        setWorkspace("studio");
      },
      compile: () => {
        setWorkspace("studio");
        actions.compilePrompt();
      },
      navigate: setWorkspace,
      openSettings: () => openDialog("settings"),
      openImport: () => openDialog("import"),
      openPrompt: actions.openPromptInStudio,
      useTemplate,
    }),
    [actions, openDialog, useTemplate],
  );

  const stageNames = shownStageNames(engine, settings.mode, { recompiling, recompileStageNames, masterStageNames });
  const root: RootView = {
    services: { client, platform, engine },
    account,
    sourceUrl,
    confirm,
    workspace,
    prompts,
    templates,
    templatesRefreshKey,
    activePrompt,
    rawInput,
    compiled,
    activeIndex,
    compiling,
    error,
    domainOverride,
    stageNames,
    snapshots,
    selectedBucket,
    studioTab,
    settings,
    notifications,
    dialogs,
    actions,
  };

  return (
    <>
      <WorkspaceRail
        workspace={workspace}
        unreadCount={unreadCount(notifications.list)}
        onNavigate={setWorkspace}
        onOpenPalette={() => openDialog("palette")}
        onOpenNotifications={() => openDialog("notifications")}
        onOpenSettings={() => openDialog("settings")}
      >
        <WorkspaceArea root={root} />
      </WorkspaceRail>
      <DialogLayer root={root} palette={paletteActions} />
    </>
  );
}
