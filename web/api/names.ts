// How the service's records name people, as the client and the sample backend
// both derive it. No schemas here, so views may import it.

/**
 * A witness's initials when the record has none: the name without a leading
 * "Hon.", split at blanks and commas, the first letters of the first two words
 * that begin with a capital letter; "?" when no word does.
 */
export function nameInitials(fullName: string): string {
  const words = fullName
    .trim()
    .replace(/^Hon\.\s*/, "")
    .split(/[\s,]+/)
    .filter((word) => /^\p{Lu}/u.test(word));
  return words.length === 0 ? "?" : words.slice(0, 2).map((word) => [...word][0]!).join("");
}
