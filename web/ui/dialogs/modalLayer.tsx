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

// Open layers, innermost last: the modal dialogs, and the overlays that can open above one (the command
// palette, the settings dialog). Only the innermost layer's keys are handled here.
const openLayers: object[] = [];

/** Marks an overlay as open above any dialog below it: the dialog leaves the keyboard to it meanwhile. */
export function useOverlayLayer(): void {
  useEffect(() => {
    const layer = {};
    openLayers.push(layer);
    return () => {
      const at = openLayers.indexOf(layer);
      if (at !== -1) openLayers.splice(at, 1);
    };
  }, []);
}

const tabbableSelector =
  "button, input, select, textarea, summary, a[href], [tabindex], [contenteditable]:not([contenteditable='false'])";

/** What Tab may reach inside `root`, in document order. */
function tabbables(root: HTMLElement): HTMLElement[] {
  return [...root.querySelectorAll<HTMLElement>(tabbableSelector)].filter(
    (e) =>
      e.tabIndex >= 0 &&
      !(e as HTMLButtonElement).disabled &&
      !(e instanceof HTMLInputElement && e.type === "hidden") &&
      // A page without layout (tests) has no visibility to check.
      (typeof e.checkVisibility !== "function" || e.checkVisibility({ visibilityProperty: true })),
  );
}

/** The element Tab (or Shift+Tab) moves to from `from`, going round inside `root`. */
function nextInside(root: HTMLElement, from: Element | null, back: boolean): HTMLElement {
  const list = tabbables(root);
  if (list.length === 0) return root;
  const at = from instanceof HTMLElement ? list.indexOf(from) : -1;
  if (back) return at <= 0 ? list[list.length - 1] : list[at - 1];
  return at === -1 || at === list.length - 1 ? list[0] : list[at + 1];
}

export interface ModalLayerOptions {
  /** Escape's action; none while the dialog may not be closed (Escape is then swallowed all the same). */
  onEscape?: () => void;
  /** What takes the focus on opening; the dialog itself when not given. */
  initialFocus?: RefObject<HTMLElement | null>;
}

/**
 * Makes `dialog` a modal layer while mounted: the focus moves into it on opening and back to where it was
 * on closing; Tab and Shift+Tab go round its own controls, so nothing behind the backdrop can be reached;
 * and Escape closes it wherever the focus is and goes no further, so the page below never sees it (it does
 * not also cancel a compile). While an overlay opened above it (the command palette) is open, the keys are
 * that overlay's.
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
      const root = dialog.current;
      if (!root || openLayers[openLayers.length - 1] !== layer) return;
      if (e.key === "Escape") {
        e.preventDefault();
        e.stopPropagation();
        latest.current.onEscape?.();
      } else if ((e.key === "Tab" || e.code === "Tab") && !e.ctrlKey && !e.altKey && !e.metaKey) {
        // WebKitGTK names Shift+Tab's key (ISO_Left_Tab) "Unidentified"; its code is still "Tab".
        e.preventDefault();
        nextInside(root, document.activeElement, e.shiftKey).focus();
      }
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
