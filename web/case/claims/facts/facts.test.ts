import { describe, expect, test } from "vitest";
import { deleteCounts, factAmount } from "./factDisplay";
import { linkablePeople } from "./LinkWitnessSheet";
import { matchingDocuments, pickLimit } from "./LinkEvidenceSheet";

describe("fact display", () => {
  test("amounts read as US dollars in the en-US form, exactly; none shows nothing", () => {
    expect(factAmount("12500")).toBe("$12,500.00");
    expect(factAmount("139875.00")).toBe("$139,875.00");
    expect(factAmount("123456789012345678.99")).toBe("$123,456,789,012,345,678.99");
    expect(factAmount(null)).toBe("");
  });

  test("deleting a fact with 3 documents, 1 witness, 2 elements and 1 gap lists 3, 1 and 2 unlinked and 1 deleted", () => {
    const link = { id: "l", evidenceId: "e", code: "C", title: "T", relation: "SUPPORTS" as const, pinCite: null, note: null, confirmed: true, aiConfidence: null };
    const fact = {
      evidenceLinks: [link, { ...link, id: "l2" }, { ...link, id: "l3" }],
      witnesses: [{ id: "w", name: "W", basis: "DIRECT" as const, relation: "SUPPORTS" as const, linkId: "wl" }],
      elementIds: ["c1e1", "c1e2"],
      gaps: [{ id: "g", title: "G", severity: "LOW" as const }],
    };
    expect(deleteCounts(fact)).toEqual({ documents: 3, witnesses: 1, elements: 2, gaps: 1 });
  });
});

describe("link pickers", () => {
  test("the document list shows at most 200 rows even when more match", () => {
    const rows = Array.from({ length: 260 }, (_, i) => ({ id: `d${i}`, code: `MSC-${100000 + i}`, title: `Invoice ${i}`, custodian: i % 2 ? "Lena Marsh" : null, date: null }));
    expect(matchingDocuments(rows, "")).toHaveLength(pickLimit);
    expect(matchingDocuments(rows, "marsh")).toHaveLength(130);
    expect(matchingDocuments(rows, "MSC-100007").map((r) => r.id)).toEqual(["d7"]);
  });

  test("a person already linked with the chosen relation is not offered; another relation offers them again", () => {
    const people = [
      { id: "w-marsh", fullName: "Lena Marsh", role: null },
      { id: "w-iverson", fullName: "Paul Iverson", role: "Purchasing" },
    ];
    const fact = { witnesses: [{ id: "w-marsh", name: "Lena Marsh", basis: "DIRECT" as const, relation: "SUPPORTS" as const, linkId: "x" }] };
    expect(linkablePeople(people, fact, "SUPPORTS").map((p) => p.id)).toEqual(["w-iverson"]);
    expect(linkablePeople(people, fact, "CONTRADICTS").map((p) => p.id)).toEqual(["w-marsh", "w-iverson"]);
  });
});
