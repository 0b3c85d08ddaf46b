// The number the section-order editor shows beside each section for the record on display.

import { nonEmptyText, readCompiledPrompt } from "../../engine/index";

export function sectionItemCount(record: unknown, key: string): number {
  if (record === null || record === undefined) return 0;
  const view = readCompiledPrompt(record);
  const b = view.buckets;
  const one = (text: string | undefined) => (nonEmptyText(text) !== undefined ? 1 : 0);
  switch (key) {
    case "objective":
      return one(view.objective);
    case "role":
      return one(view.role);
    case "context":
      return one(view.mission) + one(view.context);
    case "constraints":
      return b.nonNegotiables.length + b.constraints.length;
    case "process":
      return view.architecture.length;
    case "requirements":
      return b.userRequirements.length + b.functionalRequirements.length + b.preferences.length + b.assumptions.length;
    case "outputFormat":
      return one(view.outputFormat);
    default:
      return 0;
  }
}
