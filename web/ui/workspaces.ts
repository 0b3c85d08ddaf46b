// The six workspaces in rail order; the id is what `start_workspace` stores.

export const workspaces = [
  { id: "home", label: "Home", hint: "Command center" },
  { id: "studio", label: "Diroda Duzaru", hint: "Compose & compile" },
  { id: "projects", label: "Projects", hint: "Organize by project" },
  { id: "templates", label: "Templates", hint: "Reusable starting points" },
  { id: "library", label: "Library", hint: "Saved resources" },
  { id: "history", label: "History", hint: "Everything, in order" },
] as const;

export type WorkspaceId = (typeof workspaces)[number]["id"];

export type StudioTab = "compose" | "structure" | "preview" | "compile" | "compare";

export const studioTabs: { id: StudioTab; label: string }[] = [
  { id: "compose", label: "Compose" },
  { id: "structure", label: "Structure" },
  { id: "preview", label: "Preview" },
  { id: "compile", label: "Compile" },
  { id: "compare", label: "Compare" },
];
