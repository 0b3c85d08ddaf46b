import type { Prompt } from "../../bridge/records";
import { PromptButton } from "./PromptButton";
import { formatCreatedDate } from "./promptLists";

export interface HistoryViewProps {
  prompts: readonly Prompt[];
  onOpenPrompt(prompt: Prompt): void;
}

/** Every prompt, newest created first, with its creation date. */
export function HistoryView({ prompts, onOpenPrompt }: HistoryViewProps) {
  return (
    <div className="qx-ws qx-scrollpane">
      <h2 className="qx-label qx-ws-heading">History</h2>
      {prompts.length === 0 ? (
        <p className="qx-ws-empty">Nothing compiled yet.</p>
      ) : (
        <div className="qx-ws-rows">
          {prompts.map((p) => (
            <PromptButton
              key={p.id}
              prompt={p}
              className="qx-ws-history-row"
              aside={formatCreatedDate(p.created_at)}
              onOpen={onOpenPrompt}
            />
          ))}
        </div>
      )}
    </div>
  );
}
