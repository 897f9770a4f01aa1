import { describe, expect, test } from "vitest";
import { z } from "zod";
import { AnnotationCreateSchema, EvidenceListQuerySchema, EvidenceUpdateSchema } from "./evidence";
import { DriveEvidenceCreateSchema, DuplicateErrorSchema, FingerprintMismatchSchema, UploadResultSchema, UploadStartSchema } from "./evidence-files";

const ok = (schema: z.ZodType, value: unknown) => schema.safeParse(value).success;
const firstMessage = (schema: z.ZodType, value: unknown) => schema.safeParse(value).error?.issues[0]?.message;

describe("the evidence list query", () => {
  test("without sort and order the list comes by code, ascending, 100 at a time", () => {
    expect(EvidenceListQuerySchema.parse({})).toEqual({ limit: 100, sort: "code", order: "asc" });
    expect(EvidenceListQuerySchema.parse({ limit: "200", sort: "dateCreated", order: "desc" })).toMatchObject({ limit: 200 });
  });

  test.each([
    [{ limit: "201" }],
    [{ limit: "0" }],
    [{ sort: "size" }],
    [{ order: "up" }],
    [{ q: "x".repeat(201) }],
    [{ type: "MEMO" }],
  ])("%j is refused", (query) => {
    expect(ok(EvidenceListQuerySchema, query)).toBe(false);
  });
});

describe("edit bodies", () => {
  test("an edit refuses a member its table does not list and a title of blanks", () => {
    expect(ok(EvidenceUpdateSchema, { ifVersion: "7", title: "Lease", dateCreated: "2024-03-05", custodian: null })).toBe(true);
    expect(ok(EvidenceUpdateSchema, { significance: "CRITICAL" })).toBe(false);
    expect(ok(EvidenceUpdateSchema, { title: "   " })).toBe(false);
    // the body carries the day, not the time the sheet stores
    expect(ok(EvidenceUpdateSchema, { dateCreated: "2024-03-05T00:00:00Z" })).toBe(false);
  });

  test("an annotation of page 0 is refused; page null annotates the whole item", () => {
    expect(ok(AnnotationCreateSchema, { text: "See § 7.2", page: 0 })).toBe(false);
    expect(ok(AnnotationCreateSchema, { text: "See § 7.2", page: null })).toBe(true);
    expect(ok(AnnotationCreateSchema, { text: "  " })).toBe(false);
  });
});

describe("files becoming evidence", () => {
  const hex = "0123456789abcdef".repeat(4);

  test("the upload start refuses an empty file and upper-case hex; the registration takes both", () => {
    expect(ok(UploadStartSchema, { filename: "a.pdf", size: 1, sha256: hex })).toBe(true);
    expect(ok(UploadStartSchema, { filename: "a.pdf", size: 0, sha256: hex })).toBe(false);
    expect(firstMessage(UploadStartSchema, { filename: "a.pdf", size: 1, sha256: hex.toUpperCase() })).toBe("sha256 must be 64 lowercase hex characters");
    expect(ok(UploadStartSchema, { filename: "a.pdf", size: 104_857_601, sha256: hex })).toBe(false);
    const record = { filename: "a.pdf", size: 0, sha256: hex.toUpperCase(), relativePath: "Evidence/a.pdf" };
    expect(DriveEvidenceCreateSchema.parse(record)).toMatchObject({ mimeType: "application/octet-stream" });
    expect(ok(DriveEvidenceCreateSchema, { ...record, inPlace: true })).toBe(false);
    expect(firstMessage(DriveEvidenceCreateSchema, { ...record, sha256: "xyz" })).toBe("sha256 must be 64 hex characters");
    expect(firstMessage(FingerprintMismatchSchema, { found: "" })).toBe("found must be 64 hex characters");
  });

  test("a complete answer never names a duplicate; the start's 409 may name none (screened)", () => {
    expect(ok(UploadResultSchema, { id: "e1", code: "MSC-1", title: "a", duplicateOf: null, reReadAs: null })).toBe(true);
    expect(ok(UploadResultSchema, { id: "e1", code: "MSC-1", title: "a", duplicateOf: "e0", reReadAs: null })).toBe(false);
    const error = { error: { code: "duplicate", message: "Already here." } };
    expect(ok(DuplicateErrorSchema, { ...error, duplicateOf: { id: "e0", code: "MSC-0" } })).toBe(true);
    expect(ok(DuplicateErrorSchema, { ...error, duplicateOf: null })).toBe(true);
  });
});
