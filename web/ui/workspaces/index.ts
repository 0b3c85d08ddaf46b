// The five workspaces besides Diroda Duzaru, as AppRoot shows them.
import "./workspaces.css";

export { HistoryView, type HistoryViewProps } from "./HistoryView";
export { HomeView, type HomeViewProps } from "./HomeView";
export { LibraryView, type LibraryViewProps } from "./LibraryView";
export { ProjectsView, type ProjectsViewProps } from "./ProjectsView";
export { TemplatesView, type TemplatesViewProps } from "./TemplatesView";
