// Short forms of long texts, as the research section and the Composer's
// panels show titles and comments.

/** Cuts a text to `max` characters (code points), with "…" when cut. */
export function cut(text: string, max: number): string {
  const chars = [...text];
  return chars.length > max ? `${chars.slice(0, max).join("")}…` : text;
}
