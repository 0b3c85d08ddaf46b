// The store behind the window, read and written with the sqlite3 tool. Every call waits out a write the
// application is committing at that moment instead of failing with "locked".
import { execFileSync } from "node:child_process";
import { dbFile } from "./appData.mjs";

const busyTimeoutMs = 5000;

/** Runs `query` on the SQLite file `file`; resolves to its output without the last line break. */
export const sqlite = (file, query) =>
  execFileSync("sqlite3", ["-cmd", `.timeout ${busyTimeoutMs}`, file, query], { encoding: "utf8" }).replace(/\n$/, "");

export const sql = (home, query) => sqlite(dbFile(home), query);
export const sqlText = (text) => `'${String(text).replaceAll("'", "''")}'`;
export const setting = (home, key) => sql(home, `SELECT value FROM settings WHERE key = ${sqlText(key)}`);
