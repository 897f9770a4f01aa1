import { useQuery, useQueryClient } from "@tanstack/react-query";
import { Pencil } from "lucide-react";
import { useState } from "react";
import type { FirmDetails, FirmUpdate } from "../../api/firm";
import { PrefsRow } from "../kit/bars";
import { FormField, FormGrid, TextArea, TextInput, useFormFields } from "../kit/fields";
import { missing } from "../kit/format";
import { Sheet } from "../kit/Sheet";
import { performOperation } from "../stores/undo";
import { firmCalls } from "./calls";
import { AdminControls, Section } from "./pieces";
import { firmQueries } from "./queries";

// The firm's name, address and telephone, which captions and signature
// blocks use; changed by whoever manages the firm.

interface DetailFields {
  name: string;
  address: string;
  phone: string;
}

/** The changed fields, trimmed; a blank address or telephone becomes null. */
export function firmChange(details: Pick<FirmDetails, "name" | "address" | "phone">, fields: DetailFields): FirmUpdate {
  const next = { name: fields.name.trim(), address: fields.address.trim() || null, phone: fields.phone.trim() || null };
  const change: FirmUpdate = {};
  if (next.name !== details.name) change.name = next.name;
  if (next.address !== details.address) change.address = next.address;
  if (next.phone !== details.phone) change.phone = next.phone;
  return change;
}

export function FirmDetailsSection({ matterId, canManage }: { matterId: string; canManage: boolean | undefined }) {
  const details = useQuery(firmQueries.details(matterId)).data;
  const [editing, setEditing] = useState(false);
  return (
    <>
      <Section
        title="Firm details"
        extra={
          <AdminControls may={canManage}>
            <button type="button" className="btn secondary" disabled={!details} onClick={() => setEditing(true)}>
              <Pencil size={13} aria-hidden /> Edit…
            </button>
          </AdminControls>
        }
      />
      <PrefsRow label="Name" control={<span>{details?.name ?? ""}</span>} />
      <PrefsRow label="Address" control={<span className="pre-line">{details?.address || missing}</span>} />
      <PrefsRow label="Telephone" control={<span>{details?.phone || missing}</span>} />
      {editing && details && <FirmDetailsSheet matterId={matterId} details={details} close={() => setEditing(false)} />}
    </>
  );
}

function FirmDetailsSheet({ matterId, details, close }: { matterId: string; details: FirmDetails; close: () => void }) {
  const client = useQueryClient();
  const [fields, set] = useFormFields<DetailFields>({ name: details.name, address: details.address ?? "", phone: details.phone ?? "" });
  const [busy, setBusy] = useState(false);

  const save = async () => {
    const change = firmChange(details, fields);
    const keys = Object.keys(change) as (keyof FirmUpdate)[];
    if (keys.length === 0) return close();
    const previous: FirmUpdate = Object.fromEntries(keys.map((key) => [key, details[key as keyof FirmDetails]]));
    setBusy(true);
    const saved = await performOperation({
      label: "Changed firm details",
      run: () => firmCalls.saveDetails(matterId, change),
      undo: () => firmCalls.saveDetails(matterId, previous),
      refresh: () => void client.invalidateQueries({ queryKey: ["firm", "details"] }),
    });
    setBusy(false);
    if (saved) close();
  };

  return (
    <Sheet title="Firm details" cancel={close} submit={() => void save()} busy={busy} canSubmit={fields.name.trim() !== ""}>
      <FormGrid>
        <FormField label="Name" wide>
          <TextInput value={fields.name} change={set("name")} />
        </FormField>
        <FormField label="Address" hint="Used in court captions and signature blocks." wide>
          <TextArea rows={3} value={fields.address} change={set("address")} />
        </FormField>
        <FormField label="Telephone">
          <TextInput value={fields.phone} change={set("phone")} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}
