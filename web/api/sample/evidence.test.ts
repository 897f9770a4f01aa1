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

describe("the 48 rows", () => {
  test("twenty listed rows, then 28 generated under the production prefix; the matter's badge counts them", async () => {
    const s = await load();
    const rows = s.sampleEvidenceList("meridian").items;
    expect(rows).toHaveLength(48);
    expect(rows.slice(0, 20).every((r) => r.code.startsWith("MSC-") && r.batesBegin === null)).toBe(true);
    expect(rows[20]).toMatchObject({ code: "CF000101", id: "cf000101", batesBegin: "CF000101", batesEnd: "CF000101", dateCreated: "2024-08-01T00:00:00Z" });
    // the 28th generated row, t = 27
    expect(rows[47]).toMatchObject({ code: "CF000290", dateCreated: "2024-10-01T00:00:00Z", evidenceType: "NOTE" });
    expect(s.sampleMatterDetail("meridian").badges.evidence).toBe(48);
  });

  test("each row's derived fields follow its position and kind", async () => {
    const s = await load();
    const rows = s.sampleEvidenceList("meridian").items;
    const byCode = (code: string) => rows.find((r) => r.code === code)!;
    expect(byCode("MSC-0001")).toMatchObject({
      byteSize: 140_000,
      pageCount: 2,
      significance: "CRITICAL",
      confidentiality: "CONFIDENTIAL",
      linkCounts: { facts: 9, counts: 1 },
      location: "FIRM_DRIVE",
      path: "Evidence/MSC-0001 Master Supply Agreement.pdf",
    });
    expect(byCode("MSC-0051").path).toMatch(/\.docx$/);
    expect(byCode("MSC-0055")).toMatchObject({ pageCount: null, path: expect.stringMatching(/\.mp3$/) });
    expect(byCode("MSC-0058").path).toMatch(/\.csv$/);
    expect(byCode("MSC-0069")).toMatchObject({ confidentiality: "HIGHLY_CONFIDENTIAL", significance: "IMPORTANT", path: expect.stringMatching(/\.eml$/) });
    expect(byCode("MSC-0066")).toMatchObject({ significance: null, linkCounts: { facts: 0, counts: 0 } });
    expect(byCode("MSC-0023")).toMatchObject({ byteSize: 140_000 + 23_117 * 3, location: "HALVANTO", path: null });
    expect(rows[20]!.productionStatus).toBe("POTENTIALLY_RESPONSIVE");
    expect(rows[21]!.productionStatus).toBe("INGESTED");
    expect(rows.filter((r) => r.code.startsWith("CF") && r.linkCounts.facts === 1)).toHaveLength(10);
  });

  test("the placeholder fingerprint is the code's hash, the filler and the hash again, 64 hex digits", async () => {
    const s = await load();
    const fingerprint = s.sampleFingerprint("MSC-0001");
    let hash = 7;
    for (const ch of "MSC-0001") hash = (hash * 31 + ch.charCodeAt(0)) % 2 ** 32;
    const digits = hash.toString(16).padStart(8, "0");
    expect(fingerprint).toMatch(/^[0-9a-f]{64}$/);
    expect(fingerprint.slice(0, 8)).toBe(digits);
    expect(fingerprint.slice(58)).toBe(digits.slice(0, 6));
    expect(s.sampleFingerprint("MSC-0014")).not.toBe(fingerprint);
  });

  test("the search text matches code, title and custodian; other matters have none", async () => {
    const s = await load();
    expect(s.sampleEvidenceList("meridian", "  LOT 4471 ").items.map((r) => r.code)).toEqual(["MSC-0038", "MSC-0042"]);
    expect(s.sampleEvidenceList("meridian", "okafor").total).toBe(28);
    expect(s.sampleEvidenceList("larkspur")).toEqual({ items: [], nextCursor: null, total: 0 });
    expect(s.sampleEvidenceItem("larkspur", "msc-0001")).toBeNull();
    expect(s.sampleEvidenceItem("meridian", "nope")).toBeNull();
  });

  test("one listed row has the fuller detail; the others the plain one", async () => {
    const s = await load();
    const full = s.sampleEvidenceItem("meridian", "msc-0001")!;
    expect(full.description).toBeTruthy();
    expect(full.significanceNote).toBeTruthy();
    expect([full.links.counts.length, full.links.facts.length, full.links.people.length]).toEqual([1, 2, 2]);
    expect(new Set(full.annotations.map((a) => a.layer)).size).toBe(2);
    expect(s.sampleEvidenceItem("meridian", "msc-0051")).toMatchObject({
      description: null,
      version: "1",
      originalFilename: "MSC-0051 Demand for the unpaid balance",
      source: "Elena Marsh",
      integrityOk: true,
      ingestState: "DONE",
      previewable: true,
      annotations: [],
    });
    expect(s.sampleEvidenceItem("meridian", "msc-0023")!.previewable).toBe(false);
  });
});

describe("sample writes", () => {
  test("an edit changes the row's own fields and merges the rest into the detail", async () => {
    const s = await load();
    const detail = s.sampleEvidencePatch("meridian", "msc-0023", { title: "Invoice 22817", notes: "Paid late?", privilege: "ATTORNEY_WORK_PRODUCT" });
    expect(detail).toMatchObject({ title: "Invoice 22817", notes: "Paid late?", version: "2" });
    expect(s.sampleEvidenceList("meridian").items.find((r) => r.id === "msc-0023")).toMatchObject({ title: "Invoice 22817", privilege: "ATTORNEY_WORK_PRODUCT" });
    expect(s.sampleEvidenceList("meridian").items.find((r) => r.id === "msc-0023")).not.toHaveProperty("notes");
    expect(() => s.sampleEvidencePatch("meridian", "nope", {})).toThrow();
  });

  test("flags, notes and a firm-drive file sent to the service later", async () => {
    const s = await load();
    expect(s.sampleEvidenceFlag("meridian", "msc-0042", true).flagged).toMatchObject({ by: "Dana Whitlock" });
    expect(s.sampleEvidenceFlag("meridian", "msc-0042", false).flagged).toBeNull();
    const note = s.sampleAddAnnotation("meridian", "msc-0042", { layer: "ATTORNEY", text: "Held payment", page: null });
    expect(s.sampleEvidenceItem("meridian", "msc-0042")!.annotations).toEqual([note]);
    s.sampleRemoveAnnotation("meridian", "msc-0042", note.id);
    expect(s.sampleEvidenceItem("meridian", "msc-0042")!.annotations).toEqual([]);
    expect(s.sampleKeepOnService("meridian", "msc-0051")).toBe("MSC-0051");
    expect(s.sampleEvidenceItem("meridian", "msc-0051")).toMatchObject({ location: "HALVANTO", path: null });
  });
});
