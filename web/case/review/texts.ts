import { modKey } from "../../shell/environment";
import type { Decision } from "./calls";

// The review queue's texts in one place.

const quoted = (title: string) => `“${title}”`;
/** What a batch does to each suggestion: a decision, or the reopen that undoes one. */
export type ReviewStep = Decision | "reopen";

const verb: Readonly<Record<ReviewStep, { done: string; not: string }>> = {
  accept: { done: "Accepted", not: "accepted" },
  reject: { done: "Rejected", not: "rejected" },
  reopen: { done: "Reopened", not: "reopened" },
};

export const reviewTexts = {
  title: "Review queue",
  suggestion: "Suggestion",
  kind: "Kind",
  from: "From",
  held: "Held",
  proposed: "Proposed",
  waiting: (n: number) => `${n} waiting`,
  selected: (n: number) => `${n} selected`,
  noSelection: "No selection",
  empty: "Nothing waiting for review",
  noMatches: "No matches",
  accept: (n: number) => (n > 1 ? `Accept ${n}` : "Accept"),
  reject: (n: number) => (n > 1 ? `Reject ${n}` : "Reject"),
  acceptShortcut: `${modKey}↵`,
  suggested: "Suggested · needs review",
  sub: (kind: string, agent: string) => `${kind} · ${agent} agent`,
  openDocument: "Open Document",
  sources: "Sources",
  heldRow: (at: string, note: string | null) => (note ? `${at} · ${note}` : at),
  decided: (decision: Decision, rows: readonly { title: string }[]) =>
    `${verb[decision].done} ${rows.length === 1 ? quoted(rows[0]!.title) : `${rows.length} suggestions`}`,
  partlyFailed: (step: ReviewStep, titles: readonly string[], cause: string | null) =>
    `${titles.length === 1 ? quoted(titles[0]!) : `${titles.length} suggestions`} ${titles.length === 1 ? "wasn’t" : "weren’t"} ${verb[step].not}` +
    `${titles.length > 1 ? ` (${titles.map(quoted).join(", ")})` : ""}; the others were.${cause ? ` ${cause}` : ""}`,
} as const;
