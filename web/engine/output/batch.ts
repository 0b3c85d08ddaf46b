/** One entry per non-blank line, trimmed, in order; CR LF, CR and LF all end a line. */
export function splitBatchInput(text: string): string[] {
  if (typeof text !== "string") return [];
  return text
    .split(/\r\n|\r|\n/)
    .map((line) => line.trim())
    .filter((line) => line !== "");
}
