import type { LinkRef } from "../../../api/common";
import type { PleadingKind, ResponseKind } from "../../../api/enums";

// The pleadings as the views show them.

export type ParagraphType = "ALLEGATION" | "INCORPORATION" | "RESPONSE" | "DEFENSE" | "PRAYER";

export interface PleadingRow {
  id: string;
  title: string;
  kind: PleadingKind;
  filedAt: string | null;
  filedBy: string | null;
  court: string | null;
  docketNo: string | null;
  paragraphs: number;
  respondsTo: LinkRef | null;
  evidenceId: string | null;
}

export interface ParagraphView {
  id: string;
  number: string;
  ordinal: number;
  page: number | null;
  heading: string | null;
  type: ParagraphType | null;
  text: string;
  counts: LinkRef[];
  facts: LinkRef[];
  response: { kind: ResponseKind; pleading: LinkRef; number: string | null; text: string | null; note: string | null; confirmed: boolean } | null;
  answers: { pleading: LinkRef; number: string } | null;
}

export interface PleadingDetailView extends PleadingRow {
  paragraphList: ParagraphView[];
}

export interface MatrixRow {
  id: string;
  number: string;
  text: string;
  heading: string | null;
  counts: LinkRef[];
  facts: LinkRef[];
  witnesses: LinkRef[];
  response: ResponseKind | null;
  answeredAt: string | null;
}

export interface ResponseRow {
  id: string;
  pleading: LinkRef;
  number: string | null;
  answers: { pleading: LinkRef; number: string };
  kind: ResponseKind;
  text: string | null;
  allegation: string;
}

/** The matrix with the pair it sets side by side; no answer gives no rows. */
export interface ResponseMatrixView {
  complaint: LinkRef | null;
  answer: LinkRef | null;
  items: MatrixRow[];
  total: number;
}
