// Getting a scenario's window into Diroda Duzaru, and the example compile most scenarios start from.
import { clickButton, reload, selectedTab } from "./page.mjs";
import { sql } from "./store.mjs";

export const example =
  "Build me a portfolio website for a freelance photographer, with a gallery, an about page, and a contact form.";

const studioShown = (app) =>
  app.waitFor(() => app.execute("return !!document.querySelector('textarea')"), "the studio");

// As a new user does: dismisses the welcome overlay of a first start and opens Diroda Duzaru.
export async function openStudio(app) {
  await app.waitFor(
    async () => (await app.execute("return document.body.textContent")).includes("Korvanta, in brief"),
    "the welcome overlay",
  );
  await clickButton(app, "Got it");
  await clickButton(app, "Diroda Duzaru");
  await studioShown(app);
}

// Skips the welcome overlay and opens Diroda Duzaru at the next load, then reloads the page.
export async function startInStudio(app) {
  await app.invoke("set_setting", { key: "onboarding_seen", value: "1" });
  await app.invoke("set_setting", { key: "start_workspace", value: "studio" });
  await reload(app);
  await studioShown(app);
}

// Compiles the "web · Portfolio site" example in the current mode; resolves once the Preview shows it and
// the store holds the new compile.
export async function compileExample(app, home) {
  await clickButton(app, "web · Portfolio site");
  const before = Number(sql(home, "SELECT count(*) FROM compiles"));
  await clickButton(app, "Compile");
  await app.waitFor(async () => (await selectedTab(app)) === "Preview", "the compile to open the Preview");
  await app.waitFor(
    async () => Number(sql(home, "SELECT count(*) FROM compiles")) === before + 1,
    "the compile to be stored",
  );
}
