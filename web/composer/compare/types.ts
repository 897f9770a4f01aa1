// What a comparison of two versions of a document is made of.

export type PieceKind = "same" | "ins" | "del";

/** A run of text of the redline: unchanged, inserted or deleted. */
export interface DiffPiece {
  kind: PieceKind;
  text: string;
}

/** A top-level block as the comparison reads it. */
export interface ComparedBlock {
  /** The block's id, or "#" and its index when it has none. */
  blockId: string;
  /** The outline kind: "numbered" for a numbered paragraph, else the block's type. */
  kind: string;
  /** "¶ {n}" for a numbered paragraph, else null. */
  label: string | null;
  text: string;
}

export type BlockChange = "same" | "changed" | "added" | "removed";

export interface DiffEntry {
  blockId: string;
  change: BlockChange;
  kind: string;
  label: string | null;
  pieces: DiffPiece[];
}

export interface ComparisonSummary {
  added: number;
  removed: number;
  changed: number;
  citationsAdded: string[];
  citationsRemoved: string[];
  figuresAdded: string[];
  figuresRemoved: string[];
  numberedBefore: number;
  numberedAfter: number;
}
