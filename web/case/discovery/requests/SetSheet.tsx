import type { RequestDirection, RequestKind } from "../../../api/enums";
import { backendKind } from "../../../shell/backendChoice";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { DateInput, FormField, FormGrid, SelectInput, TextArea, TextInput, useFormFields } from "../../../shell/kit/fields";
import { Sheet } from "../../../shell/kit/Sheet";
import { useSheetSave } from "../../claims/pieces/useSheetSave";
import type { RequestSet } from "../model";
import { discoveryToday } from "../shared";
import { discoveryTexts, requestTexts } from "../texts";
import { useDiscoveryOperations } from "../useOperations";
import { methodOptions, setKinds } from "../vocabulary";
import { otherPartyLabel } from "./setDisplay";
import { newSetForm, newSetOf, setFieldsOfForm, setFormOf, type SetForm } from "./setForm";

// Adding a discovery set, or editing one.

const kindOptions = (Object.keys(setKinds) as RequestKind[]).map((value) => ({ value, label: setKinds[value].label }));
const directionOptions: { value: RequestDirection; label: string }[] = [
  { value: "SERVED", label: requestTexts.servedByUs },
  { value: "RECEIVED", label: requestTexts.servedOnUs },
];

interface Props {
  ctx: ViewContext;
  set: (RequestSet & { notes?: string | null }) | null;
  close: () => void;
  onSaved: (id: string) => void;
}

export function SetSheet({ ctx, set, close, onSaved }: Props) {
  const operations = useDiscoveryOperations(ctx.matterId);
  const [form, field] = useFormFields<SetForm>(() => (set ? setFormOf(set) : newSetForm(discoveryToday())));
  const sheet = useSheetSave(close);
  const withNotes = Boolean(set?.notes);

  const save = async () => {
    const id = await sheet.save(async () =>
      set ? ((await operations.requests.editSet(set, setFieldsOfForm(form, withNotes))) ? set.id : null) : operations.requests.createSet(newSetOf(form)),
    );
    if (id) onSaved(id);
  };

  return (
    <Sheet
      title={set ? requestTexts.editSet : requestTexts.newSet}
      submitLabel={set ? discoveryTexts.save : discoveryTexts.add}
      width={620}
      cancel={close}
      submit={() => void save()}
      busy={sheet.busy}
      canSubmit={form.title.trim() !== ""}
    >
      <FormGrid>
        {!set && (
          <>
            <FormField label="Direction">
              <SelectInput<RequestDirection> value={form.direction} change={field("direction")} options={directionOptions} />
            </FormField>
            <FormField label="Kind">
              <SelectInput<RequestKind> value={form.kind} change={field("kind")} options={kindOptions} />
            </FormField>
          </>
        )}
        <FormField label="Title" wide>
          <TextInput value={form.title} change={field("title")} placeholder={setKinds[form.kind].placeholder} />
        </FormField>
        <FormField label={otherPartyLabel(form.direction)} wide>
          <TextInput value={form.otherParty} change={field("otherParty")} />
        </FormField>
        <FormField label="Served">
          <DateInput value={form.served} change={field("served")} />
        </FormField>
        <FormField label="Method">
          <SelectInput value={form.method} change={field("method")} options={methodOptions} />
        </FormField>
        <FormField label="Due" hint={backendKind() === "live" ? undefined : requestTexts.dueHint}>
          <DateInput value={form.due} change={field("due")} />
        </FormField>
        {set && (
          <FormField label="Response">
            <DateInput value={form.response} change={field("response")} />
          </FormField>
        )}
        {withNotes && (
          <FormField label="Notes" wide>
            <TextArea value={form.notes} change={field("notes")} rows={3} />
          </FormField>
        )}
        {!set && (
          <FormField label="Requests" hint={requestTexts.requestsHint} wide>
            <TextArea value={form.requests} change={field("requests")} rows={6} />
          </FormField>
        )}
      </FormGrid>
    </Sheet>
  );
}
