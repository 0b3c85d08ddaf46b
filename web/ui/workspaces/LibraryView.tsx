import { useMemo } from "react";
import type { Prompt, Template } from "../../bridge/records";
import { WindowedList } from "../lists";
import { PromptButton } from "./PromptButton";
import { favouritePrompts, shortLabel } from "./promptLists";
import { paneStyle, promptKey, promptRowHeight } from "./rows";

export const libraryTemplateTitles = 12;

const resourcesNote =
  "Not built yet — no dedicated storage exists for these resource types. Flagging honestly rather than faking empty sections.";

export interface LibraryViewProps {
  prompts: readonly Prompt[];
  /** `AppRoot`'s template list. */
  templates: readonly Template[];
  onOpenPrompt(prompt: Prompt): void;
}

/** The saved resources: favourite prompts and the first template titles. */
export function LibraryView({ prompts, templates, onOpenPrompt }: LibraryViewProps) {
  const favourites = useMemo(() => favouritePrompts(prompts), [prompts]);
  return (
    <div className="qx-ws">
      <h2 className="qx-label qx-ws-heading">Library</h2>
      <div className="qx-label">{`Saved prompts (${favourites.length})`}</div>
      {favourites.length === 0 ? (
        <p className="qx-ws-empty">Favorite a prompt to see it here.</p>
      ) : (
        <WindowedList
          className="qx-scrollpane"
          style={paneStyle(favourites.length, promptRowHeight)}
          aria-label="Saved prompts"
          items={favourites}
          itemKey={promptKey}
          rowHeight={promptRowHeight}
          renderRow={(p) => <PromptButton prompt={p} onOpen={onOpenPrompt} />}
        />
      )}
      <div className="qx-label">{`Templates (${templates.length})`}</div>
      {templates.length === 0 ? (
        <p className="qx-ws-empty">None saved yet — see the Templates workspace.</p>
      ) : (
        <div className="qx-ws-title-grid">
          {templates.slice(0, libraryTemplateTitles).map((t) => (
            <div key={t.id} className="qx-ws-title-box" title={String(t.title)}>
              {shortLabel(String(t.title))}
            </div>
          ))}
        </div>
      )}
      <div className="qx-label">Variables, components, frameworks, presets</div>
      <p className="qx-ws-note">{resourcesNote}</p>
    </div>
  );
}
