// The nine output sections and the user's order of them.

export type SectionKey =
  | "objective"
  | "role"
  | "context"
  | "constraints"
  | "process"
  | "requirements"
  | "examples"
  | "outputFormat"
  | "evaluation";

export interface OutputSection {
  readonly key: SectionKey;
  readonly label: string;
  /** Whether a record can hold data for the section; one without renders nothing. */
  readonly hasBackingData: boolean;
}

/** Every section, in the default order. */
export const outputSections: readonly OutputSection[] = Object.freeze([
  { key: "objective", label: "Objective", hasBackingData: true },
  { key: "role", label: "Role", hasBackingData: true },
  { key: "context", label: "Context", hasBackingData: true },
  { key: "constraints", label: "Constraints", hasBackingData: true },
  { key: "process", label: "Process", hasBackingData: true },
  { key: "requirements", label: "Requirements", hasBackingData: true },
  { key: "examples", label: "Examples", hasBackingData: false },
  { key: "outputFormat", label: "Output Format", hasBackingData: true },
  { key: "evaluation", label: "Evaluation", hasBackingData: false },
]);

export const defaultSectionOrder: readonly SectionKey[] = Object.freeze(outputSections.map((section) => section.key));

const sectionKeys: ReadonlySet<string> = new Set(defaultSectionOrder);

export function isSectionKey(value: unknown): value is SectionKey {
  return typeof value === "string" && sectionKeys.has(value);
}

/**
 * All nine keys exactly once: the known keys of `order` at their first place, then the missing ones in
 * default order. Anything that is not a list (a stored setting may hold anything) reads as no order.
 */
export function normalizeSectionOrder(order?: readonly unknown[] | null): SectionKey[] {
  const kept: SectionKey[] = [];
  const seen = new Set<SectionKey>();
  if (Array.isArray(order)) {
    for (const key of order) {
      if (isSectionKey(key) && !seen.has(key)) {
        seen.add(key);
        kept.push(key);
      }
    }
  }
  for (const key of defaultSectionOrder) if (!seen.has(key)) kept.push(key);
  return kept;
}
