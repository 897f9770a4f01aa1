import type { MatterDetail } from "../../api/matters";
import { Pill } from "../../shell/kit/bars";
import { formatDate, missing } from "../../shell/kit/format";
import { roleLabels } from "../../shell/kit/labels";
import { readInAvailable, requestReadInChooser } from "../../shell/stores/readIn";
import { useStore } from "../../shell/stores/store";
import { daysBetween } from "./format";
import type { DashboardView } from "./model";
import { overviewTexts as t } from "./texts";

// The matter's header: name, caption and facts, and at the right the user's
// role, the closing date, the partial mark and the read-in button.

export function Header({ matter, dashboard }: { matter: MatterDetail; dashboard: DashboardView | undefined }) {
  const readIn = useStore(readInAvailable);
  const today = dashboard?.today ?? new Date().toISOString().slice(0, 10);
  const facts: [string, string, string?][] = [];
  if (dashboard?.client) facts.push([t.facts.client, dashboard.client]);
  facts.push([t.facts.court, matter.court ?? missing]);
  facts.push([t.facts.caseNo, matter.caseNumber ?? missing, "ov-nowrap ov-num"]);
  facts.push([t.facts.judge, matter.judge ?? missing]);
  facts.push([t.facts.filed, matter.filedAt ? t.filed(formatDate(matter.filedAt), daysBetween(matter.filedAt, today)) : missing]);
  if (dashboard && dashboard.juryDemand !== null) facts.push([t.facts.jury, dashboard.juryDemand ? t.juryDemanded : t.juryNotDemanded]);
  if (dashboard?.lead) facts.push([t.facts.lead, dashboard.lead]);
  return (
    <header className="ov-head">
      <div className="ov-head-main">
        <h1 className="ov-title">{matter.name}</h1>
        <div className="ov-caption">{matter.caption}</div>
        <dl className="ov-facts">
          {facts.map(([label, value, className]) => (
            <div key={label} className="ov-kv">
              <dt>{label}</dt>
              <dd className={className}>{value}</dd>
            </div>
          ))}
        </dl>
      </div>
      <div className="ov-head-side">
        <Pill tone="brand">{roleLabels[matter.role]}</Pill>
        {matter.closedAt && <Pill tone="amber">{t.closed(formatDate(matter.closedAt))}</Pill>}
        {dashboard?.partial && (
          <span title={t.partialTip}>
            <Pill tone="slate">{t.partial}</Pill>
          </span>
        )}
        {readIn && matter.badges.evidence === 0 && (
          <button type="button" className="btn" onClick={requestReadInChooser}>
            {t.readIn}
          </button>
        )}
      </div>
    </header>
  );
}
