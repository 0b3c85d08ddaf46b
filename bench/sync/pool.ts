// Real engine output for the sync benchmark's compiles: a pool per mode, each compiled from a text that
// carries a ten-digit marker the benchmark replaces per compile, so no two stored compiles are alike while
// each keeps the size and shape of real output. Compiling all 6,000 of a run's compiles would take the
// engine many minutes; what sync's cost depends on is their size and shape.
// Run from web/:  npx vite-node ../bench/sync/pool.ts -- OUT_FILE
import { writeFileSync } from "node:fs";
import { compiledJson, modes } from "../lib/compiled";

const perMode = 12;
const subjects = [
  "a booking system for a bakery in Lisbon",
  "a dashboard for a gym in Cork",
  "an online store for a florist in Osaka",
  "a newsletter for a charity in Nairobi",
  "a quiz for a language school in Ghent",
  "a REST API for a car rental in Denver",
  "a support portal for a law firm in Leeds",
  "a recipe app for a brewery in Tallinn",
  "an event calendar for a theatre in Lyon",
  "a price calculator for a plumber in Hobart",
  "a photo gallery for a museum in Cusco",
  "an inventory tracker for a bike shop in Split",
];
const needs = [
  "It must load in under two seconds on a phone.",
  "It should work offline and sync later.",
  "It must keep customer data in the EU.",
  "It needs a search with filters.",
];

const [out] = process.argv.slice(2).filter((a) => a !== "--");
const pool: Record<string, { marker: string; json: string }[]> = {};
modes.forEach((mode, m) => {
  pool[mode] = subjects.slice(0, perMode).map((subject, i) => {
    const marker = String(9_000_000_000 + m * 100 + i);
    const text = `Build ${subject}. ${needs[i % needs.length]} It must show the order code ${marker} on every page.`;
    const json = compiledJson(text, mode);
    if (!json.includes(marker)) throw new Error(`the ${mode} output does not carry its text's marker`);
    return { marker, json };
  });
});
writeFileSync(out, JSON.stringify(pool));
