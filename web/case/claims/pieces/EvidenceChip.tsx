import type { MouseEvent, ReactNode } from "react";
import type { LinkRelation } from "../../../api/enums";
import type { ViewContext } from "../../../shell/frame/viewContext";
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

/** A row of chips; it wraps, except inside a grid row. */
export function Chips({ children }: { children: ReactNode }) {
  return <span className="claims-chips">{children}</span>;
}
