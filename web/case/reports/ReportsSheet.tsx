import { useQuery } from "@tanstack/react-query";
import { useEffect, useId, useRef, useState } from "react";
import type { CaseSheetProps } from "../../shell/frame/frameParts";
import { Pill } from "../../shell/kit/bars";
import { optionId } from "../../shell/kit/listbox";
import { Sheet } from "../../shell/kit/Sheet";
import { matterQueries } from "../../shell/queries";
import { allowedReports, reportGroups, type CatalogueEntry } from "./catalogue";
import { reportsQueries } from "./queries";
import { reportTexts as t } from "./texts";

// The "Reports" sheet: the reports the user's role and the matter allow,
// producible first; one opens as a report window.

export function ReportsSheet({ ctx, close }: CaseSheetProps) {
  const matter = useQuery(matterQueries.detail(ctx.matterId));
  const available = useQuery(reportsQueries.available());
  const groups = reportGroups(allowedReports(ctx.can, matter.data?.practiceArea));
  const canOpen = (r: CatalogueEntry) => available.data?.(r.slug) ?? false;
  const choices = groups.flatMap((g) => g.reports).filter(canOpen);
  const [picked, setPicked] = useState<string | null>(null);
  const list = useRef<HTMLDivElement>(null);
  // the list keeps the focus while its keys move the choice, and points at the chosen report
  const listId = useId();
  useEffect(() => list.current?.focus(), []);
  const chosen = choices.find((r) => r.slug === picked) ?? choices[0] ?? null;

  const open = (report: CatalogueEntry | null) => {
    if (!report) return;
    ctx.openWindow("report", report.slug, report.title);
    close();
  };
  const move = (step: number) => {
    if (!chosen) return;
    const at = choices.indexOf(chosen);
    setPicked(choices[Math.min(choices.length - 1, Math.max(0, at + step))]!.slug);
  };

  return (
    <Sheet title={t.sheet} submitLabel={t.open} cancel={close} submit={() => open(chosen)} canSubmit={chosen !== null} width={520}>
      {groups.length === 0 ? (
        <div className="empty">{t.noReports}</div>
      ) : (
        <div
          className="reports-list"
          id={listId}
          role="listbox"
          aria-label={t.sheet}
          aria-activedescendant={chosen ? optionId(listId, chosen.slug) : undefined}
          tabIndex={0}
          ref={list}
          onKeyDown={(e) => {
            if (e.key === "ArrowDown" || e.key === "ArrowUp") {
              e.preventDefault();
              move(e.key === "ArrowDown" ? 1 : -1);
            } else if (e.key === "Enter") {
              e.preventDefault();
              open(chosen);
            }
          }}
        >
          {groups.map((group) => (
            <div key={group.label} role="group" aria-label={group.label}>
              <div className="reports-group">{group.label}</div>
              {group.reports.map((r) => {
                const on = canOpen(r);
                return (
                  <div
                    key={r.slug}
                    id={optionId(listId, r.slug)}
                    role="option"
                    aria-selected={chosen?.slug === r.slug}
                    aria-disabled={!on}
                    className={`reports-choice${chosen?.slug === r.slug ? " on" : ""}${on ? "" : " off"}`}
                    onClick={() => on && setPicked(r.slug)}
                    onDoubleClick={() => on && open(r)}
                  >
                    <span className="grow">{r.title}</span>
                    {!on && available.data && <Pill>{t.liveOnly}</Pill>}
                  </div>
                );
              })}
            </div>
          ))}
        </div>
      )}
    </Sheet>
  );
}
