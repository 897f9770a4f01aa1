import { describe, expect, test } from "vitest";
import type { PeopleListAnswer } from "../../../api/people";
import { nameInitials } from "../../../api/names";
import type { WitnessDetailAnswer } from "../../../api/witnesses";
import { sampleWitnessDetail } from "../../../api/sample/people-answers";
import { sampleCaseMatterId } from "../../../api/sample/matters";
import { witnessTabs } from "../witnesses/witnessTabs";
import { foldPrivilege, formatSource, interviewSections, knowledgeBasis, mainPartyRole, noteItems, peopleRows, sideOf, witnessDetail } from "./adapt";

// Service answers made into display records: the initials rule, the basis
// and privilege folds, source lines, interview notes and the people rows.

/** A service answer: the sample's detail without its own parts. */
function serviceWitness(id: string, change: Partial<WitnessDetailAnswer> = {}): WitnessDetailAnswer {
  const service: WitnessDetailAnswer = { ...sampleWitnessDetail(sampleCaseMatterId, id)! };
  delete service.sample;
  return { ...service, ...change };
}

describe("witness display records", () => {
  test.each([
    ["Renata Okafor", "RO"],
    ["Hon. Ruth Bader Ginsberg, Jr.", "RB"],
    ["Hon.  Amal Oyelaran", "AO"],
    ["Dr. Miriam Feld", "DM"],
    ["van der Berg, Ilse", "BI"],
    ["e. e. cummings", "?"],
    ["", "?"],
  ])("initials of %j are %j", (name, initials) => {
    expect(nameInitials(name)).toBe(initials);
  });

  test.each([
    [" secondhand ", "SECONDHAND", null],
    ["DOCUMENT_SUPPORTED", "DOCUMENT_SUPPORTED", null],
    ["Saw the pallets himself", null, "Saw the pallets himself"],
    [null, null, null],
  ])("a service basis %j reads %j with text %j", (text, basis, basisText) => {
    expect(knowledgeBasis(text)).toEqual({ basis, basisText });
  });

  test.each([
    ["NON_PRIVILEGED", "NON_PRIVILEGED"],
    ["ATTORNEY_CLIENT", "PRIVILEGED"],
    ["COMMON_INTEREST", "PRIVILEGED"],
    ["ATTORNEY_WORK_PRODUCT", "WORK_PRODUCT"],
    ["POTENTIALLY_PRIVILEGED", "POTENTIALLY_PRIVILEGED"],
    ["SOMETHING_NEW", "POTENTIALLY_PRIVILEGED"],
  ])("privilege %s folds to %s", (privilege, folded) => {
    expect(foldPrivilege(privilege)).toBe(folded);
  });

  test("sources read as label, page and paragraph; a side names its first evidence source", () => {
    expect(formatSource({ label: "MSC-000301", page: 2, paragraph: "4" })).toBe("MSC-000301 p. 2 ¶ 4");
    expect(formatSource({ label: "Complaint", page: null })).toBe("Complaint");
    const side = sideOf({
      statement: "S",
      sources: [
        { kind: "PERSON", id: "w-okafor", label: "Renata Okafor" },
        { kind: "EVIDENCE", id: "msc-000230", label: "MSC-000230", page: 1 },
      ],
    });
    expect(side).toEqual({ statement: "S", source: "Renata Okafor; MSC-000230 p. 1", evidenceId: "msc-000230", evidenceCode: "MSC-000230" });
    expect(sideOf({ statement: "S", sources: [] })).toMatchObject({ source: "—", evidenceId: "" });
  });

  test("interview notes: bullets stripped, empty lines dropped, an interview without a date is Undated", () => {
    expect(noteItems("- first\n  • second \r\n\n* third\nplain")).toEqual(["first", "second", "third", "plain"]);
    const sections = interviewSections([
      { id: "i1", occurredAt: null, interviewer: "Dana Whitlock", location: null, notes: "- Saw it", privileged: true },
      { id: "i2", occurredAt: "2024-08-14T10:00:00Z", interviewer: null, location: "Alder", notes: null, privileged: false },
    ]);
    expect(sections[0]).toEqual({ id: "i1", heading: "Undated · Dana Whitlock", items: ["Saw it"] });
    expect(sections[1]!.heading).toMatch(/2024 · Alder$/);
    expect(sections[1]!.items).toEqual([]);
  });

  test("a service witness: positions from the list, withheld lists leave their tabs out, an empty list keeps its tab", () => {
    const w = witnessDetail(serviceWitness("w-okafor"));
    expect(w.live).toBe(true);
    expect(w.questions.map((q) => [q.ordinal, q.position])).toEqual([
      [1, 1],
      [2, 2],
      [3, 3],
      [4, 4],
      [5, 5],
    ]);
    expect(w.testimony).toBe(0);
    expect(w.deposedOn).toBeNull();
    const keys = (answer: WitnessDetailAnswer) => witnessTabs(witnessDetail(answer)).map((t) => t.key);
    expect(keys(serviceWitness("w-okafor"))).toEqual([
      "overview", "knowledge", "counts", "facts", "evidence", "expected", "contradictions", "interview", "questions", "disclosure", "notes",
    ]);
    const withheld = serviceWitness("w-okafor", { questions: null, expectedTestimony: null, interviews: null });
    expect(witnessDetail(withheld)).toMatchObject({ questionsWithheld: true, expectedWithheld: true, interviewsWithheld: true, questions: [] });
    expect(keys(withheld)).not.toContain("questions");
    const empty = witnessTabs(witnessDetail(serviceWitness("w-okafor", { questions: [] }))).find((t) => t.key === "questions");
    expect(empty).toMatchObject({ label: "Questions", count: 0 });
  });

  test("a sample witness keeps its own order, testimony, outline and unsettled forms, and every tab", () => {
    const w = witnessDetail(sampleWitnessDetail(sampleCaseMatterId, "w-okafor")!);
    expect(w.live).toBe(false);
    expect(w.questions.find((q) => q.id === "q4")).toMatchObject({ ordinal: 4, position: null, formUnknown: true });
    expect(w.testimonyRecords).toHaveLength(2);
    expect(witnessTabs(w)).toHaveLength(13);
    expect(w.documents.find((d) => d.code === "MSC-000330")?.privilege).toBe("WORK_PRODUCT");
    expect(w.counts).toEqual([{ id: "1", number: 1, title: "Breach of Contract" }]);
  });
});

describe("people display records", () => {
  const person = (id: string, change: object = {}) => ({
    id,
    fullName: id,
    initials: null,
    role: null,
    organization: null,
    partyRoles: [],
    identity: "UNVERIFIED" as const,
    facts: 0,
    evidence: 0,
    ...change,
  });

  test.each([
    [["NON_PARTY", "DEFENDANT"], "DEFENDANT"],
    [["NON_PARTY"], "NON_PARTY"],
    [[], null],
  ] as const)("the main party role of %j is %j", (roles, main) => {
    expect(mainPartyRole(roles)).toBe(main);
  });

  test("kind, category, identity and witness links from the list; a party without a person is a row of its own", () => {
    const list: PeopleListAnswer = {
      items: [person("p-1", { partyRoles: ["DEFENDANT"], identity: "VERIFIED" }), person("w-iverson", { identity: "INITIALS_ONLY" })],
      total: 2,
      parties: [
        { id: "pa-1", name: "Castellan Foods, LLC", kind: "ENTITY", role: "DEFENDANT", personId: "p-1" },
        { id: "pa-2", name: "Alder Holdings", kind: "ENTITY", role: "NOMINAL", personId: null },
      ],
    };
    const rows = peopleRows(list, new Set(["w-iverson"]));
    expect(rows.map((r) => [r.id, r.kind, r.category, r.partyRole, r.identity, r.witnessId, r.partyOnly])).toEqual([
      ["p-1", "ENTITY", "PARTY", "DEFENDANT", "RESOLVED", null, false],
      ["w-iverson", "INDIVIDUAL", null, null, "INITIALS_ONLY", "w-iverson", false],
      ["party:pa-2", "ENTITY", "PARTY", "NOMINAL", null, null, true],
    ]);
  });
});
