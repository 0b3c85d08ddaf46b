// What the root hands its layout: the state it owns and the actions that change it. The layout components
// (StudioArea, WorkspaceArea, DialogLayer) read only this, so a new view or dialog is wired in one of them.
// The contracts of what the root is given from outside (the account's settings section) stand here too.

import type { ReactNode } from "react";
import type { BackendClient } from "../bridge/backendClient";
import type { CompileMode, Prompt, Template } from "../bridge/records";
import type { PlatformServices } from "../bridge/platform";
import type { CompiledRecord, CompileEngine, RunState } from "./compileEngine";
import type { ClassifiedError } from "./errors";
import type { Notifications } from "./useNotifications";
import type { Settings } from "./useSettings";
import type { StudioTab, WorkspaceId } from "./workspaces";

/** The services the root hands every panel and dialog it hosts. */
export interface HostedServices {
  client: BackendClient;
  platform?: PlatformServices;
  engine: CompileEngine;
}

/** Every dialog and overlay the root opens by a flag; the welcome overlay has its own (a setting). */
export type DialogId = "palette" | "settings" | "history" | "batch" | "compare" | "import" | "notifications";

/** The store writes the prompt list makes; the root's actions, which go to the store. */
export type PromptWrites = Pick<BackendClient, "setFavorite" | "renamePrompt" | "createPrompt" | "deletePrompt">;

/** The prompt list's writes, made once per store client so the list's rows keep their props. */
export const promptWritesOf = (client: BackendClient): PromptWrites => ({
  setFavorite: (id, on) => client.setFavorite(id, on),
  renamePrompt: (id, title) => client.renamePrompt(id, title),
  createPrompt: (title, text) => client.createPrompt(title, text),
  deletePrompt: (id) => client.deletePrompt(id),
});

export interface RootActions {
  navigate(workspace: WorkspaceId): void;
  openDialog(id: DialogId): void;
  closeDialog(id: DialogId): void;
  togglePalette(): void;
  compilePrompt(): void;
  confirmAndRecompile(): void;
  saveAnsweredCompile(record: CompiledRecord): void;
  openPrompt(prompt: Prompt): void;
  openPromptInStudio(prompt: Prompt): void;
  newPrompt(): void;
  useTemplate(body: string): void;
  useCompareResult(prompt: Prompt, mode: CompileMode, record: CompiledRecord): void;
  saveAsTemplate(): void;
  importRawText(text: string): void;
  importCompiledPrompt(record: CompiledRecord): void;
  clearAllLocalData(): Promise<void>;
  refreshPrompts(): void;
  refreshTemplates(): void;
  editRawInput(text: string): void;
  setDomainOverride(value: string): void;
  setStudioTab(tab: StudioTab): void;
  /** Opens a bucket in the inspector, or closes it when it is the open one. */
  selectBucket(bucket: string): void;
  closeInspector(): void;
  promptWrites: PromptWrites;
}

/** The settings' Account section as the account's owner draws it: the dialog itself knows no account service. */
export interface AccountPane {
  /** The signed-in address, read when the dialog opens; null for none. */
  readEmail(): Promise<string | null>;
  /** The section for that address (null while it is unknown). */
  render(email: string | null): ReactNode;
}

export interface RootView {
  services: HostedServices;
  /** The settings' Account section, drawn by the account's owner. */
  account?: AccountPane;
  sourceUrl?: string;
  /** The web view's confirmation box; tests pass their own answer. */
  confirm?: (message: string) => boolean;
  workspace: WorkspaceId;
  prompts: readonly Prompt[];
  templates: readonly Template[];
  templatesRefreshKey: number;
  activePrompt: Prompt | null;
  rawInput: string;
  compiled: CompiledRecord | null;
  activeIndex: number;
  compiling: boolean;
  error: ClassifiedError | null;
  domainOverride: string;
  /** The stage names the Compile tab shows (the running recompile's, else the mode's). */
  stageNames: readonly string[];
  snapshots: readonly RunState[];
  selectedBucket: string | null;
  studioTab: StudioTab;
  settings: Settings;
  notifications: Notifications;
  dialogs: Readonly<Partial<Record<DialogId, boolean>>>;
  actions: RootActions;
}
