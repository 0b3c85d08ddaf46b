// Stand-ins for the workspace views and dialogs the root does not show yet: each takes the inputs its
// component will take (ui/hostedProps.ts) and draws nothing.

import type {
  BatchCompileDialogProps,
  CompareModesDialogProps,
  HistoryViewProps,
  HomeViewProps,
  LibraryViewProps,
  ProjectsViewProps,
  TemplatesViewProps,
  VersionHistoryDialogProps,
} from "./hostedProps";

const nothing = () => null;

export const HomeView: (props: HomeViewProps) => null = nothing;
export const ProjectsView: (props: ProjectsViewProps) => null = nothing;
export const TemplatesView: (props: TemplatesViewProps) => null = nothing;
export const LibraryView: (props: LibraryViewProps) => null = nothing;
export const HistoryView: (props: HistoryViewProps) => null = nothing;
export const BatchCompileDialog: (props: BatchCompileDialogProps) => null = nothing;
export const CompareModesDialog: (props: CompareModesDialogProps) => null = nothing;
export const VersionHistoryDialog: (props: VersionHistoryDialogProps) => null = nothing;
