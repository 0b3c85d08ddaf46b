import { memo, useMemo, useRef, useState } from "react";
import type { Prompt } from "../bridge/records";
import { formatCreated } from "./format";
import { useStableCallback, WindowedList } from "./lists";
import { matchingPositions, promptIndex, searchQuery, type PromptIndex } from "./promptSearch";
import type { PromptWrites } from "./rootView";

export { formatCreated };

export const undoDelayMs = 5000;

export interface PromptSidebarProps {
  /** The writes the list makes (favourite, rename, duplicate, delete): the root's actions. */
  client: PromptWrites;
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
  return matchingPositions(promptIndex(prompts), searchQuery(search), hidden).map((i) => prompts[i]);
}

interface PendingDelete {
  prompt: Prompt;
  timer: ReturnType<typeof setTimeout>;
}

type RowEntry = { kind: "row"; key: string; prompt: Prompt };
type SidebarEntry = { kind: "favorites"; count: number } | RowEntry;

// A prompt's two list entries with their keys, made once per record: a keystroke in the search lists
// thousands of them again.
const madeEntries = new WeakMap<Prompt, { fav: RowEntry; all: RowEntry }>();
function entriesOf(prompt: Prompt) {
  let made = madeEntries.get(prompt);
  if (!made) {
    made = {
      fav: { kind: "row", key: `fav-${prompt.id}`, prompt },
      all: { kind: "row", key: `all-${prompt.id}`, prompt },
    };
    madeEntries.set(prompt, made);
  }
  return made;
}

// Each list's "all" entries by position, so a keystroke reads an array instead of looking up each record.
const entriesByIndex = new WeakMap<PromptIndex, RowEntry[]>();

/** The favourites' header and rows (while open), then every shown prompt: the windowed list's entries. */
function sidebarEntries(index: PromptIndex, shown: readonly number[], favouritesOpen: boolean): SidebarEntry[] {
  const { prompts } = index;
  let byIndex = entriesByIndex.get(index);
  if (!byIndex) entriesByIndex.set(index, (byIndex = new Array(prompts.length)));
  const list: SidebarEntry[] = [];
  const favourites: RowEntry[] = [];
  for (const i of shown) if (prompts[i].is_favorite) favourites.push(entriesOf(prompts[i]).fav);
  if (favourites.length > 0) {
    list.push({ kind: "favorites", count: favourites.length });
    if (favouritesOpen) for (const entry of favourites) list.push(entry);
  }
  for (const i of shown) list.push((byIndex[i] ??= entriesOf(prompts[i]).all));
  return list;
}

/** Row height before the first row is measured (px): a title line, a date line and the padding. */
const estimatedRowHeight = 50;

/** Memoised: a parent's render with the same list and callbacks draws nothing here. */
export const PromptSidebar = memo(function PromptSidebar(props: PromptSidebarProps) {
  const [search, setSearch] = useState("");
  const [pending, setPending] = useState<PendingDelete[]>([]);
  const [favouritesOpen, setFavouritesOpen] = useState(true);
  const hidden = useMemo(() => new Set(pending.map((d) => d.prompt.id)), [pending]);
  // Rows compare records by identity; the owner of the list keeps unchanged records identical across
  // re-reads (reconcileRecords), so only changed rows draw again.
  const prompts = props.prompts;

  const index = useMemo(() => promptIndex(prompts), [prompts]);
  // A longer query keeps only prompts the shorter one kept, so typing filters the last answer.
  const lastFilter = useRef<{
    index: PromptIndex;
    hidden: ReadonlySet<string>;
    query: string;
    shown: number[];
  } | null>(null);
  const shown = useMemo(() => {
    const query = searchQuery(search);
    const last = lastFilter.current;
    const narrowing = last && last.index === index && last.hidden === hidden && query.includes(last.query);
    const result = narrowing
      ? last.query === query
        ? last.shown
        : matchingPositions(index, query, hidden, last.shown)
      : matchingPositions(index, query, hidden);
    lastFilter.current = { index, hidden, query, shown: result };
    return result;
  }, [index, search, hidden]);
  const anyLeft = useMemo(() => prompts.some((p) => !hidden.has(p.id)), [prompts, hidden]);
  const entries = useMemo(() => sidebarEntries(index, shown, favouritesOpen), [index, shown, favouritesOpen]);

  // Rows get callbacks that never change, so a parent's new closures redraw no row.
  const { client } = props;
  const openPrompt = useStableCallback((p: Prompt) => props.onOpenPrompt(p));
  const changed = useStableCallback(() => props.onPromptsChanged());
  const confirm = useStableCallback((m: string) => (props.confirm ?? ((q) => window.confirm(q)))(m));

  const handOver = useStableCallback((prompt: Prompt) => {
    // The timer belongs to the deletion, not to this sidebar: it still runs when the sidebar goes.
    const timer = setTimeout(() => {
      setPending((list) => list.filter((d) => d.timer !== timer));
      client
        .deletePrompt(prompt.id)
        .catch(() => undefined)
        .then(() => changed());
    }, undoDelayMs);
    setPending((list) => [...list, { prompt, timer }]);
  });

  const undo = (entry: PendingDelete) => {
    clearTimeout(entry.timer);
    setPending((list) => list.filter((d) => d !== entry));
  };

  const renderEntry = (entry: SidebarEntry) =>
    entry.kind === "favorites" ? (
      <FavouritesHeader count={entry.count} open={favouritesOpen} onToggle={setFavouritesOpen} />
    ) : (
      <PromptRow
        prompt={entry.prompt}
        active={entry.prompt.id === props.activePromptId}
        client={client}
        onOpen={openPrompt}
        onChanged={changed}
        onOpenPrompt={openPrompt}
        onDelete={handOver}
        confirm={confirm}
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
      {shown.length === 0 ? (
        <div className="qx-scrollpane qx-sidebar-list">
          <div className="qx-sidebar-empty">
            {anyLeft ? "No prompts match your search." : "No prompts yet. Start a new one."}
          </div>
        </div>
      ) : (
        <WindowedList
          className="qx-scrollpane qx-sidebar-list"
          aria-label="Prompts"
          items={entries}
          itemKey={entryKey}
          rowHeight={estimatedRowHeight}
          measure
          heightClass={entryKind}
          overscan={3}
          renderRow={renderEntry}
        />
      )}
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
});

const entryKey = (entry: SidebarEntry) => (entry.kind === "favorites" ? "favorites" : entry.key);
const entryKind = (entry: SidebarEntry) => entry.kind;

/** The favourites' foldable header, drawn as the first entry of the windowed list. */
const FavouritesHeader = memo(function FavouritesHeader(props: {
  count: number;
  open: boolean;
  onToggle(open: boolean): void;
}) {
  return (
    <div className="qx-group">
      <button
        type="button"
        className="qx-label qx-group-header"
        style={{ color: "var(--qx-alert)" }}
        aria-expanded={props.open}
        onClick={() => props.onToggle(!props.open)}
      >
        <span className="qx-group-caret">{props.open ? "▾" : "▸"}</span>
        {`Favorites (${props.count})`}
      </button>
    </div>
  );
});

interface PromptRowProps {
  prompt: Prompt;
  active: boolean;
  client: PromptWrites;
  onOpen(prompt: Prompt): void;
  onChanged(): void;
  onOpenPrompt(prompt: Prompt): void;
  onDelete(prompt: Prompt): void;
  confirm(message: string): boolean;
}

/** One prompt; drawn again only when its record, its active mark or the client changes. */
const PromptRow = memo(function PromptRow({
  prompt,
  active,
  client,
  onOpen,
  onChanged,
  onOpenPrompt,
  onDelete,
  confirm,
}: PromptRowProps) {
  const [renaming, setRenaming] = useState(false);
  const [draft, setDraft] = useState(prompt.title);
  const [favBusy, setFavBusy] = useState(false);
  const ended = useRef(false);
  const title = prompt.title;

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
    if (confirm(`Delete "${title}"? This also removes its compile history. This cannot be undone.`)) onDelete(prompt);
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
        <button type="button" className={`qx-prompt-main${active ? " qx-active" : ""}`} onClick={() => onOpen(prompt)}>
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
            aria-pressed={prompt.is_favorite}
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
});
