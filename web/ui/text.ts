/**
 * The first `max` UTF-16 units of `text`, one fewer where the cut would split a surrogate pair, so a
 * title, file name or summary line never ends in half a character (the store refuses lone surrogates).
 */
export function cutWhole(text: string, max: number): string {
  if (text.length <= max) return text;
  if (max <= 0) return "";
  const last = text.charCodeAt(max - 1);
  const splitsPair = last >= 0xd800 && last <= 0xdbff;
  return text.slice(0, splitsPair ? max - 1 : max);
}
