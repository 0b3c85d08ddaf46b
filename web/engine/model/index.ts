export * from "./types";
export { emptyCompiledPrompt, initialPipelineState } from "./state";
export { keyOrderOf, parseJson, replaceMember, toCompactJson, toExportJson } from "./json";
export {
  acceptImportedValue,
  isCompiledPromptShape,
  nonEmptyText,
  readCompiledPrompt,
  readItem,
  readItems,
  readNote,
  readNotes,
  type CompiledPromptView,
} from "./read";
