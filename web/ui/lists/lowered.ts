// Lower-cased record fields for case-insensitive search, made once per record object: a search keystroke
// over 10,000 prompts then compares texts instead of lower-casing every title and raw input again. Records
// are kept identical while unchanged (reconcileRecords), so the cache lives across re-reads of the library.

const cache = new WeakMap<object, Record<string, string>>();

/** `String(record[field]).toLowerCase()`, remembered for this record object. */
export function lowered(record: object, field: string): string {
  let fields = cache.get(record);
  if (!fields) {
    fields = Object.create(null) as Record<string, string>;
    cache.set(record, fields);
  }
  let text = fields[field];
  if (text === undefined) {
    text = String((record as Record<string, unknown>)[field]).toLowerCase();
    fields[field] = text;
  }
  return text;
}
