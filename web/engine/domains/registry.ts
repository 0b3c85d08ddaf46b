// The domain registry: the 51 records in their one fixed order, each its identity, its keyword score and
// its knowledge content. Built once at load and never changed.
import { emptyDomainContent, type DomainContent, type DomainRecord } from "../knowledge/types";
import { domainContent } from "../knowledge/content/index";
import { domainIdentities } from "./identity";
import { domainScorer } from "./scoring";

function contentOf(id: string): DomainContent {
  return Object.hasOwn(domainContent, id) ? domainContent[id] : emptyDomainContent;
}

export const domainRegistry: readonly DomainRecord[] = Object.freeze(
  domainIdentities.map((identity): DomainRecord => {
    const content = contentOf(identity.id);
    return Object.freeze({
      id: identity.id,
      label: identity.label,
      score: domainScorer(identity.id, identity.keywords),
      defaultRequirements: content.defaultRequirements,
      ambiguityChecklist: content.ambiguityChecklist,
      architectureTemplate: content.architectureTemplate,
      technicalConsiderations: content.technicalConsiderations,
      uxConsiderations: content.uxConsiderations,
      securityConsiderations: content.securityConsiderations,
      creativeConsiderations: content.creativeConsiderations,
      qaConsiderations: content.qaConsiderations,
      constraintConsiderations: content.constraintConsiderations,
    });
  }),
);

/** The first record whose id equals `id` exactly (case-sensitive), or undefined. */
export function findDomainRecord(id: string): DomainRecord | undefined {
  return domainRegistry.find((record) => record.id === id);
}
