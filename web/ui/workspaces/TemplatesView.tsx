import { memo, useCallback, useEffect, useMemo, useState } from "react";
import type { BackendClient } from "../../bridge/backendClient";
import type { Template } from "../../bridge/records";
import { useStableCallback, WindowedGrid } from "../lists";
import { deleteAllowed, templateDeleteQuestion, type DeleteConfirmation } from "./confirmDelete";
import { shortLabel } from "./promptLists";
import { cardGap, templateCardRow } from "./rows";
import { allCategories, bodyPreview, filterTemplates, templateCategories } from "./templateFilter";
import { useLatestRead } from "./useLatestRead";

export interface TemplatesViewProps extends DeleteConfirmation {
  client: BackendClient;
  /** Raised by `AppRoot` after each Save as Template; the view reads its list again. */
  templatesRefreshKey: number;
  onUseTemplate(body: string): void;
  onTemplatesChanged(): void;
}

/** The reusable starting points: search by title, a category filter and one card per template. */
export function TemplatesView(props: TemplatesViewProps) {
  const { client, templatesRefreshKey, onUseTemplate } = props;
  const { list: templates, loading, read } = useLatestRead(useCallback(() => client.listTemplates(), [client]));
  const [search, setSearch] = useState("");
  const [category, setCategory] = useState<string>(allCategories);
  const shown = useMemo(() => filterTemplates(templates, search, category), [templates, search, category]);

  useEffect(() => void read(), [read, templatesRefreshKey]);

  // Stable handlers, so a memoised card draws again only when its own record changes.
  const changed = () => {
    void read();
    props.onTemplatesChanged();
  };
  const toggleFavourite = useStableCallback((t: Template) => {
    client.setTemplateFavorite(t.id, !(t.is_favorite === true)).then(changed, () => undefined);
  });
  const remove = useStableCallback((t: Template) => {
    if (!deleteAllowed(props, templateDeleteQuestion(String(t.title)))) return;
    client.deleteTemplate(t.id).then(changed, () => undefined);
  });
  const use = useStableCallback((body: string) => onUseTemplate(body));

  return (
    <div className="qx-ws">
      <h2 className="qx-label qx-ws-heading">Templates</h2>
      <div className="qx-ws-create">
        <input
          type="search"
          placeholder="Search templates…"
          aria-label="Search templates"
          value={search}
          onChange={(e) => setSearch(e.target.value)}
        />
        <select aria-label="Category" value={category} onChange={(e) => setCategory(e.target.value)}>
          <option value={allCategories}>All categories</option>
          {templateCategories.map((c) => (
            <option key={c} value={c}>
              {c}
            </option>
          ))}
        </select>
      </div>
      {loading ? (
        <p className="qx-ws-empty">Loading…</p>
      ) : (
        templates.length === 0 && (
          <p className="qx-ws-empty">
            No templates yet. Compile a prompt in Diroda Duzaru, then use "Save as Template" from the output panel.
          </p>
        )
      )}
      <WindowedGrid
        className="qx-scrollpane qx-ws-fill"
        aria-label="Templates"
        items={shown}
        itemKey={(t) => t.id}
        minColumnWidth={240}
        rowHeight={templateCardRow}
        gap={cardGap}
        renderCell={(t) => (
          <TemplateCard template={t} onUse={use} onToggleFavourite={toggleFavourite} onDelete={remove} />
        )}
      />
    </div>
  );
}

interface TemplateCardProps {
  template: Template;
  onUse(body: string): void;
  onToggleFavourite(template: Template): void;
  onDelete(template: Template): void;
}

const TemplateCard = memo(function TemplateCard({ template, onUse, onToggleFavourite, onDelete }: TemplateCardProps) {
  const title = String(template.title);
  const category = String(template.category);
  return (
    <div className="qx-ws-card qx-ws-template">
      <div className="qx-ws-card-title" title={title}>
        {shortLabel(title)}
      </div>
      <div className="qx-label qx-ws-category" title={category}>
        {shortLabel(category)}
      </div>
      <div className="qx-ws-template-body">{bodyPreview(template.body)}</div>
      <div className="qx-ws-card-buttons">
        <button type="button" className="qx-primary" onClick={() => onUse(template.body)}>
          Use
        </button>
        <button type="button" aria-pressed={template.is_favorite === true} onClick={() => onToggleFavourite(template)}>
          {template.is_favorite === true ? "★ Favorited" : "☆ Favorite"}
        </button>
        <button type="button" onClick={() => onDelete(template)}>
          Delete
        </button>
      </div>
    </div>
  );
});
