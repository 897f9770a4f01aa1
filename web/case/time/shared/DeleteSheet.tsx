import { ConfirmSheet } from "../../../shell/kit/Sheet";
import { useSheetSave } from "../../claims/pieces/useSheetSave";
import { timeTexts } from "./texts";

/** The question before deleting something: its title, what it is, and the deletion. */
export function DeleteSheet({ title, text, remove, close }: { title: string; text: string; remove: () => Promise<boolean>; close: () => void }) {
  const { busy, save } = useSheetSave(close);
  return (
    <ConfirmSheet title={title} confirmLabel={timeTexts.deleteConfirm} busy={busy} cancel={close} confirm={() => void save(remove)}>
      <p className="time-confirm-text">{text}</p>
    </ConfirmSheet>
  );
}
