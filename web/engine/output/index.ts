export {
  defaultSectionOrder,
  isSectionKey,
  normalizeSectionOrder,
  outputSections,
  type OutputSection,
  type SectionKey,
} from "./sections";
export {
  defaultTargetProfile,
  findTargetProfile,
  targetProfiles,
  type TargetProfile,
  type TargetProfileId,
} from "./targets";
export { renderMarkdown } from "./markdown";
export {
  diffCompiles,
  type ArchitectureChange,
  type BucketDiff,
  type CompileDiff,
  type DiffField,
  type FieldChange,
} from "./diff";
export { splitBatchInput } from "./batch";
export { computeStats, computeWarnings, lowConfidenceBound, type CompileStats, type CompileWarnings } from "./stats";
