// Seeds a library for the real-window benchmark through the store's command-line harness: prompts with
// texts that never repeat, one to three compiles each, favourites, projects with prompts in them, and
// templates. Records go in through the sync commands, so their dates spread over two years as a real
// library's do. The compiles are the real engine's output for generated texts of the same kind, drawn from
// a pool per mode: compiling 20,000 texts would take the engine most of an hour, and what the window's cost
// depends on is a compile's size and shape, which the pool keeps.
// Run from web/:  npx vite-node ../bench/window/seed.ts -- STORE_BINARY DB_FILE PROMPTS
import { spawn } from "node:child_process";
import { createInterface } from "node:readline";
import { compiledJson, modes } from "../lib/compiled";

export interface Tier {
  prompts: number;
  projects: number;
  templates: number;
}

/** The libraries measured: a heavy user's templates and projects come with the large library. */
export const tiers: Record<number, Tier> = {
  10: { prompts: 10, projects: 2, templates: 10 },
  1000: { prompts: 1000, projects: 20, templates: 100 },
  10000: { prompts: 10000, projects: 100, templates: 1000 },
};

// A small seeded generator, so every library of a size is the same from run to run.
function generator(seed: number) {
  let s = seed >>> 0;
  const next = () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const pick = <T>(list: readonly T[]): T => list[Math.floor(next() * list.length)];
  const int = (lo: number, hi: number) => lo + Math.floor(next() * (hi - lo + 1));
  return { next, pick, int };
}

const things = [
  "website",
  "mobile app",
  "dashboard",
  "online store",
  "booking system",
  "newsletter",
  "landing page",
  "game",
  "chatbot",
  "REST API",
  "data pipeline",
  "logo",
  "brand guide",
  "blog post",
  "marketing plan",
  "inventory tracker",
  "recipe app",
  "fitness planner",
  "podcast script",
  "pitch deck",
  "CRM",
  "survey",
  "onboarding flow",
  "support portal",
  "price calculator",
  "event calendar",
  "photo gallery",
  "quiz",
];
const owners = [
  "bakery",
  "dental clinic",
  "yoga studio",
  "law firm",
  "bike shop",
  "school",
  "charity",
  "hotel",
  "start-up",
  "museum",
  "farm",
  "car rental",
  "bookshop",
  "brewery",
  "gym",
  "florist",
  "architect",
  "vet practice",
  "coffee roaster",
  "language school",
  "tailor",
  "record label",
  "plumber",
  "theatre",
];
const places = [
  "Lisbon",
  "Osaka",
  "Denver",
  "Nairobi",
  "Leeds",
  "Porto Alegre",
  "Tallinn",
  "Cork",
  "Hobart",
  "Quebec",
  "Bergen",
  "Cusco",
  "Da Nang",
  "Ghent",
  "Perth",
  "Tucson",
  "Split",
  "Lyon",
  "Gdansk",
  "Accra",
];
const needs = [
  "must load in under two seconds on a phone",
  "should work offline and sync later",
  "has to support sign-in with email",
  "must not use tracking cookies",
  "needs a dark mode and large text",
  "should export reports as CSV",
  "must be accessible to screen readers",
  "has to take card payments",
  "should send reminders by text message",
  "needs an admin area for three editors",
  "must keep customer data in the EU",
  "should show live stock levels",
  "needs a search with filters",
  "must handle ten thousand visitors a day",
  "should integrate with the accounting tool",
];
const extras = [
  "The budget is tight and the deadline is in {n} weeks.",
  "Our audience is mostly people over {n}.",
  "We already have {n} products photographed.",
  "The team is {n} people, none of them developers.",
  "Launch is planned for week {n} of next year.",
  "We expect about {n} orders a month at first.",
  "It replaces a spreadsheet with {n} tabs.",
  "Keep the tone friendly; we get {n} support emails a week.",
];
const verbs = ["Build", "Design", "Make", "Create", "Plan", "Write", "Set up", "Draft"];
const categories = ["coding", "writing", "design", "marketing", "research", "business", "education", "other"];

/** A prompt text never given before in this library (a counter word keeps the rare collision out). */
function promptText(rnd: ReturnType<typeof generator>, n: number): { title: string; text: string } {
  const thing = rnd.pick(things);
  const owner = rnd.pick(owners);
  const place = rnd.pick(places);
  const verb = rnd.pick(verbs);
  const parts = [`${verb} a ${thing} for a ${owner} in ${place}.`];
  const count = rnd.int(1, 4);
  const chosen = new Set<string>();
  while (chosen.size < count) chosen.add(rnd.pick(needs));
  for (const need of chosen) parts.push(`It ${need}.`);
  parts.push(rnd.pick(extras).replace("{n}", String(rnd.int(2, 90))));
  parts.push(`Reference ${n + 1}.`);
  return { title: `${verb} ${thing} for ${owner} (${place})`, text: parts.join(" ") };
}

const poolPerMode = 16;

/** Writes the library of `size` prompts into the store at `db` (which should not exist yet). */
export async function seedLibrary(storeBinary: string, db: string, size: number): Promise<void> {
  const tier = tiers[size] ?? { prompts: size, projects: Math.ceil(size / 100), templates: Math.ceil(size / 10) };
  const rnd = generator(size);
  const store = spawn(storeBinary, ["--db", db], { stdio: ["pipe", "pipe", "inherit"] });
  const answers = createInterface({ input: store.stdout });
  let sent = 0;
  let answered = 0;
  let failure: string | null = null;
  answers.on("line", (line) => {
    answered += 1;
    if (!line.startsWith('{"ok"') && failure === null) failure = line;
  });
  const send = (cmd: string, args: Record<string, unknown>) => {
    sent += 1;
    return store.stdin.write(`${JSON.stringify({ cmd, args })}\n`);
  };
  const drain = () => new Promise<void>((r) => store.stdin.once("drain", () => r()));

  const start = Date.parse("2025-01-01T08:00:00Z");
  const span = 2 * 365 * 24 * 3600 * 1000;
  const stamp = (fraction: number) => new Date(start + Math.floor(fraction * span)).toISOString();

  const pool = modes.map((mode) =>
    Array.from({ length: poolPerMode }, (_, i) => compiledJson(promptText(rnd, 1_000_000 + i).text, mode)),
  );

  send("set_setting", { key: "onboarding_seen", value: "1" });
  send("set_setting", { key: "start_workspace", value: "studio" });

  const projectIds: string[] = [];
  for (let i = 0; i < tier.projects; i++) {
    const id = crypto.randomUUID();
    projectIds.push(id);
    const at = stamp(i / tier.projects);
    send("upsert_project_from_sync", {
      project: {
        id,
        name: `${rnd.pick(owners)} ${rnd.pick(things)} ${i + 1}`,
        description: `Work for the ${rnd.pick(owners)} in ${rnd.pick(places)}.`,
        created_at: at,
        updated_at: at,
        deleted: false,
      },
    });
  }
  for (let i = 0; i < tier.templates; i++) {
    const at = stamp(i / tier.templates);
    const { title, text } = promptText(rnd, i);
    send("upsert_template_from_sync", {
      template: {
        id: crypto.randomUUID(),
        title: `Template: ${title}`,
        category: rnd.pick(categories),
        body: text,
        is_favorite: i % 10 === 0,
        created_at: at,
        updated_at: at,
        deleted: false,
      },
    });
  }
  for (let i = 0; i < tier.prompts; i++) {
    const id = crypto.randomUUID();
    const at = stamp(i / tier.prompts);
    const { title, text } = promptText(rnd, i);
    const ok = send("upsert_prompt_from_sync", {
      prompt: {
        id,
        title,
        raw_input: text,
        created_at: at,
        is_favorite: i % 50 === 0,
        project_id: projectIds.length > 0 && i % 2 === 0 ? rnd.pick(projectIds) : null,
        updated_at: at,
        deleted: false,
      },
    });
    if (!ok) await drain();
    const compiles = rnd.int(1, 3);
    for (let c = 0; c < compiles; c++) {
      const m = rnd.int(0, modes.length - 1);
      const mode = modes[m];
      const ok2 = send("insert_compile_from_sync", {
        compile: {
          id: crypto.randomUUID(),
          prompt_id: id,
          mode,
          compiled_json: rnd.pick(pool[m]),
          created_at: new Date(Date.parse(at) + (c + 1) * 60_000).toISOString(),
        },
      });
      if (!ok2) await drain();
    }
  }
  const closed = new Promise<void>((r) => answers.once("close", () => r()));
  const exited = new Promise<number | null>((r) => store.once("exit", r));
  store.stdin.end();
  const code = await exited;
  await closed;
  if (code !== 0 || failure !== null || answered !== sent) {
    throw new Error(`seeding failed (exit ${code}, ${answered}/${sent} answers): ${failure ?? ""}`);
  }
}

// Command line: seed one library.
const [storeBinary, db, size] = process.argv.slice(2).filter((a) => a !== "--");
if (storeBinary && db && size) {
  const t0 = performance.now();
  await seedLibrary(storeBinary, db, Number(size));
  console.error(`seeded ${size} prompts into ${db} in ${((performance.now() - t0) / 1000).toFixed(1)} s`);
}
