// Date formatting with formatters made once: an Intl.DateTimeFormat costs far more to make than to use, and
// lists format a date per row.

/**
 * A formatter in the user's locale, made on its first use and kept: making them at load would hold up the
 * page's first paint, which shows no date.
 */
export function dateFormat(options?: Intl.DateTimeFormatOptions): () => Intl.DateTimeFormat {
  let made: Intl.DateTimeFormat | undefined;
  return () => (made ??= new Intl.DateTimeFormat(undefined, options));
}

const shortDay = dateFormat({ month: "short", day: "numeric" });
const shortTime = dateFormat({ hour: "numeric", minute: "2-digit" });
const localeDate = dateFormat();
const localeDateTime = dateFormat({
  year: "numeric",
  month: "numeric",
  day: "numeric",
  hour: "numeric",
  minute: "numeric",
  second: "numeric",
});

function parse(stamp: string): Date | null {
  const date = new Date(stamp);
  return Number.isNaN(date.getTime()) ? null : date;
}

/** "Mar 1 · 9:15 AM" in the user's locale; a time stamp that does not parse is shown as it is. */
export function formatCreated(createdAt: string): string {
  const date = parse(createdAt);
  if (!date) return String(createdAt);
  return `${shortDay().format(date)} · ${shortTime().format(date)}`;
}

/** The date alone in the user's locale (as toLocaleDateString()); an unparsable stamp as it is. */
export function formatLocaleDate(stamp: string): string {
  const date = parse(stamp);
  return date ? localeDate().format(date) : String(stamp);
}

/** Date and time in the user's locale (as toLocaleString()); an unparsable stamp as it is. */
export function formatLocaleDateTime(stamp: string): string {
  const date = parse(stamp);
  return date ? localeDateTime().format(date) : String(stamp);
}
