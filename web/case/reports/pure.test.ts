import { describe, expect, test } from "vitest";
import { AuditPageSchema, AuditQuerySchema, ExportManifestSchema, type AuditEvent, type AuditPage, type AuditQuery } from "../../api/reports";
import { actorName, adaptEvent, auditQuery, loadAuditLog, noAuditFilters } from "./audit";
import { allowedReports, isWide, reportGroups } from "./catalogue";
import { auditCsv, reportCsv } from "./csv";
import { exportBaseName, freeName, joinPath, partFileName, reportFileName } from "./fileNames";
import { manifestOf } from "./manifest";
import { paginate, type MeasuredTable } from "./pagination";
import { columnWidths } from "./widths";

const MiB = 1024 * 1024;

describe("column widths", () => {
  test.each([
    ["equal short columns share evenly", ["A", "B"], [["x", "y"]], [50, 50]],
    // "Amount claimed" over a short number: its length 14 beats its longest word + 2 (9); "Description": 11 + 2 = 13
    ["short numbers under a long header keep the header's width", ["Amount claimed", "Description"], [[5, "word"]], [51.85, 48.15]],
    // an 80-character cell is capped at 46; a 20-letter word counts 14 + 2 = 16, below its cell's length 20
    ["long text is capped", ["Note", "N"], [["a ".repeat(40), "Supercalifragilistic"]], [69.7, 30.3]],
    ["nulls count as empty", ["Col"], [[null]], [100]],
  ])("%s", (_, columns, rows, widths) => {
    expect(columnWidths(columns, rows as (string | number | null)[][])).toEqual(widths);
  });

  test("a column of short numbers is at least its header's longest word plus 2", () => {
    const [first] = columnWidths(["Outstanding", "X"], [[1, "y"]]);
    // Outstanding: c = 11 + 2 = 13, L = 11 → 13; X: 5 → 13 / 18
    expect(first).toBe(72.22);
  });
});

describe("report CSV", () => {
  test("exact bytes: a caption row, CRLF lines, CRLF CRLF between tables, no final line end, formulas neutralised", () => {
    const csv = reportCsv({
      tables: [
        { caption: "Parts", columns: ["Name", "Sum"], rows: [["=HYPERLINK(1)", -5], ['Say "hi", then', null]] },
        { columns: ["A"], rows: [["@x"], ["line\nbreak"], ["+1"], ["\tTab"], ["-dash"]] },
      ],
    });
    expect(csv).toBe(
      'Parts\r\nName,Sum\r\n\'=HYPERLINK(1),-5\r\n"Say ""hi"", then",\r\n\r\nA\r\n\'@x\r\n"line\nbreak"\r\n+1\r\n\'\tTab\r\n\'-dash',
    );
  });

  test("the audit CSV has its header, stored times, labels, and values as JSON", () => {
    const event: AuditEvent = {
      id: "ae-001",
      at: "2024-09-01T08:15:00Z",
      actorId: null,
      actorLabel: "Brivan QOR AI · Reader",
      action: "element.assess",
      entityType: "Element",
      entityId: "c1e1",
      channel: "system",
      ip: null,
      previousValue: null,
      newValue: { status: "SUPPORTED" },
    };
    expect(auditCsv([adaptEvent(event)])).toBe(
      'When (UTC),Who,Action,Record type,Record,Channel,IP,Before,After\r\n2024-09-01T08:15:00Z,Brivan QOR AI · Reader,element.assess,Element,c1e1,Brivan QOR,,,"{""status"":""SUPPORTED""}"',
    );
  });
});

describe("pagination", () => {
  const table = (rows: number[], caption: number | null = 20, note: number | null = null): MeasuredTable => ({ caption, header: 10, rows, empty: 15, note });
  const shape = (pages: ReturnType<typeof paginate>) =>
    pages.map((p) => p.map((part) => (part.kind === "rows" ? `rows ${part.table}:${part.from}-${part.to}` : part.kind === "head" ? "head" : `${part.kind} ${part.table}`)));

  test.each([
    ["everything fits on one page", 200, 50, [table([20, 20], 20, 10)], [["head", "caption 0", "rows 0:0-2", "note 0"]]],
    ["a long table repeats its header on the next page", 100, 30, [table([20, 20, 20, 20], null)], [["head", "rows 0:0-3"], ["rows 0:3-4"]]],
    // 70 used; caption 20 + header 10 + first row 20 = 50 would overflow 100: all three move together
    ["the caption, header and first row move together", 100, 70, [table([20])], [["head"], ["caption 0", "rows 0:0-1"]]],
    ["a table without rows shows its caption and the empty line", 100, 10, [table([]), table([], null)], [["head", "caption 0", "empty 0", "empty 1"]]],
    ["a part taller than a page takes a page of its own", 100, 10, [table([150, 10], null)], [["head"], ["rows 0:0-1"], ["rows 0:1-2"]]],
  ])("%s", (_, height, head, tables, pages) => {
    expect(shape(paginate(height, head, tables))).toEqual(pages);
  });
});

describe("the audit log", () => {
  const event = (n: number, actorLabel = "Dana Whitlock <d@firm.example>"): AuditEvent => ({
    id: `ae-${n}`,
    at: "2024-09-01T08:00:00Z",
    actorId: "u-1",
    actorLabel,
    action: "user_login",
    entityType: "User",
    entityId: null,
    channel: "web",
    ip: "203.0.113.1",
    previousValue: n % 2 === 0 ? [1, 2] : "plain",
    newValue: null,
  });

  test("follows the cursors with the filters, stops at the cap, and adapts names and values", async () => {
    const asked: AuditQuery[] = [];
    const fetchPage = async (query: AuditQuery): Promise<AuditPage> => {
      asked.push(query);
      const start = Number(query.cursor ?? 0);
      const page = { items: [event(start), event(start + 1, "<only@firm.example>")], nextCursor: String(start + 2), total: 10_000 };
      expect(() => AuditPageSchema.parse(page)).not.toThrow();
      return page;
    };
    const log = await loadAuditLog(fetchPage, { ...noAuditFilters, user: "ai", from: "2024-09-01" }, 5);
    expect(asked).toEqual([
      { limit: "200", from: "2024-09-01", user: "none" },
      { limit: "200", from: "2024-09-01", user: "none", cursor: "2" },
      { limit: "200", from: "2024-09-01", user: "none", cursor: "4" },
    ]);
    for (const q of asked) expect(() => AuditQuerySchema.parse(q)).not.toThrow();
    expect(log.events).toHaveLength(6);
    expect(log).toMatchObject({ total: 10_000, complete: false });
    expect(log.events.slice(0, 2).map((e) => [e.actorLabel, e.previousValue, e.entityLabel])).toEqual([
      ["Dana Whitlock", { value: [1, 2] }, null],
      ["<only@firm.example>", { value: "plain" }, null],
    ]);
  });

  test("an export of a capped log reads every page again; a whole log is written as read", async () => {
    const { eventsForExport } = await import("./audit");
    const pages = async (query: AuditQuery): Promise<AuditPage> => {
      const start = Number(query.cursor ?? 0);
      return { items: [event(start), event(start + 1)], nextCursor: start + 2 < 12 ? String(start + 2) : null, total: 12 };
    };
    const capped = await loadAuditLog(pages, noAuditFilters, 4);
    expect([capped.events.length, capped.complete]).toEqual([4, false]);
    const all = await eventsForExport(capped, () => loadAuditLog(pages, noAuditFilters, Infinity));
    expect(all.map((e) => e.id)).toEqual(Array.from({ length: 12 }, (_, i) => `ae-${i}`));
    const whole = { events: capped.events, total: 4, complete: true };
    expect(await eventsForExport(whole, () => Promise.reject(new Error("not read again")))).toBe(whole.events);
  });

  test("the last page ends a complete reading", async () => {
    const log = await loadAuditLog(async () => ({ items: [event(1)], nextCursor: null, total: 1 }), noAuditFilters);
    expect(log).toMatchObject({ total: 1, complete: true });
  });

  test.each([
    ["Dana Whitlock <d@x.example>", "Dana Whitlock"],
    ["<d@x.example>", "<d@x.example>"],
    ["Brivan QOR AI · Reader", "Brivan QOR AI · Reader"],
    ["Dana ", "Dana"],
  ])("the actor %j reads %j", (label, name) => {
    expect(actorName(label)).toBe(name);
  });

  test("only set filters are sent", () => {
    expect(auditQuery({ from: "", to: "2024-10-01", user: "u-1", action: "evidence" }, null)).toEqual({ limit: "200", to: "2024-10-01", user: "u-1", action: "evidence" });
  });
});

describe("the export manifest", () => {
  const row = (code: string, mib: number, location: "HALVANTO" | "FIRM_DRIVE" = "HALVANTO") => ({ code, byteSize: mib * MiB, location });

  test.each([
    ["100, 200 and 10 MiB give [100] and [210]", [row("A-3", 10), row("A-1", 100), row("A-2", 200)], [100, 210], [["A-1", "A-1"], ["A-2", "A-3"]]],
    ["a document above the limit takes a part of its own", [row("A-1", 300), row("A-2", 1)], [300, 1], [["A-1", "A-1"], ["A-2", "A-2"]]],
    ["codes in numeric order", [row("A-10", 1), row("A-9", 1)], [2], [["A-9", "A-10"]]],
  ])("%s", (_, rows, sizes, ranges) => {
    const manifest = manifestOf(rows);
    expect(() => ExportManifestSchema.parse(manifest)).not.toThrow();
    expect(manifest.parts.map((p) => p.bytes / MiB)).toEqual(sizes);
    expect(manifest.parts.map((p) => [p.first, p.last])).toEqual(ranges);
  });

  test("firm-drive documents are left out and counted", () => {
    expect(manifestOf([row("A-1", 1), row("A-2", 1, "FIRM_DRIVE")])).toMatchObject({ documents: 1, bytes: MiB, firmDrive: { count: 1 } });
  });
});

describe("the catalogue", () => {
  test("a non-litigation matter offers only the four general reports, subject to capabilities", () => {
    expect(allowedReports(() => true, "COMMERCIAL_CONTRACTS").map((r) => r.slug)).toEqual(["missing-evidence", "chronology", "collection-status", "privilege-log"]);
    expect(allowedReports((c) => c === "evidence.edit", "FAMILY").map((r) => r.slug)).toEqual(["privilege-log"]);
    expect(allowedReports(() => true, undefined)).toHaveLength(16);
  });

  test("groups: producible first, an empty group left out", () => {
    expect(reportGroups(allowedReports(() => true, "LITIGATION")).map((g) => [g.label, g.reports.length])).toEqual([
      ["Producible", 5],
      ["Work product", 11],
    ]);
    expect(reportGroups(allowedReports(() => true, "FAMILY")).map((g) => g.label)).toEqual(["Work product"]);
  });

  test("a report is wide above 7 columns", () => {
    const cols = (n: number) => ({ columns: Array.from({ length: n }, (_, i) => `c${i}`) });
    expect([isWide({ tables: [cols(7)] }), isWide({ tables: [cols(7), cols(8)] })]).toEqual([false, true]);
  });
});

describe("file names", () => {
  test.each([
    [reportFileName("Meridian Supply v. Castellan Foods", "privilege-log", "csv"), "meridian-supply-v.-castellan-foods-privilege-log.csv"],
    [reportFileName(" A/B & C ", "chronology", "docx"), "ab-c-chronology.docx"],
    [partFileName(exportBaseName("Acme: v/B", "m1"), 2, 3), "Acme_ v_B - part 2 of 3.zip"],
    [exportBaseName("", "m1"), "m1"],
    [exportBaseName("x".repeat(90), "m1").length, 80],
    [freeName("a.zip", new Set(["a.zip", "a (2).zip"])), "a (3).zip"],
    [freeName("a.zip", new Set()), "a.zip"],
    [joinPath("/home/u/Out/", "a.zip"), "/home/u/Out/a.zip"],
    [joinPath("C:\\Out", "a.zip"), "C:\\Out\\a.zip"],
  ])("%j is %j", (got, want) => {
    expect(got).toBe(want);
  });
});

describe("saving the export's parts", () => {
  const manifest = { parts: [1, 2].map((part) => ({ part, first: "A-1", last: "A-2", documents: 2, bytes: 10 })) };

  test("in order, never over a file already there, under the next free name", async () => {
    const { exportParts } = await import("./exporting");
    const onDisk = new Set(["/out/Case - part 2 of 2.zip", "/out/Case - part 2 of 2 (2).zip"]);
    const sent: [string, string][] = [];
    const seen: number[] = [];
    const outcome = await exportParts(manifest, "/out", "Case", (n) => `/export/parts/${n}`, async (path, dest) => {
      if (onDisk.has(dest)) throw { status: 0, code: "exists", message: "A file of that name is already there." };
      onDisk.add(dest);
      sent.push([path, dest]);
    }, (n) => seen.push(n));
    expect(sent).toEqual([
      ["/export/parts/1", "/out/Case - part 1 of 2.zip"],
      ["/export/parts/2", "/out/Case - part 2 of 2 (3).zip"],
    ]);
    expect(seen).toEqual([1, 2]);
    expect(outcome).toEqual({ saved: ["Case - part 1 of 2.zip", "Case - part 2 of 2 (3).zip"], renamed: 1 });
  });

  test("another failure stops at that part; the parts before it stay", async () => {
    const { exportParts } = await import("./exporting");
    const sent: string[] = [];
    const failing = exportParts(manifest, "/out", "Case", String, async (_, dest) => {
      if (dest.includes("part 2")) throw { status: 0, code: "network", message: "Can't reach Brivan QOR" };
      sent.push(dest);
    }, () => {});
    await expect(failing).rejects.toMatchObject({ code: "network" });
    expect(sent).toEqual(["/out/Case - part 1 of 2.zip"]);
  });
});
