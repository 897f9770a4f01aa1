// Only addresses a reader can follow safely become links in the file; any
// other (javascript:, file:, a relative path, a broken address) stays text.
const linkSchemes = new Set(["http:", "https:", "mailto:"]);

/** The address to write as a hyperlink, or null when the text should stay plain. */
export function linkTarget(href: string | null | undefined): string | null {
  const address = href?.trim();
  if (!address || !URL.canParse(address)) return null;
  return linkSchemes.has(new URL(address).protocol) ? address : null;
}
