import type { ViewContext } from "../../../shell/frame/viewContext";
import type { MenuEntry } from "../../../shell/kit/ContextMenu";
import { copyText } from "../shared/pieces";
import type { EventView } from "../shared/records";
import { chronologyTexts, timelineTexts } from "../shared/texts";
import { copyEvents } from "./timelineDisplay";

// The timeline's context menu (both views) and its "Ask AI" question.

export type TimelineSheet =
  | { kind: "add" }
  | { kind: "edit"; event: EventView }
  | { kind: "dispute"; event: EventView }
  | { kind: "delete"; events: EventView[] }
  | null;

/** Asks the assistant about one event, focused on its first fact, else its first evidence. */
export function askAboutEvent(ctx: Pick<ViewContext, "askAi">, e: EventView): void {
  const focus = e.facts[0] ? { factId: e.facts[0].id } : e.evidence[0] ? { evidenceId: e.evidence[0].id } : {};
  ctx.askAi(timelineTexts.ask(e.title, e.displayDate), { ...focus, label: e.title });
}

interface MenuContext {
  ctx: Pick<ViewContext, "askAi">;
  canEdit: boolean;
  sample: boolean;
  open: (sheet: TimelineSheet) => void;
  clearDispute: (e: EventView) => void;
}

export function timelineMenu(picked: readonly EventView[], { ctx, canEdit, sample, open, clearDispute }: MenuContext): MenuEntry[] {
  const one = picked.length === 1 ? picked[0]! : null;
  const entries: MenuEntry[] = [];
  if (canEdit && one) entries.push({ label: timelineTexts.editEvent, onSelect: () => open({ kind: "edit", event: one }) });
  if (sample && one && canEdit) {
    entries.push(
      one.disputed
        ? { label: timelineTexts.clearDisputed, onSelect: () => clearDispute(one) }
        : { label: timelineTexts.markDisputedMenu, onSelect: () => open({ kind: "dispute", event: one }) },
    );
  }
  if (one) entries.push({ label: chronologyTexts.askAiAbout, shortcut: chronologyTexts.askShortcut, onSelect: () => askAboutEvent(ctx, one) });
  if (entries.length > 0) entries.push("sep");
  entries.push({ label: chronologyTexts.copy, onSelect: () => copyText(copyEvents(picked)) });
  if (canEdit) entries.push("sep", { label: timelineTexts.deleteEvents(picked.length), danger: true, onSelect: () => open({ kind: "delete", events: [...picked] }) });
  return entries;
}
