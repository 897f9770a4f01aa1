import { Check } from "lucide-react";
import { useState } from "react";
import type { ViewContext } from "../../../shell/frame/viewContext";
import type { MenuEntry } from "../../../shell/kit/ContextMenu";
import { DataGrid, type Column } from "../../../shell/kit/DataGrid";
import { missing } from "../../../shell/kit/format";
import type { SampleTestimonyRecord } from "../../../api/witnesses";
import { factStatusLabels, relationLabels, relationTone } from "../../claims/data/vocabulary";
import { copyText } from "../../claims/pieces/copy";
import { CellEvidenceChips } from "../../claims/pieces/EvidenceChip";
import { openers } from "../../claims/pieces/ListFrame";
import { LabelPill } from "../../claims/pieces/pills";
import { Pill } from "../../../shell/kit/bars";
import type { DocumentView, FactLinkView, WitnessView } from "../data/model";
import { foldedPrivilegeLabels, knowledgeBasisLabels, sampleTestimonyLabels } from "../data/vocabulary";
import { useTabStatus } from "../pieces/useTabStatus";
import { commonTexts, witnessTexts } from "../texts";

// The witness item's grids: linked facts, linked evidence, and the testimony
// records of sample witnesses.

const factNumber = (code: string): number => Number(code.replace(/\D/g, "")) || 0;
const factTitle = (f: FactLinkView) => `Fact ${factNumber(f.code)}`;

export function FactsTab({ ctx, w }: { ctx: ViewContext; w: WitnessView }) {
  const [selection, setSelection] = useState<string[]>([]);
  useTabStatus(ctx, { selected: selection.length, count: w.factLinks.length, noun: "facts" });
  const columns: Column<FactLinkView>[] = [
    { key: "code", label: "Fact", width: "64px", className: "mono", render: (f) => f.code, sort: (f) => factNumber(f.code) },
    { key: "statement", label: "Proposition", width: "minmax(240px,1fr)", render: (f) => f.statement, sort: (f) => f.statement },
    { key: "relation", label: "Relation", width: "110px", render: (f) => <Pill tone={relationTone(f.relation)}>{relationLabels[f.relation]}</Pill>, sort: (f) => f.relation },
    { key: "basis", label: "Basis", width: "150px", render: (f) => <LabelPill of={knowledgeBasisLabels[f.basis]} />, sort: (f) => f.basis },
    { key: "status", label: "Fact status", width: "110px", render: (f) => <LabelPill of={factStatusLabels[f.factStatus]} />, sort: (f) => f.factStatus },
  ];
  return (
    <DataGrid
      rows={w.factLinks}
      getId={(f) => f.id}
      selection={selection}
      onSelection={setSelection}
      columns={columns}
      defaultSort={{ key: "code", dir: "asc" }}
      label="Facts"
      minWidth={700}
      empty={witnessTexts.noFacts}
      {...openers(ctx, "fact", (f: FactLinkView) => f.id, factTitle)}
    />
  );
}

export function EvidenceTab({ ctx, w }: { ctx: ViewContext; w: WitnessView }) {
  const [selection, setSelection] = useState<string[]>([]);
  useTabStatus(ctx, { selected: selection.length, count: w.documents.length, noun: "items" });
  const columns: Column<DocumentView>[] = [
    { key: "code", label: "Code", width: "120px", className: "mono", render: (d) => d.code, sort: (d) => d.code },
    { key: "title", label: "Title", width: "minmax(220px,1fr)", render: (d) => d.title, sort: (d) => d.title },
    { key: "privilege", label: "Privilege", width: "170px", render: (d) => <LabelPill of={foldedPrivilegeLabels[d.privilege]} />, sort: (d) => d.privilege },
    {
      key: "authenticate",
      label: "Could authenticate",
      width: "140px",
      render: (d) =>
        d.canAuthenticate ? (
          <span className="people-yes">
            <Check className="i" aria-hidden />
            {commonTexts.yes}
          </span>
        ) : (
          missing
        ),
      sort: (d) => (d.canAuthenticate ? 0 : 1),
    },
  ];
  return (
    <DataGrid
      rows={w.documents}
      getId={(d) => d.id}
      selection={selection}
      onSelection={setSelection}
      columns={columns}
      defaultSort={{ key: "code", dir: "asc" }}
      label="Evidence"
      minWidth={640}
      empty={witnessTexts.noEvidence}
      {...openers(ctx, "evidence", (d: DocumentView) => d.id, (d) => d.code)}
    />
  );
}

const quoted = (t: SampleTestimonyRecord) => `“${t.statement}” (${t.source})`;

export function TestimonyTab({ ctx, w }: { ctx: ViewContext; w: WitnessView }) {
  const [selection, setSelection] = useState<string[]>([]);
  useTabStatus(ctx, { selected: selection.length, count: w.testimonyRecords.length, noun: "statements" });
  const columns: Column<SampleTestimonyRecord>[] = [
    { key: "statement", label: "Statement", width: "minmax(240px,1fr)", render: (t) => `“${t.statement}”`, sort: (t) => t.statement },
    { key: "source", label: "Source", width: "170px", render: (t) => t.source, sort: (t) => t.source },
    {
      key: "fact",
      label: "Fact",
      width: "72px",
      render: (t) =>
        t.factId && t.factCode ? (
          <button type="button" className="claims-link-btn" onClick={() => ctx.openItem("fact", t.factId!, `Fact ${factNumber(t.factCode!)}`)}>
            {t.factCode}
          </button>
        ) : (
          missing
        ),
      sort: (t) => factNumber(t.factCode ?? ""),
    },
    {
      key: "against",
      label: "Measured against",
      width: "200px",
      render: (t) => <CellEvidenceChips ctx={ctx} evidence={t.evidence} />,
    },
    { key: "status", label: "Status", width: "120px", render: (t) => <LabelPill of={sampleTestimonyLabels[t.status]} />, sort: (t) => t.status },
  ];
  const menu = (picked: SampleTestimonyRecord[]): MenuEntry[] => [
    { label: witnessTexts.copyStatements(picked.length), onSelect: () => copyText(picked.map(quoted).join("\n")) },
  ];
  return (
    <DataGrid
      rows={w.testimonyRecords}
      getId={(t) => t.id}
      selection={selection}
      onSelection={setSelection}
      columns={columns}
      label="Testimony"
      minWidth={760}
      empty={witnessTexts.noTestimony}
      menu={menu}
    />
  );
}
