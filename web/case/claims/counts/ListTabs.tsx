import { useState } from "react";
import type { ViewContext } from "../../../shell/frame/viewContext";
import type { Column } from "../../../shell/kit/DataGrid";
import { DataGrid } from "../../../shell/kit/DataGrid";
import { Pill } from "../../../shell/kit/bars";
import { formatDate, missing } from "../../../shell/kit/format";
import type { AllegationView, CountDetailView, CountEvidenceView, CountWitnessView } from "../data/model";
import { elementRefOf } from "../data/numbering";
import { basisLabels, stanceLabels } from "../data/vocabulary";
import { copyText } from "../pieces/copy";
import { LabelPill, RelationPill } from "../pieces/pills";
import { claimsTexts, countTexts } from "../texts";

// The count's allegations, evidence and witnesses as grids. Selecting a row
// selects the first element that it names.

interface TabProps {
  count: CountDetailView;
  select: (elementId: string | null) => void;
}

function refs(count: CountDetailView) {
  const elements = new Map(count.elements.map((e) => [e.id, e]));
  const facts = new Map(count.facts.map((f) => [f.id, f.number]));
  return {
    elements: (ids: readonly string[]) => ids.map((id) => elementRefOf(id, elements)).join(", ") || missing,
    facts: (ids: readonly string[]) => ids.map((id) => String(facts.get(id) ?? id.slice(1))).join(", ") || missing,
  };
}

/** Selection of a grid that also picks the first element the last chosen row names. */
function useRowSelection<R extends { id: string; elementIds: string[] }>(rows: readonly R[], select: (elementId: string | null) => void) {
  const [selection, setSelection] = useState<string[]>([]);
  const onSelection = (ids: string[]) => {
    setSelection(ids);
    const row = rows.find((r) => r.id === ids.at(-1));
    if (row?.elementIds[0]) select(row.elementIds[0]);
  };
  return { selection, onSelection };
}

const paragraphSort = (a: AllegationView) => (/^\d+$/.test(a.paragraph) ? Number(a.paragraph) : a.paragraph);

export function AllegationsTab({ count, select }: TabProps) {
  const ref = refs(count);
  const rows = useRowSelection(count.allegations, select);
  const columns: Column<AllegationView>[] = [
    { key: "paragraph", label: "¶", width: "56px", className: "mono", render: (a) => a.paragraph, sort: paragraphSort },
    { key: "text", label: "Allegation", width: "minmax(240px,1fr)", render: (a) => a.text, sort: (a) => a.text },
    { key: "elements", label: "Elements", width: "110px", className: "mono", render: (a) => ref.elements(a.elementIds) },
    { key: "facts", label: "Facts", width: "60px", render: (a) => (a.factIds.length > 0 ? a.factIds.length : missing), sort: (a) => a.factIds.length },
    { key: "kind", label: "Kind", width: "96px", render: () => <Pill>{claimsTexts.allegation}</Pill> },
  ];
  return (
    <DataGrid
      rows={count.allegations}
      getId={(a) => a.id}
      {...rows}
      columns={columns}
      defaultSort={{ key: "paragraph", dir: "asc" }}
      label="Allegations"
      minWidth={680}
      empty={countTexts.nothingPleaded}
      menu={(picked) => [{ label: "Copy Text", onSelect: () => copyText(picked.map((a) => `¶ ${a.paragraph} ${a.text}`).join("\n")) }]}
    />
  );
}

export function EvidenceTab({ ctx, count, select }: TabProps & { ctx: ViewContext }) {
  const ref = refs(count);
  const rows = useRowSelection(count.evidence, select);
  const title = (e: CountEvidenceView) => `${e.code} · ${e.title}`;
  const columns: Column<CountEvidenceView>[] = [
    { key: "code", label: "Code", width: "112px", className: "mono", render: (e) => e.code, sort: (e) => e.code },
    { key: "title", label: "Title", width: "minmax(200px,1fr)", render: (e) => e.title, sort: (e) => e.title },
    { key: "date", label: "Date", width: "108px", align: "right", className: "claims-num", render: (e) => formatDate(e.date), sort: (e) => e.date },
    { key: "relation", label: "Relation", width: "110px", render: (e) => <RelationPill relation={e.relation} />, sort: (e) => e.relation },
    { key: "elements", label: "Elements", width: "120px", className: "mono", render: (e) => ref.elements(e.elementIds) },
    { key: "facts", label: "Facts", width: "120px", className: "mono", render: (e) => ref.facts(e.factIds) },
  ];
  return (
    <DataGrid
      rows={count.evidence}
      getId={(e) => e.id}
      {...rows}
      columns={columns}
      defaultSort={{ key: "code", dir: "asc" }}
      label="Evidence"
      minWidth={780}
      empty={countTexts.noEvidenceLinked}
      onOpen={(e) => ctx.openItem("evidence", e.id, e.code)}
      onOpenWindow={(e) => ctx.openWindow("evidence", e.id, title(e))}
      onQuickLook={(e) => ctx.quickLook("evidence", e.id, title(e))}
      menu={(picked) => [
        { label: picked.length === 1 ? "Copy Code" : `Copy ${picked.length} Codes`, onSelect: () => copyText(picked.map((e) => e.code).join("\n")) },
      ]}
    />
  );
}

export function WitnessesTab({ ctx, count, select }: TabProps & { ctx: ViewContext }) {
  const ref = refs(count);
  const rows = useRowSelection(count.witnesses, select);
  const columns: Column<CountWitnessView>[] = [
    { key: "name", label: "Name", width: "minmax(140px,1fr)", render: (w) => w.name, sort: (w) => w.name },
    { key: "role", label: "Role", width: "minmax(120px,1fr)", className: "muted", render: (w) => w.role ?? missing, sort: (w) => w.role },
    { key: "stance", label: "Stance", width: "96px", render: (w) => (w.stance ? <LabelPill of={stanceLabels[w.stance]} /> : missing), sort: (w) => w.stance },
    { key: "knowledge", label: "Knowledge", width: "130px", render: (w) => (w.basis ? basisLabels[w.basis] : missing), sort: (w) => w.basis },
    { key: "elements", label: "Elements", width: "120px", className: "mono", render: (w) => ref.elements(w.elementIds) },
    { key: "facts", label: "Facts", width: "60px", align: "right", render: (w) => w.factIds.length, sort: (w) => w.factIds.length },
  ];
  return (
    <DataGrid
      rows={count.witnesses}
      getId={(w) => w.id}
      {...rows}
      columns={columns}
      defaultSort={{ key: "name", dir: "asc" }}
      label="Witnesses"
      minWidth={760}
      empty={countTexts.noWitnessesLinked}
      onOpen={(w) => ctx.openItem("witness", w.id, w.name)}
      onOpenWindow={(w) => ctx.openWindow("witness", w.id, w.name)}
      onQuickLook={(w) => ctx.quickLook("witness", w.id, w.name)}
    />
  );
}
