// Everything drawn over the workspaces: the watermark, the command palette, the welcome overlay and each
// dialog while its flag is set. Their stacking is the style sheet's layer scale (--qx-layer-*).

import { useCallback } from "react";
import { CommandPalette, type PaletteActions } from "./CommandPalette";
import { ImportDialog } from "./export/ImportDialog";
import { markAllRead, markRead } from "./notifications";
import { BatchCompileDialog, CompareModesDialog, VersionHistoryDialog } from "./dialogs";
import { NotificationPanel } from "./NotificationPanel";
import { SettingsDialog } from "./settingsDialog/SettingsDialog";
import type { DialogId, RootView } from "./rootView";
import { WelcomeOverlay } from "./WelcomeOverlay";

export function DialogLayer({ root, palette }: { root: RootView; palette: PaletteActions }) {
  const { actions, dialogs, services, settings, notifications } = root;
  const close = (id: DialogId) => () => actions.closeDialog(id);
  // The palette listens for keys with its close callback: keep it the same while the palette is open.
  const { closeDialog } = actions;
  const closePalette = useCallback(() => closeDialog("palette"), [closeDialog]);
  return (
    <>
      <div className="qx-watermark" aria-hidden="true">
        QUORVEL
      </div>
      {dialogs.palette && (
        <CommandPalette client={services.client} prompts={root.prompts} actions={palette} onClose={closePalette} />
      )}
      {settings.showWelcome && <WelcomeOverlay onDismiss={settings.dismissWelcome} />}
      {dialogs.batch && (
        <BatchCompileDialog
          {...services}
          mode={settings.mode}
          maxRounds={settings.maxRounds}
          onClose={close("batch")}
          onDone={actions.refreshPrompts}
        />
      )}
      {dialogs.compare && (
        <CompareModesDialog
          {...services}
          rawInput={root.rawInput}
          maxRounds={settings.maxRounds}
          activePrompt={root.activePrompt}
          onUseResult={actions.useCompareResult}
          onClose={close("compare")}
        />
      )}
      {dialogs.history && root.activePrompt && (
        <VersionHistoryDialog {...services} promptId={root.activePrompt.id} onClose={close("history")} />
      )}
      {dialogs.settings && (
        <SettingsDialog
          client={services.client}
          platform={services.platform}
          account={root.account}
          confirm={root.confirm}
          sourceUrl={root.sourceUrl ?? ""}
          defaultMode={settings.mode}
          maxRounds={settings.maxRounds}
          appearance={settings.appearance}
          notificationSettings={notifications.settings}
          startWorkspace={settings.startWorkspace}
          confirmDestructive={settings.confirmDestructive}
          onClose={close("settings")}
          onModeChange={settings.setMode}
          onMaxRoundsChange={settings.setMaxRounds}
          onAppearanceChange={settings.changeAppearance}
          onNotificationSettingsChange={notifications.changeSettings}
          onStartWorkspaceChange={settings.changeStartWorkspace}
          onConfirmDestructiveChange={settings.changeConfirmDestructive}
          onClearLocalData={actions.clearAllLocalData}
        />
      )}
      {dialogs.import && (
        <ImportDialog
          platform={services.platform}
          onRawImport={actions.importRawText}
          onCompiledImport={actions.importCompiledPrompt}
          onClose={close("import")}
        />
      )}
      {dialogs.notifications && (
        <NotificationPanel
          notifications={notifications.list}
          onMarkRead={(id) => notifications.change((list) => markRead(list, id))}
          onMarkAllRead={() => notifications.change(markAllRead)}
          onClear={() => notifications.change(() => [])}
          onClose={close("notifications")}
        />
      )}
    </>
  );
}
