// The evidence prefix of a case opened by hand: every document is cited with
// it, so it must stay short and plain.

const prefixPattern = /^[A-Z0-9-]{2,12}$/;

/** The prefix a client's name gives: its first plain word, upper-cased, cut to 12 and padded with "X" to 2. */
export function evidencePrefixFrom(client: string): string {
  const words = client
    .toUpperCase()
    .replace(/[^A-Z0-9 ]/g, "")
    .split(" ")
    .filter((w) => w !== "");
  const first = words[0];
  if (first === undefined) return "";
  return first.slice(0, 12).padEnd(2, "X");
}

/** The prefix used: the field when not blank, else the one the client gives; upper-cased. */
export function prefixInUse(field: string, client: string): string {
  return (field.trim() !== "" ? field.trim() : evidencePrefixFrom(client)).toUpperCase();
}

export const isValidPrefix = (prefix: string): boolean => prefixPattern.test(prefix);
