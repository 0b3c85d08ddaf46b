// Stand-ins for the dialogs the root does not show yet: each takes the inputs its
// component will take (ui/hostedProps.ts) and draws nothing.

import type { BatchCompileDialogProps, CompareModesDialogProps, VersionHistoryDialogProps } from "./hostedProps";

const nothing = () => null;

export const BatchCompileDialog: (props: BatchCompileDialogProps) => null = nothing;
export const CompareModesDialog: (props: CompareModesDialogProps) => null = nothing;
export const VersionHistoryDialog: (props: VersionHistoryDialogProps) => null = nothing;
