import { sentenceCase } from "../../case/overview/format";
import type { Report, ReportTable } from "../reports";
import { sampleEvidence } from "./evidence-rows";
import { sampleCaseMatterId } from "./matters";
import { sampleWitnesses } from "./people";

// The sample report tables, derived from the records the other sections of
// the full sample case show, so the figures agree. Reports without sample
// tables are offered only by the live service.

interface SampleReportSource {
  blurb: string;
  tables: () => ReportTable[];
}

const categories: Readonly<Record<string, string>> = {
  BOTH: "Discoverable information and potential trial witness",
  POTENTIAL_TRIAL_WITNESS: "Potential trial witness",
  DISCOVERABLE_INFORMATION_ONLY: "Discoverable information only",
};

const disclosurePeople = (): ReportTable[] => [
  {
    caption: "A(i) — Individuals likely to have discoverable information",
    columns: ["Name", "Address", "Telephone", "Email", "Subjects of discoverable information", "Category"],
    rows: sampleWitnesses
      .filter((w) => w.disclosureStatus in categories)
      .sort((a, b) => a.fullName.localeCompare(b.fullName))
      .map((w) => [
        w.fullName,
        w.address ?? "Address not presently known",
        w.phone ?? "Not presently known",
        w.email ?? "Not presently known",
        w.expected.length > 0 ? w.expected.map((e) => e.subject).join("; ") : "None recorded",
        categories[w.disclosureStatus]!,
      ]),
    note: "Only people an attorney has approved appear here in the live report.",
  },
];

/** The MIME subtype without its Office prefix: "pdf", "vnd…wordprocessingml.document" is "wordprocessingml.document". */
const formatOf = (mimeType: string): string => (mimeType.split("/")[1] ?? mimeType).replace(/^vnd\.openxmlformats-officedocument\./, "");

const collectionStatus = (): ReportTable[] => [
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

const privilegeLog = (): ReportTable[] => [
  {
    columns: ["Evidence ID", "Date", "Description", "Custodian", "Basis asserted", "Production status", "Bates"],
    rows: sampleEvidence
      .filter((e) => e.privilege !== "NON_PRIVILEGED")
      .map((e) => [
        e.code,
        e.dateCreated?.slice(0, 10) ?? null,
        e.title,
        e.custodian,
        sentenceCase(e.privilege),
        sentenceCase(e.productionStatus),
        e.batesBegin ? `${e.batesBegin}–${e.batesEnd ?? e.batesBegin}` : null,
      ]),
    note: "Internal. Lists withheld material by design.",
  },
];

const sources: Readonly<Record<string, SampleReportSource>> = {
  "disclosure-people": { blurb: "The people likely to have discoverable information, as the initial disclosures list them.", tables: disclosurePeople },
  "collection-status": { blurb: "Every document collected, where it is kept and how far it has come toward production.", tables: collectionStatus },
  "privilege-log": { blurb: "The material withheld or under privilege review, with the basis asserted for each.", tables: privilegeLog },
};

export const hasSampleReport = (slug: string): boolean => slug in sources;

export function sampleReport(
  matterId: string,
  entry: Pick<Report, "slug" | "title" | "capability" | "workProduct">,
): Report | null {
  const source = sources[entry.slug];
  if (matterId !== sampleCaseMatterId || !source) return null;
  return { slug: entry.slug, title: entry.title, capability: entry.capability, workProduct: entry.workProduct, blurb: source.blurb, tables: source.tables() };
}
