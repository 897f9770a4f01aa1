import type { FileChild } from "docx";
import type { CitationForm } from "../citations/authority";
import type { TableOfAuthoritiesEntry } from "../citations/table";
import type { BlockNode, CaseData, CourtFormat, FootnoteNode } from "../model/tree";
import type { ContentsEntry } from "./contents";

export interface DocxOptions {
  format: CourtFormat;
  caseData: CaseData;
  /** The document's title, for the caption and the file's properties. */
  title: string;
  /** Evidence id -> exhibit label, for the evidence filed as exhibits. */
  exhibits: ReadonlyMap<string, string> | Readonly<Record<string, string>>;
}

/** The tables of contents and authorities, present only when the document holds one of them. */
export interface DocxTables {
  contents: ContentsEntry[];
  authorities: TableOfAuthoritiesEntry[];
}

/** What the writer keeps while it goes through the document. */
export interface ExportState {
  /** The number of each footnote, in document order from 1. */
  footnotes: Map<FootnoteNode, number>;
  /** The running number of numbered paragraphs. */
  paragraph: number;
  /** The running revision id of tracked changes. */
  revision: number;
  citationForms: ReadonlyMap<string, CitationForm>;
  tables: DocxTables | null;
  /** The block being written is the document's first. */
  first: boolean;
  /** The time given to tracked changes that carry none. */
  now: string;
}

export interface DocxContext {
  format: CourtFormat;
  caseData: CaseData;
  title: string;
  exhibits: ReadonlyMap<string, string>;
  state: ExportState;
  /** Writes blocks inside another block (a quote's) at the given depth. */
  writeBlocks: (blocks: readonly BlockNode[], depth: number) => FileChild[];
}

/** A block's writer: the Word paragraphs and tables it becomes, at a depth of enclosing quotes. */
export type BlockWriter<B extends BlockNode = BlockNode> = (block: B, context: DocxContext, depth: number) => FileChild[];

/** The next revision id: 1, 2, ... in the order the changes are written. */
export function nextRevision(state: ExportState): number {
  state.revision += 1;
  return state.revision;
}

export function exhibitLabels(exhibits: DocxOptions["exhibits"]): ReadonlyMap<string, string> {
  return exhibits instanceof Map ? exhibits : new Map(Object.entries(exhibits));
}
