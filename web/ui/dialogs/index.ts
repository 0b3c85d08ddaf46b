// The dialogs that work on more than one compile at a time, and the modal layer they stand on.
export { BatchCompileDialog } from "./BatchCompileDialog";
export { CompareModesDialog } from "./CompareModesDialog";
export { VersionHistoryDialog } from "./VersionHistoryDialog";
export { CompileDiffView } from "./CompileDiffView";
export { ModalBackdrop, useModalLayer } from "./modalLayer";
