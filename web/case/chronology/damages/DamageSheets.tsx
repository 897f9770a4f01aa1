import type { ViewContext } from "../../../shell/frame/viewContext";
import { Pill } from "../../../shell/kit/bars";
import { ConfirmSheet } from "../../../shell/kit/Sheet";
import { useDamagesActions } from "../shared/actions";
import type { DamageView } from "../shared/records";
import { chronologyTexts, damagesTexts as t } from "../shared/texts";
import { useSaving } from "../shared/useSaving";
import { DamageAddSheet } from "./DamageAddSheet";
import { DamageEditSheet } from "./DamageEditSheet";
import { linesIncluding } from "./damagesDisplay";
import { InputsSheet } from "./InputsSheet";

// The damages sheets, opened from the list, the inspector or the item view.

export type DamageSheet =
  | { kind: "add" }
  | { kind: "edit"; item: DamageView }
  | { kind: "inputs"; item: DamageView }
  | { kind: "delete"; items: DamageView[] }
  | null;

interface Props {
  ctx: ViewContext;
  sheet: DamageSheet;
  all: readonly DamageView[];
  close: () => void;
  onAdded?: (id: string) => void;
  onDeleted?: () => void;
}

function DeleteDamages({ ctx, items, all, close, onDeleted }: { ctx: ViewContext; items: DamageView[]; all: readonly DamageView[]; close: () => void; onDeleted?: () => void }) {
  const actions = useDamagesActions(ctx.matterId);
  const { busy, save } = useSaving(close);
  const inputs = items.reduce((n, d) => n + d.inputs.length, 0);
  const changes = linesIncluding(all, items);
  const remove = () =>
    save(async () => {
      await actions.remove(items);
      onDeleted?.();
      return true;
    });
  return (
    <ConfirmSheet title={t.deleteAsk(items.map((d) => d.code))} confirmLabel={chronologyTexts.delete} cancel={close} confirm={() => void remove()} busy={busy}>
      <p className="muted">{t.inputsDeleted(inputs)}</p>
      {items.some((d) => d.attorneyApproved) && (
        <p>
          <Pill tone="green">{t.attorneyApproved}</Pill>
        </p>
      )}
      {changes.length > 0 && <p>{t.changes(changes)}</p>}
    </ConfirmSheet>
  );
}

export function DamageSheets({ ctx, sheet, all, close, onAdded, onDeleted }: Props) {
  if (!sheet) return null;
  switch (sheet.kind) {
    case "add":
      return <DamageAddSheet ctx={ctx} all={all} close={close} onAdded={onAdded} />;
    case "edit":
      return <DamageEditSheet ctx={ctx} item={sheet.item} all={all} close={close} />;
    case "inputs":
      return <InputsSheet ctx={ctx} item={sheet.item} close={close} />;
    case "delete":
      return <DeleteDamages ctx={ctx} items={sheet.items} all={all} close={close} onDeleted={onDeleted} />;
  }
}
