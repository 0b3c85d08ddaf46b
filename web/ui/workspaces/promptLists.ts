// What the workspace views compute from the prompt list: labels, figures and the project split.
// Pure, so they test without rendering; each runs once per list change, never per row.

import type { Prompt } from "../../bridge/records";
import { cutWhole } from "../text";

export const untitledPrompt = "Untitled prompt";

/** Longest text a one-line label carries; the column's own ellipsis cuts it further on screen. */
export const labelMaxUnits = 160;

/** A prompt's title, or "Untitled prompt" when it is empty. */
export function promptTitle(prompt: Pick<Prompt, "title">): string {
  const title = String(prompt.title ?? "");
  return title === "" ? untitledPrompt : title;
}

/**
 * A text for a one-line label: cut on a whole character with an ellipsis when longer than `max`, so a
 * title of megabytes never reaches the layout. The whole text goes in the tooltip.
 */
export function shortLabel(text: string, max = labelMaxUnits): string {
  return text.length <= max ? text : `${cutWhole(text, max)}…`;
}

export interface HomeFigures {
  prompts: number;
  favorites: number;
  projectsInUse: number;
}

const hasProject = (p: Prompt) => typeof p.project_id === "string" && p.project_id !== "";

export function homeFigures(prompts: readonly Prompt[]): HomeFigures {
  let favorites = 0;
  const projects = new Set<string>();
  for (const p of prompts) {
    if (p.is_favorite === true) favorites += 1;
    if (hasProject(p)) projects.add(p.project_id as string);
  }
  return { prompts: prompts.length, favorites, projectsInUse: projects.size };
}

export function favouritePrompts(prompts: readonly Prompt[]): Prompt[] {
  return prompts.filter((p) => p.is_favorite === true);
}

/** "1 prompt", else "<n> prompts". */
export function promptCountLabel(n: number): string {
  return n === 1 ? "1 prompt" : `${n} prompts`;
}

/** The number of prompts in each project, by project id, from one pass over the list. */
export function countByProject(prompts: readonly Prompt[]): Map<string, number> {
  const counts = new Map<string, number>();
  for (const p of prompts)
    if (hasProject(p)) counts.set(p.project_id as string, (counts.get(p.project_id as string) ?? 0) + 1);
  return counts;
}

/** The prompts of one project, and those of no project (a null or empty `project_id`), in list order. */
export function splitForProject(
  prompts: readonly Prompt[],
  projectId: string,
): { inProject: Prompt[]; unassigned: Prompt[] } {
  const inProject: Prompt[] = [];
  const unassigned: Prompt[] = [];
  for (const p of prompts) {
    if (p.project_id === projectId) inProject.push(p);
    else if (!hasProject(p)) unassigned.push(p);
  }
  return { inProject, unassigned };
}
