// The store's own share of opening a prompt, measured in the same run: `list_compiles` through the store's
// harness on a copy of the library the window used, from sending the call to its whole answer line.
import { openHarness } from "../lib/harness.mjs";

/** Milliseconds of `list_compiles` for `count` prompts of the library at `db`, one call each. */
export async function listCompilesTimes(storeTool, db, count = 8) {
  const store = openHarness(storeTool, db);
  try {
    const prompts = await store.call("list_prompts");
    const times = [];
    for (let i = 0; i < count; i++) {
      const prompt = prompts[(i * 7919) % prompts.length];
      times.push((await store.timed("list_compiles", { promptId: prompt.id })).ms);
    }
    return times;
  } finally {
    await store.close();
  }
}
