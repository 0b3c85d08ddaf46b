// What the real-window benchmark measures, in order, in one application per run. Each measure times its
// samples (ms, or MiB for memory) and counts the actions it did; "web process memory" comes last, after
// about 50 actions. To add one (a workspace's first render, a search keystroke there), append an entry:
//
//   { name: "Templates: first render", unit: "ms", aim: 1.5,
//     async run(ctx) {                       // ctx: { app, size, round, letter() }
//       const button = await elementBy(ctx.app, "return [...document.querySelectorAll('.qx-rail button')]" +
//         ".find((b) => b.textContent.includes('Templates'))");
//       return [await timeClick(ctx.app, button, { until: ".qx-templates" })];   // samples
//     } }
//
// and put the page back as the next measure expects it (the studio's Compose tab, sidebar search empty).
import { elementBy, timeClick, timeKey } from "./page.mjs";
import { workspaceMeasures } from "./workspaces.mjs";

const backspace = "\uE003";
export const sidebarRow = ".qx-sidebar-list .qx-prompt-main";
export const editor = 'textarea[aria-label="Raw input"]';
export const sidebarSearch = 'input[aria-label="Search prompts"]';

export const measures = [
  {
    name: "editor keystroke",
    unit: "ms",
    aim: 1.5,
    actions: 12,
    async run(ctx) {
      const samples = [];
      for (let i = 0; i < 12; i++) samples.push(await timeKey(ctx.app, editor, ctx.letter()));
      return samples;
    },
  },
  {
    name: "sidebar search keystroke",
    unit: "ms",
    aim: 2,
    actions: 12,
    async run(ctx) {
      // The first letter into an empty field, every time: the field is emptied (untimed) in between.
      const samples = [];
      for (let i = 0; i < 6; i++) {
        samples.push(await timeKey(ctx.app, sidebarSearch, ctx.letter()));
        await timeKey(ctx.app, sidebarSearch, backspace);
      }
      return samples;
    },
  },
  {
    name: "open a prompt and show its compile",
    unit: "ms",
    aim: 2,
    actions: 8,
    async run(ctx) {
      const samples = [];
      for (let i = 0; i < 8; i++) {
        // A different row each time, never the one already open.
        const row = await elementBy(
          ctx.app,
          `const rows = [...document.querySelectorAll(arguments[0])].filter((r) => !r.classList.contains("qx-active"));
           return rows[arguments[1] % rows.length] ?? null;`,
          sidebarRow,
          i + 1,
        );
        if (!row) throw new Error("no prompt row to open");
        samples.push(await timeClick(ctx.app, row, { until: ".qx-studio-right .qx-decisions" }));
      }
      return samples;
    },
  },
  {
    name: "sidebar scroll",
    unit: "ms",
    aim: 2,
    actions: 18,
    async run(ctx) {
      // Wheel-free scrolling the way the keyboard does it: End and Home in the focused list.
      const samples = [];
      for (let i = 0; i < 9; i++) {
        samples.push(await timeKey(ctx.app, sidebarRow, "\uE010"));
        samples.push(await timeKey(ctx.app, sidebarRow, "\uE011"));
      }
      return samples;
    },
  },
  ...workspaceMeasures,
];
