import { Cloud, HardDrive } from "lucide-react";
import { Pill } from "../../shell/kit/bars";
import type { Column } from "../../shell/kit/DataGrid";
import { formatIsoDay, missing } from "../../shell/kit/format";
import { evidenceTypeLabel, privilegePill, productionStatusLabels } from "../../shell/kit/labels";
import type { EvidenceItem } from "./records";
import { evidenceTexts } from "./texts";

// The columns of the evidence list.

export function LocationCell({ location }: { location: EvidenceItem["location"] }) {
  const onDrive = location === "FIRM_DRIVE";
  const Icon = onDrive ? HardDrive : Cloud;
  return (
    <span className="loc">
      <Icon className="i" aria-hidden />
      {onDrive ? evidenceTexts.firmDrive : evidenceTexts.service}
    </span>
  );
}

/** The privilege pill of a privileged item, else its production status. */
export function StatusCell({ item }: { item: Pick<EvidenceItem, "privilege" | "productionStatus"> }) {
  const privileged = privilegePill(item.privilege);
  const status = productionStatusLabels[item.productionStatus];
  const pill = privileged ?? status;
  return pill ? <Pill tone={pill.tone}>{pill.label}</Pill> : <>{item.productionStatus}</>;
}

export const evidenceColumns: readonly Column<EvidenceItem>[] = [
  { key: "code", label: "Code", width: "112px", className: "mono", render: (r) => r.code, sort: (r) => r.code },
  { key: "title", label: "Title", width: "minmax(160px,1fr)", render: (r) => r.title, sort: (r) => r.title },
  { key: "date", label: "Date", width: "104px", className: "num", render: (r) => formatIsoDay(r.dateCreated), sort: (r) => r.dateCreated },
  { key: "custodian", label: "Custodian", width: "116px", render: (r) => r.custodian ?? missing, sort: (r) => r.custodian },
  { key: "type", label: "Type", width: "104px", className: "muted", render: (r) => evidenceTypeLabel(r.evidenceType), sort: (r) => r.evidenceType },
  { key: "location", label: "Location", width: "112px", render: (r) => <LocationCell location={r.location} />, sort: (r) => r.location },
  { key: "status", label: "Status", width: "132px", render: (r) => <StatusCell item={r} />, sort: (r) => r.productionStatus },
];
