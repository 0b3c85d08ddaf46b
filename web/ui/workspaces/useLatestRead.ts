import { useCallback, useRef, useState } from "react";
import { reconcileRecords } from "../lists";

/**
 * A list read from the store into a view of its own. Reads may overlap and answer in any order: only the
 * newest read's answer is kept, and "loading" lasts until it has come. A failed read keeps the list as it
 * was (empty on the first read). Records that did not change keep their objects, so their cards do not
 * draw again.
 */
export function useLatestRead<T extends { id: string }>(fetch: () => Promise<T[]>) {
  const [list, setList] = useState<readonly T[]>([]);
  const [loading, setLoading] = useState(true);
  const sequence = useRef(0);
  const read = useCallback(async () => {
    const mine = ++sequence.current;
    setLoading(true);
    try {
      const answer = await fetch();
      if (mine === sequence.current) setList((prev) => reconcileRecords(prev, Array.isArray(answer) ? answer : []));
    } catch {
      // The list stays as it was; the view shows no message (its store calls fail silently).
    } finally {
      if (mine === sequence.current) setLoading(false);
    }
  }, [fetch]);
  return { list, loading, read };
}
