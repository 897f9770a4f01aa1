import type { DiffPiece, PieceKind } from "./types";

/**
 * Above this many token pairs the table of common subsequences would grow too
 * large to build in the page: the texts are shown as one deletion and one
 * insertion instead.
 */
export const maxTokenPairs = 1_500_000;

// White space; a word (letters, digits, "_" and the characters that hold
// figures and names together: ' ’ $ % . , -); any other single character.
const tokenPattern = /\s+|[\p{L}\p{N}_'’$%.,-]+|[^]/gu;

export function wordTokens(text: string): string[] {
  return text.match(tokenPattern) ?? [];
}

function push(pieces: DiffPiece[], kind: PieceKind, text: string): void {
  if (text === "") return;
  const last = pieces.at(-1);
  if (last && last.kind === kind) last.text += text;
  else pieces.push({ kind, text });
}

/** Each token as a small number, equal tokens alike, so the table compares numbers. */
function codes(a: readonly string[], b: readonly string[]): [Int32Array, Int32Array] {
  const ids = new Map<string, number>();
  const code = (tokens: readonly string[]) =>
    Int32Array.from(tokens, (token) => {
      let id = ids.get(token);
      if (id === undefined) ids.set(token, (id = ids.size));
      return id;
    });
  return [code(a), code(b)];
}

/**
 * The word-level redline from a to b: a longest common subsequence of their
 * tokens; where they part, a's token is deleted when keeping b's would lose
 * nothing, else b's is inserted. Adjacent pieces of a kind are merged.
 */
export function diffWords(a: string, b: string): DiffPiece[] {
  const pieces: DiffPiece[] = [];
  const left = wordTokens(a);
  const right = wordTokens(b);
  const n = left.length;
  const m = right.length;
  if (n * m > maxTokenPairs) {
    push(pieces, "del", a);
    push(pieces, "ins", b);
    return pieces;
  }
  const [x, y] = codes(left, right);
  // lengths[i * width + j]: the longest common subsequence of left[i..] and right[j..].
  const width = m + 1;
  const lengths = new Int32Array((n + 1) * width);
  for (let i = n - 1; i >= 0; i -= 1) {
    for (let j = m - 1; j >= 0; j -= 1) {
      const at = i * width + j;
      lengths[at] =
        x[i] === y[j] ? lengths[at + width + 1]! + 1 : Math.max(lengths[at + width]!, lengths[at + 1]!);
    }
  }
  let i = 0;
  let j = 0;
  while (i < n && j < m) {
    if (x[i] === y[j]) {
      push(pieces, "same", left[i]!);
      i += 1;
      j += 1;
    } else if (lengths[(i + 1) * width + j]! >= lengths[i * width + j + 1]!) {
      push(pieces, "del", left[i]!);
      i += 1;
    } else {
      push(pieces, "ins", right[j]!);
      j += 1;
    }
  }
  for (; i < n; i += 1) push(pieces, "del", left[i]!);
  for (; j < m; j += 1) push(pieces, "ins", right[j]!);
  return pieces;
}
