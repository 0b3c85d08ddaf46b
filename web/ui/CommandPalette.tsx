import { useEffect, useMemo, useRef, useState } from "react";
import type { BackendClient } from "../bridge/backendClient";
import type { Project, Prompt, Template } from "../bridge/records";
import { useOverlayLayer } from "./dialogs/modalLayer";
import { lowered } from "./lists";
import type { WorkspaceId } from "./workspaces";

export interface PaletteItem {
  id: string;
  label: string;
  hint?: string;
  run(): void;
}

export interface PaletteActions {
  newPrompt(): void;
  compile(): void;
  navigate(workspace: WorkspaceId): void;
  openSettings(): void;
  openImport(): void;
  openPrompt(prompt: Prompt): void;
  useTemplate(body: string): void;
}

/** Ten commands, then up to 30 prompts, 20 projects and 20 templates, in that order. */
export function buildPaletteItems(
  actions: PaletteActions,
  prompts: readonly Prompt[],
  projects: readonly Project[] | null,
  templates: readonly Template[] | null,
): PaletteItem[] {
  const go = (id: string, label: string, workspace: WorkspaceId): PaletteItem => ({
    id,
    label,
    run: () => actions.navigate(workspace),
  });
  return [
    { id: "new-prompt", label: "New Prompt", run: actions.newPrompt },
    { id: "compile", label: "Compile", run: actions.compile },
    go("go-home", "Go to Home", "home"),
    go("go-studio", "Go to Diroda Duzaru", "studio"),
    go("go-projects", "Go to Projects", "projects"),
    go("go-templates", "Go to Templates", "templates"),
    go("go-library", "Go to Library", "library"),
    go("go-history", "Go to History", "history"),
    { id: "settings", label: "Open Settings", run: actions.openSettings },
    { id: "import", label: "Import…", run: actions.openImport },
    ...prompts.slice(0, 30).map((p) => ({
      id: `prompt-${p.id}`,
      label: p.title === "" ? "Untitled prompt" : p.title,
      hint: "Prompt",
      run: () => actions.openPrompt(p),
    })),
    ...(projects ?? []).slice(0, 20).map((p) => ({
      id: `project-${p.id}`,
      label: p.name,
      hint: "Project",
      run: () => actions.navigate("projects"),
    })),
    ...(templates ?? []).slice(0, 20).map((t) => ({
      id: `template-${t.id}`,
      label: t.title,
      hint: "Template",
      run: () => actions.useTemplate(t.body),
    })),
  ];
}

/** Items whose label holds the trimmed query, case-insensitively; the order stays. */
export function matchPaletteItems(items: readonly PaletteItem[], query: string): PaletteItem[] {
  const q = query.trim().toLowerCase();
  return q === "" ? [...items] : items.filter((i) => lowered(i, "label").includes(q));
}

export interface CommandPaletteProps {
  /** The palette only reads. */
  client: Pick<BackendClient, "listProjects" | "listTemplates">;
  prompts: readonly Prompt[];
  actions: PaletteActions;
  onClose(): void;
}

export function CommandPalette({ client, prompts, actions, onClose }: CommandPaletteProps) {
  const [query, setQuery] = useState("");
  const [selected, setSelected] = useState(0);
  const [projects, setProjects] = useState<Project[] | null>(null);
  const [templates, setTemplates] = useState<Template[] | null>(null);

  useEffect(() => {
    let live = true;
    client.listProjects().then(
      (p) => live && setProjects(Array.isArray(p) ? p : null),
      () => undefined,
    );
    client.listTemplates().then(
      (t) => live && setTemplates(Array.isArray(t) ? t : null),
      () => undefined,
    );
    return () => {
      live = false;
    };
  }, [client]);

  // The entries are made once per list; a keystroke only filters them.
  const all = useMemo(
    () => buildPaletteItems(actions, prompts, projects, templates),
    [actions, prompts, projects, templates],
  );
  const items = useMemo(() => matchPaletteItems(all, query), [all, query]);

  const runItem = (item: PaletteItem) => {
    onClose();
    item.run();
  };

  // While open the palette owns these keys for the whole window, above any dialog it was opened over.
  useOverlayLayer();
  const state = useRef({ items, selected });
  state.current = { items, selected };
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      const { items: list, selected: index } = state.current;
      if (e.key === "ArrowDown") {
        e.preventDefault();
        setSelected(Math.max(0, Math.min(index + 1, list.length - 1)));
      } else if (e.key === "ArrowUp") {
        e.preventDefault();
        setSelected(Math.max(index - 1, 0));
      } else if (e.key === "Enter") {
        e.preventDefault();
        const item = list[index];
        if (item) runItem(item);
      } else if (e.key === "Escape") {
        e.preventDefault();
        onClose();
      }
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [onClose]);

  return (
    <div
      className="qx-backdrop qx-palette-backdrop"
      onMouseDown={(e) => {
        if (e.target === e.currentTarget) onClose();
      }}
    >
      <div className="qx-palette" role="dialog" aria-modal="true" aria-label="Command palette">
        <input
          type="text"
          autoFocus
          placeholder="Type a command or search prompts…"
          aria-label="Command"
          value={query}
          onChange={(e) => {
            setQuery(e.target.value);
            setSelected(0);
          }}
        />
        <ul className="qx-scrollpane qx-palette-list" role="listbox">
          {items.length === 0 ? (
            <li className="qx-palette-empty">No matches</li>
          ) : (
            items.map((item, i) => (
              <li
                key={item.id}
                role="option"
                aria-selected={i === selected}
                className={`qx-palette-item${i === selected ? " qx-selected" : ""}`}
                onMouseEnter={() => setSelected(i)}
                onClick={() => runItem(item)}
              >
                <span>{item.label}</span>
                {item.hint && <span className="qx-palette-hint">{item.hint}</span>}
              </li>
            ))
          )}
        </ul>
      </div>
    </div>
  );
}
