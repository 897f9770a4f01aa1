// What a comparison of two versions of a document is made of. Plain JSON
// object types, so an answer holding them is the contract's JSON.

export type PieceKind = "same" | "ins" | "del";

/** A run of text of the redline: unchanged, inserted or deleted. */
export type DiffPiece = {
  kind: PieceKind;
  text: string;
};

/** A top-level block as the comparison reads it. */
export type ComparedBlock = {
  /** The block's id, or "#" and its index when it has none. */
  blockId: string;
  /** The outline kind: "numbered" for a numbered paragraph, else the block's type. */
  kind: string;
  /** "¶ {n}" for a numbered paragraph, else null. */
  label: string | null;
  text: string;
};

export type BlockChange = "same" | "changed" | "added" | "removed";

export type DiffEntry = {
  blockId: string;
  change: BlockChange;
  kind: string;
  label: string | null;
  pieces: DiffPiece[];
};

export type ComparisonSummary = {
  added: number;
  removed: number;
  changed: number;
  citationsAdded: string[];
  citationsRemoved: string[];
  figuresAdded: string[];
  figuresRemoved: string[];
  numberedBefore: number;
  numberedAfter: number;
};

/** Two versions compared: their labels, the redline block by block, and the summary. */
export type Comparison = {
  from: string;
  to: string;
  diff: DiffEntry[];
  summary: ComparisonSummary;
};
