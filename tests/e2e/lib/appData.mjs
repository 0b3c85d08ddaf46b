// Where the application keeps its files inside a scenario's fresh XDG folders.
import path from "node:path";

export const appDataDir = (home) => path.join(home.data, "com.quorvel.app");
export const dbFile = (home) => path.join(appDataDir(home), "quorvel.sqlite3");
