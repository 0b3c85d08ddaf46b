import type { Prompt } from "../../bridge/records";
import { WindowedList } from "../lists";
import { PromptButton } from "./PromptButton";
import { formatLocaleDate } from "../format";
import { promptKey, promptRowHeight } from "./rows";

export interface HistoryViewProps {
  prompts: readonly Prompt[];
  onOpenPrompt(prompt: Prompt): void;
}

/** Every prompt, newest created first, with its creation date. */
export function HistoryView({ prompts, onOpenPrompt }: HistoryViewProps) {
  return (
    <div className="qx-ws">
      <h2 className="qx-label qx-ws-heading">History</h2>
      {prompts.length === 0 ? (
        <p className="qx-ws-empty">Nothing compiled yet.</p>
      ) : (
        <WindowedList
          className="qx-scrollpane qx-ws-fill"
          aria-label="History"
          items={prompts}
          itemKey={promptKey}
          rowHeight={promptRowHeight}
          renderRow={(p) => (
            <PromptButton
              prompt={p}
              className="qx-ws-history-row"
              aside={formatLocaleDate(p.created_at)}
              onOpen={onOpenPrompt}
            />
          )}
        />
      )}
    </div>
  );
}
