import { beforeEach, describe, expect, test } from "vitest";
import {
  CountDetailSchema,
  CountListSchema,
  ElementDetailSchema,
  ElementListSchema,
  EvidenceLinkSchema,
  FactDetailSchema,
  FactPageSchema,
  GapSchema,
  PeoplePickListSchema,
  WitnessLinkSchema,
} from "../claims";
import { ContradictionDetailSchema, ContradictionListSchema, IssueDetailSchema, IssueListSchema } from "../claims-issues";
import {
  resetSampleClaims,
  sampleClaims,
  sampleContradictionDetail,
  sampleContradictionList,
  sampleCountDetail,
  sampleCountList,
  sampleElementDetail,
  sampleElementList,
  sampleFactDetail,
  sampleFactList,
  sampleIssueDetail,
  sampleIssueList,
  samplePeoplePicks,
} from "./claims";
import {
  nextIssueCode,
  sampleCreateFact,
  sampleDecideContradiction,
  sampleDeleteFact,
  sampleLinkEvidence,
  sampleLinkWitness,
  sampleRaiseIssue,
  sampleUnlinkEvidence,
  sampleUpdateCount,
  sampleUpdateElement,
  sampleUpdateFact,
  sampleUpdateGap,
  sampleUpdateIssue,
} from "./claims-writes";
import { sampleCaseMatterId } from "./matter-list";

const m = sampleCaseMatterId;
const notFound = { status: 404, code: "not_found", message: "Not found." };

beforeEach(() => resetSampleClaims());

describe("sample claims answers follow the contract", () => {
  test("every list and every record", () => {
    CountListSchema.parse(sampleCountList(m));
    for (const c of sampleClaims().counts) CountDetailSchema.parse(sampleCountDetail(m, c.number));
    ElementListSchema.parse(sampleElementList(m));
    for (const e of sampleClaims().elements) ElementDetailSchema.parse(sampleElementDetail(m, e.id));
    const facts = FactPageSchema.parse(sampleFactList(m));
    for (const f of facts.items) FactDetailSchema.parse(sampleFactDetail(m, f.id));
    const issues = IssueListSchema.parse(sampleIssueList(m));
    for (const i of issues.items) IssueDetailSchema.parse(sampleIssueDetail(m, i.id));
    const contradictions = ContradictionListSchema.parse(sampleContradictionList(m));
    for (const c of contradictions.items) ContradictionDetailSchema.parse(sampleContradictionDetail(m, c.id));
    PeoplePickListSchema.parse(samplePeoplePicks(m));
  });

  test("every write's answer", () => {
    FactDetailSchema.parse(sampleCreateFact(m, { statement: "New", status: "ALLEGED", occurredAt: "2024-07-01", attorneyNotes: null, elementId: "c2e1" }));
    FactDetailSchema.parse(sampleUpdateFact(m, "f1", { status: "DISPUTED", ifVersion: "1" }));
    EvidenceLinkSchema.parse(sampleLinkEvidence(m, "f1", { code: "MSC-000117", title: "Amendment", date: "2022-01-10", relation: "CONTEXT", pinCite: null }));
    WitnessLinkSchema.parse(sampleLinkWitness(m, "f1", { personId: "w-marsh", name: "Lena Marsh", relation: "SUPPORTS", basis: "DIRECT" }));
    CountDetailSchema.parse(sampleUpdateCount(m, 1, { title: "Breach" }));
    ElementDetailSchema.parse(sampleUpdateElement(m, "c1e4", { status: "SUPPORTED", attorneyAssessment: "Done." }));
    GapSchema.parse(sampleUpdateGap(m, "cg-1", { status: "RESOLVED" }));
    IssueDetailSchema.parse(sampleRaiseIssue(m, { title: "T", note: "", kind: "OTHER", severity: "LOW" }));
    IssueDetailSchema.parse(sampleUpdateIssue(m, "iss-1", { status: "RESOLVED", resolution: "Amended." }));
    ContradictionDetailSchema.parse(sampleDecideContradiction(m, "c-1", { status: "EXPLAINED", attorneyNote: "Storage." }));
  });
});

describe("sample claims records", () => {
  test("each fact's counts are the counts of its elements, and every element it names exists", () => {
    const { facts, elements } = sampleClaims();
    const byId = new Map(elements.map((e) => [e.id, e]));
    for (const f of facts) {
      expect(f.el.every((id) => byId.has(id))).toBe(true);
      expect([...new Set(f.el.map((id) => byId.get(id)!.countNumber))].sort()).toEqual([...f.counts].sort());
    }
  });

  test("a count detail: supported elements, evidence once per code (a contradicting link wins), sorted by code", () => {
    const count = sampleCountDetail(m, 1)!;
    expect(count.elementCount).toBe(4);
    expect(count.elementsSupported).toBe(2);
    expect(count.statuses).toEqual({ EVIDENCE_NEEDED: 1, PARTIALLY_SUPPORTED: 1, SUPPORTED: 2, CONTRADICTED: 0, ATTORNEY_REVIEW: 0 });
    const codes = count.evidence.map((e) => e.code);
    expect(codes).toEqual([...new Set(codes)].sort());
    expect(count.evidence.find((e) => e.code === "MSC-000301")?.relation).toBe("CONTRADICTS");
    // fact 7 names elements of counts I, II and III; in Count I only its own remains
    expect(count.facts.find((f) => f.id === "f7")?.elementIds).toEqual(["c1e3"]);
    expect(count.openGaps).toBe(count.gaps.filter((g) => g.status === "OPEN" || g.status === "IN_PROGRESS").length);
  });

  test("a fact detail's links: ids by fact, code and relation; context links unconfirmed", () => {
    const fact = sampleFactDetail(m, "f20")!;
    expect(fact.evidenceLinks.map((l) => [l.id, l.linkId, l.confirmed, l.aiConfidence])).toEqual([
      ["cfl-000412", "f20-CFL-000412-SUPPORTS", true, null],
      ["msc-000220", "f20-MSC-000220-CONTEXT", false, 0.62],
    ]);
    expect(fact.witnesses[0]).toMatchObject({ id: "w-iverson", name: "Paul Iverson", linkId: "f20-w-iverson-SUPPORTS" });
  });

  test("other matters have no claims: empty lists, and single records not found", () => {
    expect(sampleCountList("larkspur")).toEqual({ items: [], total: 0 });
    expect(sampleFactList("larkspur")).toEqual({ items: [], nextCursor: null, total: 0 });
    expect(sampleFactDetail("larkspur", "f1")).toBeNull();
    expect(sampleFactDetail(m, "f999")).toBeNull();
    expect(() => sampleUpdateFact("larkspur", "f1", { status: "DISPUTED" })).toThrow(expect.objectContaining(notFound));
    expect(() => sampleUnlinkEvidence(m, "f1", "no-such-link")).toThrow(expect.objectContaining(notFound));
  });
});

describe("sample claims writes", () => {
  test("a new fact takes the next number and the chosen element's count", () => {
    const fact = sampleCreateFact(m, { statement: " Castellan paid late once before. ", status: "ALLEGED", occurredAt: "2023-05-02", attorneyNotes: null, elementId: "c2e2" });
    expect(fact).toMatchObject({ id: "f21", code: "F21", statement: "Castellan paid late once before.", counts: [2], elementIds: ["c2e2"], occurredAt: "2023-05-02T00:00:00Z" });
  });

  test("deleting a fact removes the gaps that name it and the fact from every contradiction", () => {
    expect(sampleClaims().gaps.some((g) => g.factId === "f4")).toBe(true);
    sampleDeleteFact(m, "f4");
    expect(sampleFactDetail(m, "f4")).toBeNull();
    expect(sampleClaims().gaps.some((g) => g.factId === "f4")).toBe(false);
    expect(sampleContradictionDetail(m, "c-1")!.facts.map((f) => f.id)).toEqual(["f5"]);
  });

  test("linking a document adds it to the index, and a link of the same code and relation is replaced", () => {
    sampleLinkEvidence(m, "f14", { code: "CFL-000900", title: "Batch record, April", date: "2024-04-22T00:00:00Z", relation: "SUPPORTS", pinCite: "p. 2" });
    sampleLinkEvidence(m, "f14", { code: "CFL-000900", title: "Batch record, April", date: null, relation: "SUPPORTS", pinCite: "p. 5" });
    const fact = sampleFactDetail(m, "f14")!;
    expect(fact.evidenceLinks.map((l) => [l.code, l.title, l.pinCite])).toEqual([["CFL-000900", "Batch record, April", "p. 5"]]);
    expect(sampleClaims().documents.find((d) => d.code === "CFL-000900")).toEqual({ code: "CFL-000900", title: "Batch record, April", date: "2024-04-22" });
  });

  test("a witness link's id is fact, person and relation; the same person and relation is replaced", () => {
    const link = sampleLinkWitness(m, "f15", { personId: "w-castellan", name: "Tobias Castellan", relation: "CONTRADICTS", basis: "DIRECT" });
    expect(link.linkId).toBe("f15-w-castellan-CONTRADICTS");
    sampleLinkWitness(m, "f15", { personId: "w-castellan", name: "Tobias Castellan", relation: "CONTRADICTS", basis: "SECONDHAND" });
    expect(sampleFactDetail(m, "f15")!.witnesses).toEqual([expect.objectContaining({ basis: "SECONDHAND", relation: "CONTRADICTS" })]);
  });

  test("a fact edit moves its version on, and an edit based on an older version is refused", () => {
    expect(sampleUpdateFact(m, "f2", { status: "DISPUTED", ifVersion: "1" }).version).toBe("2");
    expect(() => sampleUpdateFact(m, "f2", { status: "ADMITTED", ifVersion: "1" })).toThrow(expect.objectContaining({ status: 409, code: "conflict" }));
  });

  test("a raised issue: the next code, about the matter, open, with its title as note when it has none", () => {
    expect(nextIssueCode(["ISS-01", "ISS-09", "ISS-3"])).toBe("ISS-10");
    expect(nextIssueCode([])).toBe("ISS-01");
    expect(nextIssueCode(["ISS-099"])).toBe("ISS-100");
    const issue = sampleRaiseIssue(m, { title: "Check the docket", note: "  ", kind: "OTHER", severity: "MEDIUM" });
    expect(issue).toMatchObject({ code: "ISS-10", id: "iss-10", entityType: "matter", status: "OPEN", raisedBy: "Dana Whitlock", note: "Check the docket" });
  });

  test("resolving records who and when; reopening or starting clears both", () => {
    expect(sampleUpdateIssue(m, "iss-3", { status: "WONT_FIX", resolution: "Redacted." })).toMatchObject({ resolvedBy: "Dana Whitlock", resolution: "Redacted." });
    expect(sampleUpdateIssue(m, "iss-3", { status: "IN_PROGRESS", resolution: null })).toMatchObject({ resolvedBy: null, resolvedAt: null });
    expect(sampleDecideContradiction(m, "c-2", { status: "OPEN", attorneyNote: null })).toMatchObject({ status: "OPEN", resolvedBy: null, attorneyNote: null });
  });
});
