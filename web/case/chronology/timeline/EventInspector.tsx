import { CalendarDays, Sparkles } from "lucide-react";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { Inspector, InspectorHead, InspectorSection, KeyValueList, Prose } from "../../../shell/kit/inspector";
import { LinkedSections } from "../shared/pieces";
import type { EventView } from "../shared/records";
import { categoryLabels, chronologyTexts, precisionLabels, timelineTexts } from "../shared/texts";
import { eventDate } from "./timelineDisplay";
import { EventPills } from "./TimelineMonths";
import { askAboutEvent, type TimelineSheet } from "./timelineMenu";

// The inspector of one timeline event.

interface Props {
  ctx: ViewContext;
  event: EventView;
  canEdit: boolean;
  sample: boolean;
  open: (sheet: TimelineSheet) => void;
  clearDispute: (event: EventView) => void;
}

export function EventInspector({ ctx, event, canEdit, sample, open, clearDispute }: Props) {
  const date = eventDate(event);
  return (
    <Inspector>
      <InspectorHead icon={CalendarDays} title={event.title} sub={date} />
      <div className="chronology-pills">
        <EventPills event={event} />
      </div>
      <div className="chronology-actions">
        <button type="button" className="icon-btn" aria-label={chronologyTexts.askAi} title={chronologyTexts.askAi} onClick={() => askAboutEvent(ctx, event)}>
          <Sparkles className="i" />
        </button>
        {sample && canEdit && (
          <button
            type="button"
            className="btn secondary"
            onClick={() => (event.disputed ? clearDispute(event) : open({ kind: "dispute", event }))}
          >
            {event.disputed ? timelineTexts.clearDisputed : timelineTexts.markDisputed}
          </button>
        )}
        {canEdit && (
          <button type="button" className="btn" onClick={() => open({ kind: "edit", event })}>
            {chronologyTexts.edit}
          </button>
        )}
      </div>
      <KeyValueList
        rows={[
          [timelineTexts.columns.date, date],
          [timelineTexts.precision, precisionLabels[event.precision]],
          [timelineTexts.kind, event.category ? categoryLabels[event.category].label : null],
          [timelineTexts.status, event.confirmed ? timelineTexts.confirmed : timelineTexts.unconfirmed],
          [timelineTexts.sourceNote, event.sourceNote],
        ]}
      />
      {event.description && <Prose>{event.description}</Prose>}
      {event.disputed && (
        <InspectorSection title={timelineTexts.disputed}>
          <Prose>{event.disputeNote || timelineTexts.disputed}</Prose>
        </InspectorSection>
      )}
      {event.dateConflicts.length > 0 && (
        <InspectorSection title={timelineTexts.otherDates} count={event.dateConflicts.length}>
          {event.dateConflicts.map((c, i) => (
            <div key={i} className="chronology-conflict">
              {c.displayDate} · {c.sources.map((s) => s.label).join(", ")}
            </div>
          ))}
        </InspectorSection>
      )}
      <LinkedSections ctx={ctx} evidence={event.evidence} facts={event.facts} counts={event.counts} people={event.people} transactions={event.transactions} />
    </Inspector>
  );
}
