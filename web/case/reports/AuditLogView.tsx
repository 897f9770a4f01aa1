import { useQuery } from "@tanstack/react-query";
import { Bot, FileText, Globe, Monitor, Sparkles, type LucideIcon } from "lucide-react";
import { useEffect, useMemo, useState } from "react";
import type { AuditChannel } from "../../api/enums";
import { saveTextFile } from "../../shell/commands";
import type { ItemViewProps } from "../../shell/frame/viewContext";
import { ListToolbar, Pill } from "../../shell/kit/bars";
import { DataGrid, type Column } from "../../shell/kit/DataGrid";
import { DateInput, SelectInput } from "../../shell/kit/fields";
import { formatDateTime, missing } from "../../shell/kit/format";
import { EmptyInspector, Inspector, InspectorHead, InspectorSection, KeyValueList } from "../../shell/kit/inspector";
import { useSelectionKeptToRows } from "../../shell/kit/keptSelection";
import { toast } from "../../shell/stores/toasts";
import { eventsForExport, loadAuditLog, noAuditFilters, type AuditFilters, type AuditRow } from "./audit";
import { actionChoices, anyFilterSet, changeRows, matchesAudit, personChoices } from "./auditView";
import { fetchAuditPage } from "./calls";
import { auditCsv } from "./csv";
import { auditFileName } from "./fileNames";
import { reportsQueries } from "./queries";
import { auditTexts as t, channels } from "./texts";

// The matter's audit log: who did what, when, from where, with each
// change's before and after; filtered here and at the service, and saved
// as CSV.

const channelIcons: Readonly<Record<AuditChannel, LucideIcon>> = { web: Globe, desktop: Monitor, office: FileText, system: Bot };

function Who({ e }: { e: AuditRow }) {
  if (e.actorId !== null) return <>{e.actorLabel}</>;
  return (
    <Pill tone="violet">
      <Sparkles className="i" aria-hidden /> {e.actorLabel}
    </Pill>
  );
}

const columns: readonly Column<AuditRow>[] = [
  { key: "when", label: t.columns.when, width: "170px", render: (e) => formatDateTime(e.at), sort: (e) => e.at },
  { key: "who", label: t.columns.who, width: "1fr", render: (e) => <Who e={e} />, sort: (e) => e.actorLabel },
  { key: "action", label: t.columns.action, width: "200px", render: (e) => <span className="mono">{e.action}</span>, sort: (e) => e.action },
  {
    key: "record",
    label: t.columns.record,
    width: "1fr",
    render: (e) => `${e.entityLabel ?? e.entityType}${e.entityLabel ? ` · ${e.entityType}` : ""}`,
    sort: (e) => `${e.entityType} ${e.entityLabel ?? ""}`,
  },
  { key: "channel", label: t.columns.channel, width: "130px", render: (e) => <Pill tone={channels[e.channel].tone}>{channels[e.channel].label}</Pill>, sort: (e) => e.channel },
  { key: "ip", label: t.columns.ip, width: "120px", render: (e) => <span className="mono">{e.ip ?? missing}</span>, sort: (e) => e.ip ?? "" },
];

function EventInspector({ e }: { e: AuditRow }) {
  const rows = changeRows(e);
  return (
    <Inspector>
      <InspectorHead icon={e.actorId === null ? Sparkles : channelIcons[e.channel]} title={e.action} sub={e.entityLabel ?? e.entityType} />
      <KeyValueList
        rows={[
          [t.columns.when, formatDateTime(e.at)],
          [t.columns.who, e.actorLabel],
          [t.columns.record, `${e.entityType} · ${e.entityId ?? missing}`],
          [t.columns.channel, channels[e.channel].label],
          [t.columns.ip, e.ip ?? missing],
        ]}
      />
      <InspectorSection title={t.change} count={rows.length}>
        {rows.length === 0 ? (
          <div className="muted">{t.noValues}</div>
        ) : (
          <table className="reports-change">
            <thead>
              <tr>
                <th>{t.field}</th>
                <th>{t.before}</th>
                <th>{t.after}</th>
              </tr>
            </thead>
            <tbody>
              {rows.map((r) => (
                <tr key={r.field}>
                  <td>{r.field}</td>
                  <td className="before">{r.before}</td>
                  <td className="after">{r.after}</td>
                </tr>
              ))}
            </tbody>
          </table>
        )}
      </InspectorSection>
    </Inspector>
  );
}

function FilterBar({ filters, change, all }: { filters: AuditFilters; change: (f: AuditFilters) => void; all: readonly AuditRow[] }) {
  const set = (patch: Partial<AuditFilters>) => change({ ...filters, ...patch });
  return (
    <div className="reports-filters" role="group" aria-label={t.filter}>
      <label>
        <span>{t.person}</span>
        <SelectInput value={filters.user} change={(user) => set({ user })} options={personChoices(all)} />
      </label>
      <label>
        <span>{t.action}</span>
        <SelectInput value={filters.action} change={(action) => set({ action })} options={actionChoices(all)} />
      </label>
      <label>
        <span>{t.from}</span>
        <DateInput value={filters.from} change={(from) => set({ from })} />
      </label>
      <label>
        <span>{t.to}</span>
        <DateInput value={filters.to} change={(to) => set({ to })} />
      </label>
      {anyFilterSet(filters) && (
        <button type="button" className="btn secondary" onClick={() => change(noAuditFilters)}>
          {t.clear}
        </button>
      )}
    </div>
  );
}

export function AuditLogView({ ctx, mode }: ItemViewProps) {
  const allowed = ctx.can("audit.read");
  const [filters, setFilters] = useState<AuditFilters>(noAuditFilters);
  const [filter, setFilter] = useState("");
  const [selection, setSelection] = useState<string[]>([]);
  const [saving, setSaving] = useState(false);
  const all = useQuery({ ...reportsQueries.audit(ctx.matterId, noAuditFilters), enabled: allowed });
  const log = useQuery({ ...reportsQueries.audit(ctx.matterId, filters), enabled: allowed });
  const rows = useMemo(() => (log.data?.events ?? []).filter((e) => matchesAudit(filter, e)), [log.data, filter]);
  // a filter that leaves the selected events out takes them out of the selection, which the status line counts
  useSelectionKeptToRows(log.data ? rows : undefined, setSelection);
  const single = selection.length === 1 ? rows.find((e) => e.id === selection[0]) : undefined;

  const { setStatus } = ctx;
  useEffect(() => {
    setStatus(selection.length > 0 ? t.selected(selection.length) : t.events(rows.length));
  }, [setStatus, selection.length, rows.length]);

  if (!allowed) {
    return (
      <div className="empty reports-state" role="status">
        <div className="t">{t.noRole}</div>
      </div>
    );
  }

  const exportCsv = async () => {
    setSaving(true);
    const name = auditFileName(ctx.matterId);
    try {
      // the view reads up to a cap; the file always holds the whole log under the filters
      const all = await eventsForExport(log.data, () => loadAuditLog((q) => fetchAuditPage(ctx.matterId, q), filters, Infinity));
      const events = all.filter((e) => matchesAudit(filter, e));
      if (await saveTextFile(auditCsv(events), name, "csv")) toast(t.saved(name));
    } catch {
      toast(t.notSaved, { tone: "error" });
    } finally {
      setSaving(false);
    }
  };

  const compact = mode === "compact";
  return (
    <div className="reports-audit">
      <ListToolbar
        title={t.title}
        count={rows.length}
        filter={filter}
        filterChange={compact ? undefined : setFilter}
        inspector={ctx.inspector}
        inspectorToggle={compact ? undefined : ctx.toggleInspector}
        extra={
          <>
            {log.data && !log.data.complete && <span className="muted">{t.capped(log.data.events.length, log.data.total)}</span>}
            <button type="button" className="btn secondary" disabled={rows.length === 0 || saving} onClick={() => void exportCsv()}>
              {t.exportCsv}
            </button>
          </>
        }
      />
      {!compact && <FilterBar filters={filters} change={setFilters} all={all.data?.events ?? []} />}
      <div className="split">
        <DataGrid
          rows={rows}
          getId={(e) => e.id}
          selection={selection}
          onSelection={setSelection}
          columns={columns}
          defaultSort={{ key: "when", dir: "desc" }}
          label={t.title}
          minWidth={900}
          loading={log.isPending}
          empty={log.isError ? t.failed : t.none}
        />
        {ctx.inspector && !compact && (single ? <EventInspector e={single} /> : <EmptyInspector />)}
      </div>
    </div>
  );
}
