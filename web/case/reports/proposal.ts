import type { IngestionPicks } from "../../api/new-matter";
import { entityPattern } from "../../shell/newcase/reading";

// What a reading in review mode offers to add to a matter, and the picks
// the user sends back.

export interface Proposal {
  parties: { name: string; role: string; kind: "ENTITY" | "INDIVIDUAL" }[];
  counts: { number: number; title: string; against: string[]; elements: { title: string; paragraphs: number[] }[] }[];
  people: { fullName: string; role: string | null }[];
  facts: { statement: string; paragraphs: number[] }[];
  dates: { title: string; iso: string | null; display: string; paragraphs: number[] }[];
}

type Part = Record<string, unknown>;
const text = (v: unknown) => (typeof v === "string" ? v : "");
const list = <T>(v: unknown): T[] => (Array.isArray(v) ? (v as T[]) : []);

/** The proposal the "part" findings of a reading make, in order. */
export function proposalFromParts(parts: readonly Part[]): Proposal {
  const proposal: Proposal = { parties: [], counts: [], people: [], facts: [], dates: [] };
  const byIndex = new Map<number, Proposal["counts"][number]>();
  for (const p of parts) {
    if (p.type === "party") proposal.parties.push({ name: text(p.name), role: text(p.role), kind: entityPattern.test(text(p.name)) ? "ENTITY" : "INDIVIDUAL" });
    else if (p.type === "count") {
      const count = { number: typeof p.number === "number" ? p.number : proposal.counts.length + 1, title: text(p.title), against: [], elements: [] };
      proposal.counts.push(count);
      byIndex.set(Number(p.index), count);
    } else if (p.type === "against") {
      const count = byIndex.get(Number(p.index));
      if (count) count.against = list<string>(p.against);
    } else if (p.type === "element") byIndex.get(Number(p.count))?.elements.push({ title: text(p.title), paragraphs: list<number>(p.paragraphs) });
    else if (p.type === "person") proposal.people.push({ fullName: text(p.fullName), role: typeof p.role === "string" ? p.role : null });
    else if (p.type === "fact") proposal.facts.push({ statement: text(p.statement), paragraphs: list<number>(p.paragraphs) });
    else if (p.type === "date") proposal.dates.push({ title: text(p.title), iso: typeof p.iso === "string" ? p.iso : null, display: text(p.display), paragraphs: list<number>(p.paragraphs) });
  }
  return proposal;
}

/** What the user ticked: the pleading's three boxes, and each section's chosen positions. */
export interface Selection {
  caseDetails: boolean;
  pleading: boolean;
  referenced: boolean;
  parties: ReadonlySet<number>;
  counts: ReadonlySet<number>;
  people: ReadonlySet<number>;
  facts: ReadonlySet<number>;
  dates: ReadonlySet<number>;
}

export const sections = ["counts", "facts", "parties", "people", "dates"] as const;
export type SectionKey = (typeof sections)[number];

const all = (n: number) => new Set(Array.from({ length: n }, (_, i) => i));

/** Everything ticked; the filed text only when there are paragraphs. */
export function fullSelection(proposal: Proposal, paragraphs: number): Selection {
  return {
    caseDetails: true,
    pleading: paragraphs > 0,
    referenced: true,
    parties: all(proposal.parties.length),
    counts: all(proposal.counts.length),
    people: all(proposal.people.length),
    facts: all(proposal.facts.length),
    dates: all(proposal.dates.length),
  };
}

/** The referenced documents count only with the filed text. */
const withReferenced = (s: Selection) => s.referenced && s.pleading;

export function selectionCount(s: Selection, referenced: number): number {
  return (s.caseDetails ? 1 : 0) + (s.pleading ? 1 : 0) + (withReferenced(s) ? referenced : 0) + sections.reduce((n, k) => n + s[k].size, 0);
}

const chosen = <T>(items: readonly T[], picked: ReadonlySet<number>) => items.filter((_, i) => picked.has(i));
const positions = (picked: ReadonlySet<number>) => [...picked].sort((a, b) => a - b);

export function picksOf(proposal: Proposal, s: Selection): IngestionPicks {
  return {
    caseDetails: s.caseDetails,
    pleading: s.pleading,
    parties: chosen(proposal.parties, s.parties).map((p) => p.name),
    counts: chosen(proposal.counts, s.counts).map((c) => c.number),
    people: chosen(proposal.people, s.people).map((p) => p.fullName),
    facts: positions(s.facts),
    dates: positions(s.dates),
    referenced: withReferenced(s),
  };
}
