// The frame of the batch, comparison and version-history dialogs: a centred window on the modal layer with
// a heading and "Close" at the top, scrolling when taller than its limit.

import { useId, useRef, type ReactNode, type RefObject } from "react";
import { ModalBackdrop, useModalLayer } from "./modalLayer";

export interface DialogFrameProps {
  title: string;
  onClose(): void;
  /** While set, "Close" is disabled and neither the backdrop nor Escape closes the dialog. */
  closeDisabled?: boolean;
  /** Size class of the dialog (its width and height limits). */
  className: string;
  initialFocus?: RefObject<HTMLElement | null>;
  children: ReactNode;
}

export function DialogFrame({
  title,
  onClose,
  closeDisabled = false,
  className,
  initialFocus,
  children,
}: DialogFrameProps) {
  const dialog = useRef<HTMLDivElement>(null);
  const headingId = useId();
  const close = closeDisabled ? undefined : onClose;
  useModalLayer(dialog, { onEscape: close, initialFocus });
  return (
    <ModalBackdrop onDismiss={close}>
      <div
        ref={dialog}
        className={`qx-dialog qx-scrollpane ${className}`}
        role="dialog"
        aria-modal="true"
        aria-labelledby={headingId}
        tabIndex={-1}
      >
        <div className="qx-dialog-head">
          <h2 id={headingId}>{title}</h2>
          <button type="button" onClick={onClose} disabled={closeDisabled}>
            Close
          </button>
        </div>
        {children}
      </div>
    </ModalBackdrop>
  );
}
