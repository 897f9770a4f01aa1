import { Check, FileText, Link2, Mail, Scale, Sparkles, User } from "lucide-react";
import type { ReactNode } from "react";
import { Pill } from "../../shell/kit/bars";
import { formatBytes, formatDate, missing } from "../../shell/kit/format";
import { InspectorHead, InspectorSection, KeyValueList, LinkRow, Prose, type KeyValueRow } from "../../shell/kit/inspector";
import { evidenceTypeLabel, privilegeLabels } from "../../shell/kit/labels";
import type { ViewContext } from "../../shell/frame/viewContext";
import { useEvidenceActions } from "./actions";
import { StatusCell } from "./columns";
import { NoteForm } from "./NoteForm";
import { askAbout, type EvidencePermissions } from "./permissions";
import type { EvidenceRecord } from "./records";
import { evidenceTexts } from "./texts";

// The details of one item: the inspector of the list and the viewer's side panel.

const sentenceCase = (value: string) => value.charAt(0) + value.slice(1).toLowerCase();

function fingerprint(record: EvidenceRecord): ReactNode {
  if (record.integrityOk === false) return <span className="bad">{evidenceTexts.doesntMatch}</span>;
  const short = `${record.sha256.slice(0, 4)}…${record.sha256.slice(-4)}`;
  return (
    <span className="mono" title={record.sha256}>
      {short}
      {record.integrityOk === true && <Check className="i ok" aria-label="Matches" />}
    </span>
  );
}

function bates(record: EvidenceRecord): string | null {
  if (!record.batesBegin) return null;
  return record.batesEnd && record.batesEnd !== record.batesBegin ? `${record.batesBegin}–${record.batesEnd}` : record.batesBegin;
}

function location(record: EvidenceRecord): ReactNode {
  if (record.location !== "FIRM_DRIVE") return evidenceTexts.service;
  return (
    <>
      {evidenceTexts.firmDrive} ·{" "}
      <span className="mono" title={record.path ?? undefined}>
        {record.path}
      </span>
    </>
  );
}

function detailRows(record: EvidenceRecord): KeyValueRow[] {
  return [
    ["Date", record.dateCreated ? formatDate(record.dateCreated) : (record.dateNote ?? missing)],
    ["Custodian", record.custodian ?? missing],
    ["Source", record.source],
    ["Location", location(record)],
    ["File", record.originalFilename],
    ["Size", formatBytes(record.byteSize)],
    ["Fingerprint", record.sha256 ? fingerprint(record) : null],
    ["Bates", bates(record)],
    ["Privilege", privilegeLabels[record.privilege]],
    ["Status", <StatusCell key="status" item={record} />],
    ["Significance", record.significance ? sentenceCase(record.significance) : null],
    ["Added", `${formatDate(record.uploadedAt)}${record.uploadedBy ? ` · ${record.uploadedBy}` : ""}`],
    ["Flagged", record.flagged ? `${formatDate(record.flagged.at)}${record.flagged.by ? ` · ${record.flagged.by}` : ""}` : null],
  ];
}

function Links({ record, ctx }: { record: EvidenceRecord; ctx: ViewContext }) {
  const { facts, counts, people } = record.links;
  const n = facts.length + counts.length + people.length;
  return (
    <InspectorSection title={evidenceTexts.linkedTo} count={n}>
      {facts.map((f) => (
        <LinkRow key={f.id} icon={Link2} label={f.code} detail={f.confirmed ? f.relation.toLowerCase() : evidenceTexts.unconfirmed} click={() => ctx.openItem("fact", f.id, f.code)} />
      ))}
      {counts.map((c) => (
        <LinkRow key={c.id} icon={Scale} label={`Count ${c.number}`} detail={c.title} click={() => ctx.openItem("count", c.id, `Count ${c.number} · ${c.title}`)} />
      ))}
      {people.map((p) => (
        <LinkRow key={p.id} icon={User} label={p.fullName} click={() => ctx.openItem("person", p.id, p.fullName)} />
      ))}
      {n === 0 && <div className="ev-none">{evidenceTexts.notLinked}</div>}
    </InspectorSection>
  );
}

function Notes({ record, ctx, canAdd }: { record: EvidenceRecord; ctx: ViewContext; canAdd: boolean }) {
  const actions = useEvidenceActions(ctx.matterId);
  return (
    <InspectorSection title={evidenceTexts.notes}>
      {record.annotations.map((note) => (
        <div key={note.id} className="ev-note">
          <div className="who">
            {note.createdBy ?? note.layer.toLowerCase()} · {formatDate(note.createdAt)}
            {note.page !== null && ` · p. ${note.page}`}
          </div>
          <div className="text">{note.text}</div>
        </div>
      ))}
      {/* a note begun on one item is that item's: selecting another starts an empty one */}
      {canAdd && <NoteForm key={record.id} add={(text) => actions.addNote(record, text, null)} />}
    </InspectorSection>
  );
}

export function EvidenceDetails({ record, ctx, can, onEdit }: { record: EvidenceRecord; ctx: ViewContext; can: EvidencePermissions; onEdit?: () => void }) {
  const editable = can.edit && onEdit !== undefined;
  const sub = `${record.code} · ${evidenceTypeLabel(record.evidenceType)}${record.pageCount !== null ? ` · ${record.pageCount} ${record.pageCount === 1 ? "page" : "pages"}` : ""}`;
  return (
    <>
      <InspectorHead icon={record.evidenceType === "EMAIL" ? Mail : FileText} title={record.title} sub={sub} />
      {(record.flagged || editable) && (
        <div className="ev-bar">
          {record.flagged && <Pill tone="amber">{evidenceTexts.flagged}</Pill>}
          <span className="grow" />
          {can.askAi && (
            <button type="button" className="btn secondary" onClick={() => ctx.askAi(...askAbout(record))}>
              <Sparkles className="i" aria-hidden />
              {evidenceTexts.askAi}
            </button>
          )}
          {editable && (
            <button type="button" className="btn secondary" onClick={onEdit}>
              {evidenceTexts.edit}
            </button>
          )}
        </div>
      )}
      {record.description && <Prose>{record.description}</Prose>}
      <KeyValueList rows={detailRows(record)} />
      {record.significanceNote && (
        <InspectorSection title={evidenceTexts.whyItMatters}>
          <Prose>{record.significanceNote}</Prose>
        </InspectorSection>
      )}
      <Links record={record} ctx={ctx} />
      {record.familyMembers.length > 0 && (
        <InspectorSection title={evidenceTexts.family}>
          {record.familyMembers.map((m) => (
            <LinkRow key={m.id} icon={FileText} label={`${m.code} · ${m.title}`} click={() => ctx.openItem("evidence", m.id, m.code)} />
          ))}
        </InspectorSection>
      )}
      {(record.annotations.length > 0 || (can.edit && !ctx.readOnly)) && <Notes record={record} ctx={ctx} canAdd={can.edit && !ctx.readOnly} />}
    </>
  );
}
