// The Markdown text of a compiled prompt for one target.
import { readCompiledPrompt } from "../model/read";
import type { CompiledPrompt, RequirementItem } from "../model/types";
import { defaultSectionOrder, type SectionKey } from "./sections";
import { defaultTargetProfile, findTargetProfile, type TargetProfileId } from "./targets";

function textBlock(lines: string[], heading: string, text: string | undefined): void {
  if (text === undefined) return;
  lines.push(`## ${heading}`, "", text, "");
}

function itemList(lines: string[], heading: string, items: readonly RequirementItem[]): void {
  if (items.length === 0) return;
  lines.push(`## ${heading}`, "");
  // Only kind and text go out, unescaped: a text with line breaks spans several lines.
  for (const item of items) lines.push(`- [${item.kind}] ${item.text}`);
  lines.push("");
}

/**
 * Renders a record (read tolerantly: a malformed one renders what it can) in the given section order.
 * Keys that are not section keys write nothing; the text ends with exactly one line feed.
 */
export function renderMarkdown(
  record: CompiledPrompt | unknown,
  target: TargetProfileId = defaultTargetProfile,
  order: readonly (SectionKey | string)[] = defaultSectionOrder,
): string {
  const profile = findTargetProfile(target);
  const view = readCompiledPrompt(record);
  const lines: string[] = [profile.title, ""];
  if (profile.banner !== undefined) lines.push(profile.banner, "");
  lines.push(`- Target profile: ${profile.label}`, `- Domain: ${view.domain}`, "");

  for (const key of Array.isArray(order) ? order : defaultSectionOrder) {
    switch (key) {
      case "objective":
        textBlock(lines, "Objective", view.objective);
        break;
      case "role":
        textBlock(lines, profile.id === "image-model" ? "Style / Role" : "Role", view.role);
        break;
      case "context":
        textBlock(lines, profile.id === "coding-agent" ? "Objective (Mission)" : "Mission", view.mission);
        textBlock(lines, "Context", view.context);
        break;
      case "constraints":
        itemList(
          lines,
          profile.id === "coding-agent" ? "Non-Negotiables (must satisfy)" : "Non-Negotiables",
          view.buckets.nonNegotiables,
        );
        itemList(lines, "Constraints", view.buckets.constraints);
        break;
      case "process":
        if (view.architecture.length > 0) {
          lines.push("## Architecture", "");
          for (const note of view.architecture) {
            const depends = note.dependsOn.length > 0 ? ` (depends on: ${note.dependsOn.join(", ")})` : "";
            lines.push(`- **${note.component}**: ${note.note}${depends}`);
          }
          lines.push("");
        }
        break;
      case "requirements":
        itemList(lines, "User Requirements", view.buckets.userRequirements);
        itemList(lines, "Functional Requirements", view.buckets.functionalRequirements);
        itemList(lines, "Preferences", view.buckets.preferences);
        itemList(lines, "Assumptions", view.buckets.assumptions);
        break;
      case "outputFormat":
        textBlock(lines, "Output Format", view.outputFormat);
        break;
      default:
        // examples and evaluation have no backing data; unknown keys write nothing.
        break;
    }
  }
  return `${trimEndSpacesAndBreaks(lines.join("\n"))}\n`;
}

/** Drops trailing spaces and line breaks (a loop: a `[ \n]+$` pattern is quadratic on long blank runs). */
function trimEndSpacesAndBreaks(text: string): string {
  let end = text.length;
  while (end > 0) {
    const c = text.charCodeAt(end - 1);
    if (c === 0x20 || c === 0x0a || c === 0x0d) end -= 1;
    else break;
  }
  return text.slice(0, end);
}
