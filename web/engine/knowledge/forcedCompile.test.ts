// Every domain's knowledge reaches a compile: an architect compile forced to the domain carries its whole
// architecture outline and one item for every consideration of the five specialist views.
import { describe, expect, test } from "vitest";
import { domainRegistry, runArchitectPipeline, type RequirementItem } from "../index";

const input = "Please help me with this.";

const views = [
  { list: "technicalConsiderations", source: "technical-specialist", label: "Technical", lower: "technical" },
  { list: "uxConsiderations", source: "ux-specialist", label: "UX", lower: "UX" },
  { list: "securityConsiderations", source: "security-specialist", label: "Security", lower: "security" },
  { list: "creativeConsiderations", source: "creative-specialist", label: "Creative", lower: "creative" },
  { list: "qaConsiderations", source: "qa-specialist", label: "QA", lower: "QA" },
] as const;

describe.each(domainRegistry.map((record) => [record.id, record] as const))(
  "architect compile forced to %s",
  (id, record) => {
    const compiled = runArchitectPipeline(input, { forceDomain: id }).compiled;

    test("takes the domain and its whole architecture outline in template order", () => {
      expect(compiled.domain).toBe(id);
      expect(compiled.architecture).toEqual(
        record.architectureTemplate.map((entry) => ({
          component: entry.component,
          dependsOn: [...entry.dependsOn],
          note: entry.note,
          source: "architect-specialist",
        })),
      );
    });

    test.each(views)("files every $list entry in its own bucket", (view) => {
      for (const entry of record[view.list]) {
        const bucket = compiled[entry.category] as RequirementItem[];
        const texts = new Set(bucket.filter((item) => item.source === view.source).map((item) => item.text));
        const mentioned = `${view.label} note on "${entry.aspect}": ${entry.note}`;
        const missing = `Consider ${view.lower} aspect "${entry.aspect}": ${entry.note}`;
        expect(texts.has(mentioned) || texts.has(missing), `${id} ${view.list} "${entry.aspect}"`).toBe(true);
      }
    });
  },
);
