// The modal layer every dialog stands on: a full-window backdrop, and the keyboard and focus rules of a
// modal window. The dialogs of this folder add their own frame (DialogFrame); the settings dialog has a
// frame of its own and shares only these two pieces.

import { useEffect, useLayoutEffect, useRef, type ReactNode, type RefObject } from "react";
import "./dialogs.css";

export interface ModalBackdropProps {
  /** Called on a click on the backdrop outside the dialog; none while the dialog may not be closed. */
  onDismiss?: () => void;
  className?: string;
  children: ReactNode;
}

/**
 * The backdrop closes only on a click that both began and ended on it: a text selection dragged out of
 * the dialog, or a click that closed an overlay above, ends here without meaning "close".
 */
export function ModalBackdrop({ onDismiss, className, children }: ModalBackdropProps) {
  const pressed = useRef(false);
  return (
    <div
      className={className ? `qx-modal-backdrop ${className}` : "qx-modal-backdrop"}
      onMouseDown={(e) => {
        pressed.current = e.target === e.currentTarget;
      }}
      onClick={(e) => {
        const began = pressed.current;
        pressed.current = false;
        if (began && e.target === e.currentTarget) onDismiss?.();
      }}
    >
      {children}
    </div>
  );
}

// Open modal layers, innermost last: only the innermost answers Escape.
const openLayers: object[] = [];

export interface ModalLayerOptions {
  /** Escape's action; none while the dialog may not be closed (Escape is then swallowed all the same). */
  onEscape?: () => void;
  /** What takes the focus on opening; the dialog itself when not given. */
  initialFocus?: RefObject<HTMLElement | null>;
}

/**
 * Makes `dialog` a modal layer while mounted: the focus moves into it on opening and back to where it was
 * on closing, and Escape pressed in it (or with the focus nowhere) closes it and goes no further, so the
 * page below never sees it (it does not also cancel a compile). A key pressed in an overlay opened above
 * the dialog, such as the command palette, is left to that overlay.
 */
export function useModalLayer(dialog: RefObject<HTMLElement | null>, options: ModalLayerOptions = {}): void {
  const latest = useRef(options);
  latest.current = options;

  useLayoutEffect(() => {
    const opener = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    (latest.current.initialFocus?.current ?? dialog.current)?.focus();
    return () => {
      if (opener?.isConnected) opener.focus();
    };
  }, [dialog]);

  useEffect(() => {
    const layer = {};
    openLayers.push(layer);
    const onKey = (e: KeyboardEvent) => {
      if (e.key !== "Escape" || openLayers[openLayers.length - 1] !== layer) return;
      const target = e.target instanceof Node ? e.target : null;
      const nowhere = target === null || target === document.body || target === document.documentElement;
      if (!nowhere && !dialog.current?.contains(target)) return;
      e.preventDefault();
      e.stopPropagation();
      latest.current.onEscape?.();
    };
    // Capture on the window runs before any other listener of the page.
    window.addEventListener("keydown", onKey, true);
    return () => {
      window.removeEventListener("keydown", onKey, true);
      const at = openLayers.indexOf(layer);
      if (at !== -1) openLayers.splice(at, 1);
    };
  }, [dialog]);
}
