import { memo } from "react";
import type { Prompt } from "../../bridge/records";
import { promptTitle, shortLabel } from "./promptLists";

export interface PromptButtonProps {
  prompt: Prompt;
  onOpen(prompt: Prompt): void;
  /** Put before the title ("+ " for the project's offer of unassigned prompts). */
  prefix?: string;
  className?: string;
  /** Shown at the right of the title (History's creation date). */
  aside?: string;
}

/** One prompt as a one-line button: the title cut with an ellipsis, the whole title as its tooltip. */
export const PromptButton = memo(function PromptButton({
  prompt,
  onOpen,
  prefix = "",
  className,
  aside,
}: PromptButtonProps) {
  const title = promptTitle(prompt);
  return (
    <button
      type="button"
      className={className ? `qx-ws-prompt ${className}` : "qx-ws-prompt"}
      title={prefix + title}
      onClick={() => onOpen(prompt)}
    >
      <span className="qx-ws-prompt-title">{prefix + shortLabel(title)}</span>
      {aside !== undefined && <span className="qx-ws-prompt-aside">{aside}</span>}
    </button>
  );
});
