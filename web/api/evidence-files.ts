import { z } from "zod";
import { CodeRefSchema, ServiceErrorSchema, dateTime, integer, textMax } from "./common";

// How a file becomes evidence: sent to the service by the resumable upload,
// or kept on the firm drive and registered with its fingerprint; a later
// mismatch of that fingerprint is reported, and someone who cannot reach a
// firm-drive file asks for it to be uploaded. With the answers of the
// case-folder commands that the firm-drive layer reads.

const boundedName = () => textMax(255).refine((v) => v.length > 0, { message: "At least 1 character." });

/** The largest file the service takes: 100 MB. */
export const largestUpload = 104_857_600;

export const UploadStartSchema = z.object({
  filename: boundedName(),
  size: integer().min(1).max(largestUpload),
  sha256: z.string().regex(/^[a-f0-9]{64}$/, { message: "sha256 must be 64 lowercase hex characters" }),
  mimeType: textMax(200).default("application/octet-stream"),
  lastModified: dateTime().optional(),
});
export type UploadStart = z.infer<typeof UploadStartSchema>;

export const UploadStartAnswerSchema = z.object({ uploadId: z.string(), received: integer(), size: integer() });
export type UploadStartAnswer = z.infer<typeof UploadStartAnswerSchema>;

/** The descriptive fields of the complete request. */
export const UploadFieldsSchema = z.object({
  custodian: textMax(300).optional(),
  source: textMax(300).optional(),
});
export type UploadFields = z.infer<typeof UploadFieldsSchema>;

/** The new item that the complete request answers; a duplicate is told by the start, never here. */
export const UploadResultSchema = z.object({
  id: z.string(),
  code: z.string(),
  title: z.string(),
  duplicateOf: z.null(),
  reReadAs: z.string().nullable(),
});
export type UploadResult = z.infer<typeof UploadResultSchema>;

/** The 409 answer for a file the matter already holds; `duplicateOf` is null when the user is screened from it. */
export const DuplicateErrorSchema = ServiceErrorSchema.extend({ duplicateOf: CodeRefSchema.nullable() });
export type DuplicateError = z.infer<typeof DuplicateErrorSchema>;

/** POST "/evidence/register": a file that stays on the firm drive becomes evidence. */
export const DriveEvidenceCreateSchema = z.strictObject({
  filename: boundedName(),
  size: integer().min(0),
  sha256: z.string().regex(/^[a-fA-F0-9]{64}$/, { message: "sha256 must be 64 hex characters" }),
  mimeType: textMax(200).default("application/octet-stream"),
  relativePath: textMax(1000).refine((v) => v.length > 0, { message: "At least 1 character." }),
  custodian: textMax(300).optional(),
  source: textMax(300).optional(),
});
export type DriveEvidenceCreate = z.infer<typeof DriveEvidenceCreateSchema>;

/** What the registration answers: the new item's code. */
export const DriveEvidenceCreatedSchema = z.object({ code: z.string() });
export type DriveEvidenceCreated = z.infer<typeof DriveEvidenceCreatedSchema>;

/** POST "/evidence/{id}/fingerprint-mismatch": the SHA-256 now found for a firm-drive file. */
export const FingerprintMismatchSchema = z.strictObject({
  found: z.string().regex(/^[a-fA-F0-9]{64}$/, { message: "found must be 64 hex characters" }),
});
export type FingerprintMismatch = z.infer<typeof FingerprintMismatchSchema>;

/** The answer of POST "/evidence/{id}/upload-request": how many people were asked. */
export const NotifiedCountSchema = z.object({ notified: integer() });
export type NotifiedCount = z.infer<typeof NotifiedCountSchema>;

/** `drive_status`: whether the case folder is there and writable, and what it holds. */
export const DriveStatusSchema = z.object({
  online: z.boolean(),
  writable: z.boolean(),
  files: integer().min(0),
  bytes: integer().min(0),
});
export type DriveStatus = z.infer<typeof DriveStatusSchema>;

/** `drive_add`: the file as it now lies in the case folder. */
export const AddedFileSchema = z.object({
  relativePath: z.string(),
  filename: z.string(),
  size: integer().min(0),
  sha256: z.string().regex(/^[a-f0-9]{64}$/),
  inPlace: z.boolean(),
});
export type AddedFile = z.infer<typeof AddedFileSchema>;
