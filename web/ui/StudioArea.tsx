// Diroda Duzaru as the root shows it: the prompt list, the tabbed middle column with its panels, and the
// decisions column, each given its part of the root's state and actions.

import { CompiledView, DecisionsPanel, OutputBoundary } from "./output";
import { SectionOrderEditor } from "./stages/SectionOrderEditor";
import { StageBucketBar, StageInspector, StageStepper } from "./stages/StageDisplays";
import type { Prompt } from "../bridge/records";
import { useStableCallback } from "./lists";
import { PromptSidebar } from "./PromptSidebar";
import { PromptStudio } from "./PromptStudio";
import type { RootView } from "./rootView";

export function StudioArea({ root }: { root: RootView }) {
  const { actions, compiled, settings } = root;
  // The list's callbacks never change, so typing in the editor does not draw the (memoised) list again.
  const sidebar = {
    openPrompt: useStableCallback((p: Prompt) => actions.openPrompt(p)),
    newPrompt: useStableCallback(() => actions.newPrompt()),
    refreshPrompts: useStableCallback(() => actions.refreshPrompts()),
    openSettings: useStableCallback(() => actions.openDialog("settings")),
    openBatch: useStableCallback(() => actions.openDialog("batch")),
  };
  return (
    <PromptStudio
      sidebar={
        <PromptSidebar
          client={actions.promptWrites}
          prompts={root.prompts}
          activePromptId={root.activePrompt?.id ?? null}
          onOpenPrompt={sidebar.openPrompt}
          onNewPrompt={sidebar.newPrompt}
          onPromptsChanged={sidebar.refreshPrompts}
          onOpenSettings={sidebar.openSettings}
          onOpenBatch={sidebar.openBatch}
          confirm={root.confirm}
        />
      }
      decisions={
        <OutputBoundary resetKey={compiled}>
          <DecisionsPanel
            compiled={compiled}
            recompiling={root.compiling}
            onAnswered={actions.saveAnsweredCompile}
            onConfirmAndRecompile={actions.confirmAndRecompile}
          />
        </OutputBoundary>
      }
      structure={
        <SectionOrderEditor compiled={compiled} groupOrder={settings.groupOrder} onReorder={settings.setSectionOrder} />
      }
      preview={
        <OutputBoundary resetKey={compiled}>
          <CompiledView
            {...root.services}
            compiled={compiled}
            title={root.activePrompt ? root.activePrompt.title : null}
            mode={settings.mode}
            groupOrder={settings.groupOrder}
          />
        </OutputBoundary>
      }
      compileTab={
        <>
          <StageBucketBar
            stageNames={root.stageNames}
            activeIndex={root.activeIndex}
            running={root.compiling}
            hasCompiled={compiled !== null}
            selectedBucket={root.selectedBucket}
            onSelectBucket={actions.selectBucket}
          />
          {root.selectedBucket !== null && (
            <StageInspector
              selectedBucket={root.selectedBucket}
              stageNames={root.stageNames}
              snapshots={root.snapshots}
              onClose={actions.closeInspector}
            />
          )}
          <StageStepper stageNames={root.stageNames} activeIndex={root.activeIndex} running={root.compiling} />
        </>
      }
      tab={root.studioTab}
      onTab={actions.setStudioTab}
      compiling={root.compiling}
      mode={settings.mode}
      onMode={settings.setMode}
      domains={root.services.engine.domainRegistry}
      domainOverride={root.domainOverride}
      onDomainOverride={actions.setDomainOverride}
      rawInput={root.rawInput}
      onRawInput={actions.editRawInput}
      hasActivePrompt={root.activePrompt !== null}
      hasCompiled={compiled !== null}
      error={root.error}
      onCompile={() => {
        actions.setStudioTab("compile");
        actions.compilePrompt();
      }}
      onOpenHistory={() => actions.openDialog("history")}
      onSaveAsTemplate={actions.saveAsTemplate}
      onOpenCompare={() => actions.openDialog("compare")}
    />
  );
}
