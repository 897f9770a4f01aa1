// Expected testimony says what a witness may have information about, never
// what the witness will say: a summary that promises testimony is held back.

const promises = /\b(will testify|will state|testified that|will confirm)\b/i;

/** The summary's sentences: cut after ".", "!" or "?" followed by white space, and at line breaks. */
export function sentences(summary: string): string[] {
  return summary
    .split(/(?<=[.!?])\s+|\r\n|\r|\n/)
    .map((s) => s.trim())
    .filter((s) => s !== "");
}

/** The first sentence that promises testimony (as whole words, in any letter case), or null. */
export function promisedTestimony(summary: string): string | null {
  return sentences(summary).find((s) => promises.test(s)) ?? null;
}
