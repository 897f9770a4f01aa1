import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import type { PrivilegeLogEntry, ProductionItem, ProductionSet, WithholdPrivilege } from "../../../api/production-sets";
import { backendKind } from "../../../shell/backendChoice";
import { DateInput, FormField, FormGrid, SelectInput, TextArea, TextInput, useFormFields } from "../../../shell/kit/fields";
import { Sheet } from "../../../shell/kit/Sheet";
import { useSheetSave } from "../../claims/pieces/useSheetSave";
import { discoveryQueries } from "../queries";
import { useDiscoveryOperations } from "../useOperations";
import { productionTexts as t } from "./texts";
import { defaultWithholdPrivilege, withholdOptions, withholdPrivilegeOf } from "./vocabulary";

// Opening a production, withholding one of its documents, and editing a
// privilege-log entry: each an undoable operation.

const isSample = () => backendKind() !== "live";

export function NewProductionSheet({ matterId, close, opened }: { matterId: string; close: () => void; opened: (id: string, name: string) => void }) {
  const operations = useDiscoveryOperations(matterId);
  const defaults = useQuery(discoveryQueries.productionDefaults(matterId)).data;
  const [form, setForm] = useState<{ name?: string; recipient?: string; notes: string }>({ notes: "" });
  const name = form.name ?? defaults?.name ?? "";
  const recipient = form.recipient ?? defaults?.recipient ?? "";
  const { busy, save } = useSheetSave(close);
  const submit = async () => {
    const id = await operations.productions.create({ name, recipient, notes: form.notes });
    if (id) opened(id, name.trim());
    return id;
  };
  return (
    <Sheet title={t.newProduction} submitLabel={t.create} cancel={close} canSubmit={name.trim() !== ""} busy={busy} submit={() => void save(submit)}>
      <FormGrid>
        <FormField label={t.name} wide>
          <TextInput value={name} change={(value) => setForm((f) => ({ ...f, name: value }))} />
        </FormField>
        <FormField label={t.to} wide>
          <TextInput value={recipient} change={(value) => setForm((f) => ({ ...f, recipient: value }))} />
        </FormField>
        <FormField label={t.notes} wide>
          <TextArea value={form.notes} change={(notes) => setForm((f) => ({ ...f, notes }))} rows={3} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}

export function WithholdSheet({ matterId, production, item, close }: { matterId: string; production: ProductionSet; item: ProductionItem; close: () => void }) {
  const operations = useDiscoveryOperations(matterId);
  const [privilege, setPrivilege] = useState<WithholdPrivilege>(defaultWithholdPrivilege(item.privilege));
  const [reason, setReason] = useState("");
  const { busy, save } = useSheetSave(close);
  return (
    <Sheet
      title={t.withholdTitle(item)}
      submitLabel={t.withhold}
      cancel={close}
      canSubmit={reason.trim() !== ""}
      busy={busy}
      submit={() => void save(() => operations.productions.withhold(production, item, reason, privilege))}
    >
      <FormGrid>
        {isSample() && (
          <FormField label={t.privilege} wide>
            <SelectInput value={privilege} change={setPrivilege} options={withholdOptions} />
          </FormField>
        )}
        <FormField label={t.reason} hint={t.reasonHint} wide>
          <TextArea value={reason} change={setReason} rows={3} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}

export function LogEntrySheet({ matterId, production, entry, close }: { matterId: string; production: ProductionSet; entry: PrivilegeLogEntry; close: () => void }) {
  const operations = useDiscoveryOperations(matterId);
  const [form, set] = useFormFields({ date: entry.date, author: entry.author, recipients: entry.recipients, privilege: withholdPrivilegeOf(entry.privilege), description: entry.description });
  const { busy, save } = useSheetSave(close);
  return (
    <Sheet
      title={t.logTitle(entry.bates)}
      width={580}
      cancel={close}
      canSubmit={form.description.trim() !== ""}
      busy={busy}
      submit={() => void save(() => operations.productions.editLog(production, entry, { ...form, description: form.description.trim() }))}
    >
      <FormGrid>
        <FormField label={t.date}>
          <DateInput value={form.date} change={set("date")} />
        </FormField>
        <FormField label={t.privilege}>
          <SelectInput value={form.privilege} change={set("privilege")} options={withholdOptions} />
        </FormField>
        <FormField label={t.author}>
          <TextInput value={form.author} change={set("author")} />
        </FormField>
        <FormField label={t.recipients}>
          <TextInput value={form.recipients} change={set("recipients")} />
        </FormField>
        <FormField label={t.description} wide>
          <TextArea value={form.description} change={set("description")} rows={3} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}
