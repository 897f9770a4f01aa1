import { useQuery, useQueryClient } from "@tanstack/react-query";
import { ShieldOff } from "lucide-react";
import { useState } from "react";
import type { Confidentiality } from "../../api/enums";
import type { Screen, ScreenCreate } from "../../api/firm";
import { Pill, PrefsRow } from "../kit/bars";
import { DataGrid, type Column } from "../kit/DataGrid";
import { FormField, FormGrid, SelectInput, TextInput } from "../kit/fields";
import { formatDate, formatDateTime, missing } from "../kit/format";
import { ConfirmSheet, Sheet } from "../kit/Sheet";
import { performOperation, runWithToast } from "../stores/undo";
import { firmCalls } from "./calls";
import { roleLabel } from "./firmRules";
import { AdminControls, ChoiceField, Radios, Section } from "./pieces";
import { firmQueries } from "./queries";
import { confidentialityLabels } from "./texts";

// The ethical walls of the focus matter: who is screened from which document
// or confidentiality level, and why.

const levels = ["CONFIDENTIAL", "HIGHLY_CONFIDENTIAL", "AEO"] as const;

/** What a wall screens from, as one line: "{code} {title}", the level's label, or "—". */
export function wallFrom(wall: Pick<Screen, "documentCode" | "documentTitle" | "confidentiality">): string {
  if (wall.documentCode) return `${wall.documentCode} ${wall.documentTitle ?? ""}`.trim();
  if (wall.confidentiality) return confidentialityLabels[wall.confidentiality] ?? wall.confidentiality;
  return missing;
}

/** The section's heading: "Ethical walls · {matter}", and without the separator while the matter's name is not in. */
export const wallsHeading = (matterName: string): string => (matterName ? `Ethical walls · ${matterName}` : "Ethical walls");

const columns: readonly Column<Screen>[] = [
  { key: "who", label: "Screened", width: "minmax(120px,1fr)", render: (w) => w.userName, sort: (w) => w.userName },
  {
    key: "from",
    label: "From",
    width: "minmax(160px,1.4fr)",
    render: (w) =>
      w.documentCode ? (
        <>
          <span className="mono">{w.documentCode}</span> <span className="muted">{w.documentTitle}</span>
        </>
      ) : w.confidentiality ? (
        <Pill tone="amber">{confidentialityLabels[w.confidentiality] ?? w.confidentiality}</Pill>
      ) : (
        missing
      ),
    sort: (w) => wallFrom(w),
  },
  { key: "reason", label: "Reason", width: "minmax(140px,1.2fr)", render: (w) => <span title={w.reason}>{w.reason}</span>, sort: (w) => w.reason },
  {
    key: "set",
    label: "Set",
    width: "110px",
    render: (w) => <span title={w.setBy ? `${w.setBy}, ${formatDateTime(w.setOn)}` : formatDateTime(w.setOn)}>{formatDate(w.setOn)}</span>,
    sort: (w) => Date.parse(w.setOn),
  },
];

export function FirmWallsSection({ matterId, matterName, canManage }: { matterId: string; matterName: string; canManage: boolean | undefined }) {
  const client = useQueryClient();
  const walls = useQuery(firmQueries.screens(matterId));
  const [selection, setSelection] = useState<string[]>([]);
  const [sheet, setSheet] = useState<{ kind: "set" } | { kind: "lift"; wall: Screen } | null>(null);
  const rows = walls.data?.items ?? [];
  const selected = selection.length === 1 ? rows.find((w) => w.id === selection[0]) : undefined;
  const refresh = () => void client.invalidateQueries({ queryKey: ["firm", "screens"] });

  return (
    <>
      <Section
        title={wallsHeading(matterName)}
        extra={
          <AdminControls may={canManage}>
            <button type="button" className="btn danger" disabled={!selected} onClick={() => selected && setSheet({ kind: "lift", wall: selected })}>
              <ShieldOff size={13} aria-hidden /> Lift…
            </button>
            <button type="button" className="btn secondary" onClick={() => setSheet({ kind: "set" })}>
              Screen someone…
            </button>
          </AdminControls>
        }
      />
      <div className="prefs-grid-box" style={{ maxHeight: 240 }}>
        <DataGrid
          rows={rows}
          getId={(w) => w.id}
          selection={selection}
          onSelection={setSelection}
          columns={columns}
          label="Ethical walls"
          loading={walls.isPending}
          empty="No walls"
          menu={(picked) => (canManage && picked.length === 1 ? [{ label: "Lift Screen…", danger: true, onSelect: () => setSheet({ kind: "lift", wall: picked[0]! }) }] : [])}
        />
      </div>
      {sheet?.kind === "set" && <ScreenSheet matterId={matterId} close={() => setSheet(null)} done={refresh} />}
      {sheet?.kind === "lift" && (
        <ConfirmSheet
          title={`Lift the wall on ${sheet.wall.userName}?`}
          confirmLabel="Lift"
          cancel={() => setSheet(null)}
          confirm={() => {
            const wall = sheet.wall;
            setSheet(null);
            setSelection([]);
            void runWithToast("Lifted an ethical wall", () => firmCalls.liftScreen(matterId, wall.id), refresh);
          }}
        >
          <PrefsRow label="From" control={<span>{wallFrom(sheet.wall)}</span>} />
        </ConfirmSheet>
      )}
    </>
  );
}

function ScreenSheet({ matterId, close, done }: { matterId: string; close: () => void; done: () => void }) {
  const people = useQuery(firmQueries.people(matterId)).data?.items ?? [];
  const documents = useQuery(firmQueries.screenDocs(matterId)).data ?? [];
  const [userId, setUserId] = useState("");
  const [mode, setMode] = useState<"document" | "level">("document");
  const [evidenceId, setEvidenceId] = useState("");
  const [level, setLevel] = useState("");
  const [reason, setReason] = useState("");
  const [busy, setBusy] = useState(false);
  const ready = userId !== "" && reason.trim() !== "" && (mode === "document" ? evidenceId !== "" : level !== "");

  const save = async () => {
    const body: ScreenCreate =
      mode === "document" ? { userId, evidenceId, reason: reason.trim() } : { userId, confidentiality: level as Confidentiality, reason: reason.trim() };
    let createdId: string | null = null;
    setBusy(true);
    const saved = await performOperation({
      label: "Set an ethical wall",
      run: async () => {
        createdId = (await firmCalls.setScreen(matterId, body)).id;
      },
      undo: () => firmCalls.liftScreen(matterId, createdId!),
      refresh: done,
    });
    setBusy(false);
    if (saved) close();
  };

  return (
    <Sheet title="Screen someone" submitLabel="Set the screen" cancel={close} submit={() => void save()} busy={busy} canSubmit={ready}>
      <FormGrid>
        <FormField label="Who is screened" wide>
          <SelectInput
            value={userId}
            change={setUserId}
            options={[{ value: "", label: "Choose a person…" }, ...people.map((p) => ({ value: p.id, label: `${p.name} · ${roleLabel(p.role)}` }))]}
          />
        </FormField>
        <ChoiceField label="Screen from" hint="A screened document is left out of the vault, search, reports, exports and AI for that person.">
          <Radios
            name="Screen from"
            value={mode}
            change={setMode}
            choices={[
              { value: "document", label: "One document" },
              { value: "level", label: "A confidentiality level" },
            ]}
          />
        </ChoiceField>
        {mode === "document" ? (
          <FormField label="Document" wide>
            <SelectInput
              value={evidenceId}
              change={setEvidenceId}
              options={[{ value: "", label: "Choose a document…" }, ...documents.map((d) => ({ value: d.id, label: `${d.code} · ${d.title}` }))]}
            />
          </FormField>
        ) : (
          <FormField label="Level" wide>
            <SelectInput
              value={level}
              change={setLevel}
              options={[{ value: "", label: "Choose a level…" }, ...levels.map((l) => ({ value: l, label: confidentialityLabels[l]! }))]}
            />
          </FormField>
        )}
        <FormField label="Reason" hint="Hidden from the screened person." wide>
          <TextInput value={reason} change={setReason} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}
