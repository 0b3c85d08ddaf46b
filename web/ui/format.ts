// Date formatting with formatters made once: an Intl.DateTimeFormat costs far more to make than to use, and
// lists format a date per row.

const shortDay = new Intl.DateTimeFormat(undefined, { month: "short", day: "numeric" });
const shortTime = new Intl.DateTimeFormat(undefined, { hour: "numeric", minute: "2-digit" });
const localeDate = new Intl.DateTimeFormat();
const localeDateTime = new Intl.DateTimeFormat(undefined, {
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
  return `${shortDay.format(date)} · ${shortTime.format(date)}`;
}

/** The date alone in the user's locale (as toLocaleDateString()); an unparsable stamp as it is. */
export function formatLocaleDate(stamp: string): string {
  const date = parse(stamp);
  return date ? localeDate.format(date) : String(stamp);
}

/** Date and time in the user's locale (as toLocaleString()); an unparsable stamp as it is. */
export function formatLocaleDateTime(stamp: string): string {
  const date = parse(stamp);
  return date ? localeDateTime.format(date) : String(stamp);
}
