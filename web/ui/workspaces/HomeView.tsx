import { useMemo } from "react";
import type { Prompt } from "../../bridge/records";
import type { WorkspaceId } from "../workspaces";
import { PromptButton } from "./PromptButton";
import { favouritePrompts, homeFigures } from "./promptLists";

export const homeListSize = 8;

export interface HomeViewProps {
  prompts: readonly Prompt[];
  onOpenPrompt(prompt: Prompt): void;
  /** `newPrompt`, then the studio. */
  onNewPrompt(): void;
  onNavigate(workspace: WorkspaceId): void;
  onOpenPalette(): void;
  onOpenImport(): void;
}

/** The command centre: quick actions, three figures, the latest and the favourite prompts. */
export function HomeView(props: HomeViewProps) {
  const { prompts, onOpenPrompt, onNavigate } = props;
  const figures = useMemo(() => homeFigures(prompts), [prompts]);
  const recent = useMemo(() => prompts.slice(0, homeListSize), [prompts]);
  const favourites = useMemo(() => favouritePrompts(prompts).slice(0, homeListSize), [prompts]);

  return (
    <div className="qx-ws qx-scrollpane">
      <h2 className="qx-label qx-ws-heading">Command center</h2>
      <div className="qx-ws-actions">
        <button type="button" className="qx-primary" onClick={() => props.onNewPrompt()}>
          New Prompt
        </button>
        <button type="button" onClick={() => onNavigate("studio")}>
          Compile Prompt
        </button>
        <button type="button" onClick={() => onNavigate("projects")}>
          New Project
        </button>
        <button type="button" onClick={() => onNavigate("templates")}>
          Template Library
        </button>
        <button type="button" onClick={() => props.onOpenImport()}>
          Import
        </button>
        <button type="button" onClick={() => props.onOpenPalette()}>
          Search · ⌘K
        </button>
      </div>
      <div className="qx-ws-figures">
        <Figure value={figures.prompts} label="Prompts" />
        <Figure value={figures.favorites} label="Favorites" />
        <Figure value={figures.projectsInUse} label="Projects in use" />
      </div>
      <div className="qx-ws-columns">
        <section className="qx-ws-column" aria-label="Recent">
          <div className="qx-label">Recent</div>
          {recent.length === 0 ? (
            <p className="qx-ws-empty">Nothing yet — compile your first prompt.</p>
          ) : (
            recent.map((p) => <PromptButton key={p.id} prompt={p} onOpen={onOpenPrompt} />)
          )}
        </section>
        <section className="qx-ws-column" aria-label="Favorites">
          <div className="qx-label">Favorites</div>
          {favourites.length === 0 ? (
            <p className="qx-ws-empty">None pinned yet.</p>
          ) : (
            favourites.map((p) => <PromptButton key={p.id} prompt={p} onOpen={onOpenPrompt} />)
          )}
        </section>
      </div>
    </div>
  );
}

function Figure({ value, label }: { value: number; label: string }) {
  return (
    <div className="qx-ws-figure" role="group" aria-label={label}>
      <div className="qx-ws-figure-value">{value}</div>
      <div className="qx-label">{label}</div>
    </div>
  );
}
