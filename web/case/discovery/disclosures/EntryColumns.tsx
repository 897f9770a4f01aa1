import type { ViewContext } from "../../../shell/frame/viewContext";
import type { Column } from "../../../shell/kit/DataGrid";
import { missing } from "../../../shell/kit/format";
import type { DisclosureView } from "./adapt";
import { documentText, type DisclosureRef } from "./entries";

// The people and documents columns of a disclosure, and of every disclosure
// together (with the disclosure each was disclosed in).

type Person = DisclosureView["peopleList"][number] & { disclosure?: DisclosureRef };
type Document = DisclosureView["documentList"][number] & { disclosure?: DisclosureRef };

/** Evidence ids by code: from the vault, else the code in lower case. */
export type EvidenceIds = ReadonlyMap<string, string>;

const disclosedIn = <R extends { disclosure?: DisclosureRef }>(): Column<R> => ({ key: "disclosedIn", label: "Disclosed in", width: "210px", render: (r) => r.disclosure?.title ?? missing, sort: (r) => r.disclosure?.title ?? null });

export function personColumns<R extends Person>(across: boolean): Column<R>[] {
  return [
    { key: "name", label: "Name", width: "170px", render: (p) => p.name, sort: (p) => p.name },
    { key: "role", label: "Role", width: "200px", render: (p) => p.role || missing, sort: (p) => p.role },
    { key: "subjects", label: "Subjects of information", width: "minmax(200px,1fr)", render: (p) => p.subjects },
    { key: "contact", label: "Contact", width: "170px", render: (p) => p.contact ?? missing, sort: (p) => p.contact },
    ...(across ? [disclosedIn<R>()] : []),
  ];
}

export function documentColumns<R extends Document>(across: boolean, ctx: Pick<ViewContext, "openItem">, ids: EvidenceIds): Column<R>[] {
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
                  ctx.openItem("evidence", ids.get(code) ?? code.toLowerCase(), code);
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
