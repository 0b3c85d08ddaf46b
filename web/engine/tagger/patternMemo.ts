// The tagger library parses a match pattern from its text on every call, and its verb-phrase finder alone
// runs some twenty fixed patterns on every text, which costs more than the matching itself. This keeps
// each pattern's parse and hands every caller a copy of its own: one of the library's calls marks the
// tokens it is given, so a shared parse would carry that mark into the next use.

type Parse = (pattern: unknown, options?: unknown, world?: unknown) => unknown;

/** Parses kept at most; past this many the memo starts over, so patterns built from texts cannot pile up. */
export const PATTERN_MEMO_SIZE = 4096;

/** A deep copy of a parse: plain objects and arrays copied, sets copied, everything else shared. */
export function copyParse<T>(value: T): T {
  if (Array.isArray(value)) return value.map(copyParse) as T;
  if (value instanceof Set) return new Set(value) as T;
  if (value === null || typeof value !== "object" || value instanceof RegExp) return value;
  const out: Record<string, unknown> = {};
  for (const key of Object.keys(value)) out[key] = copyParse((value as Record<string, unknown>)[key]);
  return out as T;
}

const hasOptions = (options: unknown): boolean =>
  options !== undefined && options !== null && (typeof options !== "object" || Object.keys(options).length > 0);

/**
 * `parse` with its answers kept per pattern text. Only a text pattern without options is kept; anything
 * else, and every failure, goes to `parse` as it stands.
 */
export function memoizedParse(parse: Parse): Parse {
  const parsed = new Map<string, unknown>();
  return function (this: unknown, pattern, options, world) {
    if (typeof pattern !== "string" || hasOptions(options)) return parse.call(this, pattern, options, world);
    let kept = parsed.get(pattern);
    if (kept === undefined) {
      kept = parse.call(this, pattern, options, world);
      if (parsed.size >= PATTERN_MEMO_SIZE) parsed.clear();
      parsed.set(pattern, kept);
    }
    return copyParse(kept);
  };
}
