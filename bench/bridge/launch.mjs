// The application on a copy of a seeded library, listed and idle, beside a second copy for the harness.
import { copyFileSync, mkdirSync } from "node:fs";
import path from "node:path";
import { App, freshHome } from "../../tests/e2e/lib/webdriver.mjs";
import { untilDrawingStops } from "../lib/drawing.mjs";

/** Starts the window on a copy of `library`; `floorDb` is another copy for the harness's calls. */
export async function appOnLibrary(library, label) {
  const home = freshHome(label);
  const storeDir = path.join(home.data, "com.quorvel.app");
  mkdirSync(storeDir, { recursive: true });
  copyFileSync(library, path.join(storeDir, "quorvel.sqlite3"));
  const floorDb = path.join(home.base, "floor.sqlite3");
  copyFileSync(library, floorDb);
  const app = await App.launch({ home });
  try {
    await app.cmd("POST", "/timeouts", { script: 300000, pageLoad: 180000, implicit: 0 });
    // Both sides warm, and the page idle: it lists the library and sets up its engine as it starts.
    await app.waitFor(
      () => app.execute("return document.querySelector('.qx-sidebar-list .qx-prompt-main') !== null"),
      "the library listed",
      180000,
    );
    await untilDrawingStops(app);
  } catch (e) {
    await app.quit();
    throw e;
  }
  return { app, home, floorDb };
}
