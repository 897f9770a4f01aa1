import { z } from "zod";
import { cursor, date, dateTime, finiteNumber, integer, limitParam, textMax } from "./common";
import { auditChannels, reportFormats } from "./enums";

// Reports as tables (and their file formats), the manifest of a case export
// in parts, and the audit log with its query.

export const ReportFormatQuerySchema = z.strictObject({ format: z.enum(reportFormats).optional() });
export type ReportFormatQuery = z.input<typeof ReportFormatQuerySchema>;

/** A report cell: text, a number or nothing. */
export const ReportCellSchema = z.union([z.string(), finiteNumber(), z.null()]);
export type ReportCell = z.infer<typeof ReportCellSchema>;

export const ReportTableSchema = z.object({
  caption: z.string().optional(),
  columns: z.array(z.string()),
  rows: z.array(z.array(ReportCellSchema)),
  note: z.string().optional(),
});
export type ReportTable = z.infer<typeof ReportTableSchema>;

export const ReportSchema = z.object({
  slug: z.string(),
  title: z.string(),
  blurb: z.string(),
  capability: z.string(),
  workProduct: z.boolean(),
  tables: z.array(ReportTableSchema),
});
export type Report = z.infer<typeof ReportSchema>;

export const ExportManifestSchema = z.object({
  documents: integer(),
  bytes: integer(),
  parts: z.array(z.object({ part: integer(), first: z.string(), last: z.string(), documents: integer(), bytes: integer() })),
  firmDrive: z.object({ count: integer() }),
});
export type ExportManifest = z.infer<typeof ExportManifestSchema>;

/** The audit log's query, as text on the wire. */
export const AuditQuerySchema = z.strictObject({
  cursor: cursor().optional(),
  limit: limitParam("audit").optional(),
  from: date().optional(),
  to: date().optional(),
  user: textMax(100).optional(),
  action: textMax(100).optional(),
});
export type AuditQuery = z.input<typeof AuditQuerySchema>;

export const AuditEventSchema = z.object({
  id: z.string(),
  at: dateTime(),
  actorId: z.string().nullable(),
  actorLabel: z.string(),
  action: z.string(),
  entityType: z.string(),
  entityId: z.string().nullable(),
  channel: z.enum(auditChannels),
  ip: z.string().nullable(),
  previousValue: z.json().nullable(),
  newValue: z.json().nullable(),
});
export type AuditEvent = z.infer<typeof AuditEventSchema>;

export const AuditPageSchema = z.object({
  items: z.array(AuditEventSchema),
  nextCursor: z.string().nullable(),
  total: integer(),
});
export type AuditPage = z.infer<typeof AuditPageSchema>;
