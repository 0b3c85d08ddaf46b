// One classifier turns any failure into a short summary for the user, keeping the raw text for "Details".

export interface ClassifiedError {
  summary: string;
  raw: string;
}

/**
 * The raw text of a thrown value: a stack when there is one, led by the error's name and message, else a
 * message, else the value itself.
 */
export function errorText(value: unknown): string {
  if (value instanceof Error) {
    if (typeof value.stack !== "string" || value.stack === "") return String(value.message);
    // WebKit's stacks list only the frames; without the message the note's details and the classifier
    // would miss what failed.
    const head = value.message ? `${value.name}: ${value.message}` : String(value.name);
    return value.stack.startsWith(head) ? value.stack : `${head}\n${value.stack}`;
  }
  if (value !== null && typeof value === "object" && "message" in value) {
    const message = (value as { message: unknown }).message;
    return message === null || message === undefined ? String(value) : String(message);
  }
  return String(value);
}

// WebKit words a request that never reached the server "Load failed".
const networkWords = [
  "network",
  "fetch",
  "failed to fetch",
  "load failed",
  "econnrefused",
  "enotfound",
  "timed out",
  "timeout",
];
const databaseWords = [
  "sqlite",
  "database is locked",
  "constraint failed",
  "no such table",
  "disk i/o error",
  "database",
];

export const networkSummary = "Couldn't reach the server. Check your connection and try again.";
export const databaseSummary = "Couldn't save — a local database error occurred.";
export const genericSummary = "Something went wrong. Please try again.";

export function classifyError(value: unknown): ClassifiedError {
  const raw = errorText(value);
  const lower = raw.toLowerCase();
  // Network first: a text naming both is a network failure.
  if (networkWords.some((w) => lower.includes(w))) return { summary: networkSummary, raw };
  if (databaseWords.some((w) => lower.includes(w))) return { summary: databaseSummary, raw };
  return { summary: genericSummary, raw };
}
