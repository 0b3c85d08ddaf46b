// Real engine output for seeded libraries: one text compiled in one mode, as the store keeps it.
import { runInMode } from "../../web/ui/compileEngine";
import { realEngine } from "../../web/ui/realEngine";

export const modes = ["quick", "architect", "master"] as const;
export type Mode = (typeof modes)[number];

/** The compact JSON the studio would store for `text` compiled in `mode` (MASTER with one round). */
export function compiledJson(text: string, mode: Mode): string {
  return realEngine.toCompactJson(runInMode(realEngine, mode, text, { maxRounds: 1 }).compiled);
}
