import { describe, expect, test } from "vitest";
import { disclosureAnswer } from "../../../../tests/web/disclosureAnswer";
import { productionItem as item, productionSet as set } from "../../../../tests/web/productionSets";
import { DisclosureSchema } from "../../../api/discovery";
import type { ProductionItem } from "../../../api/production-sets";
import { disclosureDraft } from "../disclosures/adapt";
import { exportNames, privilegeLogCsv, productionCsv } from "./exports";
import { defaultNumbering } from "./ProductionSheets";
import { productionProblem } from "./readiness";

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
