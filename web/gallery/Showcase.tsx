import { Inbox } from "lucide-react";
import { useState, type ReactNode } from "react";
import { ContextMenu, type MenuEntry } from "../shell/kit/ContextMenu";
import { Pill, PrefsRow, SubTabs, Switch } from "../shell/kit/bars";
import { Checkbox, DateInput, FormField, FormGrid, SelectInput, TextArea, TextInput } from "../shell/kit/fields";
import { formatAgo, formatBytes, formatCompact, formatDate, formatDateTime, initials } from "../shell/kit/format";
import { privilegeLabels, privilegePill, productionStatusLabels, roleLabels, type Tone } from "../shell/kit/labels";
import { ConfirmSheet, Sheet } from "../shell/kit/Sheet";
import { modKey } from "../shell/environment";
import { toast } from "../shell/stores/toasts";
import { AddFilesDialog } from "../shell/uploads/AddFilesDialog";
import { DropOverlay } from "../shell/uploads/DropOverlay";
import { uploadQueue, type UploadItem } from "../shell/uploads/items";
import { UploadStatus } from "../shell/uploads/UploadStatus";

// One card per family of the kit.

export function Card({ title, children, wide }: { title: string; children: ReactNode; wide?: boolean }) {
  return (
    <section className={wide ? "panel card wide" : "panel card"}>
      <div className="ph">{title}</div>
      <div className="pr">{children}</div>
    </section>
  );
}

const tones: Tone[] = ["green", "amber", "red", "brand", "violet", "slate"];
const swatches = ["surface", "raised", "sunken", "chrome", "line", "line-strong", "ink", "muted", "faint", "brand", "brand-fill", "brand-soft", "sel", "graphite", "field", "green", "amber", "red", "violet"];

export function Tokens() {
  return (
    <Card title="Tokens" wide>
      <div className="swatches">
        {swatches.map((name) => (
          <div key={name} className="swatch">
            <span style={{ background: `var(--${name})` }} />
            <code>--{name}</code>
          </div>
        ))}
      </div>
    </Card>
  );
}

export function Buttons() {
  return (
    <Card title="Buttons and pills">
      <div className="row">
        <button type="button" className="btn">Save</button>
        <button type="button" className="btn secondary">Cancel</button>
        <button type="button" className="btn danger">Delete</button>
        <button type="button" className="btn" disabled>Disabled</button>
      </div>
      <div className="row">
        <button type="button" className="btn lg">Sign in with your browser</button>
        <span className="spin" aria-label="Working" />
      </div>
      <div className="row">
        {tones.map((tone) => (
          <Pill key={tone} tone={tone}>{tone}</Pill>
        ))}
      </div>
      <div className="row">
        {(["ATTORNEY_CLIENT", "POTENTIALLY_PRIVILEGED"] as const).map((p) => {
          const pill = privilegePill(p)!;
          return <Pill key={p} tone={pill.tone}>{pill.label}</Pill>;
        })}
        <Pill tone={productionStatusLabels.BATES_ASSIGNED.tone}>{productionStatusLabels.BATES_ASSIGNED.label}</Pill>
        <span className="muted">{roleLabels.LEAD_ATTORNEY}</span>
      </div>
    </Card>
  );
}

export function Fields() {
  const [name, setName] = useState("Meridian v. Castellan");
  const [bates, setBates] = useState("MSC-000101");
  const [notes, setNotes] = useState("");
  const [privilege, setPrivilege] = useState("NON_PRIVILEGED");
  const [day, setDay] = useState("2024-10-01");
  const [flag, setFlag] = useState(true);
  const [on, setOn] = useState(true);
  const [tab, setTab] = useState("all");
  return (
    <Card title="Fields">
      <SubTabs
        tabs={[
          { key: "all", label: "All", count: 48 },
          { key: "flagged", label: "Flagged", count: 3 },
          { key: "privileged", label: "Privileged", count: 0 },
        ]}
        active={tab}
        change={setTab}
      />
      <FormGrid>
        <FormField label="Name" hint="How the matter is listed.">
          <TextInput value={name} change={setName} />
        </FormField>
        <FormField label="Bates">
          <TextInput value={bates} change={setBates} mono />
        </FormField>
        <FormField label="Privilege">
          <SelectInput value={privilege} change={setPrivilege} options={Object.entries(privilegeLabels).map(([value, label]) => ({ value, label }))} />
        </FormField>
        <FormField label="Date received">
          <DateInput value={day} change={setDay} />
        </FormField>
        <FormField label="Notes" wide>
          <TextArea value={notes} change={setNotes} rows={2} placeholder="What a reviewer should know" />
        </FormField>
      </FormGrid>
      <div className="row">
        <Checkbox label="Flag for review" checked={flag} change={setFlag} />
        <div className="radios">
          <label className="radio">
            <input type="radio" name="demo" defaultChecked /> Firm drive
          </label>
          <label className="radio">
            <input type="radio" name="demo" /> Upload to Brivan QOR
          </label>
        </div>
      </div>
      <PrefsRow label="Notify when uploads finish" hint="Only while the window is in the background." control={<Switch on={on} change={setOn} label="Notify" />} />
      <label className="field" style={{ width: 240 }}>
        <span>Search</span>
        <input placeholder="Find in case" />
        <span className="kbd">{modKey}K</span>
      </label>
    </Card>
  );
}

const now = Date.now();

export function Formatters() {
  const rows: [string, string][] = [
    ["formatDate", formatDate("2024-10-01T00:00:00Z")],
    ["formatDateTime", formatDateTime(now)],
    ["formatBytes", `${formatBytes(1536)} · ${formatBytes(1_572_864)}`],
    ["formatCompact", `${formatCompact(12_345)} · ${formatCompact(999_600)}`],
    ["formatAgo", `${formatAgo(now - 89_000, now)} · ${formatAgo(now - 95 * 60_000, now)}`],
    ["initials", initials("Dana Whitlock")],
    ["missing", formatDate(null)],
  ];
  return (
    <Card title="Formatters">
      <dl className="kv">
        {rows.map(([k, v]) => (
          <div key={k} style={{ display: "contents" }}>
            <dt className="mono">{k}</dt>
            <dd>{v}</dd>
          </div>
        ))}
      </dl>
    </Card>
  );
}

const demoUploads: UploadItem[] = [
  ["Supply agreement.pdf", "done", 2_400_000, 2_400_000, "MSC-000301"],
  ["Invoice 114.pdf", "duplicate", 900_000, 900_000, "MSC-000117"],
  ["Warehouse log.xlsx", "sending", 1_600_000, 3_800_000],
  ["Meeting notes.docx", "hashing", 0, 0],
  ["Photos.zip", "failed", 0, 0],
  ["Letter.pdf", "queued", 0, 0],
].map(([name, state, sent, total, code], i) => ({
  id: `demo-${i}`,
  mode: "upload",
  matterId: "meridian",
  file: `/home/dana/Evidence/${name}`,
  name: String(name),
  fields: { custodian: "", source: "" },
  state: state as UploadItem["state"],
  sent: Number(sent),
  total: Number(total),
  ...(code ? { code: String(code) } : {}),
  ...(state === "failed" ? { error: "The connection dropped." } : {}),
}));

export function Feedback() {
  const [sheet, setSheet] = useState<"none" | "sheet" | "confirm" | "files">("none");
  const [busy, setBusy] = useState(false);
  const [menu, setMenu] = useState<{ x: number; y: number } | null>(null);
  const [drop, setDrop] = useState(false);
  const items: MenuEntry[] = [
    { label: "Open", shortcut: "↵", onSelect: () => toast("Opened") },
    { label: "Open in New Window", shortcut: `${modKey}↵`, onSelect: () => toast("Opened in a new window") },
    { label: "Quick Look", shortcut: "Space", disabled: true, onSelect: () => {} },
    "sep",
    { label: "Delete", danger: true, onSelect: () => toast("Deleted", { tone: "error" }) },
  ];
  return (
    <Card title="Sheets, menus and toasts">
      <div className="row">
        <button type="button" className="btn" onClick={() => setSheet("sheet")}>Edit details…</button>
        <button type="button" className="btn danger" onClick={() => setSheet("confirm")}>Delete…</button>
        <button type="button" className="btn secondary" onClick={() => setSheet("files")}>Add files…</button>
        <button type="button" className="btn secondary" data-testid="menu-target" onContextMenu={(e) => (e.preventDefault(), setMenu({ x: e.clientX, y: e.clientY }))}>
          Right-click me
        </button>
      </div>
      <div className="row">
        <button type="button" className="btn secondary" onClick={() => toast("Marked 3 items privileged", { action: { label: "Undo", run: () => toast("Undid marked 3 items privileged") } })}>
          Toast with Undo
        </button>
        <button type="button" className="btn secondary" onClick={() => toast("Someone else changed this item while it was open.", { tone: "error" })}>
          Error toast
        </button>
        <button type="button" className="btn secondary" onClick={() => uploadQueue.set(demoUploads)}>
          Show uploads
        </button>
        <button type="button" className="btn secondary" onClick={() => (setDrop(true), setTimeout(() => setDrop(false), 1500))}>
          Drop overlay
        </button>
      </div>
      <div className="statusbar demo-status">
        <span className="dot amber" /> Sample case
        <UploadStatus />
        <span className="spacer" />
        <span>Lead attorney</span>
      </div>
      <div className="empty" style={{ height: 120 }}>
        <Inbox className="i" />
        <span className="t">Nothing here yet</span>
        <span>Files you add show here.</span>
      </div>
      {sheet === "sheet" && (
        <Sheet
          title="Edit evidence"
          busy={busy}
          cancel={() => setSheet("none")}
          submit={() => {
            setBusy(true);
            setTimeout(() => (setBusy(false), setSheet("none"), toast("Saved")), 600);
          }}
        >
          <FormGrid>
            <FormField label="Title" wide>
              <TextInput value="Supply agreement, signed copy" change={() => {}} />
            </FormField>
            <FormField label="Custodian">
              <TextInput value="R. Okafor" change={() => {}} />
            </FormField>
            <FormField label="Source">
              <TextInput value="" change={() => {}} placeholder="Client laptop" />
            </FormField>
          </FormGrid>
        </Sheet>
      )}
      {sheet === "confirm" && (
        <ConfirmSheet title="Delete 2 items?" confirmLabel="Delete" cancel={() => setSheet("none")} confirm={() => (setSheet("none"), toast("Deleted 2 items"))}>
          The files and their links are removed from this matter.
        </ConfirmSheet>
      )}
      {sheet === "files" && (
        <AddFilesDialog
          matterId="meridian"
          paths={["/home/dana/Evidence/Supply agreement.pdf", "/home/dana/Evidence/Invoice 114.pdf"]}
          close={() => setSheet("none")}
        />
      )}
      {menu && <ContextMenu x={menu.x} y={menu.y} items={items} close={() => setMenu(null)} />}
      {drop && <DropOverlay />}
    </Card>
  );
}
