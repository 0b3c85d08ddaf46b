// The five workspaces besides Diroda Duzaru in the real-window benchmark: the first render of each (from the
// click on its rail button to the settled paint of its lists, its own store read included) and one search
// keystroke in Templates. Each ends back in Diroda Duzaru, as the next measure expects.
import { elementBy, timeClick, timeKey } from "./page.mjs";

const backspace = "\uE003";
const templateSearch = 'input[aria-label="Search templates"]';

const railButton = (app, label) =>
  elementBy(
    app,
    "return [...document.querySelectorAll('.qx-rail-nav button')].find((b) => b.textContent === arguments[0]) ?? null",
    label,
  );

async function goTo(app, label, ready) {
  const button = await railButton(app, label);
  if (!button) throw new Error(`no rail button ${label}`);
  return timeClick(app, button, { until: ready });
}

// What shows that a view has drawn what the library holds.
const views = [
  ["Home", ".qx-ws-figure"],
  ["Projects", ".qx-ws-project-card"],
  ["Templates", ".qx-ws-template"],
  ["Library", ".qx-ws-title-box"],
  ["History", ".qx-ws-history-row"],
];

export const workspaceMeasures = [
  ...views.map(([label, ready]) => ({
    name: `${label}: first render`,
    unit: "ms",
    aim: 1.5,
    actions: 6,
    async run(ctx) {
      const samples = [];
      for (let i = 0; i < 3; i++) {
        samples.push(await goTo(ctx.app, label, ready));
        await goTo(ctx.app, "Diroda Duzaru", ".qx-sidebar-list");
      }
      return samples;
    },
  })),
  {
    name: "Templates search keystroke",
    unit: "ms",
    aim: 1.5,
    actions: 14,
    async run(ctx) {
      await goTo(ctx.app, "Templates", ".qx-ws-template");
      // The first letter into an empty field, every time: the field is emptied (untimed) in between.
      const samples = [];
      for (let i = 0; i < 6; i++) {
        samples.push(await timeKey(ctx.app, templateSearch, ctx.letter()));
        await timeKey(ctx.app, templateSearch, backspace);
      }
      await goTo(ctx.app, "Diroda Duzaru", ".qx-sidebar-list");
      return samples;
    },
  },
];
