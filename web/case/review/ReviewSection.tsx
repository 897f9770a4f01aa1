import { Check, X } from "lucide-react";
import { useEffect, useMemo, useState } from "react";
import type { ListViewProps } from "../../shell/frame/viewContext";
import { ListToolbar } from "../../shell/kit/bars";
import type { MenuEntry } from "../../shell/kit/ContextMenu";
import { DataGrid } from "../../shell/kit/DataGrid";
import { matchesFilter } from "../../shell/kit/format";
import { Inspector } from "../../shell/kit/inspector";
import { useDecideSuggestions } from "./actions";
import { reviewColumns } from "./columns";
import type { Decision } from "./calls";
import { reviewMenu, toolbarDecisions } from "./menu";
import { suggestionDocument, type ReviewRecord } from "./model";
import { useReviewQueue } from "./queries";
import { ReviewInspector } from "./ReviewInspector";
import { reviewTexts as t } from "./texts";

// The review queue: the suggestions agents made, waiting for a person to
// accept or reject them. Toolbar decisions skip held suggestions; the
// context menu's Reject and the inspector's buttons include them.

export function ReviewSection({ ctx }: ListViewProps) {
  const queue = useReviewQueue(ctx.matterId);
  const decide = useDecideSuggestions(ctx.matterId);
  const [filter, setFilter] = useState("");
  const [selection, setSelection] = useState<string[]>([]);
  const may = ctx.can("suggestion.review") && !ctx.readOnly;

  const rows = useMemo(() => queue.data?.items ?? [], [queue.data]);
  const shown = useMemo(() => rows.filter((s) => matchesFilter(filter, s.title, s.kind, s.agent, s.rationale)), [rows, filter]);
  const total = queue.data?.total ?? 0;

  // The selection keeps only suggestions still shown.
  const kept = useMemo(() => selection.filter((id) => shown.some((s) => s.id === id)), [selection, shown]);
  useEffect(() => {
    if (kept.length !== selection.length) setSelection(kept);
  }, [kept, selection.length]);

  const { setStatus } = ctx;
  const status = kept.length > 0 ? t.selected(kept.length) : t.waiting(total);
  useEffect(() => setStatus(status), [setStatus, status]);

  const chosen = shown.filter((s) => kept.includes(s.id));
  const open = (s: ReviewRecord, how: "tab" | "window" | "look") => {
    const doc = suggestionDocument(s);
    if (!doc) return;
    if (how === "tab") ctx.openItem("evidence", doc.id, doc.label);
    else if (how === "window") ctx.openWindow("evidence", doc.id, doc.label);
    else ctx.quickLook("evidence", doc.id, doc.label);
  };

  const decideNow = (rows: ReviewRecord[], decision: Decision) => void decide(rows, decision);
  const menu = (picked: ReviewRecord[]): MenuEntry[] => (may ? reviewMenu(picked, decideNow) : []);
  const buttons = may ? toolbarDecisions(chosen, decideNow) : [];
  const toolbarButtons = buttons.length > 0 && (
    <span className="review-actions">
      {buttons.map((b) => (
        <button type="button" key={b.decision} className={b.decision === "accept" ? "btn" : "btn secondary"} onClick={b.run}>
          {b.decision === "accept" ? <Check className="i" aria-hidden /> : <X className="i" aria-hidden />}
          {b.label}
        </button>
      ))}
    </span>
  );

  const one = chosen.length === 1 ? chosen[0]! : null;
  return (
    <div className="review-section">
      <ListToolbar
        title={t.title}
        count={total}
        extra={toolbarButtons}
        filter={filter}
        filterChange={setFilter}
        inspector={ctx.inspector}
        inspectorToggle={ctx.toggleInspector}
      />
      <div className="split">
        <DataGrid
          rows={shown}
          getId={(s) => s.id}
          selection={kept}
          onSelection={setSelection}
          columns={reviewColumns}
          defaultSort={{ key: "proposed", dir: "desc" }}
          label={t.title}
          minWidth={720}
          loading={queue.isPending}
          empty={filter.trim() ? t.noMatches : t.empty}
          onOpen={(s) => open(s, "tab")}
          onOpenWindow={(s) => open(s, "window")}
          onQuickLook={(s) => open(s, "look")}
          menu={menu}
        />
        {ctx.inspector &&
          (one ? (
            <ReviewInspector ctx={ctx} suggestion={one} decide={may ? (decision) => void decide([one], decision) : undefined} />
          ) : (
            <ReviewNothing count={chosen.length} />
          ))}
      </div>
    </div>
  );
}

/** The inspector without one suggestion: how many are selected, or none. */
function ReviewNothing({ count }: { count: number }) {
  return (
    <Inspector>
      <p className="muted review-none">{count > 0 ? t.selected(count) : t.noSelection}</p>
    </Inspector>
  );
}
