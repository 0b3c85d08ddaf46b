// The view of the current workspace, inside the rail: Diroda Duzaru or one of the five other views. An id
// outside the six (a stored start workspace can hold one) shows an empty area.

import type { ReactNode } from "react";
import { HistoryView, HomeView, LibraryView, ProjectsView, TemplatesView } from "./placeholders";
import type { RootView } from "./rootView";
import { StudioArea } from "./StudioArea";
import type { WorkspaceId } from "./workspaces";

export function WorkspaceArea({ root }: { root: RootView }) {
  const { actions, services, prompts } = root;
  const views: Record<WorkspaceId, () => ReactNode> = {
    home: () => (
      <HomeView
        {...services}
        prompts={prompts}
        onOpenPrompt={actions.openPromptInStudio}
        onNewPrompt={() => {
          actions.newPrompt();
          actions.navigate("studio");
        }}
        onNavigate={actions.navigate}
        onOpenPalette={() => actions.openDialog("palette")}
        onOpenImport={() => actions.openDialog("import")}
      />
    ),
    studio: () => <StudioArea root={root} />,
    projects: () => (
      <ProjectsView
        {...services}
        prompts={prompts}
        onOpenPrompt={actions.openPromptInStudio}
        onPromptsChanged={actions.refreshPrompts}
      />
    ),
    templates: () => (
      <TemplatesView
        {...services}
        refreshKey={root.templatesRefreshKey}
        onUseTemplate={actions.useTemplate}
        onTemplatesChanged={actions.refreshTemplates}
      />
    ),
    library: () => (
      <LibraryView
        {...services}
        prompts={prompts}
        templates={root.templates}
        onOpenPrompt={actions.openPromptInStudio}
      />
    ),
    history: () => <HistoryView {...services} prompts={prompts} onOpenPrompt={actions.openPromptInStudio} />,
  };
  return Object.prototype.hasOwnProperty.call(views, root.workspace) ? views[root.workspace]() : null;
}
