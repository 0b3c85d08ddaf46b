// The output panels as AppRoot mounts them, with their style sheet.
import "./panels.css";

export { CompiledView } from "./CompiledView";
export { DecisionsPanel } from "./DecisionsPanel";
export { OutputBoundary } from "./OutputBoundary";
export { ImportDialog } from "../export/ImportDialog";
export { SectionOrderEditor } from "../stages/SectionOrderEditor";
export { StageBucketBar, StageInspector, StageStepper } from "../stages/StageDisplays";
