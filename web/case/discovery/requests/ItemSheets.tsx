import { useState } from "react";
import type { RequestItem } from "../../../api/discovery";
import type { AdmissionAnswer } from "../../../api/enums";
import { FormField, FormGrid, SelectInput, TextArea, useFormFields } from "../../../shell/kit/fields";
import { ConfirmSheet, Sheet } from "../../../shell/kit/Sheet";
import { useSheetSave } from "../../claims/pieces/useSheetSave";
import type { RequestSetDetail } from "../model";
import { splitRequests } from "../splitRequests";
import { requestTexts } from "../texts";
import { useDiscoveryOperations } from "../useOperations";
import { admissionLabels, setKinds } from "../vocabulary";

// The sheets of one set's requests: adding some, recording a response or editing one, and deleting one.

interface SetProps {
  matterId: string;
  set: RequestSetDetail;
  close: () => void;
}

export function AddRequestsSheet({ matterId, set, close }: SetProps) {
  const operations = useDiscoveryOperations(matterId);
  const [text, setText] = useState("");
  const { busy, save } = useSheetSave(close);
  const texts = splitRequests(text);
  return (
    <Sheet
      title={requestTexts.addTo(set.title)}
      submitLabel={requestTexts.addCount(texts.length)}
      cancel={close}
      submit={() => void save(() => operations.requests.addRequests(set, texts))}
      busy={busy}
      canSubmit={texts.length > 0}
    >
      <FormGrid>
        <FormField label={setKinds[set.kind].noun} hint={requestTexts.addHint} wide>
          <TextArea value={text} change={setText} rows={6} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}

/** What the request editor sends: a blank request keeps the old text; blank objections and responses become null. */
export function itemChanges(item: RequestItem, form: { text: string; admission: AdmissionAnswer | ""; objections: string; response: string }, admissions: boolean) {
  const orNull = (t: string) => (t.trim() === "" ? null : t.trim());
  return {
    text: form.text.trim() === "" ? item.text : form.text.trim(),
    ...(admissions ? { admission: form.admission || null } : {}),
    objections: orNull(form.objections),
    response: orNull(form.response),
  };
}

const admissionOptions: { value: AdmissionAnswer | ""; label: string }[] = [
  { value: "", label: requestTexts.noAnswer },
  ...(Object.keys(admissionLabels) as AdmissionAnswer[]).map((value) => ({ value, label: admissionLabels[value].label })),
];

export function RequestItemSheet({ matterId, set, item, close }: SetProps & { item: RequestItem }) {
  const operations = useDiscoveryOperations(matterId);
  const admissions = set.kind === "ADMISSION";
  const [form, field] = useFormFields({ text: item.text, admission: (item.admission ?? "") as AdmissionAnswer | "", objections: item.objections ?? "", response: item.response ?? "" });
  const { busy, save } = useSheetSave(close);
  return (
    <Sheet
      title={requestTexts.heading(setKinds[set.kind].noun, item.number)}
      width={640}
      cancel={close}
      submit={() => void save(() => operations.requests.editRequest(set, item, itemChanges(item, form, admissions)))}
      busy={busy}
    >
      <FormGrid>
        <FormField label="Request" wide>
          <TextArea value={form.text} change={field("text")} rows={3} />
        </FormField>
        {admissions && (
          <FormField label="Answer" wide>
            <SelectInput value={form.admission} change={field("admission")} options={admissionOptions} />
          </FormField>
        )}
        <FormField label="Objections" wide>
          <TextArea value={form.objections} change={field("objections")} rows={3} />
        </FormField>
        <FormField label="Response" wide>
          <TextArea value={form.response} change={field("response")} rows={4} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}

export function DeleteRequestSheet({ matterId, set, item, close }: SetProps & { item: RequestItem }) {
  const operations = useDiscoveryOperations(matterId);
  const { busy, save } = useSheetSave(close);
  return (
    <ConfirmSheet
      title={requestTexts.deleteQuestion(setKinds[set.kind].noun, item.number)}
      confirmLabel={requestTexts.delete}
      cancel={close}
      confirm={() => void save(() => operations.requests.deleteRequest(set, item))}
      busy={busy}
    >
      <p className="muted">{item.text}</p>
    </ConfirmSheet>
  );
}
