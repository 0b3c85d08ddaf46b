// The view of the current workspace, inside the rail: Diroda Duzaru or one of the five other views. An id
// outside the six (a stored start workspace can hold one) shows an empty area.

import type { ReactNode } from "react";
import type { RootView } from "./rootView";
import { StudioArea } from "./StudioArea";
import type { WorkspaceId } from "./workspaces";
import { HistoryView, HomeView, LibraryView, ProjectsView, TemplatesView } from "./workspaces/index";

export function WorkspaceArea({ root }: { root: RootView }) {
  const { actions, services, prompts } = root;
  const views: Record<WorkspaceId, () => ReactNode> = {
    home: () => (
      <HomeView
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
        client={services.client}
        prompts={prompts}
        onOpenPrompt={actions.openPromptInStudio}
        onPromptsChanged={actions.refreshPrompts}
        confirmDestructive={root.settings.confirmDestructive}
        confirm={root.confirm}
      />
    ),
    templates: () => (
      <TemplatesView
        client={services.client}
        templatesRefreshKey={root.templatesRefreshKey}
        onUseTemplate={actions.useTemplate}
        onTemplatesChanged={actions.refreshTemplates}
        confirmDestructive={root.settings.confirmDestructive}
        confirm={root.confirm}
      />
    ),
    library: () => (
      <LibraryView prompts={prompts} templates={root.templates} onOpenPrompt={actions.openPromptInStudio} />
    ),
    history: () => <HistoryView prompts={prompts} onOpenPrompt={actions.openPromptInStudio} />,
  };
  return Object.prototype.hasOwnProperty.call(views, root.workspace) ? views[root.workspace]() : null;
}
