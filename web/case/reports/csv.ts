import type { Report, ReportCell } from "../../api/reports";
import { csvCell } from "../time/report/csv";
import type { AuditRow } from "./audit";
import { channelLabel } from "./texts";

// The CSV files this area writes itself: a report's tables and the audit
// log. Lines end with CR LF, tables are parted by an empty line, and the
// text has no final line end. A text cell a spreadsheet would run as a
// formula is neutralised; numbers stay numbers.

const line = (cells: readonly ReportCell[]) => cells.map((c) => csvCell(c === null ? null : String(c))).join(",");

export function reportCsv(report: Pick<Report, "tables">): string {
  return report.tables
    .map((table) => [...(table.caption ? [line([table.caption])] : []), line(table.columns), ...table.rows.map(line)].join("\r\n"))
    .join("\r\n\r\n");
}

export const auditCsvHeader = ["When (UTC)", "Who", "Action", "Record type", "Record", "Channel", "IP", "Before", "After"];

const json = (value: unknown) => (value === null || value === undefined ? null : JSON.stringify(value));

export function auditCsv(events: readonly AuditRow[]): string {
  return [
    line(auditCsvHeader),
    ...events.map((e) =>
      line([
        e.at,
        e.actorLabel,
        e.action,
        e.entityType,
        e.entityLabel ?? e.entityId,
        channelLabel(e.channel),
        e.ip,
        json(e.previousValue),
        json(e.newValue),
      ]),
    ),
  ].join("\r\n");
}
