import { describe, expect, test } from "vitest";
import { disclosureAnswer } from "../../../../tests/web/disclosureAnswer";
import { DisclosureSchema } from "../../../api/discovery";
import type { ProductionItem, ProductionSet } from "../../../api/production-sets";
import { disclosureDraft } from "../disclosures/adapt";
import { batesRange, batesStamp, highestBates, stampProduction } from "./bates";
import { exportNames, privilegeLogCsv, productionCsv } from "./exports";
import { defaultNumbering } from "./ProductionSheets";
import { productionProblem } from "./readiness";

const item = (code: string, pages: number | null, over: Partial<ProductionItem> = {}): ProductionItem => ({
  id: `i-${code}`,
  batesBegin: null,
  batesEnd: null,
  code,
  privilege: "NON_PRIVILEGED",
  pages,
  description: `Document ${code}`,
  custodian: "Renata Okafor",
  date: "2024-03-18",
  type: "Email",
  evidenceId: code.toLowerCase(),
  withheld: false,
  ...over,
});

const set = (items: ProductionItem[], over: Partial<ProductionSet> = {}): ProductionSet => ({
  id: "p1",
  name: "Meridian Production Vol. 3",
  direction: "PRODUCED",
  producedAt: null,
  batesBegin: null,
  batesEnd: null,
  items,
  privilegeLog: [],
  ...over,
});

describe("Bates numbers", () => {
  test.each([
    ["ABC-", 6, 41, "ABC-000041"],
    ["", 4, 12345, "12345"],
    ["MSC", 4, 7, "MSC0007"],
  ])("batesStamp(%j, %i, %i)", (prefix, width, n, expected) => {
    expect(batesStamp(prefix, width, n)).toBe(expected);
  });

  test.each([
    ["A-1", "A-1", "A-1"],
    ["A-1", null, "A-1"],
    ["A-1", "A-3", "A-1–A-3"],
    [null, null, "Not stamped"],
  ])("batesRange(%j, %j)", (begin, end, expected) => {
    expect(batesRange(begin, end)).toBe(expected);
  });

  test("documents of 2, 1 and 3 pages from 41 take 41–42, 43 and 44–46, in the plain-text order of their codes; withheld ones are skipped", () => {
    const p = set([item("C-3", 3), item("A-1", 2), item("W-9", 4, { withheld: true }), item("B-2", 1)]);
    const stamped = stampProduction(p, [p], "ABC-", 6, 41);
    expect(stamped.items.map((i) => [i.code, batesRange(i.batesBegin, i.batesEnd)])).toEqual([
      ["C-3", "ABC-000044–ABC-000046"],
      ["A-1", "ABC-000041–ABC-000042"],
      ["W-9", "Not stamped"],
      ["B-2", "ABC-000043"],
    ]);
    expect([stamped.batesBegin, stamped.batesEnd]).toEqual(["ABC-000041", "ABC-000046"]);
  });

  test("plain-text order: upper case before lower, digits by character", () => {
    const p = set([item("a-1", 1), item("B-10", 1), item("B-9", 1)]);
    expect(stampProduction(p, [p], "X", 1, 1).items.map((i) => i.batesBegin)).toEqual(["X3", "X1", "X2"]);
  });

  test("a start equal to the highest number of the matter is refused; highest + 1 is accepted", () => {
    const earlier = set([item("Z-1", 5, { batesBegin: "ABC-000036", batesEnd: "ABC-000040" })], { id: "p0", producedAt: "2024-11-01T12:00:00Z" });
    const p = set([item("A-1", 1)]);
    expect(() => stampProduction(p, [earlier, p], "ABC-", 6, 40)).toThrow(
      expect.objectContaining({ status: 409, message: "ABC-000040 is already stamped in this matter. Start from 41 or later." }),
    );
    expect(stampProduction(p, [earlier, p], "ABC-", 6, 41).items[0]!.batesBegin).toBe("ABC-000041");
  });

  test("a produced set, and a set with nothing left to stamp, are refused", () => {
    expect(() => stampProduction(set([item("A", 1)], { producedAt: "2024-11-01T12:00:00Z" }), [], "A", 4, 1)).toThrow(
      expect.objectContaining({ message: "This set has been produced. Its contents are now the record." }),
    );
    expect(() => stampProduction(set([item("A", 1, { withheld: true })]), [], "A", 4, 1)).toThrow(
      expect.objectContaining({ message: "Everything in this set is either stamped already or withheld." }),
    );
  });

  test("the highest number counts the matter's own series: a log entry holding an evidence code does not, whatever its prefix", () => {
    const own = set([item("A", 2, { batesBegin: "MER-0001", batesEnd: "MER-0002" })], {
      privilegeLog: [
        { id: "pl:1", bates: "MER-0007", code: "X", date: "", author: "", recipients: "", privilege: "ATTORNEY_CLIENT", description: "r", evidenceId: null },
        { id: "pl:2", bates: "MSC-000330", code: "MSC-000330", date: "", author: "", recipients: "", privilege: "ATTORNEY_CLIENT", description: "r", evidenceId: null },
        // the document's code under the series' own prefix: still a code, not a stamp
        { id: "pl:3", bates: "MER-0104", code: "MER-0104", date: "", author: "", recipients: "", privilege: "ATTORNEY_CLIENT", description: "r", evidenceId: null },
      ],
    });
    const theirs = set([item("B", 1, { batesBegin: "CFL000900", batesEnd: "CFL000900" })], { direction: "RECEIVED" });
    expect(highestBates([own, theirs])).toEqual({ prefix: "MER-", width: 4, number: 7 });
    expect(highestBates([theirs])).toBeNull();
  });
});

describe("the stamping sheet's default numbering", () => {
  const stamped = set([item("A", 2, { batesBegin: "FIC-000009", batesEnd: "FIC-000010" })]);
  test.each([
    ["after the matter's highest, live", [stamped], null, { prefix: "FIC-", width: 6, start: 11 }],
    ["after the matter's highest, in the sample", [stamped], { batesPrefix: "MER-" }, { prefix: "FIC-", width: 6, start: 11 }],
    ["nothing stamped, live", [set([item("A", 2)])], null, { prefix: "", width: 6, start: 1 }],
    ["nothing stamped, in the sample", [], { batesPrefix: "MER-" }, { prefix: "MER-", width: 4, start: 1 }],
  ] as const)("%s", (_, all, sample, expected) => {
    expect(defaultNumbering(all, sample)).toEqual(expected);
  });
});

describe("readiness to produce", () => {
  const stamped = (code: string, over: Partial<ProductionItem> = {}) => item(code, 1, { batesBegin: `M-${code}`, batesEnd: `M-${code}`, ...over });
  const log = (description: string) => ({ id: "pl:x", bates: "M-9", code: "X", date: "", author: "", recipients: "", privilege: "ATTORNEY_CLIENT" as const, description, evidenceId: null });
  test.each([
    ["nothing in it", set([]), "There is nothing in this set to produce."],
    ["an unstamped item", set([stamped("1"), item("2", 1)]), "Stamp the set first: 1 document with no Bates number."],
    ["two unstamped items", set([item("1", 1), item("2", 1)]), "Stamp the set first: 2 documents with no Bates number."],
    [
      "undetermined privilege",
      set([stamped("1", { privilege: "POTENTIALLY_PRIVILEGED" }), stamped("2", { privilege: "ATTORNEY_REVIEW_REQUIRED" })]),
      "Not determined non-privileged: 1, 2. Record the determination, or withhold with a reason.",
    ],
    ["undetermined privilege in a received set is not ours to judge", set([stamped("1", { privilege: "POTENTIALLY_PRIVILEGED" })], { direction: "RECEIVED" }), null],
    ["a withheld document without a reason", set([stamped("1")], { privilegeLog: [log("  ")] }), "1 withheld document with no reason recorded."],
    ["ready", set([stamped("1"), item("2", 1, { withheld: true })], { privilegeLog: [log("Legal advice")] }), null],
  ])("%s", (_name, production, expected) => {
    expect(productionProblem(production)).toBe(expected);
  });
});

describe("exports", () => {
  test("the privilege log in numeric-aware Bates order, formula-like text neutralised", () => {
    const p = set([], {
      privilegeLog: [
        { id: "a", bates: "M-10", code: "X", date: "2024-06-14", author: "Lena Marsh", recipients: "Dana Whitlock", privilege: "ATTORNEY_CLIENT", description: "Advice, on payment", evidenceId: null },
        { id: "b", bates: "M-9", code: "Y", date: "", author: "", recipients: "", privilege: "WORK_PRODUCT", description: "=HYPERLINK(\"x\")", evidenceId: null },
      ],
    });
    expect(privilegeLogCsv(p)).toBe(
      'Bates,Date,Author,Recipients,Privilege,Description\nM-9,,,,Work product,"\'=HYPERLINK(""x"")"\nM-10,2024-06-14,Lena Marsh,Dana Whitlock,Attorney–client,"Advice, on payment"\n',
    );
  });

  test("the production list and the file names", () => {
    const p = set([item("A-1", 1, { batesBegin: "M-1", batesEnd: "M-1" }), item("B-2", 1, { withheld: true, custodian: null })]);
    expect(productionCsv(p)).toBe(
      "Bates begin,Bates end,Document,Description,Custodian,Date,Status\nM-1,M-1,A-1,Document A-1,Renata Okafor,2024-03-18,Produced\n,,B-2,Document B-2,,2024-03-18,Withheld\n",
    );
    expect(exportNames("Meridian’s Production Vol. 3")).toEqual({
      log: "Meridians Production Vol 3 privilege log.csv",
      zip: "Meridians Production Vol 3.zip",
      list: "Meridians Production Vol 3 production.csv",
    });
  });
});

describe("the disclosure draft", () => {
  const answer = (amounts: string[], statuses: string[]) =>
    DisclosureSchema.parse(
      disclosureAnswer({
        people: [{ name: "Renata Okafor", contact: " ", subjects: "Deliveries" }],
        documents: [
          { category: "Invoices", count: 3, bates: "MER-0001–MER-0006" },
          { category: "Emails", count: 4, bates: null },
        ],
        damages: amounts.map((amount) => ({ category: "Unpaid invoices", theory: "Contract", amount, computation: "Sum", support: "Invoices" })),
        insurance: statuses.map((status) => ({ description: "General liability", party: null, status })),
      }),
    );

  test("dollar amounts are summed exactly; one that is not a dollar figure leaves no total", () => {
    const draft = disclosureDraft(answer(["$48,200.00", "$51,750.10", "$0.20"], []));
    expect([draft.damagesTotal, draft.documents, draft.peopleList[0]!.contact]).toEqual([99950.3, 7, null]);
    expect(disclosureDraft(answer(["$48,200.00", "€51,750.00"], [])).damagesTotal).toBeNull();
    expect(disclosureDraft(answer(["To be determined"], [])).damages[0]!.amount).toBeNull();
  });

  test.each([
    ["LOCATED", "LOCATED"],
    ["ATTORNEY_REVIEWING", "ATTORNEY_REVIEWING"],
    ["DOES_NOT_EXIST", "NONE"],
    ["SOMETHING_ELSE", "NOT_LOCATED"],
  ])("insurance status %s reads %s", (status, expected) => {
    expect(disclosureDraft(answer([], [status])).insuranceList[0]!.status).toBe(expected);
  });
});
