import type { ItemList } from "../common";
import type { DiscoveryGap } from "../discovery";
import type { WorkStatus } from "../enums";
import { sampleClaimGapRecords, sampleCountRecords, sampleElementRecords, type SampleClaimGap } from "./claims-records";
import { sampleWitnesses } from "./people";

// The discovery gap register of the sample case: the claims gaps as the
// discovery list shows them, each with the labels of what it names.

/** A pleading paragraph a gap names. */
export interface SampleGapParagraph {
  pleadingId: string;
  /** Left out by gaps the client adds. */
  number?: string;
  label: string;
}

/** A sample gap: the service's row plus what only the sample knows (the paragraph and the evidence codes). */
export type SampleGap = DiscoveryGap & { paragraph: SampleGapParagraph | null; evidence: string[] };

const romans = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"];
/** A count's number as the sample labels it. */
export const sampleCountNumeral = (n: number): string => romans[n - 1] ?? String(n);

/** The count options of the sample case, labelled as its gaps label their counts. */
export const sampleCountOptions = () =>
  sampleCountRecords().map((c) => ({ id: String(c.number), label: `Count ${sampleCountNumeral(c.number)} · ${c.title}` }));

const assignees: Readonly<Record<string, string>> = { "cg-1": "Dana Whitlock", "cg-2": "Priya Nand", "cg-5": "Dana Whitlock" };
/** The gaps that name a complaint paragraph. */
const paragraphs: Readonly<Record<string, number>> = { "cg-3": 14, "cg-8": 42 };
const evidence: Readonly<Record<string, string[]>> = { "cg-2": ["MSC-000230"], "cg-1": ["MSC-000320"] };

function gapOf(gap: SampleClaimGap, n: number): SampleGap {
  const counts = sampleCountOptions();
  const element = sampleElementRecords().find((e) => e.id === gap.elementId);
  const person = sampleWitnesses.find((w) => w.id === gap.personId);
  const paragraph = paragraphs[gap.id];
  const closed = gap.status === "RESOLVED" || gap.status === "WONT_FIX";
  return {
    ...gap,
    id: `gap-${n}`,
    count: counts.find((c) => c.id === String(gap.countNumber)) ?? null,
    element: element ? { id: `${element.countNumber}-${element.ordinal}`, label: element.title } : null,
    fact: gap.factId ? { id: gap.factId, label: `Fact ${gap.factId.slice(1)}` } : null,
    person: person ? { id: person.id, label: person.fullName } : null,
    paragraph: paragraph ? { pleadingId: "complaint", number: String(paragraph), label: `Complaint ¶ ${paragraph}` } : null,
    evidence: evidence[gap.id] ?? [],
    assignee: assignees[gap.id] ?? null,
    resolvedAt: closed ? "2024-09-20T15:00:00Z" : null,
  };
}

/** The nine gaps of the sample case, "gap-1" to "gap-9". */
export const sampleGaps = (): SampleGap[] => sampleClaimGapRecords().map((g, i) => gapOf(g, i + 1));

/** The gap list as the service answers it: without a status, the open and in-progress gaps; with one, the gaps of that status. */
export function sampleGapList(gaps: readonly SampleGap[], status?: WorkStatus): ItemList<SampleGap> {
  const items = gaps.filter((g) => (status ? g.status === status : g.status === "OPEN" || g.status === "IN_PROGRESS"));
  return { items, total: items.length };
}
