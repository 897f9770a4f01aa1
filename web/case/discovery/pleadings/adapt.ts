import type { CountRef, LinkRef } from "../../../api/common";
import type { FactMatrix, Pleading, PleadingDetail, PleadingParagraph, ResponseMatrix } from "../../../api/pleadings";
import type { PleadingKind } from "../../../api/enums";
import type { MatrixRow, ParagraphType, ParagraphView, PleadingDetailView, PleadingRow, ResponseRow } from "./model";

// The pleading answers made into view records, and the response matrix
// joined from the complaint, its answer's responses and the fact matrix.

/** What the sample adds to a paragraph: its heading, its type, and each count's label. */
type ParagraphAnswer = Omit<PleadingParagraph, "counts"> & { counts: (CountRef & { label?: string })[]; heading?: string | null; type?: ParagraphType | null };

export const pleadingRow = (p: Pleading & { filedBy?: string | null }): PleadingRow => ({
  id: p.id,
  title: p.title,
  kind: p.kind,
  filedAt: p.filedAt,
  filedBy: p.filedBy ?? null,
  court: p.court,
  docketNo: p.docketNo,
  paragraphs: p.paragraphs,
  respondsTo: p.respondsTo,
  evidenceId: p.evidenceId,
});

const responding: readonly PleadingKind[] = ["ANSWER", "REPLY"];
const alleging: readonly PleadingKind[] = ["COMPLAINT", "COUNTERCLAIM", "THIRD_PARTY_COMPLAINT", "AMENDED_PLEADING"];

/** A paragraph's type: a defense; else a response when it answers another or sits in an answer or reply; else an allegation of a complaint-like pleading; else none. */
export function paragraphType(paragraph: Pick<PleadingParagraph, "defense" | "answers">, kind: PleadingKind): ParagraphType | null {
  if (paragraph.defense) return "DEFENSE";
  if (paragraph.answers || responding.includes(kind)) return "RESPONSE";
  if (alleging.includes(kind)) return "ALLEGATION";
  return null;
}

const paragraphView = (p: ParagraphAnswer, kind: PleadingKind): ParagraphView => {
  const first = p.responses[0];
  return {
    id: p.id,
    number: p.number,
    ordinal: p.ordinal,
    page: p.page,
    heading: p.heading ?? null,
    type: p.type !== undefined ? p.type : paragraphType(p, kind),
    text: p.text,
    counts: p.counts.map((c) => ({ id: String(c.number), label: c.label ?? `Count ${c.number}` })),
    facts: p.facts,
    response: first ? { kind: first.kind, pleading: first.pleading, number: first.number, text: first.text, note: first.note, confirmed: first.confirmed } : null,
    answers: p.answers,
  };
};

export const pleadingDetail = (p: Omit<PleadingDetail, "paragraphList"> & { filedBy?: string | null; paragraphList: ParagraphAnswer[] }): PleadingDetailView => ({
  ...pleadingRow(p),
  paragraphList: p.paragraphList.map((x) => paragraphView(x, p.kind)),
});

/** The answer of a pleading: the first pleading of kind ANSWER that responds to it, by its title. */
const answerRow = (pleadings: readonly PleadingRow[], id: string) => pleadings.find((p) => p.kind === "ANSWER" && p.respondsTo?.id === id);

export function answerOf(pleadings: readonly PleadingRow[], id: string): LinkRef | null {
  const answer = answerRow(pleadings, id);
  return answer ? { id: answer.id, label: answer.title } : null;
}

/** The complaint the matrix shows: the first complaint that an answer responds to, with that answer. */
export function matrixPair(pleadings: readonly PleadingRow[]): { complaint: PleadingRow; answer: PleadingRow } | null {
  for (const complaint of pleadings.filter((p) => p.kind === "COMPLAINT")) {
    const answer = answerRow(pleadings, complaint.id);
    if (answer) return { complaint, answer };
  }
  return null;
}

/**
 * One row per allegation of the complaint, with the answer's response to it
 * and the witnesses of the fact matrix. A paragraph that only incorporates
 * others or prays for relief alleges nothing and has no row.
 */
export function matrixRows(complaint: PleadingDetailView, answerId: string, responses: ResponseMatrix, facts: FactMatrix): MatrixRow[] {
  const kept = new Map(responses.items.filter((r) => r.complaint.id === complaint.id && r.answer.id === answerId).map((r) => [r.allegation.id, r]));
  const witnesses = new Map<string, LinkRef[]>();
  for (const entry of facts.items) {
    for (const p of entry.paragraphs) {
      const list = witnesses.get(p.id) ?? [];
      for (const w of entry.witnesses) if (!list.some((x) => x.id === w.id)) list.push(w);
      witnesses.set(p.id, list);
    }
  }
  return complaint.paragraphList
    .filter((p) => p.type === "ALLEGATION")
    .map((p) => {
      const r = kept.get(p.id);
      return {
        id: p.id,
        number: p.number,
        text: p.text,
        heading: null,
        counts: p.counts,
        facts: p.facts,
        witnesses: witnesses.get(p.id) ?? [],
        response: r && r.kind !== "NOT_ANSWERED" ? r.kind : null,
        answeredAt: r?.response?.number ?? null,
      };
    });
}

/** The recorded responses: every entry but the unanswered. */
export const responseRows = (matrix: ResponseMatrix): ResponseRow[] =>
  matrix.items.flatMap((r) =>
    r.kind === "NOT_ANSWERED"
      ? []
      : [
          {
            id: `${r.answer.id}:${r.allegation.id}`,
            pleading: r.answer,
            number: r.response?.number ?? null,
            answers: { pleading: r.complaint, number: r.allegation.number },
            kind: r.kind,
            text: r.response?.text ?? null,
            allegation: r.allegation.text,
          },
        ],
  );
