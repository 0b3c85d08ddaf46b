// The five workspaces around Diroda Duzaru in the real binary, on a library written through the store's
// own harness before the start: the figures and lists of each, a project made, filled, emptied and
// deleted, a template found and used, and a prompt opened from History.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import { dbFile } from "./lib/appData.mjs";
import {
  answerQuestion,
  byXPath,
  clickButton,
  editorText,
  frames,
  lit,
  reload,
  textOf,
  texts,
  typeInto,
} from "./lib/page.mjs";
import { sql } from "./lib/store.mjs";
import { buildDir, withApp } from "./lib/webdriver.mjs";

const storeTool = path.join(buildDir, "tools", "korvanta-store", "korvanta-store");

// Runs store commands through the harness, one process per batch; answers come back in order.
function store(home, calls) {
  mkdirSync(path.dirname(dbFile(home)), { recursive: true });
  const input = calls.map(([cmd, args]) => JSON.stringify({ cmd, args })).join("\n") + "\n";
  const out = execFileSync(storeTool, ["--db", dbFile(home)], { input, encoding: "utf8" });
  return out
    .trim()
    .split("\n")
    .map((line, i) => {
      const answer = JSON.parse(line);
      if ("err" in answer) throw new Error(`${calls[i][0]}: ${answer.err}`);
      return answer.ok;
    });
}

// Oldest first; the window lists them newest first.
const library = {
  prompts: [
    { title: "Portfolio site for a photographer", favorite: true, project: "Website" },
    { title: "Farming game loop", favorite: true, project: "Game" },
    { title: "Coffee shop business plan", favorite: false, project: "Website" },
    { title: "Weekly research digest", favorite: true, project: null },
    { title: "Bug triage checklist", favorite: false, project: null },
  ],
  projects: ["Website", "Game"],
  templates: [
    { title: "Landing page", category: "web", body: "Build a landing page for a product launch." },
    { title: "Code review", category: "coding", body: "Review this pull request for correctness and style." },
    { title: "Research brief", category: "research", body: "Summarise the latest findings on a topic." },
  ],
};

function prepareLibrary(home) {
  const prompts = store(
    home,
    library.prompts.map((p) => ["create_prompt", { title: p.title, rawInput: `Raw input of ${p.title}` }]),
  );
  const projects = store(
    home,
    library.projects.map((name) => ["create_project", { name, description: "" }]),
  );
  const projectId = (name) => projects.find((p) => p.name === name).id;
  store(home, [
    ...library.templates.map((t) => ["create_template", t]),
    ...library.prompts.flatMap((p, i) => [
      ...(p.favorite ? [["set_favorite", { id: prompts[i].id, isFavorite: true }]] : []),
      ...(p.project ? [["set_prompt_project", { id: prompts[i].id, projectId: projectId(p.project) }]] : []),
    ]),
    ["set_setting", { key: "onboarding_seen", value: "1" }],
  ]);
}

// Text as written, not as the style sheet shows it (labels are upper-cased on screen).
const shownText = (app) => app.execute("return document.body.textContent");
const newestFirst = (list) => [...list].reverse();
const railButton = (app, label) => byXPath(app, `//nav//button[normalize-space(.)=${lit(label)}]`);
const visit = async (app, label, ready) => {
  let rail;
  await app.waitFor(async () => (rail = await railButton(app, label)), "the workspace rail");
  await app.click(rail);
  await app.waitFor(async () => (await shownText(app)).includes(ready), `the ${label} workspace`);
  await frames(app);
};
const figures = (app) =>
  app.execute(
    "return Object.fromEntries([...document.querySelectorAll('.qx-ws-figure')].map((f) => [f.getAttribute('aria-label'), f.firstElementChild.textContent]))",
  );
const columnTitles = (app, label) => texts(app, `section[aria-label=${lit(label)}] .qx-ws-prompt-title`);

test("each workspace shows the prepared library", { timeout: 120000 }, async () => {
  await withApp(
    "workspaces-tour",
    async (app, home) => {
      const titles = newestFirst(library.prompts.map((p) => p.title));
      await app.waitFor(async () => (await shownText(app)).includes("Command center"), "Home");
      await app.waitFor(async () => (await columnTitles(app, "Recent")).length === 5, "the recent prompts");
      assert.deepEqual(await figures(app), { Prompts: "5", Favorites: "3", "Projects in use": "2" });
      assert.deepEqual(await columnTitles(app, "Recent"), titles);
      assert.deepEqual(await columnTitles(app, "Favorites"), [
        "Weekly research digest",
        "Farming game loop",
        "Portfolio site for a photographer",
      ]);
      await app.screenshot("workspaces-home");

      await visit(app, "Projects", "2 prompts");
      assert.deepEqual(await texts(app, ".qx-ws-project-card"), ["Game1 promptDelete", "Website2 promptsDelete"]);
      await app.screenshot("workspaces-projects");

      await visit(app, "Templates", "Research brief");
      assert.deepEqual(await texts(app, ".qx-ws-template .qx-ws-card-title"), [
        "Research brief",
        "Code review",
        "Landing page",
      ]);
      await app.screenshot("workspaces-templates");

      await visit(app, "Library", "Saved prompts (3)");
      assert.match(await shownText(app), /Templates \(3\)/);
      assert.deepEqual(await texts(app, ".qx-ws-title-box"), ["Research brief", "Code review", "Landing page"]);
      await app.screenshot("workspaces-library");

      await visit(app, "History", "History");
      assert.deepEqual(await texts(app, ".qx-ws-history-row .qx-ws-prompt-title"), titles);
      const dates = await texts(app, ".qx-ws-history-row .qx-ws-prompt-aside");
      const created = sql(home, "SELECT created_at FROM prompts ORDER BY created_at DESC LIMIT 1");
      assert.equal(dates[0], await app.execute(`return new Date(${lit(created)}).toLocaleDateString()`));
      await app.screenshot("workspaces-history");
    },
    { prepare: prepareLibrary },
  );
});

const projectCards = (app) => texts(app, ".qx-ws-project-card .qx-ws-card-title");
const offered = async (app) => (await texts(app, ".qx-ws-prompt-title")).filter((t) => t.startsWith("+ "));

test("a project is made, filled, emptied and deleted", { timeout: 120000 }, async () => {
  await withApp(
    "workspaces-project-road",
    async (app, home) => {
      await visit(app, "Projects", "2 prompts");
      const field = await byXPath(app, "//input[@placeholder='New project name']");
      await typeInto(app, field, "Launch\uE007");
      await app.waitFor(async () => (await projectCards(app)).includes("Launch"), "the new project");
      assert.deepEqual(await texts(app, ".qx-ws-project-card"), [
        "Launch0 promptsDelete",
        "Game1 promptDelete",
        "Website2 promptsDelete",
      ]);
      assert.equal(await app.execute("return document.querySelector('input').value"), "");
      const launch = sql(home, "SELECT id FROM projects WHERE name = 'Launch' AND deleted = 0");

      await clickButton(app, "Launch");
      await app.waitFor(async () => (await shownText(app)).includes("No prompts assigned yet."), "the detail");
      assert.deepEqual(await offered(app), ["+ Bug triage checklist", "+ Weekly research digest"]);
      await clickButton(app, "+ Bug triage checklist");
      await app.waitFor(async () => (await offered(app)).length === 1, "the prompt to move in");
      assert.equal(sql(home, "SELECT project_id FROM prompts WHERE title = 'Bug triage checklist'"), launch);
      assert.match(await shownText(app), /1 promptPrompts in this projectBug triage checklistRemove/);

      await clickButton(app, "Remove");
      await app.waitFor(async () => (await offered(app)).length === 2, "the prompt to move out");
      assert.equal(sql(home, "SELECT project_id IS NULL FROM prompts WHERE title = 'Bug triage checklist'"), "1");

      // Deleting asks first while "Ask before deleting…" is on (the default).
      await clickButton(app, "← All Projects");
      const deleteOf = (name) =>
        byXPath(
          app,
          `//div[contains(@class,'qx-ws-project-card')][.//button[normalize-space(.)=${lit(name)}]]//button[.='Delete']`,
        );
      const question = 'Delete the project "Launch"? Its prompts stay in your library, without a project.';
      assert.equal(await answerQuestion(app, async () => app.click(await deleteOf("Launch")), false), question);
      await frames(app);
      assert.deepEqual(await projectCards(app), ["Launch", "Game", "Website"]);
      assert.equal(sql(home, `SELECT deleted FROM projects WHERE id = '${launch}'`), "0");
      assert.equal(await answerQuestion(app, async () => app.click(await deleteOf("Launch")), true), question);
      await app.waitFor(async () => !(await projectCards(app)).includes("Launch"), "the project to go");
      assert.equal(sql(home, `SELECT deleted FROM projects WHERE id = '${launch}'`), "1");

      // Switched off, a delete runs at once; the project's prompts stay, without a project.
      await app.invoke("set_setting", { key: "confirm_destructive", value: "0" });
      await reload(app);
      await visit(app, "Projects", "2 prompts");
      await app.click(await deleteOf("Game"));
      await app.waitFor(async () => (await projectCards(app)).join() === "Website", "Game to go at once");
      assert.equal(sql(home, "SELECT project_id IS NULL FROM prompts WHERE title = 'Farming game loop'"), "1");
      await visit(app, "Home", "Command center");
      assert.deepEqual(await figures(app), { Prompts: "5", Favorites: "3", "Projects in use": "1" });
    },
    { prepare: prepareLibrary },
  );
});

test("a template is found by category and title and used in Diroda Duzaru", { timeout: 120000 }, async () => {
  await withApp(
    "workspaces-template-use",
    async (app) => {
      await visit(app, "Templates", "Research brief");
      const cards = () => texts(app, ".qx-ws-template .qx-ws-card-title");
      await typeInto(app, await byXPath(app, "//input[@placeholder='Search templates…']"), "RE");
      await app.waitFor(async () => (await cards(app)).join() === "Research brief,Code review", "the search");
      await app.click(await byXPath(app, "//select/option[@value='coding']"));
      await app.waitFor(async () => (await cards(app)).join() === "Code review", "the category");
      await clickButton(app, "Use");
      await app.waitFor(
        async () => (await editorText(app)) === library.templates[1].body,
        "the template's body in the editor",
      );
      assert.equal(await textOf(app, "nav button[aria-current=page]"), "Diroda Duzaru");
    },
    { prepare: prepareLibrary },
  );
});

test("a prompt opens from History", { timeout: 120000 }, async () => {
  await withApp(
    "workspaces-history-open",
    async (app) => {
      await visit(app, "History", "Coffee shop business plan");
      await app.click(await byXPath(app, "//button[.//span[normalize-space(.)='Coffee shop business plan']]"));
      await app.waitFor(
        async () => (await editorText(app)) === "Raw input of Coffee shop business plan",
        "the prompt in the editor",
      );
      assert.equal(await textOf(app, "nav button[aria-current=page]"), "Diroda Duzaru");
    },
    { prepare: prepareLibrary },
  );
});
