import { FileText, Inbox, ScrollText, Timer, User, type LucideIcon } from "lucide-react";
import type { EntityRef } from "../../../api/common";
import { localDay, plainDay, timeOfDay } from "../../../api/days";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { Pill } from "../../../shell/kit/bars";
import { InspectorHead, InspectorSection, KeyValueList, LinkRow } from "../../../shell/kit/inspector";
import type { TimeActions } from "../shared/actions";
import { activityText, durationText, entryTimes, feeText, roleText, taskText } from "../shared/display";
import type { TimeRecord } from "../shared/model";
import type { EntryPermissions } from "../shared/permissions";
import { entryStatusLabels, sourceText, timeTexts } from "../shared/texts";
import { formatMoney } from "../shared/units";

// One entry's detail, in the inspector and in the item view: its head with
// the permitted actions, its record, what it relates to and what it was
// captured from.

const relatedIcons: Readonly<Record<string, LucideIcon>> = { evidence: FileText, request: Inbox, person: User, witness: User, pleading: ScrollText };

export const relatedIcon = (kind: string): LucideIcon => relatedIcons[kind] ?? FileText;

export function StatusPill({ status }: { status: TimeRecord["status"] }) {
  const { label, tone } = entryStatusLabels[status];
  return <Pill tone={tone}>{label}</Pill>;
}

export function RelatedLink({ ctx, to }: { ctx: ViewContext; to: EntityRef }) {
  return <LinkRow icon={relatedIcon(to.kind)} label={to.label} click={() => ctx.openItem(to.kind, to.id, to.label)} />;
}

export const rateText = (e: Pick<TimeRecord, "rateCents" | "status">): string =>
  e.rateCents === null ? timeTexts.noRate : timeTexts.perHour(formatMoney(e.rateCents), e.status === "DRAFT");

/** The user's calendar day of a moment the service sends in UTC. */
const dayOfMoment = (iso: string): string => plainDay(localDay(new Date(iso)));

/** The rows of an entry's record. */
export function entryRows(e: TimeRecord): [string, string | null][] {
  return [
    [timeTexts.time, e.status === "RUNNING" ? timeTexts.since(timeOfDay(e.startedAt)) : entryTimes(e)],
    [timeTexts.duration, durationText(e.minutes)],
    [timeTexts.person, `${e.userName} · ${roleText(e.userRole)}`],
    [timeTexts.rate, rateText(e)],
    [timeTexts.amount, feeText(e) ?? timeTexts.notBillable],
    [timeTexts.task, taskText(e.taskCode)],
    [timeTexts.activityCode, activityText(e.activityCode)],
    [timeTexts.source, sourceText(e)],
    [timeTexts.approvedLabel, e.approvedAt ? [dayOfMoment(e.approvedAt), e.approvedBy].filter(Boolean).join(" · ") : null],
    [timeTexts.billed, e.exportedAt ? dayOfMoment(e.exportedAt) : null],
  ];
}

interface Props {
  ctx: ViewContext;
  entry: TimeRecord;
  may: EntryPermissions;
  actions: TimeActions;
  onEdit: () => void;
  onDelete: () => void;
}

export function EntryDetail({ ctx, entry, may, actions, onEdit, onDelete }: Props) {
  return (
    <>
      <div className="time-head-actions">
        <InspectorHead icon={Timer} title={entry.narrative} sub={`${entry.userName} · ${plainDay(entry.day)}`} />
        <div className="time-pills">
          <StatusPill status={entry.status} />
          {!entry.billable && <Pill>{timeTexts.notBillable}</Pill>}
        </div>
        <div className="time-actions">
          {may.approve && (
            <button type="button" className="btn" onClick={() => void actions.approve(entry.day, [entry])}>
              {timeTexts.approveButton}
            </button>
          )}
          {may.unapprove && (
            <button type="button" className="btn secondary" onClick={() => void actions.unapprove(entry.day, [entry])}>
              {timeTexts.unapproveButton}
            </button>
          )}
          {may.edit && (
            <button type="button" className="btn secondary" onClick={onEdit}>
              {timeTexts.editButton}
            </button>
          )}
          {may.delete && (
            <button type="button" className="btn danger" onClick={onDelete}>
              {timeTexts.deleteButton}
            </button>
          )}
        </div>
      </div>
      <KeyValueList rows={entryRows(entry)} />
      {entry.relatesTo && (
        <InspectorSection title={timeTexts.relatesTo}>
          <RelatedLink ctx={ctx} to={entry.relatesTo} />
        </InspectorSection>
      )}
      {entry.basis && entry.basis.length > 0 && (
        <InspectorSection title={timeTexts.capturedFrom} count={entry.basis.length}>
          {entry.basis.map((line) => (
            <div key={line} className="time-basis">
              {line}
            </div>
          ))}
        </InspectorSection>
      )}
    </>
  );
}
