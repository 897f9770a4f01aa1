import type { AuditEvent, AuditPage, AuditQuery } from "../../api/reports";

// Reading a matter's audit log: pages of 200 followed by their cursors, up
// to a cap for the view (the export reads them all), each event adapted for
// display.

export interface AuditFilters {
  from: string;
  to: string;
  /** An actor id, "ai" for the system's AI, or "" for everyone. */
  user: string;
  action: string;
}

export const noAuditFilters: AuditFilters = { from: "", to: "", user: "", action: "" };

/** An audit event as the view shows it. */
export interface AuditRow extends Omit<AuditEvent, "previousValue" | "newValue"> {
  entityLabel: string | null;
  previousValue: Record<string, unknown> | null;
  newValue: Record<string, unknown> | null;
}

export interface AuditLog {
  events: AuditRow[];
  /** The log's size as the service counts it. */
  total: number;
  /** False when the cap stopped the reading before the last page. */
  complete: boolean;
}

export const auditPageSize = 200;
export const auditCap = 5000;

/** The query of one page: set filters only, the AI asked for as "none". */
export function auditQuery(filters: AuditFilters, cursor: string | null): AuditQuery {
  const query: AuditQuery = { limit: String(auditPageSize) };
  if (filters.from) query.from = filters.from;
  if (filters.to) query.to = filters.to;
  if (filters.user) query.user = filters.user === "ai" ? "none" : filters.user;
  if (filters.action) query.action = filters.action;
  if (cursor) query.cursor = cursor;
  return query;
}

/** "Name <a@b>" reads "Name"; a label that would become empty stays whole. */
export function actorName(label: string): string {
  const name = label.replace(/\s*<[^>]*>\s*$/, "").trimEnd();
  return name === "" ? label : name;
}

const asObject = (value: unknown): Record<string, unknown> | null =>
  value === null || value === undefined ? null : typeof value === "object" && !Array.isArray(value) ? (value as Record<string, unknown>) : { value };

export function adaptEvent(event: AuditEvent & { entityLabel?: string | null }): AuditRow {
  return {
    ...event,
    actorLabel: actorName(event.actorLabel),
    entityLabel: event.entityLabel ?? null,
    previousValue: asObject(event.previousValue),
    newValue: asObject(event.newValue),
  };
}

/** Follows the cursors until the last page or `cap` events. */
export async function loadAuditLog(fetchPage: (query: AuditQuery) => Promise<AuditPage>, filters: AuditFilters, cap = auditCap): Promise<AuditLog> {
  const events: AuditRow[] = [];
  let page: AuditPage = await fetchPage(auditQuery(filters, null));
  events.push(...page.items.map(adaptEvent));
  while (page.nextCursor && events.length < cap) {
    page = await fetchPage(auditQuery(filters, page.nextCursor));
    events.push(...page.items.map(adaptEvent));
  }
  return { events, total: Math.max(page.total, events.length), complete: page.nextCursor === null };
}

/** The events an export writes: the log as read when it is whole, else every page read again without the cap. */
export async function eventsForExport(log: AuditLog | undefined, readAll: () => Promise<AuditLog>): Promise<AuditRow[]> {
  return log?.complete ? log.events : (await readAll()).events;
}
