import { useMemo, useRef, useState } from "react";
import type { BackendClient } from "../bridge/backendClient";
import type { Prompt } from "../bridge/records";
import { CollapsibleGroup } from "./CollapsibleGroup";
import { formatCreated } from "./format";

export { formatCreated };

export const undoDelayMs = 5000;

export interface PromptSidebarProps {
  client: BackendClient;
  prompts: readonly Prompt[];
  activePromptId: string | null;
  onOpenPrompt(prompt: Prompt): void;
  onNewPrompt(): void;
  onPromptsChanged(): void;
  onOpenSettings(): void;
  onOpenBatch(): void;
  /** The web view's confirmation box; a test passes its own answer. */
  confirm?: (message: string) => boolean;
}

/** Prompts whose title or raw input holds the trimmed search text, case-insensitively. */
export function filterPrompts(prompts: readonly Prompt[], search: string, hidden: ReadonlySet<string>): Prompt[] {
  const query = search.trim().toLowerCase();
  return prompts.filter(
    (p) =>
      !hidden.has(p.id) &&
      (query === "" ||
        String(p.title).toLowerCase().includes(query) ||
        String(p.raw_input).toLowerCase().includes(query)),
  );
}

interface PendingDelete {
  prompt: Prompt;
  timer: ReturnType<typeof setTimeout>;
}

export function PromptSidebar(props: PromptSidebarProps) {
  const [search, setSearch] = useState("");
  const [pending, setPending] = useState<PendingDelete[]>([]);
  const hidden = useMemo(() => new Set(pending.map((d) => d.prompt.id)), [pending]);
  const shown = useMemo(() => filterPrompts(props.prompts, search, hidden), [props.prompts, search, hidden]);
  const favourites = shown.filter((p) => p.is_favorite === true);
  const anyLeft = props.prompts.some((p) => !hidden.has(p.id));

  const handOver = (prompt: Prompt) => {
    // The timer belongs to the deletion, not to this sidebar: it still runs when the sidebar goes.
    const timer = setTimeout(() => {
      setPending((list) => list.filter((d) => d.timer !== timer));
      props.client
        .deletePrompt(prompt.id)
        .catch(() => undefined)
        .then(() => props.onPromptsChanged());
    }, undoDelayMs);
    setPending((list) => [...list, { prompt, timer }]);
  };

  const undo = (entry: PendingDelete) => {
    clearTimeout(entry.timer);
    setPending((list) => list.filter((d) => d !== entry));
  };

  const row = (p: Prompt, where: string) => (
    <PromptRow
      key={`${where}-${p.id}`}
      prompt={p}
      active={p.id === props.activePromptId}
      client={props.client}
      onOpen={() => props.onOpenPrompt(p)}
      onChanged={props.onPromptsChanged}
      onOpenPrompt={props.onOpenPrompt}
      onDelete={() => handOver(p)}
      confirm={props.confirm ?? ((m) => window.confirm(m))}
    />
  );

  return (
    <div className="qx-sidebar">
      <div className="qx-sidebar-head">
        <div className="qx-sidebar-title">
          <h1>Korvanta</h1>
          <button type="button" title="Settings" aria-label="Settings" onClick={props.onOpenSettings}>
            ⚙
          </button>
        </div>
        <div className="qx-label">Prompt Compiler</div>
        <button type="button" className="qx-primary" onClick={props.onNewPrompt}>
          + New Prompt
        </button>
        <button type="button" onClick={props.onOpenBatch}>
          Batch Compile…
        </button>
        <input
          type="text"
          placeholder="Search prompts (title or content)…"
          aria-label="Search prompts"
          value={search}
          onChange={(e) => setSearch(e.target.value)}
        />
      </div>
      <hr className="qx-hairline" />
      <div className="qx-scrollpane qx-sidebar-list">
        {shown.length === 0 ? (
          <div className="qx-sidebar-empty">
            {anyLeft ? "No prompts match your search." : "No prompts yet. Start a new one."}
          </div>
        ) : (
          <>
            <CollapsibleGroup title="Favorites" count={favourites.length} accent="var(--qx-alert)">
              {favourites.map((p) => row(p, "fav"))}
            </CollapsibleGroup>
            {shown.map((p) => row(p, "all"))}
          </>
        )}
      </div>
      {pending.length > 0 && (
        <div className="qx-undo-stack">
          {pending.map((d) => (
            <div key={String(d.timer)} className="qx-undo-toast" role="status">
              <span>{`Deleted "${d.prompt.title}"`}</span>
              <button type="button" className="qx-undo-button" onClick={() => undo(d)}>
                Undo
              </button>
            </div>
          ))}
        </div>
      )}
      <hr className="qx-hairline" />
      <div className="qx-sidebar-foot" />
    </div>
  );
}

interface PromptRowProps {
  prompt: Prompt;
  active: boolean;
  client: BackendClient;
  onOpen(): void;
  onChanged(): void;
  onOpenPrompt(prompt: Prompt): void;
  onDelete(): void;
  confirm(message: string): boolean;
}

function PromptRow({ prompt, active, client, onOpen, onChanged, onOpenPrompt, onDelete, confirm }: PromptRowProps) {
  const [renaming, setRenaming] = useState(false);
  const [draft, setDraft] = useState(prompt.title);
  const [favBusy, setFavBusy] = useState(false);
  const ended = useRef(false);
  const title = String(prompt.title);

  const startRename = () => {
    ended.current = false;
    setDraft(title);
    setRenaming(true);
  };

  const commit = () => {
    if (ended.current) return;
    ended.current = true;
    setRenaming(false);
    const next = draft.trim();
    if (next === "" || next === title) {
      setDraft(title);
      return;
    }
    client.renamePrompt(prompt.id, next).then(
      () => onChanged(),
      () => setDraft(title),
    );
  };

  const cancel = () => {
    ended.current = true;
    setDraft(title);
    setRenaming(false);
  };

  const toggleFavourite = () => {
    if (favBusy) return;
    setFavBusy(true);
    client.setFavorite(prompt.id, !prompt.is_favorite).then(
      () => {
        setFavBusy(false);
        onChanged();
      },
      () => setFavBusy(false),
    );
  };

  const duplicate = () => {
    client.createPrompt(`${title} (copy)`, prompt.raw_input).then(
      (copy) => {
        onChanged();
        onOpenPrompt(copy);
      },
      () => undefined,
    );
  };

  const askDelete = () => {
    if (confirm(`Delete "${title}"? This also removes its compile history. This cannot be undone.`)) onDelete();
  };

  return (
    <div className="qx-prompt-row">
      {renaming ? (
        <input
          className="qx-prompt-rename"
          aria-label="Prompt title"
          autoFocus
          value={draft}
          onChange={(e) => setDraft(e.target.value)}
          onClick={(e) => e.stopPropagation()}
          onBlur={commit}
          onKeyDown={(e) => {
            if (e.key === "Enter") commit();
            else if (e.key === "Escape") cancel();
          }}
        />
      ) : (
        <button type="button" className={`qx-prompt-main${active ? " qx-active" : ""}`} onClick={onOpen}>
          <span className="qx-prompt-title" title={title}>
            {title}
          </span>
          <span className="qx-prompt-time">{formatCreated(prompt.created_at)}</span>
        </button>
      )}
      {!renaming && (
        <div className="qx-prompt-actions">
          <button
            type="button"
            className={prompt.is_favorite ? "qx-fav-on" : undefined}
            title={prompt.is_favorite ? "Remove from Favorites" : "Add to Favorites"}
            aria-pressed={prompt.is_favorite === true}
            disabled={favBusy}
            onClick={toggleFavourite}
          >
            {prompt.is_favorite ? "★" : "☆"}
          </button>
          <button type="button" title="Rename" onClick={startRename}>
            Rename
          </button>
          <button type="button" title="Duplicate" onClick={duplicate}>
            Duplicate
          </button>
          <button type="button" className="qx-delete" title="Delete" onClick={askDelete}>
            Delete
          </button>
        </div>
      )}
    </div>
  );
}
