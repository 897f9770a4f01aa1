import { describe, expect, test } from "vitest";
import { productionItem as item, productionSet as set } from "../../tests/web/productionSets";
import { batesRange, batesStamp, highestBates, stampProduction } from "./bates";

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
