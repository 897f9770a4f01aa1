import { useQuery } from "@tanstack/react-query";
import { FormField, FormGrid, TextArea, TextInput, useFormFields } from "../../../shell/kit/fields";
import { Sheet } from "../../../shell/kit/Sheet";
import { useSheetSave } from "../../claims/pieces/useSheetSave";
import { codesOf } from "../productions/documents";
import { discoveryId } from "../shared";
import { discoveryQueries } from "../queries";
import { useDiscoveryOperations } from "../useOperations";
import type { DisclosureView } from "./adapt";
import { disclosureTexts as t } from "./texts";

// Adding a person or a document to one of the firm's disclosures (sample only).

interface Props {
  matterId: string;
  disclosure: Pick<DisclosureView, "id" | "title">;
  close: () => void;
}

export function AddPersonSheet({ matterId, disclosure, close }: Props) {
  const operations = useDiscoveryOperations(matterId);
  const [form, set] = useFormFields({ name: "", role: "", contact: "", subjects: "" });
  const { busy, save } = useSheetSave(close);
  const submit = () =>
    operations.disclosures.add(disclosure, "people", {
      id: discoveryId("dp"),
      name: form.name.trim(),
      role: form.role.trim(),
      contact: form.contact.trim() || null,
      subjects: form.subjects.trim(),
      witnessId: null,
    });
  return (
    <Sheet title={t.addPersonTitle(disclosure.title)} submitLabel="Add" cancel={close} canSubmit={form.name.trim() !== "" && form.subjects.trim() !== ""} busy={busy} submit={() => void save(submit)}>
      <FormGrid>
        <FormField label={t.name}>
          <TextInput value={form.name} change={set("name")} />
        </FormField>
        <FormField label={t.role}>
          <TextInput value={form.role} change={set("role")} />
        </FormField>
        <FormField label={t.contact} wide>
          <TextInput value={form.contact} change={set("contact")} />
        </FormField>
        <FormField label={t.subjects} wide>
          <TextArea value={form.subjects} change={set("subjects")} rows={3} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}

export function AddDocumentSheet({ matterId, disclosure, close }: Props) {
  const operations = useDiscoveryOperations(matterId);
  const client = useQuery(discoveryQueries.defaultCustodian(matterId)).data ?? "";
  const [form, set] = useFormFields<{ description: string; category: string; custodian?: string; range: string; evidence: string }>({ description: "", category: "", range: "", evidence: "" });
  const custodian = form.custodian ?? client;
  const { busy, save } = useSheetSave(close);
  const submit = () =>
    operations.disclosures.add(disclosure, "documents", {
      id: discoveryId("dd"),
      description: form.description.trim(),
      category: form.category.trim() || t.otherCategory,
      custodian: custodian.trim() || null,
      range: form.range.trim() || null,
      evidence: codesOf(form.evidence),
    });
  return (
    <Sheet title={t.addDocumentTitle(disclosure.title)} submitLabel="Add" cancel={close} canSubmit={form.description.trim() !== ""} busy={busy} submit={() => void save(submit)}>
      <FormGrid>
        <FormField label={t.description} wide>
          <TextInput value={form.description} change={set("description")} />
        </FormField>
        <FormField label={t.category}>
          <TextInput value={form.category} change={set("category")} placeholder={t.otherCategory} />
        </FormField>
        <FormField label={t.custodian}>
          <TextInput value={custodian} change={set("custodian")} />
        </FormField>
        <FormField label={t.range} hint={t.rangeHint}>
          <TextInput value={form.range} change={set("range")} mono />
        </FormField>
        <FormField label={t.evidence} hint={t.evidenceHint}>
          <TextInput value={form.evidence} change={set("evidence")} mono />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}
