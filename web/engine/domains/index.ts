export { domainRegistry, findDomainRecord } from "./registry";
export { domainDetection } from "./detection";
export { buildKeywordPattern, buildProximityPattern } from "./keywordPattern";
export { domainIdentities, type DomainIdentity } from "./identity";
