// Real engine output for seeded libraries: one text compiled in one mode, as the store keeps it.
import * as engine from "../../web/engine/index";

export const modes = ["quick", "architect", "master"] as const;
export type Mode = (typeof modes)[number];

/** The compact JSON the studio would store for `text` compiled in `mode` (MASTER with one round). */
export function compiledJson(text: string, mode: Mode): string {
  const run =
    mode === "quick"
      ? engine.runQuickPipeline(text, {})
      : mode === "master"
        ? engine.runMasterPipeline(text, { maxRounds: 1 })
        : engine.runArchitectPipeline(text, {});
  return engine.toCompactJson(run.compiled);
}
