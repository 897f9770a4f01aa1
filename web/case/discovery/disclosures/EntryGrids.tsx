import type { ViewContext } from "../../../shell/frame/viewContext";
import type { Column } from "../../../shell/kit/DataGrid";
import { DataGrid } from "../../../shell/kit/DataGrid";
import { missing } from "../../../shell/kit/format";
import type { DisclosureView } from "./adapt";
import { documentText, type DisclosureRef, type DocumentEntry, type EvidenceIds, type PersonEntry } from "./entries";
import { entryMenu } from "./entryMenu";
import type { disclosureOperations } from "./operations";
import { disclosureTexts as t } from "./texts";

// The people and documents of a disclosure, and of every disclosure together
// (with the disclosure each was disclosed in): their columns and grids.

type Person = DisclosureView["peopleList"][number] & { disclosure?: DisclosureRef };
type Document = DisclosureView["documentList"][number] & { disclosure?: DisclosureRef };

const disclosedIn = <R extends { disclosure?: DisclosureRef }>(): Column<R> => ({ key: "disclosedIn", label: "Disclosed in", width: "210px", render: (r) => r.disclosure?.title ?? missing, sort: (r) => r.disclosure?.title ?? null });

function personColumns<R extends Person>(across: boolean): Column<R>[] {
  return [
    { key: "name", label: "Name", width: "170px", render: (p) => p.name, sort: (p) => p.name },
    { key: "role", label: "Role", width: "200px", render: (p) => p.role || missing, sort: (p) => p.role },
    { key: "subjects", label: "Subjects of information", width: "minmax(200px,1fr)", render: (p) => p.subjects },
    { key: "contact", label: "Contact", width: "170px", render: (p) => p.contact ?? missing, sort: (p) => p.contact },
    ...(across ? [disclosedIn<R>()] : []),
  ];
}

function documentColumns<R extends Document>(across: boolean, ctx: Pick<ViewContext, "openItem">, ids: EvidenceIds): Column<R>[] {
  return [
    { key: "description", label: "Description", width: "minmax(200px,1fr)", render: documentText, sort: (d) => d.description },
    { key: "category", label: "Category", width: "160px", render: (d) => d.category || missing, sort: (d) => d.category },
    { key: "custodian", label: "Custodian", width: "120px", render: (d) => d.custodian ?? missing, sort: (d) => d.custodian },
    { key: "range", label: "Range", width: "170px", className: "mono", render: (d) => d.range ?? missing, sort: (d) => d.range },
    {
      key: "evidence",
      label: "Evidence",
      width: "260px",
      render: (d) =>
        d.evidence.length
          ? d.evidence.map((code) => (
              <button
                key={code}
                type="button"
                className="discovery-code-link mono"
                onClick={(event) => {
                  event.stopPropagation();
                  ctx.openItem("evidence", evidenceIdOf(ids, code), code);
                }}
              >
                {code}
              </button>
            ))
          : missing,
    },
    ...(across ? [disclosedIn<R>()] : []),
  ];
}

/** The evidence a code names: its vault id, else the code in lower case. */
export const evidenceIdOf = (ids: EvidenceIds, code: string): string => ids.get(code) ?? code.toLowerCase();

interface GridProps<R> {
  ctx: Pick<ViewContext, "openItem" | "can" | "readOnly">;
  operations: ReturnType<typeof disclosureOperations>;
  rows: readonly R[];
  /** Every disclosure's entries together, with the disclosure of each. */
  across: boolean;
  selection: readonly string[];
  onSelection: (ids: string[]) => void;
  empty: string;
  /** Whether the entries can be removed here. */
  editable: boolean;
}

export function PeopleGrid({ ctx, operations, rows, across, selection, onSelection, empty, editable }: GridProps<PersonEntry>) {
  return (
    <DataGrid
      rows={rows}
      getId={(p) => p.key}
      selection={selection}
      onSelection={onSelection}
      columns={personColumns<PersonEntry>(across)}
      label={t.people}
      minWidth={across ? 960 : 860}
      empty={empty}
      onOpen={(p) => p.witnessId && ctx.openItem("witness", p.witnessId, p.name)}
      menu={(picked) => (editable ? entryMenu(ctx, operations, "people", picked) : [])}
    />
  );
}

export function DocumentsGrid({ ctx, operations, rows, across, selection, onSelection, empty, editable, ids }: GridProps<DocumentEntry> & { ids: EvidenceIds }) {
  return (
    <DataGrid
      rows={rows}
      getId={(d) => d.key}
      selection={selection}
      onSelection={onSelection}
      columns={documentColumns<DocumentEntry>(across, ctx, ids)}
      label={t.documents}
      minWidth={across ? 1100 : 860}
      empty={empty}
      onOpen={(d) => d.evidence[0] && ctx.openItem("evidence", evidenceIdOf(ids, d.evidence[0]), d.evidence[0])}
      menu={(picked) => (editable ? entryMenu(ctx, operations, "documents", picked) : [])}
    />
  );
}
