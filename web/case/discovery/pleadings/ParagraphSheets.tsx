import { useState } from "react";
import type { LinkRef } from "../../../api/common";
import type { ResponseKind } from "../../../api/enums";
import { backendKind } from "../../../shell/backendChoice";
import { FormField, FormGrid, SelectInput, TextArea, TextInput } from "../../../shell/kit/fields";
import { Sheet } from "../../../shell/kit/Sheet";
import { errorText, toast } from "../../../shell/stores/toasts";
import { useSheetSave } from "../../claims/pieces/useSheetSave";
import { resolveFactNumber } from "../calls";
import { digitsOf } from "../shared";
import { factAlreadyLinked } from "./links";
import type { ParagraphView } from "./model";
import { pleadingTexts as t } from "./texts";
import { responseKinds } from "./vocabulary";

// The note sheet of a recorded response, and the sheet that links a
// paragraph to the fact it alleges.

const kindOptions = (Object.keys(responseKinds) as ResponseKind[]).map((value) => ({ value, label: responseKinds[value].label }));

export function ResponseNoteSheet({ title, answer, paragraph, close, save: record }: { title: string; answer: string; paragraph: ParagraphView; close: () => void; save: (kind: ResponseKind, note: string | null) => Promise<boolean> }) {
  const [kind, setKind] = useState<ResponseKind>(paragraph.response?.kind ?? "DENIED");
  const [note, setNote] = useState(paragraph.response?.note ?? "");
  const { busy, save } = useSheetSave(close);
  return (
    <Sheet title={t.paragraphTitle(title, paragraph.number)} width={520} cancel={close} busy={busy} submit={() => void save(() => record(kind, note.trim() || null))}>
      <FormGrid>
        <FormField label={t.responseIn(answer)} wide>
          <SelectInput value={kind} change={setKind} options={kindOptions} />
        </FormField>
        <FormField label={t.note} hint={t.noteHint} wide>
          <TextArea value={note} change={setNote} rows={4} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}

export function FactLinkSheet({ matterId, paragraph, close, link }: { matterId: string; paragraph: ParagraphView; close: () => void; link: (fact: LinkRef) => Promise<boolean> }) {
  const [number, setNumber] = useState("");
  const live = backendKind() === "live";
  const { busy, save } = useSheetSave(close);
  const usable = digitsOf(number) !== "" && !factAlreadyLinked(number, paragraph.facts, live);
  /** A number that names no fact is an error toast, and the sheet stays open. */
  const submit = async () => {
    let fact: LinkRef;
    try {
      fact = await resolveFactNumber(matterId, number);
    } catch (error) {
      toast(errorText(error), { tone: "error" });
      return false;
    }
    return link(live ? { id: fact.id, label: `Fact ${digitsOf(number)}` } : fact);
  };
  return (
    <Sheet title={t.linkFactTitle(paragraph.number)} submitLabel={t.link} width={420} cancel={close} canSubmit={usable} busy={busy} submit={() => void save(submit)}>
      <FormGrid>
        <FormField label={t.factNumber} hint={t.factHint} wide>
          <TextInput value={number} change={setNumber} placeholder={t.factPlaceholder} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}
