// The compile flow: running the engine, replaying its stages, storing the result and telling the user.
// It holds no React state; the root hands it the store client, the engine and a host through which it reads
// the latest inputs and changes what the studio shows, so the flow is tested without rendering.

import type { BackendClient } from "../bridge/backendClient";
import type { CompileMode, Prompt } from "../bridge/records";
import { runInMode, type CompiledRecord, type CompileEngine, type RunState } from "./compileEngine";
import { classifyError, type ClassifiedError } from "./errors";
import type { NotificationCategory } from "./notifications";
import { draftKey, settingKeys, writeSetting } from "./settings";
import { cutWhole } from "./text";
import type { StudioTab } from "./workspaces";
import { yieldToPage } from "./yieldToPage";

export const replayStepMs = 90;
export const untitledPrompt = "Untitled prompt";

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

export const hasAnsweredItem = (compiled: CompiledRecord | null): boolean =>
  !!compiled &&
  Array.isArray(compiled.userRequirements) &&
  compiled.userRequirements.some(
    (i) => i !== null && typeof i === "object" && (i as { source?: unknown }).source === "user-answered-question",
  );

/**
 * The stage names the Compile tab shows: the running recompile's, else the mode's (in MASTER those of the
 * last MASTER run).
 */
export function shownStageNames(
  engine: Pick<CompileEngine, "quickStageNames" | "architectStageNames">,
  mode: CompileMode,
  run: { recompiling: boolean; recompileStageNames: readonly string[]; masterStageNames: readonly string[] },
): readonly string[] {
  if (run.recompiling) return run.recompileStageNames;
  if (mode === "quick") return engine.quickStageNames;
  return mode === "master" ? run.masterStageNames : engine.architectStageNames;
}

/** Waits one replay step; a zero step still yields to the page. `interrupt` ends the wait early (Escape). */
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
    if (ms > 0) timer = setTimeout(finish, ms);
    else void yieldToPage().then(finish);
  });
}

/** What a compile reads when it starts. */
export interface CompileInputs {
  rawInput: string;
  mode: CompileMode;
  maxRounds: number;
  domainOverride: string;
  reduceMotion: boolean;
  /** The record on display (the one a recompile works on). */
  compiled: CompiledRecord | null;
}

/** The root's side of the flow: the latest inputs, and the state the flow changes. */
export interface CompileHost {
  inputs(): CompileInputs;
  /** The active prompt at this moment (it can change while the replay runs). */
  activePrompt(): Prompt | null;
  setActivePrompt(prompt: Prompt): void;
  /** A compile that created its prompt after another was opened puts its own text back into the editor. */
  restoreEditorText(text: string): void;
  setError(error: ClassifiedError | null): void;
  setCompiling(on: boolean): void;
  setRecompiling(on: boolean): void;
  setCompiled(record: CompiledRecord | null): void;
  setActiveIndex(index: number): void;
  setMasterStageNames(names: readonly string[]): void;
  setRecompileStageNames(names: readonly string[]): void;
  setSnapshots(states: RunState[]): void;
  clearSelectedBucket(): void;
  setStudioTab(tab: StudioTab): void;
  refreshPrompts(): Promise<void>;
  addNotification(category: NotificationCategory, message: string): void;
}

export interface CompileFlow {
  /** Compiles the editor text; does nothing while a compile or recompile runs. */
  compilePrompt(): Promise<void>;
  /** Recompiles the shown record with its answers; only when it holds one and nothing runs. */
  confirmAndRecompile(): Promise<void>;
  /** Shows a record with one more answer and stores it as a new version of the active prompt. */
  saveAnsweredCompile(record: CompiledRecord): Promise<void>;
  /** Escape: ends the running replay at once. */
  skipReplay(): void;
  running(): boolean;
}

export function createCompileFlow(
  client: Pick<BackendClient, "createPrompt" | "saveCompile" | "setSetting">,
  engine: CompileEngine,
  host: CompileHost,
): CompileFlow {
  let running = false;
  let skip = false;
  const interrupt: { current: (() => void) | null } = { current: null };

  const replay = async (indices: readonly number[]) => {
    const step = host.inputs().reduceMotion ? 0 : replayStepMs;
    for (const index of indices) {
      if (skip) break;
      host.setActiveIndex(index);
      await replayWait(step, interrupt);
    }
  };

  const compilePrompt = async () => {
    if (running) return;
    running = true;
    skip = false;
    const { rawInput: text, mode: runMode, maxRounds: rounds, domainOverride: override } = host.inputs();
    const startedOn = host.activePrompt();
    host.setError(null);
    host.setCompiling(true);
    host.setCompiled(null);
    host.setActiveIndex(-1);
    try {
      const forceDomain = override === "auto" ? undefined : override;
      const indices: number[] = [];
      const names: string[] = [];
      const states: RunState[] = [];
      const onStage = (name: string, index: number, state: RunState) => {
        indices.push(index);
        names.push(name);
        states[index] = state;
      };
      const result = runInMode(engine, runMode, text, { forceDomain, onStage, maxRounds: rounds });
      let stageCount: number;
      if (runMode === "quick") stageCount = engine.quickStageNames.length;
      else if (runMode === "master") {
        // The reported names, not `stagesRun`: a later round's stages carry their " (round N)" suffix.
        host.setMasterStageNames(names);
        stageCount = names.length;
      } else stageCount = engine.architectStageNames.length;
      host.setSnapshots(states);
      host.clearSelectedBucket();
      await replay(indices);
      host.setActiveIndex(stageCount);
      // A prompt opened during the replay keeps its own record on display; the result still goes to the
      // prompt the compile started on.
      if (!startedOn || host.activePrompt()?.id === startedOn.id) host.setCompiled(result.compiled);

      let target = startedOn;
      const created = !target;
      if (!target) {
        target = await client.createPrompt(titleFromText(text), text);
        // A prompt opened during the replay has put its own text into the editor; the new prompt takes the
        // compiled text back, so the draft saver never stores that prompt's text under the new one's key.
        if (host.activePrompt() !== null) host.restoreEditorText(text);
        host.setActivePrompt(target);
      }
      await client.saveCompile(target.id, runMode, engine.toCompactJson(result.compiled));
      await host.refreshPrompts();
      writeSetting(client, draftKey(target), "");
      if (created) writeSetting(client, settingKeys.draftNewPrompt, "");
      host.addNotification("compilation", `Compiled "${target.title}" (${runMode.toUpperCase()})`);
      host.setStudioTab("preview");
    } catch (e) {
      host.setError(classifyError(e));
      host.addNotification("errors", "Compile failed — see the error note in Diroda Duzaru.");
    } finally {
      running = false;
      host.setCompiling(false);
    }
  };

  const confirmAndRecompile = async () => {
    const { compiled: shown, rawInput: text, mode: runMode, maxRounds: rounds } = host.inputs();
    if (!shown || !hasAnsweredItem(shown) || running) return;
    running = true;
    skip = false;
    // The result belongs to the prompt whose record was recompiled, even should another be opened during
    // the replay; that one keeps its own record on display.
    const startedOn = host.activePrompt();
    host.setError(null);
    host.setCompiling(true);
    host.setRecompiling(true);
    host.setActiveIndex(-1);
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
      host.setRecompileStageNames(names);
      host.setSnapshots(states);
      host.clearSelectedBucket();
      await replay(indices);
      host.setActiveIndex(names.length);
      if ((host.activePrompt()?.id ?? null) === (startedOn?.id ?? null)) host.setCompiled(result.compiled);
      if (startedOn) {
        await client.saveCompile(startedOn.id, runMode, engine.toCompactJson(result.compiled));
        await host.refreshPrompts();
      }
      host.addNotification("compilation", "Recompiled with your answers applied.");
    } catch (e) {
      host.setError(classifyError(e));
      host.addNotification("errors", "Recompile failed — see the error note in Diroda Duzaru.");
    } finally {
      running = false;
      host.setCompiling(false);
      host.setRecompiling(false);
    }
  };

  const saveAnsweredCompile = async (record: CompiledRecord) => {
    host.setCompiled(record);
    const target = host.activePrompt();
    if (!target) return;
    try {
      await client.saveCompile(target.id, host.inputs().mode, engine.toCompactJson(record));
      await host.refreshPrompts();
    } catch (e) {
      host.setError(classifyError(e));
    }
  };

  return {
    compilePrompt,
    confirmAndRecompile,
    saveAnsweredCompile,
    skipReplay: () => {
      if (!running) return;
      skip = true;
      interrupt.current?.();
    },
    running: () => running,
  };
}
