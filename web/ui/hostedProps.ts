// What AppRoot hands each component it hosts: the prop types of the studio's panels
// and the dialogs. The components themselves live in their own folders (ui/output, ui/stages, ...).

import type { BackendClient } from "../bridge/backendClient";
import type { PlatformServices } from "../bridge/platform";
import type { CompileMode, Prompt } from "../bridge/records";
import type { CompiledRecord, CompileEngine, RunState } from "./compileEngine";

/** Services every hosted component may use. */
export interface HostedServices {
  client: BackendClient;
  platform?: PlatformServices;
  engine: CompileEngine;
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
