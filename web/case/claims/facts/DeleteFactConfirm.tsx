import { ConfirmSheet } from "../../../shell/kit/Sheet";
import { KeyValueList } from "../../../shell/kit/inspector";
import { useClaimsActions } from "../data/actions";
import type { FactDetailView } from "../data/model";
import { deleteCounts } from "./factDisplay";

// Deleting a fact, which cannot be undone: the sheet says what goes with it.

export function DeleteFactConfirm({ matterId, fact, close, onDeleted }: { matterId: string; fact: FactDetailView; close: () => void; onDeleted?: () => void }) {
  const actions = useClaimsActions(matterId);
  const n = deleteCounts(fact);
  const confirm = async () => {
    close();
    if (await actions.deleteFact(fact)) onDeleted?.();
  };
  return (
    <ConfirmSheet title={`Delete Fact ${fact.number}?`} confirmLabel="Delete" cancel={close} confirm={() => void confirm()}>
      <KeyValueList
        rows={[
          ["Documents", `${n.documents} unlinked`],
          ["Witnesses", `${n.witnesses} unlinked`],
          ["Elements", `${n.elements} unlinked`],
          ["Gaps", `${n.gaps} deleted`],
        ]}
      />
    </ConfirmSheet>
  );
}
