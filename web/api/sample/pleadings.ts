import type { CountRef, ItemList, OkAnswer } from "../common";
import type { FactMatrix, Pleading, PleadingDetail, PleadingParagraph, ResponseMatrix, ResponseMatrixRow, ResponseSet } from "../pleadings";
import { sampleFactRecords } from "./claims-records";
import { sampleCountOptions } from "./discovery-gaps";
import { sampleCaseMatterId } from "./matters";
import { sampleWitnesses } from "./people";
import { samplePleadingCourt, samplePleadingDocket, samplePleadingRecords, type SampleParagraph, type SamplePleadingRecord } from "./pleadings-records";

// The pleadings part of the sample backend: the four pleadings held in this
// page's memory, the answers of the pleading reads (with the paragraph
// heading and type the sample knows), and the response and link writes.

let state: SamplePleadingRecord[] | null = null;
const pleadings = () => (state ??= samplePleadingRecords());

/** Starts the sample pleadings afresh (for tests). */
export function resetSamplePleadings(): void {
  state = null;
}

const isSample = (matterId: string) => matterId === sampleCaseMatterId;
const gone = () => ({ status: 404, code: "not_found", message: "Not found." });
const ok: OkAnswer = { ok: true };
const ref = (p: SamplePleadingRecord) => ({ id: p.id, label: p.title });
const byId = (id: string) => pleadings().find((p) => p.id === id);

const rowOf = (p: SamplePleadingRecord): Pleading & { filedBy: string } => {
  const responds = p.respondsTo ? byId(p.respondsTo) : undefined;
  return {
    id: p.id,
    title: p.title,
    kind: p.kind,
    filedAt: p.filedAt,
    filedBy: p.filedBy,
    court: samplePleadingCourt,
    docketNo: samplePleadingDocket,
    paragraphs: p.paragraphs.length,
    respondsTo: responds ? ref(responds) : null,
    evidenceId: null,
  };
};

/** The list rows (`samplePleadingRow`): without the paragraphs. */
export function samplePleadingList(matterId: string): ItemList<ReturnType<typeof rowOf>> {
  const items = isSample(matterId) ? pleadings().map(rowOf) : [];
  return { items, total: items.length };
}

/** A paragraph as the sample answers it: the service's, with what only the sample knows (the heading, the type, and each count's label). */
type ParagraphAnswer = Omit<PleadingParagraph, "counts"> & Pick<SampleParagraph, "heading" | "type"> & { counts: (CountRef & { label: string })[] };

const paragraphOf = (p: SampleParagraph, countLabels: ReadonlyMap<string, string>): ParagraphAnswer => {
  const by = p.response ? byId(p.response.pleadingId) : undefined;
  const answered = p.answers ? byId(p.answers.pleadingId) : undefined;
  return {
    id: p.id,
    number: p.number,
    ordinal: p.ordinal,
    page: p.page,
    heading: p.heading,
    type: p.type,
    text: p.text,
    defense: p.type === "DEFENSE",
    counts: p.counts.map((n) => ({ id: String(n), number: n, label: countLabels.get(String(n)) ?? `Count ${n}` })),
    facts: p.facts.map((id) => ({ id, label: `Fact ${id.slice(1)}` })),
    responses: p.response && by ? [{ kind: p.response.kind, confirmed: true, pleading: ref(by), number: p.response.number, text: p.response.text, note: p.response.note }] : [],
    answers: p.answers && answered ? { pleading: ref(answered), number: p.answers.number } : null,
  };
};

export function samplePleadingDetail(matterId: string, id: string): (Omit<PleadingDetail, "paragraphList"> & { filedBy: string; paragraphList: ParagraphAnswer[] }) | null {
  const p = isSample(matterId) ? byId(id) : undefined;
  if (!p) return null;
  const countLabels = new Map(sampleCountOptions().map((c) => [c.id, c.label]));
  return { ...rowOf(p), notes: null, paragraphList: p.paragraphs.map((x) => paragraphOf(x, countLabels)) };
}

/** The fact matrix: each sample fact with the complaint paragraphs that allege it and its witnesses. */
export function sampleFactMatrix(matterId: string): FactMatrix {
  if (!isSample(matterId)) return { items: [], total: 0, paragraphsWithoutFacts: 0 };
  const complaint = byId("complaint")!;
  const items = sampleFactRecords().map((f) => ({
    id: `f${f.n}`,
    code: `Fact ${f.n}`,
    statement: f.s,
    status: f.status,
    paragraphs: complaint.paragraphs.filter((p) => p.facts.includes(`f${f.n}`)).map((p) => ({ id: p.id, number: p.number })),
    counts: f.counts,
    elements: [],
    supporting: [],
    contrary: [],
    witnesses: f.w.flatMap(([id]) => {
      const w = sampleWitnesses.find((x) => x.id === id);
      return w ? [{ id: w.id, label: w.fullName }] : [];
    }),
    authenticated: false,
    disclosure: [],
    openGaps: 0,
    timelineEvents: 0,
  }));
  const without = complaint.paragraphs.filter((p) => p.type === "ALLEGATION" && p.facts.length === 0).length;
  return { items, total: items.length, paragraphsWithoutFacts: without };
}

/** The responses of each answering pleading to the paragraphs of the pleading it answers. */
export function sampleResponseMatrix(matterId: string): ResponseMatrix {
  if (!isSample(matterId)) return { items: [], total: 0, defenses: [] };
  const items: ResponseMatrixRow[] = [];
  const defenses: ResponseMatrix["defenses"] = [];
  for (const answering of pleadings().filter((p) => p.kind === "ANSWER" || p.kind === "REPLY")) {
    const answered = answering.respondsTo ? byId(answering.respondsTo) : undefined;
    if (!answered) continue;
    for (const p of answered.paragraphs) {
      if (p.type === "PRAYER" || (p.response && p.response.pleadingId !== answering.id)) continue;
      const own = answering.paragraphs.find((a) => a.answers?.number === p.number);
      items.push({
        answer: ref(answering),
        complaint: ref(answered),
        allegation: { id: p.id, number: p.number, text: p.text },
        response: own ? { id: own.id, number: own.number, text: own.text } : null,
        kind: p.response?.kind ?? "NOT_ANSWERED",
        confirmed: p.response !== null,
        note: p.response?.note ?? null,
      });
    }
    for (const d of answering.paragraphs.filter((x) => x.type === "DEFENSE")) defenses.push({ answer: ref(answering), id: d.id, number: d.number, text: d.text });
  }
  return { items, total: items.length, defenses };
}

function paragraphAt(matterId: string, pleadingId: string, paragraphId: string): SampleParagraph {
  const p = isSample(matterId) ? byId(pleadingId)?.paragraphs.find((x) => x.id === paragraphId) : undefined;
  if (!p) throw gone();
  return p;
}

/** Records how an answer responded: the kind and note, keeping the number and text the response had. */
export function sampleSetResponse(matterId: string, pleadingId: string, paragraphId: string, body: ResponseSet): OkAnswer {
  const p = paragraphAt(matterId, pleadingId, paragraphId);
  p.response = { kind: body.kind, pleadingId: body.answerId, number: p.response?.number ?? p.number, text: p.response?.text ?? "", note: body.note ?? null };
  return ok;
}

export function sampleClearResponse(matterId: string, pleadingId: string, paragraphId: string): OkAnswer {
  paragraphAt(matterId, pleadingId, paragraphId).response = null;
  return ok;
}

const numericOrder = (a: string, b: string) => a.localeCompare(b, "en", { numeric: true });

/** Links or unlinks a count (by number) or a fact (by id); kept in numeric-aware order and never twice. */
export function sampleLink(matterId: string, pleadingId: string, paragraphId: string, what: "counts" | "facts", id: string, on: boolean): OkAnswer {
  const p = paragraphAt(matterId, pleadingId, paragraphId);
  if (what === "counts") {
    const n = Number(id);
    p.counts = on ? [...new Set([...p.counts, n])].sort((a, b) => a - b) : p.counts.filter((c) => c !== n);
  } else {
    p.facts = on ? [...new Set([...p.facts, id])].sort(numericOrder) : p.facts.filter((f) => f !== id);
  }
  return ok;
}
