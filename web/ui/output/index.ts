// The output panels as the studio mounts them, with their style sheet.
import "./panels.css";

export { CompiledView } from "./CompiledView";
export { DecisionsPanel } from "./DecisionsPanel";
export { OutputBoundary } from "./OutputBoundary";
