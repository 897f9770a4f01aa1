import { useQuery, useQueryClient } from "@tanstack/react-query";
import { UserPlus } from "lucide-react";
import { useState } from "react";
import type { MatterRole } from "../../api/enums";
import type { FirmPerson } from "../../api/firm";
import { backendKind } from "../backendChoice";
import { PrefsRow } from "../kit/bars";
import { Pill } from "../kit/bars";
import type { MenuEntry } from "../kit/ContextMenu";
import { DataGrid, type Column } from "../kit/DataGrid";
import { FormField, FormGrid, SelectInput, TextInput } from "../kit/fields";
import { formatDateTime, missing } from "../kit/format";
import { ConfirmSheet, Sheet } from "../kit/Sheet";
import { userQueries } from "../queries";
import { performOperation, runWithToast } from "../stores/undo";
import { firmCalls } from "./calls";
import { firmRoles, isFirmRole, isInviteEmail, roleLabel, seatLabel, seatText, type FirmRole } from "./firmRules";
import { AdminControls, Section } from "./pieces";
import { firmQueries } from "./queries";
import { inviteHint, inviteLiveNote, peopleWording } from "./texts";

// The firm's people and their roles: inviting, changing a role, and
// deactivating (live) or removing (sample) a person.

const roleOptions = firmRoles.map((role) => ({ value: role, label: roleLabel(role) }));

const columns: readonly Column<FirmPerson>[] = [
  {
    key: "name",
    label: "Name",
    width: "minmax(120px,1fr)",
    render: (p) => (
      <>
        {p.name} {p.status === "INVITED" && <Pill tone="amber">Invited</Pill>}
      </>
    ),
    sort: (p) => p.name,
  },
  { key: "email", label: "Email", width: "minmax(140px,1.2fr)", render: (p) => <span className="muted">{p.email}</span>, sort: (p) => p.email },
  { key: "role", label: "Firm role", width: "120px", render: (p) => roleLabel(p.role), sort: (p) => roleLabel(p.role) },
  {
    key: "seat",
    label: "Seat",
    width: "90px",
    render: (p) => (p.seat ? <Pill tone={p.seat === "ATTORNEY" ? "brand" : "violet"}>{seatLabel(p.seat)}</Pill> : <span className="muted">{seatLabel(null)}</span>),
    sort: (p) => seatLabel(p.seat),
  },
  { key: "last", label: "Last active", width: "150px", render: (p) => (p.lastActiveAt ? formatDateTime(p.lastActiveAt) : missing), sort: (p) => (p.lastActiveAt ? Date.parse(p.lastActiveAt) : null) },
];

export function FirmPeopleSection({ matterId, canManage }: { matterId: string; canManage: boolean | undefined }) {
  const client = useQueryClient();
  const people = useQuery(firmQueries.people(matterId));
  const me = useQuery(userQueries.me()).data;
  const [selection, setSelection] = useState<string[]>([]);
  const [sheet, setSheet] = useState<{ kind: "invite" } | { kind: "role" | "remove"; person: FirmPerson } | null>(null);
  const live = backendKind() === "live";
  const words = live ? peopleWording.live : peopleWording.sample;
  const rows = people.data?.items ?? [];
  const selected = selection.length === 1 ? rows.find((p) => p.id === selection[0]) : undefined;
  const refresh = () => void client.invalidateQueries({ queryKey: firmQueries.all() });

  const menu = (picked: FirmPerson[]): MenuEntry[] => {
    const person = picked.length === 1 ? picked[0] : undefined;
    if (!canManage || !person) return [];
    const entries: MenuEntry[] = [];
    if (isFirmRole(person.role)) entries.push({ label: words.roleMenu, onSelect: () => setSheet({ kind: "role", person }) });
    if (person.id !== me?.id) {
      if (entries.length) entries.push("sep");
      entries.push({ label: words.dangerMenu, danger: true, onSelect: () => setSheet({ kind: "remove", person }) });
    }
    return entries;
  };

  return (
    <>
      <Section
        title="People and roles"
        extra={
          <AdminControls may={canManage}>
            {selected && isFirmRole(selected.role) && (
              <button type="button" className="btn secondary" onClick={() => setSheet({ kind: "role", person: selected })}>
                {words.roleButton}
              </button>
            )}
            <button type="button" className="btn secondary" onClick={() => setSheet({ kind: "invite" })}>
              <UserPlus size={13} aria-hidden /> Invite person…
            </button>
          </AdminControls>
        }
      />
      <div className="prefs-grid-box" style={{ maxHeight: 240 }}>
        <DataGrid
          rows={rows}
          getId={(p) => p.id}
          selection={selection}
          onSelection={setSelection}
          columns={columns}
          defaultSort={{ key: "name", dir: "asc" }}
          label="People"
          loading={people.isPending}
          onOpen={canManage ? (p) => isFirmRole(p.role) && setSheet({ kind: "role", person: p }) : undefined}
          menu={menu}
        />
      </div>
      {sheet?.kind === "invite" && <InviteSheet matterId={matterId} live={live} close={() => setSheet(null)} done={refresh} />}
      {sheet?.kind === "role" && <RoleSheet matterId={matterId} person={sheet.person} own={sheet.person.id === me?.id} live={live} close={() => setSheet(null)} done={refresh} />}
      {sheet?.kind === "remove" && (
        <ConfirmSheet
          title={words.confirmTitle(sheet.person.name)}
          confirmLabel={words.confirmButton}
          cancel={() => setSheet(null)}
          confirm={() => {
            const person = sheet.person;
            setSheet(null);
            setSelection([]);
            void runWithToast(words.doneToast(person.name), () => firmCalls.remove(matterId, person.id), refresh);
          }}
        >
          <PrefsRow label="Seat" control={<span>{seatText(sheet.person.role)}</span>} />
          {live && <PrefsRow label="Devices" hint="Can’t be undone here. Turning the account back on is on the web’s Admin page." control={<span>Signed out everywhere</span>} />}
        </ConfirmSheet>
      )}
    </>
  );
}

function InviteSheet({ matterId, live, close, done }: { matterId: string; live: boolean; close: () => void; done: () => void }) {
  const [name, setName] = useState("");
  const [email, setEmail] = useState("");
  const [role, setRole] = useState<FirmRole>("ATTORNEY");
  const [busy, setBusy] = useState(false);
  const words = live ? peopleWording.live : peopleWording.sample;
  const ready = name.trim() !== "" && isInviteEmail(email);

  const send = async () => {
    setBusy(true);
    const invite = { name: name.trim(), email: email.trim().toLowerCase(), role: role as MatterRole };
    const sent = await runWithToast(`Invited ${invite.name}`, () => firmCalls.invite(matterId, invite), done);
    setBusy(false);
    if (sent) close();
  };

  return (
    <Sheet title="Invite a person" submitLabel="Send invitation" cancel={close} submit={() => void send()} busy={busy} canSubmit={ready}>
      <FormGrid>
        <FormField label="Name">
          <TextInput value={name} change={setName} />
        </FormField>
        <FormField label="Email">
          <TextInput type="email" value={email} change={setEmail} />
        </FormField>
        <FormField label={words.roleField} hint={(live ? inviteLiveNote : "") + inviteHint}>
          <SelectInput value={role} options={roleOptions} change={setRole} />
        </FormField>
        <FormField label="Seat">
          <span>{seatText(role)}</span>
        </FormField>
      </FormGrid>
    </Sheet>
  );
}

function RoleSheet({ matterId, person, own, live, close, done }: { matterId: string; person: FirmPerson; own: boolean; live: boolean; close: () => void; done: () => void }) {
  const start: FirmRole = isFirmRole(person.role) ? person.role : "ATTORNEY";
  const [role, setRole] = useState<FirmRole>(start);
  const [busy, setBusy] = useState(false);
  const words = live ? peopleWording.live : peopleWording.sample;
  const hints = [
    live ? "Changes their role on this case only. Their other cases keep theirs. Can’t be undone here." : "",
    own ? "Your own role. The server refuses a change that would leave nobody able to manage people." : "",
  ].filter(Boolean);

  const save = async () => {
    const label = roleLabel(role).toLowerCase();
    if (!live && role === start) return close();
    setBusy(true);
    const saved = live
      ? await runWithToast(`Made ${person.name} ${label} on this case`, () => firmCalls.changeRole(matterId, person.id, role), done)
      : await performOperation({
          label: `Made ${person.name} ${label}`,
          run: () => firmCalls.changeRole(matterId, person.id, role),
          undo: () => firmCalls.changeRole(matterId, person.id, start),
          refresh: done,
        });
    setBusy(false);
    if (saved) close();
  };

  return (
    <Sheet title={words.roleSheetTitle(person.name)} width={440} cancel={close} submit={() => void save()} busy={busy}>
      <FormGrid>
        <FormField label={words.roleField} hint={hints.length ? hints.join(" ") : undefined} wide>
          <SelectInput value={role} options={roleOptions} change={setRole} />
        </FormField>
        {!live && (
          <FormField label="Seat" wide>
            <span>{seatText(role)}</span>
          </FormField>
        )}
      </FormGrid>
    </Sheet>
  );
}
