import type { ReactNode } from "react";
import type { ViewContext } from "../../shell/frame/viewContext";
import { moneyText } from "./format";
import type { DashboardView } from "./model";
import { Ring } from "./pieces";
import { overviewTexts as t } from "./texts";

// The strip of figures across the top; each cell opens its section or
// scrolls to its panel.

interface CellProps {
  label: string;
  value: ReactNode;
  sub?: ReactNode;
  tip?: string;
  tone?: "red" | "amber";
  open: () => void;
}

function Cell({ label, value, sub, tip, tone, open }: CellProps) {
  return (
    <button type="button" className="ov-cell" title={tip} onClick={open}>
      <span className="ov-cell-l">{label}</span>
      <span className={tone ? `ov-cell-v ${tone}` : "ov-cell-v"}>{value}</span>
      {sub !== undefined && <span className="ov-cell-s">{sub}</span>}
    </button>
  );
}

/** "a/b" with the part after the slash small and muted. */
const fraction = (a: number, b: number) => (
  <>
    {a}
    <small>/{b}</small>
  </>
);

/** Scrolls a panel smoothly into view and plays its flash again. */
export function scrollToPanel(id: string): void {
  const panel = document.getElementById(id);
  if (!panel) return;
  panel.scrollIntoView({ behavior: "smooth", block: "nearest" });
  panel.classList.remove("ov-flash");
  void panel.offsetWidth;
  panel.classList.add("ov-flash");
}

export const panelIds = { deadlines: "ov-deadlines", tasks: "ov-tasks" } as const;

export function Strip({ d, ctx }: { d: DashboardView; ctx: ViewContext }) {
  const { readiness, gaps, money, deadlines, tasks, waiting, review } = d;
  const dueSoon = deadlines.overdue + deadlines.thisWeek;
  const highPlus = gaps ? gaps.bySeverity.CRITICAL + gaps.bySeverity.HIGH : 0;
  return (
    <div className="ov-strip">
      {readiness && (
        <button type="button" className="ov-cell ov-ring-cell" title={t.strip.ringTip} onClick={() => ctx.openArea("counts")}>
          <Ring ratio={readiness.ratio} band={readiness.band} />
          <span className="ov-cell-l">{t.strip.ring}</span>
        </button>
      )}
      {readiness && (
        <Cell
          label={t.strip.elements}
          value={fraction(readiness.elements.supported, readiness.elements.total)}
          sub={readiness.elements.contradicted > 0 ? <span className="red">{t.strip.contradicted(readiness.elements.contradicted)}</span> : t.strip.supported}
          tip={t.strip.elementsTip}
          open={() => ctx.openArea("counts")}
        />
      )}
      {readiness && (
        <Cell
          label={t.strip.facts}
          value={fraction(readiness.facts.supported, readiness.facts.total)}
          sub={t.strip.without(readiness.facts.total - readiness.facts.supported)}
          tip={t.strip.factsTip}
          open={() => ctx.openArea("facts")}
        />
      )}
      {gaps && (
        <Cell label={t.strip.gaps} value={gaps.open} tone={highPlus > 0 ? "red" : undefined} sub={t.strip.highPlus(highPlus)} open={() => ctx.openArea("gaps")} />
      )}
      <Cell
        label={t.strip.deadlines}
        value={dueSoon > 0 ? dueSoon : deadlines.open}
        tone={deadlines.overdue > 0 ? "red" : undefined}
        sub={d.partial ? t.strip.open(deadlines.open) : deadlines.overdue > 0 ? t.strip.overdue(deadlines.overdue) : t.strip.thisWeek(deadlines.thisWeek)}
        open={() => scrollToPanel(panelIds.deadlines)}
      />
      <Cell label={t.strip.tasks} value={tasks.open} sub={d.partial ? undefined : t.strip.done(tasks.done)} open={() => scrollToPanel(panelIds.tasks)} />
      <Cell
        label={t.strip.counsel}
        value={waiting.total}
        tone={waiting.total > 0 ? "amber" : undefined}
        sub={<span className="violet">{t.strip.aiReview(review.pending)}</span>}
        tip={t.strip.counselTip}
        open={() => ctx.openArea(ctx.can("ai.query") ? "review" : "issues")}
      />
      {money && (
        <Cell
          label={t.strip.damages}
          value={money.map((m) => moneyText(m.claimed, m.currency)).join(" · ")}
          sub={t.strip.documented(money.map((m) => moneyText(m.documented, m.currency)).join(" · "))}
          tip={t.strip.damagesTip}
          open={() => ctx.openArea("damages")}
        />
      )}
    </div>
  );
}
