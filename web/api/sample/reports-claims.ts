import type { LinkRelation, Severity } from "../enums";
import { missing } from "../missing";
import type { ReportTable } from "../reports";
import { sentenceCase } from "../sentence-case";
import type { SampleFact } from "./claims-records";
import { sampleClaims } from "./claims";
import { sampleDiscoveryGaps } from "./discovery";
import { sampleCaseMatterId } from "./matters";
import { samplePleadingDetail } from "./pleadings";
import { sampleWitnesses } from "./people";
import { countHeading, countList, listOr } from "./reports-cells";

// The work-product reports built on the claims of the sample case: the
// witness directory and their expected testimony, the count-by-count
// evidence, the pleading-to-proof matrix and the missing evidence, from the
// records the witnesses, claims, pleadings and discovery sections show.

const byName = <T extends { fullName: string }>(a: T, b: T) => a.fullName.localeCompare(b.fullName);

export const witnessDirectory = (): ReportTable[] => [
  {
    columns: ["Name", "Role", "Organization", "Telephone", "Email", "Designations", "Subjects", "Facts", "Documents", "Disclosure status"],
    rows: [...sampleWitnesses]
      .sort(byName)
      .map((w) => [
        w.fullName,
        w.role,
        w.organization,
        w.phone,
        w.email,
        w.designations.join(", "),
        w.knowledge.length,
        w.factLinks.length,
        w.documents.length,
        sentenceCase(w.disclosureStatus),
      ]),
  },
];

export const expectedTestimony = (): ReportTable[] => [
  {
    columns: ["Witness", "Subject", "Summary", "Source", "Status"],
    rows: [...sampleWitnesses]
      .sort(byName)
      .flatMap((w) =>
        w.expected.map((e) => [w.fullName, e.subject, e.summary, e.source, e.status === "AI_DRAFT_UNCONFIRMED" ? "AI draft — unconfirmed" : sentenceCase(e.status)]),
      ),
    note: "A summary marked “AI draft — unconfirmed” states only what a witness may have information about.",
  },
];

const supporting: readonly LinkRelation[] = ["SUPPORTS", "CORROBORATES"];
const codesOf = (fact: SampleFact, relations: readonly LinkRelation[]): string[] => fact.ev.filter(([, r]) => relations.includes(r)).map(([code]) => code);
const witnessName = (id: string): string => sampleClaims().witnesses.find((w) => w.id === id)?.name ?? id;
/** The witnesses of the fact whose link is not a contradiction. */
const witnessesFor = (fact: SampleFact): string[] => fact.w.filter(([, , r = "SUPPORTS"]) => r !== "CONTRADICTS").map(([id]) => witnessName(id));
const factText = (fact: SampleFact): string => `Fact ${fact.n}: ${fact.s}`;
const factsInOrder = (): SampleFact[] => [...sampleClaims().facts].sort((a, b) => a.n - b.n);

export function countEvidence(): ReportTable[] {
  const { counts, elements } = sampleClaims();
  const facts = factsInOrder();
  const rows = [...counts]
    .sort((a, b) => a.number - b.number)
    .flatMap((count) =>
      elements
        .filter((e) => e.countNumber === count.number)
        .sort((a, b) => a.ordinal - b.ordinal)
        .flatMap((element) => {
          const head = [countHeading(count.number, count.title), element.title, sentenceCase(element.status)];
          const citing = facts.filter((f) => f.el.includes(element.id));
          if (citing.length === 0) return [[...head, "No proposition linked", null, null, null, element.attorneyAssessment]];
          return citing.map((f) => [
            ...head,
            factText(f),
            listOr(codesOf(f, supporting), "None"),
            listOr(codesOf(f, ["CONTRADICTS"]), "None"),
            listOr(witnessesFor(f), "None"),
            element.attorneyAssessment,
          ]);
        }),
    );
  return [{ columns: ["Count", "Element", "Status", "Factual proposition", "Supporting documents", "Contrary documents", "Witnesses", "Attorney assessment"], rows }];
}

/** "Complaint paragraphs traced: k of n.": the complaint's allegations, and those at least one fact traces. */
function tracedNote(): string {
  const paragraphs: readonly { type: string; facts: readonly unknown[] }[] = samplePleadingDetail(sampleCaseMatterId, "complaint")?.paragraphList ?? [];
  const allegations = paragraphs.filter((p) => p.type === "ALLEGATION");
  const traced = allegations.filter((p) => p.facts.length > 0).length;
  return `Complaint paragraphs traced: ${traced} of ${allegations.length}.`;
}

export function pleadingToProof(): ReportTable[] {
  const elements = sampleClaims().elements;
  const rows = factsInOrder().map((f) => [
    listOr(
      f.para.map((p) => `¶${p}`),
      "Not traced",
    ),
    factText(f),
    countList(f.counts),
    listOr(
      f.el.flatMap((id) => elements.find((e) => e.id === id)?.title ?? []),
      missing,
      "; ",
    ),
    listOr(codesOf(f, supporting), "None"),
    listOr(witnessesFor(f), "None"),
    listOr(codesOf(f, ["CONTRADICTS"]), "None recorded"),
    sentenceCase(f.status),
  ]);
  return [
    {
      columns: ["Paragraph", "Allegation", "Count", "Element", "Supporting evidence", "Supporting witness", "Contrary evidence", "Status"],
      rows,
      note: tracedNote(),
    },
  ];
}

const severityRank: readonly Severity[] = ["CRITICAL", "HIGH", "MEDIUM", "LOW"];

export const missingEvidence = (): ReportTable[] => [
  {
    columns: ["Severity", "Kind", "Gap", "What is absent", "Attached to", "Suggested action", "Status"],
    rows: [...sampleDiscoveryGaps(sampleCaseMatterId).items]
      .sort((a, b) => severityRank.indexOf(a.severity) - severityRank.indexOf(b.severity))
      .map((g) => [
        sentenceCase(g.severity),
        sentenceCase(g.kind),
        g.title,
        g.description,
        (g.count ?? g.element ?? g.fact ?? g.person)?.label ?? "The matter",
        g.suggestedAction,
        sentenceCase(g.status),
      ]),
    note: "Nothing in this report describes missing material as if it existed.",
  },
];
