// The comparison of two versions of a document: the blocks as read, the
// block-by-block redline, the word-level diff and the summary with its pills.
export { compareBlocks, diffDocuments } from "./blocks";
export { comparisonPills, comparisonSummary, type SummaryPill } from "./summary";
export { diffWords } from "./words";
export type { BlockChange, ComparedBlock, Comparison, ComparisonSummary, DiffEntry, DiffPiece, PieceKind } from "./types";
