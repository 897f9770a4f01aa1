// @vitest-environment jsdom
import { beforeEach, describe, expect, test, vi } from "vitest";
import { EvidenceDetailSchema, EvidencePageSchema } from "../evidence";
import { FilesSettingsSchema } from "../matters";

const load = async () => {
  vi.resetModules();
  return {
    ...(await import("./evidence")),
    ...(await import("./evidence-rows")),
    ...(await import("./files-settings")),
    ...(await import("./matters")),
  };
};

beforeEach(() => localStorage.clear());

describe("sample evidence follows the contract", () => {
  test("the list, every detail and the files settings", async () => {
    const s = await load();
    const page = EvidencePageSchema.parse(s.sampleEvidenceList("meridian"));
    for (const row of page.items) EvidenceDetailSchema.parse(s.sampleEvidenceItem("meridian", row.id));
    FilesSettingsSchema.parse(s.sampleFilesSettings());
    FilesSettingsSchema.parse(s.sampleUpdateFilesSettings({ allowFirmDrive: false }));
  });
});

describe("a firm-drive row's path", () => {
  test.each([
    ["Supply Agreement, executed", "application/pdf", "Evidence/MSC-000101 Supply Agreement, executed.pdf"],
    ["Invoices 3/2024 and 4/2024", "application/pdf", "Evidence/MSC-000101 Invoices 3 2024 and 4 2024.pdf"],
    ["../../Private/notes", "message/rfc822", "Evidence/MSC-000101 .. .. Private notes.eml"],
    ['Re: "hold" <lot 22>? *urgent*|', "text/csv", "Evidence/MSC-000101 Re hold lot 22 urgent.csv"],
    ["Castellan's  receiving   log", "audio/mpeg", "Evidence/MSC-000101 Castellan's  receiving   log.mp3"],
    ["///", "application/pdf", "Evidence/MSC-000101.pdf"],
    ["..", "application/pdf", "Evidence/MSC-000101.pdf"],
  ])("%s", async (title, mimeType, path) => {
    const { firmDrivePath } = await load();
    expect(firmDrivePath("MSC-000101", title, mimeType)).toBe(path);
  });
});

describe("the 48 rows", () => {
  test("twenty listed rows, then 28 generated under the production prefix; the matter's badge counts them", async () => {
    const s = await load();
    const rows = s.sampleEvidenceList("meridian").items;
    expect(rows).toHaveLength(48);
    expect(rows.slice(0, 20).every((r) => r.batesBegin === null)).toBe(true);
    expect(rows[20]).toMatchObject({ code: "CFL-000101", id: "cfl-000101", batesBegin: "CFL-000101", batesEnd: "CFL-000101", dateCreated: "2024-08-01T00:00:00Z" });
    // the 28th generated row, t = 27
    expect(rows[47]).toMatchObject({ code: "CFL-000290", dateCreated: "2024-10-01T00:00:00Z", evidenceType: "NOTE" });
    expect(s.sampleMatterDetail("meridian").badges.evidence).toBe(48);
  });

  test("each row's derived fields follow its position and kind", async () => {
    const s = await load();
    const rows = s.sampleEvidenceList("meridian").items;
    const byCode = (code: string) => rows.find((r) => r.code === code)!;
    expect(byCode("MSC-000101")).toMatchObject({
      byteSize: 140_000,
      pageCount: 2,
      significance: "CRITICAL",
      confidentiality: "CONFIDENTIAL",
      linkCounts: { facts: 9, counts: 1 },
      location: "FIRM_DRIVE",
      path: "Evidence/MSC-000101 Supply Agreement, executed.pdf",
    });
    expect(byCode("MSC-000310").path).toMatch(/\.docx$/);
    expect(byCode("MSC-000240")).toMatchObject({ pageCount: null, path: expect.stringMatching(/\.mp3$/) });
    expect(byCode("MSC-000320").path).toMatch(/\.csv$/);
    expect(byCode("MSC-000340")).toMatchObject({ confidentiality: "HIGHLY_CONFIDENTIAL", significance: "IMPORTANT", path: expect.stringMatching(/\.eml$/) });
    expect(byCode("MSC-000330")).toMatchObject({ significance: null, linkCounts: { facts: 0, counts: 0 } });
    expect(byCode("MSC-000202")).toMatchObject({ byteSize: 140_000 + 23_117 * 3, pageCount: 5, location: "HALVANTO", path: null });
    expect(rows[20]!.productionStatus).toBe("POTENTIALLY_RESPONSIVE");
    expect(rows[21]!.productionStatus).toBe("INGESTED");
    expect(rows.slice(20).filter((r) => r.linkCounts.facts === 1)).toHaveLength(10);
  });

  test("the placeholder fingerprint is the code's hash, the filler and the hash again, 64 hex digits", async () => {
    const s = await load();
    const fingerprint = s.sampleFingerprint("MSC-000101");
    let hash = 7;
    for (const ch of "MSC-000101") hash = (hash * 31 + ch.charCodeAt(0)) % 2 ** 32;
    const digits = hash.toString(16).padStart(8, "0");
    expect(fingerprint).toMatch(/^[0-9a-f]{64}$/);
    expect(fingerprint.slice(0, 8)).toBe(digits);
    expect(fingerprint.slice(58)).toBe(digits.slice(0, 6));
    expect(s.sampleFingerprint("MSC-000117")).not.toBe(fingerprint);
  });

  test("the search text matches code, title and custodian; other matters have none", async () => {
    const s = await load();
    expect(s.sampleEvidenceList("meridian", "  LOT 22 ").items.map((r) => r.code)).toEqual(["MSC-000230", "CFL-000412"]);
    // the custodian of the defendants' production, one of its documents, and an e-mail of his
    expect(s.sampleEvidenceList("meridian", "iverson").total).toBe(30);
    expect(s.sampleEvidenceList("larkspur")).toEqual({ items: [], nextCursor: null, total: 0 });
    expect(s.sampleEvidenceItem("larkspur", "msc-000101")).toBeNull();
    expect(s.sampleEvidenceItem("meridian", "nope")).toBeNull();
  });

  test("one listed row has the fuller detail; the others the plain one", async () => {
    const s = await load();
    const full = s.sampleEvidenceItem("meridian", "msc-000101")!;
    expect(full.description).toBeTruthy();
    expect(full.significanceNote).toBeTruthy();
    expect([full.links.counts.length, full.links.facts.length, full.links.people.length]).toEqual([1, 2, 2]);
    expect(new Set(full.annotations.map((a) => a.layer)).size).toBe(2);
    expect(s.sampleEvidenceItem("meridian", "msc-000310")).toMatchObject({
      description: null,
      version: "1",
      originalFilename: "MSC-000310 Demand letter to Castellan Foods",
      source: "Dana Whitlock",
      integrityOk: true,
      ingestState: "DONE",
      previewable: true,
      annotations: [],
    });
    expect(s.sampleEvidenceItem("meridian", "msc-000201")!.previewable).toBe(false);
  });
});

describe("one sample case", () => {
  test("every document the sample facts cite is an evidence row, under its title and date", async () => {
    const s = await load();
    const { sampleDocumentRecords, sampleFactRecords } = await import("./claims-records");
    const rows = new Map(s.sampleEvidenceList("meridian").items.map((r) => [r.code, r]));
    for (const doc of sampleDocumentRecords()) {
      expect(rows.get(doc.code), doc.code).toMatchObject({ title: doc.title, dateCreated: `${doc.date}T00:00:00Z` });
    }
    for (const fact of sampleFactRecords()) for (const [code] of fact.ev) expect(rows.has(code), code).toBe(true);
  });
});

describe("sample writes", () => {
  test("an edit changes the row's own fields and merges the rest into the detail", async () => {
    const s = await load();
    const detail = s.sampleEvidencePatch("meridian", "msc-000201", { title: "Invoice 22817", notes: "Paid late?", privilege: "ATTORNEY_WORK_PRODUCT" });
    expect(detail).toMatchObject({ title: "Invoice 22817", notes: "Paid late?", version: "2" });
    expect(s.sampleEvidenceList("meridian").items.find((r) => r.id === "msc-000201")).toMatchObject({ title: "Invoice 22817", privilege: "ATTORNEY_WORK_PRODUCT" });
    expect(s.sampleEvidenceList("meridian").items.find((r) => r.id === "msc-000201")).not.toHaveProperty("notes");
    expect(() => s.sampleEvidencePatch("meridian", "nope", {})).toThrow();
  });

  test("flags, notes and a firm-drive file sent to the service later", async () => {
    const s = await load();
    expect(s.sampleEvidenceFlag("meridian", "msc-000301", true).flagged).toMatchObject({ by: "Dana Whitlock" });
    expect(s.sampleEvidenceFlag("meridian", "msc-000301", false).flagged).toBeNull();
    const note = s.sampleAddAnnotation("meridian", "msc-000301", { layer: "ATTORNEY", text: "Held payment", page: null });
    expect(s.sampleEvidenceItem("meridian", "msc-000301")!.annotations).toEqual([note]);
    s.sampleRemoveAnnotation("meridian", "msc-000301", note.id);
    expect(s.sampleEvidenceItem("meridian", "msc-000301")!.annotations).toEqual([]);
    expect(s.sampleKeepOnService("meridian", "msc-000310")).toBe("MSC-000310");
    expect(s.sampleEvidenceItem("meridian", "msc-000310")).toMatchObject({ location: "HALVANTO", path: null });
  });
});
