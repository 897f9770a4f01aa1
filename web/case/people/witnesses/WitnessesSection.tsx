import { useQuery } from "@tanstack/react-query";
import { Plus } from "lucide-react";
import { useMemo, useState } from "react";
import { modKey } from "../../../shell/environment";
import type { ListViewProps } from "../../../shell/frame/viewContext";
import type { MenuEntry } from "../../../shell/kit/ContextMenu";
import { DataGrid, type Column } from "../../../shell/kit/DataGrid";
import { useSelectionKeptToRows } from "../../../shell/kit/keptSelection";
import { formatDate, matchesFilter, missing } from "../../../shell/kit/format";
import { stanceLabels } from "../../claims/data/vocabulary";
import { copyText } from "../../claims/pieces/copy";
import { ListFrame, openers } from "../../claims/pieces/ListFrame";
import { allowed } from "../../claims/pieces/permissions";
import { LabelPill } from "../../claims/pieces/pills";
import type { WitnessRow } from "../data/model";
import { Avatar } from "../pieces/Avatar";
import { witnessQueries } from "../queries";
import { commonTexts, witnessTexts } from "../texts";
import { WitnessInspector } from "./WitnessInspector";
import { WitnessSheets, type WitnessSheetState } from "./WitnessSheets";
import { askAboutWitness, nameSortKey, roleLine } from "./witnessDisplay";

// The witnesses section: everyone who may give evidence, with their stance,
// deposition and links; adding, editing and designating.

// One list for every render: the grid sorts its rows again only when they or these change.
const columns: readonly Column<WitnessRow>[] = [
  {
    key: "name",
    label: "Name",
    width: "minmax(200px,1.2fr)",
    render: (w) => (
      <span className="people-name">
        <Avatar initials={w.initials} tone={stanceLabels[w.stance].tone} />
        <span className="ellipsis">{w.fullName}</span>
      </span>
    ),
    sort: (w) => nameSortKey(w.fullName),
  },
  { key: "role", label: "Role", width: "minmax(180px,1fr)", render: (w) => roleLine(w), sort: (w) => w.role },
  { key: "stance", label: "Stance", width: "100px", render: (w) => <LabelPill of={stanceLabels[w.stance]} />, sort: (w) => w.stance },
  { key: "deposed", label: "Deposed", width: "112px", render: (w) => (w.deposedOn ? formatDate(w.deposedOn) : missing), sort: (w) => w.deposedOn },
  { key: "facts", label: "Facts", width: "64px", align: "right", render: (w) => w.facts, sort: (w) => w.facts },
  { key: "evidence", label: "Evidence", width: "76px", align: "right", render: (w) => w.evidence, sort: (w) => w.evidence },
  { key: "testimony", label: "Testimony", width: "84px", align: "right", render: (w) => (w.testimony === 0 ? missing : w.testimony), sort: (w) => w.testimony },
];

export function WitnessesSection({ ctx }: ListViewProps) {
  const witnesses = useQuery(witnessQueries.list(ctx.matterId));
  const [filter, setFilter] = useState("");
  const [selection, setSelection] = useState<string[]>([]);
  const [sheet, setSheet] = useState<WitnessSheetState>(null);
  const edit = allowed(ctx, "person.edit");
  const designate = allowed(ctx, "witness.designate");
  const ask = ctx.can("assistant.panel");

  const rows = useMemo(() => witnesses.data?.items ?? [], [witnesses.data]);
  const total = witnesses.data?.total ?? 0;
  const shown = useMemo(
    () => rows.filter((w) => matchesFilter(filter, w.fullName, w.role, w.organization, stanceLabels[w.stance].label)),
    [rows, filter],
  );

  useSelectionKeptToRows(witnesses.data?.items, setSelection);

  const menu = (picked: WitnessRow[]): MenuEntry[] => {
    const one = picked.length === 1 ? picked[0]! : null;
    const entries: MenuEntry[] = [];
    if (one && edit) entries.push({ label: witnessTexts.editProfile, onSelect: () => setSheet({ kind: "edit", id: one.id }) });
    if (one && designate) entries.push({ label: witnessTexts.designateMenu, onSelect: () => setSheet({ kind: "designate", id: one.id }) });
    if (one && ask) entries.push({ label: commonTexts.askAiAbout, shortcut: `${modKey}J`, onSelect: () => askAboutWitness(ctx, one) });
    if (entries.length > 0) entries.push("sep");
    entries.push({ label: commonTexts.copyNames(picked.length), onSelect: () => copyText(picked.map((w) => w.fullName).join("\n")) });
    return entries;
  };

  const single = selection.length === 1 ? selection[0]! : null;

  return (
    <ListFrame
      ctx={ctx}
      title={witnessTexts.witnesses}
      total={total}
      extra={
        edit && (
          <button type="button" className="btn" onClick={() => setSheet({ kind: "add" })}>
            <Plus className="i" aria-hidden />
            {witnessTexts.addWitness}
          </button>
        )
      }
      filter={filter}
      onFilter={setFilter}
      totalText={witnessTexts.total(total)}
      selected={selection.length}
      grid={
        <DataGrid
          rows={shown}
          getId={(w) => w.id}
          selection={selection}
          onSelection={setSelection}
          columns={columns}
          defaultSort={{ key: "name", dir: "asc" }}
          label={witnessTexts.witnesses}
          minWidth={820}
          loading={witnesses.isPending}
          empty={filter.trim() ? commonTexts.noMatches : witnessTexts.noWitnesses}
          {...openers(ctx, "witness", (w: WitnessRow) => w.id, (w) => w.fullName)}
          menu={menu}
        />
      }
      inspector={single ? <WitnessInspector ctx={ctx} id={single} openSheet={setSheet} /> : null}
    >
      <WitnessSheets ctx={ctx} sheet={sheet} onClose={() => setSheet(null)} onCreated={(id) => setSelection([id])} />
    </ListFrame>
  );
}
