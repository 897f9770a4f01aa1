import type { Report, ReportTable } from "../reports";
import { sampleCaseMatterId } from "./matters";
import { countEvidence, expectedTestimony, missingEvidence, pleadingToProof, witnessDirectory } from "./reports-claims";
import { damagesComputation, disclosureDocuments, disclosurePeople } from "./reports-disclosure";
import { chronology, collectionStatus, privilegeLog, productionLog, transactions } from "./reports-records";

// The sample report tables, derived when asked from the records the other
// sections of the full sample case show, so the figures agree (edits made in
// sample mode included). Reports without sample tables are offered only by
// the live service.

interface SampleReportSource {
  blurb: string;
  tables: () => ReportTable[];
}

const sources: Readonly<Record<string, SampleReportSource>> = {
  "disclosure-people": { blurb: "The people likely to have discoverable information, as the initial disclosures list them.", tables: disclosurePeople },
  "disclosure-documents": { blurb: "The documents the client may use to support its claims, as the initial disclosures describe them.", tables: disclosureDocuments },
  "damages-computation": { blurb: "Each category of damages claimed, with the inputs and documents behind its computation.", tables: damagesComputation },
  "witness-directory": { blurb: "Every witness with contact details, designations and how much of the case each can speak to.", tables: witnessDirectory },
  "expected-testimony": { blurb: "What each witness is expected to say, subject by subject, and how far it is confirmed.", tables: expectedTestimony },
  "count-evidence": { blurb: "For each count and element, the facts that prove it with their documents and witnesses.", tables: countEvidence },
  "pleading-to-proof": { blurb: "Each fact traced from the complaint paragraphs that allege it to the evidence that proves it.", tables: pleadingToProof },
  "missing-evidence": { blurb: "The open gaps in the proof, most severe first, with what would close each.", tables: missingEvidence },
  transactions: { blurb: "The orders, invoices and payments of the case in date order, with the records behind each.", tables: transactions },
  chronology: { blurb: "The events of the case in date order, with the people, counts and documents of each.", tables: chronology },
  "collection-status": { blurb: "Every document collected, where it is kept and how far it has come toward production.", tables: collectionStatus },
  "privilege-log": { blurb: "The material withheld or under privilege review, with the basis asserted for each.", tables: privilegeLog },
  "production-log": { blurb: "The production sets served and received, and where each of the firm's documents stands.", tables: productionLog },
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
