import { sampleDocumentTexts } from "../../../api/sample/evidence-documents";
import type { EvidenceRecord } from "../records";
import { viewerTexts } from "../texts";
import { Paper } from "./FileDisplay";

// What sample mode shows in place of an original: the built-in text of a few
// items, else the item's title, custodian and date; later pages only their number.

export function sampleParagraphs(record: Pick<EvidenceRecord, "code" | "title" | "custodian" | "dateCreated">): readonly string[] {
  const text = sampleDocumentTexts[record.code];
  if (text) return text.paragraphs;
  const date = record.dateCreated ? record.dateCreated.slice(0, 10) : viewerTexts.undated;
  return [record.title, `${record.custodian ?? viewerTexts.unknownCustodian} · ${date}`, viewerTexts.sampleNote];
}

export function SampleDocument({ record, page, zoom }: { record: EvidenceRecord; page: number; zoom: number }) {
  const mail = sampleDocumentTexts[record.code]?.mail;
  return (
    <Paper zoom={zoom}>
      {page > 1 ? (
        <p className="ev-page-no">Page {page}</p>
      ) : (
        <>
          {mail && (
            <dl className="mailhead">
              <dt>From</dt>
              <dd>{mail.from}</dd>
              <dt>To</dt>
              <dd>{mail.to}</dd>
              <dt>Subject</dt>
              <dd>{mail.subject}</dd>
            </dl>
          )}
          {sampleParagraphs(record).map((paragraph, i) => (
            <p key={i}>{paragraph}</p>
          ))}
        </>
      )}
    </Paper>
  );
}
