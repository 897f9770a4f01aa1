import { missing } from "../missing";
import { formatMoney } from "../money";
import type { ReportTable } from "../reports";
import { sentenceCase } from "../sentence-case";
import { sampleTimeline, sampleTransactions } from "./chronology";
import { sampleProductionsOf } from "./discovery-productions";
import { firmPrefix, sampleEvidence } from "./evidence-rows";
import { sampleCaseMatterId } from "./matters";
import { countList, dayOf, listOr } from "./reports-cells";

// The record reports of the sample case: transactions, the master
// chronology, the collection status, the privilege log and the production
// log, from the records the chronology, evidence and productions sections show.

/** Days in order, with the undated ones first or last. */
const byDay = (undatedFirst: boolean) => (a: { occurredAt: string | null }, b: { occurredAt: string | null }) => {
  if (!a.occurredAt || !b.occurredAt) return (a.occurredAt ? 1 : b.occurredAt ? -1 : 0) * (undatedFirst ? 1 : -1);
  return a.occurredAt.localeCompare(b.occurredAt);
};
const labels = (refs: readonly { label: string }[]): string[] => refs.map((r) => r.label);
const numbers = (refs: readonly { number: number }[]): number[] => refs.map((r) => r.number);

export const transactions = (): ReportTable[] => [
  {
    columns: ["ID", "Date", "Kind", "Amount", "From", "To", "Bank", "Purpose", "Counts", "Supporting records", "Status"],
    rows: [...sampleTransactions]
      .sort(byDay(true))
      .map((t) => [
        t.code,
        dayOf(t.occurredAt) ?? "Undated",
        sentenceCase(t.kind),
        formatMoney(t.amount, t.currency),
        t.senderText,
        t.receiverText,
        t.bank,
        t.purpose,
        countList(numbers(t.counts)),
        listOr(labels(t.evidence), "None"),
        sentenceCase(t.status),
      ]),
  },
];

const confirmedText = (e: { confirmed: boolean; disputed: boolean }): string => (e.confirmed ? (e.disputed ? "Yes · disputed" : "Yes") : "No");

export const chronology = (): ReportTable[] => [
  {
    columns: ["Date", "Precision", "Event", "Description", "People", "Counts", "Documents", "Confirmed"],
    rows: [...sampleTimeline]
      .sort(byDay(false))
      .map((e) => [
        e.displayDate,
        sentenceCase(e.precision),
        e.title,
        e.description,
        listOr(labels(e.people), missing),
        countList(numbers(e.counts)),
        listOr(labels(e.evidence), missing),
        confirmedText(e),
      ]),
  },
];

/** The MIME subtype without its Office prefix: "pdf", "vnd…wordprocessingml.document" is "wordprocessingml.document". */
const formatOf = (mimeType: string): string => (mimeType.split("/")[1] ?? mimeType).replace(/^vnd\.openxmlformats-officedocument\./, "");

export const collectionStatus = (): ReportTable[] => [
  {
    columns: ["Evidence ID", "Title", "Custodian", "Format", "Size", "Kept on", "Privilege", "Production stage"],
    rows: sampleEvidence.map((e) => [
      e.code,
      e.title,
      e.custodian,
      formatOf(e.mimeType),
      `${Math.round(e.byteSize / 1024)} KB`,
      e.location === "FIRM_DRIVE" ? "Firm drive" : "Brivan QOR",
      sentenceCase(e.privilege),
      sentenceCase(e.productionStatus),
    ]),
  },
];

const batesRange = (begin: string | null, end: string | null): string | null => (begin ? `${begin}–${end ?? begin}` : null);

export const privilegeLog = (): ReportTable[] => {
  const withheld = sampleEvidence
    .filter((e) => e.privilege !== "NON_PRIVILEGED")
    .map((e) => [e.code, dayOf(e.dateCreated), e.title, e.custodian, sentenceCase(e.privilege), sentenceCase(e.productionStatus), batesRange(e.batesBegin, e.batesEnd)]);
  const logged = sampleProductionsOf(sampleCaseMatterId).flatMap((p) =>
    p.privilegeLog.map((entry) => [
      entry.evidenceId ? entry.evidenceId.toUpperCase() : missing,
      dayOf(entry.dateCreated),
      entry.description,
      sampleEvidence.find((e) => e.id === entry.evidenceId)?.custodian ?? null,
      sentenceCase(entry.privilege),
      "Withheld",
      entry.bates,
    ]),
  );
  return [
    {
      columns: ["Evidence ID", "Date", "Description", "Custodian", "Basis asserted", "Production status", "Bates"],
      rows: [...withheld, ...logged],
      note: "Internal. Lists withheld material by design.",
    },
  ];
};

export const productionLog = (): ReportTable[] => {
  const productions = sampleProductionsOf(sampleCaseMatterId);
  return [
    {
      caption: "Production sets",
      columns: ["Set", "Produced", "Recipient", "Items", "Withheld"],
      rows: productions.map((p) => [
        p.batesBegin ? `${p.name} (${batesRange(p.batesBegin, p.batesEnd)})` : p.name,
        dayOf(p.producedAt) ?? "Open",
        p.recipient,
        p.documents,
        p.withheld,
      ]),
    },
    {
      caption: "Documents by production status",
      columns: ["Evidence ID", "Title", "Privilege", "Production status", "Bates begin", "Bates end"],
      rows: sampleEvidence
        .filter((e) => e.code.startsWith(firmPrefix))
        .map((e) => [e.code, e.title, sentenceCase(e.privilege), sentenceCase(e.productionStatus), e.batesBegin, e.batesEnd]),
    },
  ];
};
