import { useQuery } from "@tanstack/react-query";
import { useState, type ReactNode } from "react";
import { witnessDesignations, type DisclosureStatus, type WitnessDesignation, type WitnessStance } from "../../../api/enums";
import { backendKind } from "../../../shell/backendChoice";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { Checkbox, FormField, FormGrid, SelectInput, TextInput } from "../../../shell/kit/fields";
import { Sheet } from "../../../shell/kit/Sheet";
import { useSheetSave } from "../../claims/pieces/useSheetSave";
import { useWitnessActions } from "../data/hooks";
import type { WitnessView } from "../data/model";
import { witnessQueries } from "../queries";
import { commonTexts, witnessTexts } from "../texts";
import { designationChoices, disclosureChoices, stanceChoices } from "./witnessDisplay";
import { useRecordAsOpened } from "../../../shell/kit/recordAsOpened";

// The witness sheets: add a witness, edit a profile, designate.

export type WitnessSheetState = { kind: "add" } | { kind: "edit"; id: string } | { kind: "designate"; id: string } | null;

interface Props {
  ctx: ViewContext;
  sheet: WitnessSheetState;
  onClose: () => void;
  onCreated?: (id: string) => void;
}

export function WitnessSheets({ ctx, sheet, onClose, onCreated }: Props) {
  if (!sheet) return null;
  if (sheet.kind === "add") return <AddWitnessSheet ctx={ctx} close={onClose} onCreated={onCreated} />;
  return <LoadedSheet ctx={ctx} id={sheet.id} kind={sheet.kind} close={onClose} />;
}

function LoadedSheet({ ctx, id, kind, close }: { ctx: ViewContext; id: string; kind: "edit" | "designate"; close: () => void }) {
  const witness = useQuery(witnessQueries.item(ctx.matterId, id));
  const w = witness.data?.id === id ? witness.data : undefined;
  if (!w) return null;
  return kind === "edit" ? <EditProfileSheet ctx={ctx} witness={w} close={close} /> : <DesignateSheet ctx={ctx} witness={w} close={close} />;
}

const orNull = (value: string): string | null => value.trim() || null;

function AddWitnessSheet({ ctx, close, onCreated }: { ctx: ViewContext; close: () => void; onCreated?: (id: string) => void }) {
  const actions = useWitnessActions(ctx.matterId);
  const [name, setName] = useState("");
  const [role, setRole] = useState("");
  const [organization, setOrganization] = useState("");
  const [stance, setStance] = useState<WitnessStance>("NEUTRAL");
  const { busy, save } = useSheetSave(close);
  const submit = async () => {
    const id = await save(() => actions.create({ fullName: name.trim(), role: orNull(role), organization: orNull(organization), stance }));
    if (id) onCreated?.(id);
  };
  return (
    <Sheet title={witnessTexts.addWitness} submitLabel={commonTexts.add} cancel={close} submit={() => void submit()} busy={busy} canSubmit={name.trim() !== ""}>
      <FormGrid>
        <FormField label="Name" wide>
          <TextInput value={name} change={setName} />
        </FormField>
        <FormField label="Role">
          <TextInput value={role} change={setRole} />
        </FormField>
        <FormField label="Organization">
          <TextInput value={organization} change={setOrganization} />
        </FormField>
        <FormField label="Stance">
          <SelectInput value={stance} change={(v) => setStance(v as WitnessStance)} options={stanceChoices(backendKind() === "live")} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}

const profileFields = [
  ["fullName", "Name"],
  ["role", "Role"],
  ["organization", "Organization"],
  ["relationship", "Relationship", witnessTexts.relationshipHint],
  ["contactSource", "Contact source", witnessTexts.contactSourceHint],
  ["address", "Address"],
  ["email", "Email"],
  ["phone", "Telephone"],
] as const;

type ProfileKey = (typeof profileFields)[number][0];

function EditProfileSheet({ ctx, witness: current, close }: { ctx: ViewContext; witness: WitnessView; close: () => void }) {
  const witness = useRecordAsOpened(current);
  const actions = useWitnessActions(ctx.matterId);
  const [values, setValues] = useState<Record<ProfileKey, string>>(() =>
    Object.fromEntries(profileFields.map(([key]) => [key, witness[key] ?? ""])) as Record<ProfileKey, string>,
  );
  const { busy, save } = useSheetSave(close);
  const submit = () => {
    const { fullName, ...rest } = values;
    // blank fields are sent as null
    const changes = { fullName: fullName.trim(), ...Object.fromEntries(Object.entries(rest).map(([key, value]) => [key, orNull(value)])) };
    void save(() => actions.update(witness, changes));
  };
  return (
    <Sheet title={witnessTexts.editTitle(witness.fullName)} width={600} cancel={close} submit={submit} busy={busy} canSubmit={values.fullName.trim() !== ""}>
      <FormGrid>
        {profileFields.map(([key, label, hint]) => (
          <FormField key={key} label={label} hint={hint} wide={key === "fullName" || key === "address"}>
            <TextInput value={values[key]} change={(value) => setValues((v) => ({ ...v, [key]: value }))} />
          </FormField>
        ))}
      </FormGrid>
    </Sheet>
  );
}

/** A field of checkboxes: a group, not a label, so each box keeps its own label. */
function CheckGroup({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="form-field wide" role="group" aria-label={label}>
      <span className="form-label">{label}</span>
      <div className="people-checks">{children}</div>
    </div>
  );
}

function DesignateSheet({ ctx, witness, close }: { ctx: ViewContext; witness: WitnessView; close: () => void }) {
  const actions = useWitnessActions(ctx.matterId);
  const [stance, setStance] = useState<WitnessStance>(witness.stance);
  const [disclosure, setDisclosure] = useState<DisclosureStatus>(witness.disclosureStatus);
  const [designations, setDesignations] = useState<WitnessDesignation[]>(witness.designations);
  const [approved, setApproved] = useState(witness.attorneyApproved);
  const { busy, save } = useSheetSave(close);
  const choices = designationChoices(witness.designations);
  const toggle = (d: WitnessDesignation, on: boolean) => setDesignations((current) => (on ? [...current, d] : current.filter((x) => x !== d)));
  const submit = () => {
    // sent in the order of the choices
    const ordered = choices.filter((d) => designations.includes(d) && (witnessDesignations as readonly string[]).includes(d));
    void save(() => actions.designate(witness, { stance, disclosureStatus: disclosure, designations: ordered, attorneyApproved: approved }));
  };
  return (
    <Sheet title={witnessTexts.designateTitle(witness.fullName)} cancel={close} submit={submit} busy={busy}>
      <FormGrid>
        <FormField label="Stance">
          <SelectInput value={stance} change={(v) => setStance(v as WitnessStance)} options={stanceChoices(backendKind() === "live", witness.stance)} />
        </FormField>
        <FormField label="Disclosure" hint={witnessTexts.disclosureHint}>
          <SelectInput
            value={disclosure}
            change={(v) => setDisclosure(v as DisclosureStatus)}
            options={disclosureChoices(ctx.can("trial-witness.designate"), witness.disclosureStatus)}
          />
        </FormField>
        <CheckGroup label="Designations">
          {choices.map((d) => (
            <Checkbox key={d} label={d} checked={designations.includes(d)} change={(on) => toggle(d, on)} />
          ))}
        </CheckGroup>
        <CheckGroup label="Approval">
          <Checkbox label={witnessTexts.attorneyApproved} checked={approved} change={setApproved} />
        </CheckGroup>
      </FormGrid>
    </Sheet>
  );
}
