// The Templates workspace's filter and card text. Pure, so it tests without rendering.

import type { Template } from "../../bridge/records";
import { cutWhole } from "../text";

export const templateCategories = [
  "general",
  "coding",
  "research",
  "writing",
  "analysis",
  "business",
  "design",
  "automation",
  "game development",
  "ai agents",
  "debugging",
  "planning",
] as const;

export const allCategories = "all";

export const bodyPreviewUnits = 140;

/**
 * Templates of the chosen category (any under "all") whose title holds the trimmed search text, both
 * lower-cased. The body is not searched and the store's order is kept.
 */
export function filterTemplates(templates: readonly Template[], search: string, category: string): readonly Template[] {
  const query = search.trim().toLowerCase();
  if (query === "" && category === allCategories) return templates;
  return templates.filter(
    (t) =>
      (category === allCategories || t.category === category) &&
      (query === "" || String(t.title).toLowerCase().includes(query)),
  );
}

/** The first 140 characters of the body, and "…" when there is more; never half a character. */
export function bodyPreview(body: string): string {
  const text = String(body);
  return text.length <= bodyPreviewUnits ? text : `${cutWhole(text, bodyPreviewUnits)}…`;
}
