import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { partyKinds, personCategories, type PartyKind, type PersonCategory } from "../../../api/enums";
import { backendKind } from "../../../shell/backendChoice";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { FormField, FormGrid, SelectInput, TextArea, TextInput, useFormFields } from "../../../shell/kit/fields";
import { missing } from "../../../shell/kit/format";
import { Sheet } from "../../../shell/kit/Sheet";
import { LabelPill } from "../../claims/pieces/pills";
import { useSheetSave } from "../../claims/pieces/useSheetSave";
import { usePersonActions } from "../data/hooks";
import type { PersonRowView, PersonView } from "../data/model";
import { categoryChoices, categoryLabels, identityLabels, kindLabels, partyRoleLabels } from "../data/vocabulary";
import { personQueries } from "../queries";
import { commonTexts, personTexts } from "../texts";
import { parseAliases } from "./personDisplay";
import { useRecordAsOpened } from "../../../shell/kit/recordAsOpened";

// The person sheets: add, edit, resolve and merge.

export type PersonSheetState = { kind: "add" } | { kind: "edit" | "resolve" | "merge"; id: string } | null;

interface Props {
  ctx: ViewContext;
  sheet: PersonSheetState;
  /** The people of the list, for the merge candidates. */
  people: readonly PersonRowView[];
  onClose: () => void;
  onCreated?: (id: string) => void;
}

export function PersonSheets({ ctx, sheet, people, onClose, onCreated }: Props) {
  if (!sheet) return null;
  if (sheet.kind === "add") return <AddPersonSheet ctx={ctx} close={onClose} onCreated={onCreated} />;
  return <LoadedSheet ctx={ctx} id={sheet.id} kind={sheet.kind} people={people} close={onClose} />;
}

function LoadedSheet({ ctx, id, kind, people, close }: { ctx: ViewContext; id: string; kind: "edit" | "resolve" | "merge"; people: Props["people"]; close: () => void }) {
  const person = useQuery(personQueries.item(ctx.matterId, id));
  const p = person.data?.id === id ? person.data : undefined;
  if (!p) return null;
  if (kind === "edit") return <EditPersonSheet ctx={ctx} person={p} close={close} />;
  if (kind === "resolve") return <ResolveSheet ctx={ctx} person={p} close={close} />;
  return <MergeSheet ctx={ctx} person={p} people={people} close={close} />;
}

const orNull = (value: string): string | null => value.trim() || null;
const kindOptions = partyKinds.map((k) => ({ value: k, label: kindLabels[k] }));
const categoryOptions = personCategories.map((c) => ({ value: c, label: categoryChoices[c] }));

function KindAndType({ kind, setKind, category, setCategory }: { kind: PartyKind; setKind: (k: PartyKind) => void; category: PersonCategory; setCategory: (c: PersonCategory) => void }) {
  return (
    <>
      <FormField label="Kind">
        <SelectInput value={kind} change={(v) => setKind(v as PartyKind)} options={kindOptions} />
      </FormField>
      <FormField label="Type">
        <SelectInput value={category} change={(v) => setCategory(v as PersonCategory)} options={categoryOptions} />
      </FormField>
    </>
  );
}

/** [field, label, wide] */
type TextField<K extends string> = readonly [key: K, label: string, wide?: boolean];

const contactFields: readonly TextField<"role" | "organization" | "email" | "phone">[] = [
  ["role", "Role"],
  ["organization", "Organization"],
  ["email", "Email"],
  ["phone", "Telephone"],
];

/** One-line text fields bound to a sheet's values. */
function TextFields<K extends string>({ fields, field }: { fields: readonly TextField<K>[]; field: (key: K) => { value: string; change: (value: string) => void } }) {
  return (
    <>
      {fields.map(([key, label, wide]) => (
        <FormField key={key} label={label} wide={wide}>
          <TextInput {...field(key)} />
        </FormField>
      ))}
    </>
  );
}

function AddPersonSheet({ ctx, close, onCreated }: { ctx: ViewContext; close: () => void; onCreated?: (id: string) => void }) {
  const actions = usePersonActions(ctx.matterId);
  const sample = backendKind() !== "live";
  const [v, set] = useFormFields({ fullName: "", role: "", organization: "", email: "", phone: "" });
  const [kind, setKind] = useState<PartyKind>("INDIVIDUAL");
  const [category, setCategory] = useState<PersonCategory>("WITNESS");
  const { busy, save } = useSheetSave(close);
  const field = (key: keyof typeof v) => ({ value: v[key], change: set(key) });
  const submit = async () => {
    const fields = { fullName: v.fullName.trim(), role: orNull(v.role), organization: orNull(v.organization), email: orNull(v.email), phone: orNull(v.phone) };
    const id = await save(() => actions.create(sample ? { ...fields, kind, category } : fields));
    if (id) onCreated?.(id);
  };
  return (
    <Sheet title={personTexts.addPerson} submitLabel={commonTexts.add} width={560} cancel={close} submit={() => void submit()} busy={busy} canSubmit={v.fullName.trim() !== ""}>
      <FormGrid>
        <TextFields fields={[["fullName", "Name", true]]} field={field} />
        {sample && <KindAndType kind={kind} setKind={setKind} category={category} setCategory={setCategory} />}
        <TextFields fields={contactFields} field={field} />
      </FormGrid>
    </Sheet>
  );
}

function EditPersonSheet({ ctx, person: current, close }: { ctx: ViewContext; person: PersonView; close: () => void }) {
  const person = useRecordAsOpened(current);
  const actions = usePersonActions(ctx.matterId);
  const sample = backendKind() !== "live";
  const [v, set] = useFormFields({
    fullName: person.fullName,
    role: person.role ?? "",
    organization: person.organization ?? "",
    aliases: person.aliases.join(", "),
    email: person.email ?? "",
    phone: person.phone ?? "",
    address: person.address ?? "",
    notes: person.notes ?? "",
  });
  const [kind, setKind] = useState<PartyKind>(person.kind);
  const [category, setCategory] = useState<PersonCategory>(person.category ?? "OTHER");
  const { busy, save } = useSheetSave(close);
  const field = (key: keyof typeof v) => ({ value: v[key], change: set(key) });
  const submit = () => {
    const changes = {
      fullName: v.fullName.trim(),
      role: orNull(v.role),
      organization: orNull(v.organization),
      aliases: parseAliases(v.aliases),
      email: orNull(v.email),
      phone: orNull(v.phone),
      address: orNull(v.address),
      notes: orNull(v.notes),
      ...(sample ? { kind, category } : {}),
    };
    void save(() => actions.update(person, changes));
  };
  return (
    <Sheet title={personTexts.editTitle(person.fullName)} width={600} cancel={close} submit={submit} busy={busy} canSubmit={v.fullName.trim() !== ""}>
      <FormGrid>
        <TextFields fields={[["fullName", "Name", true]]} field={field} />
        {sample && <KindAndType kind={kind} setKind={setKind} category={category} setCategory={setCategory} />}
        <TextFields fields={contactFields.slice(0, 2)} field={field} />
        <FormField label="Aliases" hint={personTexts.aliasesHint} wide>
          <TextInput {...field("aliases")} />
        </FormField>
        <TextFields fields={[...contactFields.slice(2), ["address", "Address", true]]} field={field} />
        <FormField label="Notes" wide>
          <TextArea {...field("notes")} rows={3} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}

function ResolveSheet({ ctx, person, close }: { ctx: ViewContext; person: PersonView; close: () => void }) {
  const actions = usePersonActions(ctx.matterId);
  const [name, setName] = useState(person.fullName);
  const [source, setSource] = useState(person.verificationSource ?? "");
  const { busy, save } = useSheetSave(close);
  return (
    <Sheet
      title={personTexts.resolveTitle(person.fullName)}
      submitLabel={personTexts.markResolved}
      cancel={close}
      submit={() => void save(() => actions.resolve(person, { fullName: name.trim(), verificationSource: source.trim() }))}
      busy={busy}
      canSubmit={name.trim() !== "" && source.trim() !== ""}
    >
      <FormGrid>
        <FormField label="Name" wide>
          <TextInput value={name} change={setName} />
        </FormField>
        <FormField label="Verified by" hint={personTexts.verifiedByHint} wide>
          <TextInput value={source} change={setSource} />
        </FormField>
        {person.possibleDuplicateOf && (
          <FormField label={personTexts.possibleDuplicate} wide>
            <span className="muted">{personTexts.keptSeparate(person.possibleDuplicateOf.fullName)}</span>
          </FormField>
        )}
      </FormGrid>
    </Sheet>
  );
}

function Card({ label, p }: { label: string; p: PersonView | undefined }) {
  return (
    <div className="people-card">
      <div className="people-card-label">{label}</div>
      {p && (
        <>
          <strong>{p.fullName}</strong>
          <span className="muted">{[p.role, p.organization].filter((x) => x).join(" · ") || missing}</span>
          {p.identity && (
            <span>
              <LabelPill of={identityLabels[p.identity]} />
            </span>
          )}
          <span>
            {personTexts.documents(
              p.partyRole && p.partyRole !== "NON_PARTY" ? partyRoleLabels[p.partyRole] : p.category ? categoryLabels[p.category] : missing,
              p.mentionedIn.length || p.evidence,
            )}
          </span>
          {p.aliases.length > 0 && <span className="muted">{personTexts.also(p.aliases)}</span>}
        </>
      )}
    </div>
  );
}

function MergeSheet({ ctx, person, people, close }: { ctx: ViewContext; person: PersonView; people: Props["people"]; close: () => void }) {
  const actions = usePersonActions(ctx.matterId);
  const candidates = people.filter((p) => p.id !== person.id && p.kind === person.kind && !p.partyOnly);
  const initial = candidates.find((c) => c.id === person.possibleDuplicateOf?.id)?.id ?? candidates[0]?.id ?? "";
  // the people may arrive after the sheet opens: until the user picks, the choice follows them
  const [picked, setPicked] = useState<string | null>(null);
  const into = picked ?? initial;
  const kept = useQuery({ ...personQueries.item(ctx.matterId, into), enabled: into !== "" });
  const keptRecord = kept.data?.id === into ? kept.data : undefined;
  const { busy, save } = useSheetSave(close);
  return (
    <Sheet
      title={personTexts.mergeTitle}
      submitLabel={personTexts.merge}
      danger
      width={560}
      cancel={close}
      submit={() => keptRecord && void save(() => actions.merge(person, keptRecord))}
      busy={busy}
      canSubmit={keptRecord !== undefined}
    >
      <FormGrid>
        <FormField label="Same as" hint={personTexts.mergeHint} wide>
          <SelectInput value={into} change={setPicked} options={candidates.map((c) => ({ value: c.id, label: c.fullName }))} />
        </FormField>
      </FormGrid>
      <div className="people-cards">
        <Card label={personTexts.mergedAway} p={person} />
        <Card label={personTexts.kept} p={keptRecord} />
      </div>
    </Sheet>
  );
}
