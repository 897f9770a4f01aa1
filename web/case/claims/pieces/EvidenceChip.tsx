import type { MouseEvent, ReactNode } from "react";
import type { LinkRelation } from "../../../api/enums";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { ChipLine } from "../../../shell/kit/ChipLine";
import { relationLabels } from "../data/vocabulary";

// An evidence code as a small chip that opens the evidence item.

interface ChipProps {
  ctx: Pick<ViewContext, "openItem">;
  code: string;
  /** The evidence item's id; without one the code in lower case. */
  id?: string | null;
  relation?: LinkRelation | null;
}

/** Keeps a press on a chip from selecting the grid row beneath it. */
const keepRow = (event: MouseEvent) => event.stopPropagation();

export function EvidenceChip({ ctx, code, id, relation }: ChipProps) {
  const look = relation === "CONTRADICTS" ? " contra" : relation === "CONTEXT" ? " context" : "";
  return (
    <button
      type="button"
      className={`claims-chip clickable${look}`}
      title={relation ? `${code} · ${relationLabels[relation]}` : code}
      onMouseDown={keepRow}
      onDoubleClick={keepRow}
      onClick={(event) => {
        event.stopPropagation();
        ctx.openItem("evidence", id || code.toLowerCase(), code);
      }}
    >
      {code}
    </button>
  );
}

/** A row of chips that wraps, for panels and inspectors; a grid cell's chips go on a `CellEvidenceChips`. */
export function Chips({ children }: { children: ReactNode }) {
  return <span className="claims-chips">{children}</span>;
}

/** An evidence link of a chip line; `linkId` tells apart two links to the same item. */
interface ChipLink {
  id: string;
  code: string;
  relation?: LinkRelation | null;
  linkId?: string;
}

/** Evidence chips in a grid cell: whole chips on its one line, "+n" for the others. */
export function CellEvidenceChips({ ctx, evidence }: { ctx: Pick<ViewContext, "openItem">; evidence: readonly ChipLink[] }) {
  return (
    <ChipLine
      items={evidence}
      chipClass="claims-chip"
      label={(e) => e.code}
      chip={(e) => <EvidenceChip key={e.linkId ?? e.id} ctx={ctx} code={e.code} id={e.id} relation={e.relation} />}
    />
  );
}
