// The five targets a compiled prompt is rendered for.

export type TargetProfileId = "generic" | "claude" | "chatgpt" | "coding-agent" | "image-model";

export interface TargetProfile {
  readonly id: TargetProfileId;
  readonly label: string;
  readonly title: string;
  /** The italic line under the title; none for the generic target. */
  readonly banner?: string;
}

export const targetProfiles: readonly TargetProfile[] = Object.freeze([
  { id: "generic", label: "Generic AI", title: "# Compiled Prompt" },
  {
    id: "claude",
    label: "Claude",
    title: "# Compiled Prompt",
    banner: "_Structured for a Claude conversation — treat the sections below as your operating brief._",
  },
  {
    id: "chatgpt",
    label: "ChatGPT",
    title: "# Compiled Prompt",
    banner: "_Paste this into ChatGPT as your system/instructions message._",
  },
  {
    id: "coding-agent",
    label: "Coding Agent",
    title: "# Task Specification",
    banner:
      "_Task specification for an autonomous coding agent. Treat non-negotiables and constraints as hard requirements._",
  },
  {
    id: "image-model",
    label: "Image Model",
    title: "# Image Prompt Brief",
    banner: "_Prompt brief for an image-generation model. Treat requirements below as visual/style directives._",
  },
]);

export const defaultTargetProfile: TargetProfileId = "generic";

/** The profile of `id`; anything else is the generic target. */
export function findTargetProfile(id: unknown): TargetProfile {
  return targetProfiles.find((profile) => profile.id === id) ?? targetProfiles[0];
}
