// Keeping record objects identical while their content is: a re-read of the library answers with new
// objects for every record, and memoised rows compare by identity, so without this every row draws again.

type Flat = object;

/** True when two flat records hold the same keys with the same values (Object.is per value). */
export function sameRecord(a: Flat, b: Flat): boolean {
  if (a === b) return true;
  const ka = Object.keys(a);
  if (ka.length !== Object.keys(b).length) return false;
  for (const k of ka) {
    if (!Object.prototype.hasOwnProperty.call(b, k)) return false;
    if (!Object.is((a as Record<string, unknown>)[k], (b as Record<string, unknown>)[k])) return false;
  }
  return true;
}

/**
 * The `next` list with each record that equals the `prev` record of the same id replaced by that previous
 * object; when every record and the order are unchanged, `prev` itself is returned.
 */
export function reconcileRecords<T extends Flat>(
  prev: readonly T[],
  next: readonly T[],
  idOf: (record: T) => string = (r) => String((r as { id?: unknown }).id),
): T[] {
  const byId = new Map<string, T>();
  for (const record of prev) byId.set(idOf(record), record);
  let same = prev.length === next.length;
  const out = next.map((record, i) => {
    const old = byId.get(idOf(record));
    const kept = old !== undefined && sameRecord(old, record) ? old : record;
    if (same && kept !== prev[i]) same = false;
    return kept;
  });
  return same ? (prev as T[]) : out;
}
