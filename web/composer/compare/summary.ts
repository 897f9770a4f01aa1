import { isNumberedParagraph } from "../model/outline";
import { resolveAllChanges } from "../model/changes";
import type { ComposerTree } from "../model/tree";
import { compareBlocks } from "./blocks";
import type { ComparisonSummary, DiffEntry } from "./types";

const month = "(?:January|February|March|April|May|June|July|August|September|October|November|December)";
// One pattern, so that a figure is read once: a date before the numbers in
// it, money and percentages before the bare number.
const figurePattern = new RegExp(
  [
    String.raw`\$ ?\d+(?:,\d+)*(?:\.\d+)?`,
    String.raw`\b${month}\s+\d{1,2},?\s+\d{4}\b`,
    String.raw`\b\d{1,2}\s+${month}\s+\d{4}\b`,
    String.raw`\b\d{4}-\d{2}-\d{2}\b`,
    String.raw`\b\d{1,2}/\d{1,2}/\d{2,4}\b`,
    String.raw`\b\d+(?:[.,]\d+)*\s?%`,
    String.raw`\b\d{1,3}(?:,\d{3})+(?:\.\d+)?\b`,
  ].join("|"),
  "g",
);
const citationPattern = /\[cites ([^\s\]]+)/g;

const setOf = (text: string, pattern: RegExp, pick: (match: RegExpMatchArray) => string) =>
  new Set(Array.from(text.matchAll(pattern), pick));

/** The money, figures, percentages and dates in a text, white space made single blanks. */
export function figuresIn(text: string): Set<string> {
  return setOf(text, figurePattern, (match) => match[0].replace(/\s+/g, " "));
}

/** The evidence codes the text cites ("[cites {code}"). */
function citationsIn(text: string): Set<string> {
  return setOf(text, citationPattern, (match) => match[1] ?? "");
}

const only = (one: Set<string>, other: Set<string>) => [...one].filter((each) => !other.has(each));
const sideText = (tree: ComposerTree) => compareBlocks(tree).map((block) => block.text).join("\n");
const numberedCount = (tree: ComposerTree) => resolveAllChanges(tree, "accept").content.filter(isNumberedParagraph).length;
const count = (diff: readonly DiffEntry[], change: DiffEntry["change"]) => diff.filter((each) => each.change === change).length;

/** What changed between two versions: blocks, cited evidence, figures and the number of numbered paragraphs. */
export function comparisonSummary(from: ComposerTree, to: ComposerTree, diff: readonly DiffEntry[]): ComparisonSummary {
  const before = sideText(from);
  const after = sideText(to);
  const [citedBefore, citedAfter] = [citationsIn(before), citationsIn(after)];
  const [figuresBefore, figuresAfter] = [figuresIn(before), figuresIn(after)];
  return {
    added: count(diff, "added"),
    removed: count(diff, "removed"),
    changed: count(diff, "changed"),
    citationsAdded: only(citedAfter, citedBefore),
    citationsRemoved: only(citedBefore, citedAfter),
    figuresAdded: only(figuresAfter, figuresBefore),
    figuresRemoved: only(figuresBefore, figuresAfter),
    numberedBefore: numberedCount(from),
    numberedAfter: numberedCount(to),
  };
}

export interface SummaryPill {
  tone: "neutral" | "green" | "red";
  text: string;
}

/** The summary's pills in the order shown: the counts, the numbering when it moved, citations and figures added and removed. */
export function comparisonPills(summary: ComparisonSummary): SummaryPill[] {
  const pills: SummaryPill[] = [
    { tone: "neutral", text: `${summary.changed} changed` },
    { tone: "neutral", text: `${summary.added} added` },
    { tone: "neutral", text: `${summary.removed} removed` },
  ];
  if (summary.numberedBefore !== summary.numberedAfter) {
    pills.push({ tone: "neutral", text: `¶ ${summary.numberedBefore} → ${summary.numberedAfter}` });
  }
  const signed = (values: readonly string[], tone: "green" | "red") =>
    values.map((value) => ({ tone, text: `${tone === "green" ? "+" : "−"} ${value}` }));
  pills.push(...signed(summary.citationsAdded, "green"), ...signed(summary.citationsRemoved, "red"));
  pills.push(...signed(summary.figuresAdded, "green"), ...signed(summary.figuresRemoved, "red"));
  return pills;
}
