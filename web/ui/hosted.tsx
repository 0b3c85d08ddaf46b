// What AppRoot hands the components it hosts. The views and dialogs not built yet have a stand-in here
// that takes those inputs and shows nothing; the output panels and stage displays are built (ui/output,
// ui/stages) and take their inputs from the prop types below.

import type { BackendClient } from "../bridge/backendClient";
import type { PlatformServices } from "../bridge/platform";
import type { CompileMode, Prompt, Template } from "../bridge/records";
import type { AppearanceSettings } from "./appearance";
import type { CompiledRecord, CompileEngine, RunState } from "./compileEngine";
import type { AppNotification, NotificationSettings } from "./notifications";

/** Services every hosted component may use. */
export interface HostedServices {
  client: BackendClient;
  platform?: PlatformServices;
  engine: CompileEngine;
}

export interface HomeViewProps extends HostedServices {
  prompts: readonly Prompt[];
  onOpenPrompt(prompt: Prompt): void;
  onNewPrompt(): void;
  onNavigate(workspace: string): void;
  onOpenPalette(): void;
  onOpenImport(): void;
}
export interface ProjectsViewProps extends HostedServices {
  prompts: readonly Prompt[];
  onOpenPrompt(prompt: Prompt): void;
  onPromptsChanged(): void;
}
export interface TemplatesViewProps extends HostedServices {
  refreshKey: number;
  onUseTemplate(body: string): void;
  onTemplatesChanged(): void;
}
export interface LibraryViewProps extends HostedServices {
  prompts: readonly Prompt[];
  templates: readonly Template[];
  onOpenPrompt(prompt: Prompt): void;
}
export interface HistoryViewProps extends HostedServices {
  prompts: readonly Prompt[];
  onOpenPrompt(prompt: Prompt): void;
}
export interface SectionOrderEditorProps {
  compiled: CompiledRecord | null;
  groupOrder: readonly string[];
  onReorder(order: string[]): void;
}
export interface CompiledViewProps extends HostedServices {
  compiled: CompiledRecord | null;
  title: string | null;
  mode: CompileMode;
  groupOrder: readonly string[];
}
export interface StageBucketBarProps {
  stageNames: readonly string[];
  activeIndex: number;
  running: boolean;
  hasCompiled: boolean;
  selectedBucket: string | null;
  onSelectBucket(bucket: string): void;
}
export interface StageInspectorProps {
  selectedBucket: string;
  stageNames: readonly string[];
  snapshots: readonly RunState[];
  onClose(): void;
}
export interface StageStepperProps {
  stageNames: readonly string[];
  activeIndex: number;
  running: boolean;
}
export interface DecisionsPanelProps {
  compiled: CompiledRecord | null;
  recompiling: boolean;
  onAnswered(record: CompiledRecord): void;
  onConfirmAndRecompile(): void;
}
export interface BatchCompileDialogProps extends HostedServices {
  mode: CompileMode;
  maxRounds: number;
  onClose(): void;
  onDone(): void;
}
export interface CompareModesDialogProps extends HostedServices {
  rawInput: string;
  maxRounds: number;
  activePrompt: Prompt | null;
  onUseResult(prompt: Prompt, mode: CompileMode, record: CompiledRecord): void;
  onClose(): void;
}
export interface VersionHistoryDialogProps extends HostedServices {
  promptId: string;
  onClose(): void;
}
export interface SettingsDialogProps extends HostedServices {
  defaultMode: CompileMode;
  maxRounds: number;
  appearance: AppearanceSettings;
  notificationSettings: NotificationSettings;
  startWorkspace: string;
  confirmDestructive: boolean;
  onClose(): void;
  onModeChange(mode: CompileMode): void;
  onMaxRoundsChange(rounds: number): void;
  onAppearanceChange(appearance: AppearanceSettings): void;
  onNotificationSettingsChange(settings: NotificationSettings): void;
  onStartWorkspaceChange(workspace: string): void;
  onConfirmDestructiveChange(on: boolean): void;
  onClearLocalData(): Promise<void>;
}
export interface NotificationPanelProps {
  notifications: readonly AppNotification[];
  onMarkRead(id: string): void;
  onMarkAllRead(): void;
  onClear(): void;
  onClose(): void;
}

const nothing = () => null;

export const HomeView: (props: HomeViewProps) => null = nothing;
export const ProjectsView: (props: ProjectsViewProps) => null = nothing;
export const TemplatesView: (props: TemplatesViewProps) => null = nothing;
export const LibraryView: (props: LibraryViewProps) => null = nothing;
export const HistoryView: (props: HistoryViewProps) => null = nothing;
export const BatchCompileDialog: (props: BatchCompileDialogProps) => null = nothing;
export const CompareModesDialog: (props: CompareModesDialogProps) => null = nothing;
export const VersionHistoryDialog: (props: VersionHistoryDialogProps) => null = nothing;
export const SettingsDialog: (props: SettingsDialogProps) => null = nothing;
export const NotificationPanel: (props: NotificationPanelProps) => null = nothing;
