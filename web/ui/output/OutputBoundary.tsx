// Last line of defence around the output panels: the readers are tolerant, but should a record still
// break a panel's drawing, the panel shows a note instead of taking the whole page down. A new record
// (resetKey) tries again.

import { Component, type ReactNode } from "react";
import { ErrorNote } from "../ErrorNote";
import { classifyError, type ClassifiedError } from "../errors";

export interface OutputBoundaryProps {
  resetKey: unknown;
  children?: ReactNode;
}

interface BoundaryState {
  error: ClassifiedError | null;
  /** The record the state belongs to; another one clears the failure. */
  key: unknown;
}

export const unreadableRecordText = "This compiled prompt could not be shown in full.";

export class OutputBoundary extends Component<OutputBoundaryProps, BoundaryState> {
  constructor(props: OutputBoundaryProps) {
    super(props);
    this.state = { error: null, key: props.resetKey };
  }

  static getDerivedStateFromError(error: unknown): Partial<BoundaryState> {
    return { error: classifyError(error) };
  }

  static getDerivedStateFromProps(props: OutputBoundaryProps, state: BoundaryState): Partial<BoundaryState> | null {
    return props.resetKey !== state.key ? { error: null, key: props.resetKey } : null;
  }

  override render() {
    if (this.state.error === null) return this.props.children;
    return (
      <div className="qx-padded">
        <p className="qx-empty-note">{unreadableRecordText}</p>
        <ErrorNote error={this.state.error} />
      </div>
    );
  }
}
