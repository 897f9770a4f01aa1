import { needsResolving } from "../../../api/person-identity";
import { useQuery } from "@tanstack/react-query";
import { Plus } from "lucide-react";
import { useMemo, useState } from "react";
import { modKey } from "../../../shell/environment";
import type { ListViewProps } from "../../../shell/frame/viewContext";
import { Pill } from "../../../shell/kit/bars";
import type { MenuEntry } from "../../../shell/kit/ContextMenu";
import { DataGrid, type Column } from "../../../shell/kit/DataGrid";
import { useSelectionKeptToRows } from "../../../shell/kit/keptSelection";
import { matchesFilter, missing } from "../../../shell/kit/format";
import { copyText } from "../../claims/pieces/copy";
import { ListFrame, openers } from "../../claims/pieces/ListFrame";
import { allowed } from "../../claims/pieces/permissions";
import { LabelPill } from "../../claims/pieces/pills";
import type { PersonRowView } from "../data/model";
import { categoryLabels, identityLabels, partyRoleLabels } from "../data/vocabulary";
import { personQueries } from "../queries";
import { commonTexts, personTexts } from "../texts";
import { PersonInspector } from "./PersonInspector";
import { PersonSheets, type PersonSheetState } from "./PersonSheets";
import { askAboutPerson, personActionsFor, personIcon } from "./personDisplay";

// The people register: parties, witnesses, counsel, companies and courts,
// with identity control (resolve, merge).

const typeOf = (p: PersonRowView) => (p.category ? categoryLabels[p.category] : null);
const partyOf = (p: PersonRowView) => (p.partyRole && p.partyRole !== "NON_PARTY" ? partyRoleLabels[p.partyRole] : null);

// One list for every render: the grid sorts its rows again only when they or these change.
const columns: readonly Column<PersonRowView>[] = [
  {
    key: "name",
    label: "Name",
    width: "minmax(200px,1.2fr)",
    render: (p) => {
      const Icon = personIcon(p);
      return (
        <span className="people-name">
          <Icon className="i" aria-hidden />
          <span className="ellipsis">{p.fullName}</span>
        </span>
      );
    },
    sort: (p) => p.fullName.toLowerCase(),
  },
  { key: "type", label: "Type", width: "96px", render: (p) => typeOf(p) ?? missing, sort: (p) => typeOf(p) },
  { key: "role", label: "Role", width: "160px", render: (p) => p.role ?? missing, sort: (p) => p.role },
  { key: "organization", label: "Organization", width: "minmax(160px,1fr)", render: (p) => p.organization ?? missing, sort: (p) => p.organization },
  { key: "party", label: "Party", width: "100px", render: (p) => partyOf(p) ?? missing, sort: (p) => partyOf(p) },
  { key: "identity", label: "Identity", width: "140px", render: (p) => (p.identity ? <LabelPill of={identityLabels[p.identity]} /> : missing), sort: (p) => p.identity },
];

export function PeopleSection({ ctx }: ListViewProps) {
  const people = useQuery(personQueries.list(ctx.matterId));
  const [filter, setFilter] = useState("");
  const [selection, setSelection] = useState<string[]>([]);
  const [sheet, setSheet] = useState<PersonSheetState>(null);
  const ask = ctx.can("assistant.panel");

  const rows = useMemo(() => people.data?.items ?? [], [people.data]);
  const total = people.data?.total ?? 0;
  const toResolve = rows.filter(needsResolving).length;
  const shown = useMemo(
    () => rows.filter((p) => matchesFilter(filter, p.fullName, p.role, p.organization, typeOf(p), p.identity && identityLabels[p.identity].label)),
    [rows, filter],
  );

  useSelectionKeptToRows(people.data?.items, setSelection);

  const menu = (picked: PersonRowView[]): MenuEntry[] => {
    const one = picked.length === 1 ? picked[0]! : null;
    const entries: MenuEntry[] = [];
    if (one) {
      const can = personActionsFor(ctx, one);
      const witnessId = one.witnessId;
      if (witnessId) entries.push({ label: personTexts.openWitness, onSelect: () => ctx.openItem("witness", witnessId, one.fullName) });
      if (can.edit) entries.push({ label: personTexts.editDetails, onSelect: () => setSheet({ kind: "edit", id: one.id }) });
      if (can.resolve) entries.push({ label: personTexts.markResolvedMenu, onSelect: () => setSheet({ kind: "resolve", id: one.id }) });
      if (can.edit) entries.push({ label: personTexts.mergeMenu, onSelect: () => setSheet({ kind: "merge", id: one.id }) });
      if (ask && witnessId) entries.push({ label: commonTexts.askAiAbout, shortcut: `${modKey}J`, onSelect: () => askAboutPerson(ctx, one) });
      if (entries.length > 0) entries.push("sep");
    }
    entries.push({ label: commonTexts.copyNames(picked.length), onSelect: () => copyText(picked.map((p) => p.fullName).join("\n")) });
    return entries;
  };

  const single = selection.length === 1 ? selection[0]! : null;
  const edit = allowed(ctx, "person.edit");

  return (
    <ListFrame
      ctx={ctx}
      title={personTexts.people}
      total={total}
      extra={
        <>
          {edit && (
            <button type="button" className="btn" onClick={() => setSheet({ kind: "add" })}>
              <Plus className="i" aria-hidden />
              {personTexts.addPerson}
            </button>
          )}
          {toResolve > 0 && <Pill tone="amber">{personTexts.toResolve(toResolve)}</Pill>}
        </>
      }
      filter={filter}
      onFilter={setFilter}
      totalText={personTexts.total(total)}
      selected={selection.length}
      grid={
        <DataGrid
          rows={shown}
          getId={(p) => p.id}
          selection={selection}
          onSelection={setSelection}
          columns={columns}
          defaultSort={{ key: "name", dir: "asc" }}
          label={personTexts.people}
          minWidth={820}
          loading={people.isPending}
          empty={filter.trim() ? commonTexts.noMatches : personTexts.noPeople}
          {...openers(ctx, "person", (p: PersonRowView) => p.id, (p) => p.fullName)}
          menu={menu}
        />
      }
      inspector={single ? <PersonInspector ctx={ctx} id={single} openSheet={setSheet} /> : null}
    >
      <PersonSheets ctx={ctx} sheet={sheet} people={rows} onClose={() => setSheet(null)} onCreated={(id) => setSelection([id])} />
    </ListFrame>
  );
}
