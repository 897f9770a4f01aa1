import { useQuery } from "@tanstack/react-query";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { claimsQueries } from "../data/reads";
import { DeleteFactConfirm } from "./DeleteFactConfirm";
import { FactSheet } from "./FactSheet";
import type { FactSheetState } from "./factDisplay";
import { LinkEvidenceSheet } from "./LinkEvidenceSheet";
import { LinkWitnessSheet } from "./LinkWitnessSheet";

// Opens the sheet the state names, once the fact's detail is loaded (adding needs none).

interface Props {
  ctx: Pick<ViewContext, "matterId">;
  sheet: FactSheetState;
  onClose: () => void;
  onCreated?: (id: string) => void;
  onDeleted?: () => void;
}

export function FactSheets({ ctx, sheet, onClose, onCreated, onDeleted }: Props) {
  const id = sheet && sheet.kind !== "add" ? sheet.id : null;
  const fact = useQuery(claimsQueries.fact(ctx.matterId, id));
  if (!sheet) return null;
  if (sheet.kind === "add") return <FactSheet matterId={ctx.matterId} fact={null} close={onClose} onCreated={onCreated} />;
  const detail = fact.data?.id === sheet.id ? fact.data : undefined;
  if (!detail) return null;
  switch (sheet.kind) {
    case "edit":
      return <FactSheet key={detail.id} matterId={ctx.matterId} fact={detail} close={onClose} />;
    case "evidence":
      return <LinkEvidenceSheet matterId={ctx.matterId} fact={detail} close={onClose} />;
    case "witness":
      return <LinkWitnessSheet matterId={ctx.matterId} fact={detail} close={onClose} />;
    case "delete":
      return <DeleteFactConfirm matterId={ctx.matterId} fact={detail} close={onClose} onDeleted={onDeleted} />;
  }
}
