import type { DomainContent } from "../types";

// Content not yet written.
export const content: DomainContent = {
  defaultRequirements: [],
  ambiguityChecklist: [],
  architectureTemplate: [],
  technicalConsiderations: [],
  uxConsiderations: [],
  securityConsiderations: [],
  creativeConsiderations: [],
  qaConsiderations: [],
  constraintConsiderations: [],
};
