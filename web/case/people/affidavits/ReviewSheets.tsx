import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import type { AffidavitDetail } from "../../../api/people";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { FormField, FormGrid, TextArea } from "../../../shell/kit/fields";
import { KeyValueList } from "../../../shell/kit/inspector";
import { ConfirmSheet, Sheet } from "../../../shell/kit/Sheet";
import { useSheetSave } from "../../claims/pieces/useSheetSave";
import { useAffidavitActions } from "../data/hooks";
import { affidavitQueries } from "../queries";
import { affidavitTexts } from "../texts";

// Returning a statement to its witness with a note, and accepting it for signature.

export type ReviewSheetState = { kind: "return" | "accept"; id: string } | null;

export function ReviewSheets({ ctx, sheet, onClose }: { ctx: ViewContext; sheet: ReviewSheetState; onClose: () => void }) {
  if (!sheet) return null;
  return <LoadedSheet ctx={ctx} id={sheet.id} kind={sheet.kind} close={onClose} />;
}

function LoadedSheet({ ctx, id, kind, close }: { ctx: ViewContext; id: string; kind: "return" | "accept"; close: () => void }) {
  const detail = useQuery(affidavitQueries.item(ctx.matterId, id));
  const a = detail.data?.id === id ? detail.data : undefined;
  if (!a) return null;
  return kind === "return" ? <ReturnSheet ctx={ctx} a={a} close={close} /> : <AcceptSheet ctx={ctx} a={a} close={close} />;
}

type Target = AffidavitDetail;

function ReturnSheet({ ctx, a, close }: { ctx: ViewContext; a: Target; close: () => void }) {
  const actions = useAffidavitActions(ctx.matterId);
  const [note, setNote] = useState("");
  const { busy, save } = useSheetSave(close);
  return (
    <Sheet
      title={affidavitTexts.returnTitle(a.title)}
      submitLabel={affidavitTexts.returnButton}
      width={540}
      cancel={close}
      submit={() => void save(() => actions.review(a, "RETURN", note.trim()))}
      busy={busy}
      canSubmit={note.trim() !== ""}
    >
      <FormGrid>
        <FormField label={affidavitTexts.noteLabel} hint={affidavitTexts.noteHint} wide>
          <TextArea value={note} change={setNote} rows={5} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}

function AcceptSheet({ ctx, a, close }: { ctx: ViewContext; a: Target; close: () => void }) {
  const actions = useAffidavitActions(ctx.matterId);
  const { busy, save } = useSheetSave(close);
  return (
    <ConfirmSheet title={affidavitTexts.acceptTitle(a.title)} confirmLabel={affidavitTexts.accept} danger={false} busy={busy} cancel={close} confirm={() => void save(() => actions.review(a, "ACCEPT", null))}>
      <KeyValueList
        rows={[
          ["Witness", a.witnessName],
          ["Sends", affidavitTexts.sends(a.authorEmail)],
          ["Signature", affidavitTexts.signature],
        ]}
      />
    </ConfirmSheet>
  );
}
