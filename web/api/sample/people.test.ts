import { beforeEach, describe, expect, test } from "vitest";
import { AffidavitDetailSchema, AffidavitListSchema, PeopleListSchema, PersonDetailSchema } from "../people";
import { WitnessDetailSchema, WitnessListSchema } from "../witnesses";
import { sampleClaims } from "./claims";
import { sampleEvidence } from "./evidence-rows";
import { sampleCaseMatterId, sampleMatterDetail } from "./matters";
import { resetSamplePeople, sampleAffidavits, samplePeople, sampleWitnessRow, sampleWitnesses } from "./people";
import { sampleAffidavitDetail, sampleAffidavitList, samplePeopleList, samplePersonDetail, sampleWitnessDetail, sampleWitnessList } from "./people-answers";
import { sampleCreateWitness, sampleMergePerson, sampleReviewAffidavit, sampleUpdateWitness } from "./people-writes";

// The people of the sample case: the records agree with the claims and
// evidence records, every answer is one the service could give, and the
// sample writes keep the records consistent.

const m = sampleCaseMatterId;

beforeEach(() => resetSamplePeople());

describe("records", () => {
  test("23 witnesses, the seven the claims name among them under the same ids and names; a person per witness, then 20 more", () => {
    expect(sampleWitnesses).toHaveLength(23);
    for (const pick of sampleClaims().witnesses) expect(sampleWitnesses.find((w) => w.id === pick.id)).toMatchObject({ fullName: pick.name, stance: pick.stance });
    expect(samplePeople).toHaveLength(43);
    expect(samplePeople.filter((p) => p.witnessId).map((p) => p.id)).toEqual(sampleWitnesses.map((w) => `p-${w.id.slice(2)}`));
    expect(samplePeople.filter((p) => p.witnessId && p.identity === "UNVERIFIED")).toHaveLength(2);
    expect(sampleAffidavits.map((a) => a.status).sort()).toEqual(["DRAFT", "SIGNED", "SUBMITTED"]);
  });

  test("documents are evidence of the case; fact links are the claims' own links; the row's counters are derived", () => {
    const codes = new Set(sampleEvidence.map((e) => e.code));
    for (const w of sampleWitnesses) {
      for (const d of w.documents) expect(codes.has(d.code), `${w.id} ${d.code}`).toBe(true);
      expect(sampleWitnessRow(w)).toMatchObject({ facts: w.factLinks.length, evidence: w.documents.length, testimony: w.testimonyRecords.length });
    }
    const marsh = sampleWitnesses.find((w) => w.id === "w-marsh")!;
    const linked = sampleClaims().facts.filter((f) => f.w.some(([id]) => id === "w-marsh")).map((f) => `f${f.n}`);
    expect(marsh.factLinks.map((l) => l.id)).toEqual(linked);
    const signed = sampleAffidavits.find((a) => a.status === "SIGNED")!;
    expect(signed.words).toBe(signed.body.join(" ").split(/\s+/).length);
    expect(sampleAffidavits.filter((a) => a.status !== "SIGNED").every((a) => a.signedHash === null && a.signedAt === null)).toBe(true);
  });

  test("every answer passes the contract's schema, and other matters have none", () => {
    expect(WitnessListSchema.safeParse(sampleWitnessList(m)).success).toBe(true);
    for (const w of sampleWitnesses) {
      const result = WitnessDetailSchema.safeParse(sampleWitnessDetail(m, w.id));
      expect(result.success, `${w.id}: ${result.error?.message}`).toBe(true);
    }
    expect(PeopleListSchema.safeParse(samplePeopleList(m)).success).toBe(true);
    for (const p of samplePeople) expect(PersonDetailSchema.safeParse(samplePersonDetail(m, p.id)).success, p.id).toBe(true);
    expect(AffidavitListSchema.safeParse(sampleAffidavitList(m)).success).toBe(true);
    for (const a of sampleAffidavits) expect(AffidavitDetailSchema.safeParse(sampleAffidavitDetail(m, a.id)).success).toBe(true);
    expect(sampleWitnessList("other")).toEqual({ items: [], total: 0 });
    expect(sampleWitnessDetail("other", "w-okafor")).toBeNull();
    expect(samplePeopleList("other").items).toEqual([]);
  });
});

describe("writes", () => {
  test.each([
    ["EXPERT", ["Expert"]],
    ["ADVERSE", ["Adverse", "Fact witness"]],
    ["CLIENT", ["Fact witness"]],
  ] as const)("a new %s witness is designated %j and gets a person record", (stance, designations) => {
    const w = sampleCreateWitness(m, { id: "w-new", fullName: " Hon. Ruth Calder, Jr. ", stance });
    expect(w).toMatchObject({ fullName: "Hon. Ruth Calder, Jr.", initials: "RC", disclosureStatus: "NOT_EVALUATED", designations });
    expect(samplePeople.find((p) => p.witnessId === "w-new")).toMatchObject({ id: "p-new", fullName: "Hon. Ruth Calder, Jr." });
  });

  test("an update refreshes the witness's person record; an older version is refused", () => {
    sampleUpdateWitness(m, "w-marsh", { ifVersion: "1", fullName: "Lena Marsh-Ode", phone: null });
    expect(samplePeople.find((p) => p.witnessId === "w-marsh")).toMatchObject({ fullName: "Lena Marsh-Ode", phone: null });
    expect(() => sampleUpdateWitness(m, "w-marsh", { ifVersion: "1", phone: "1" })).toThrow(expect.objectContaining({ status: 409 }) as Error);
  });

  test("a merge joins the aliases, adds the facts and the larger of the evidence and the new mentions, and drops the merged record", () => {
    const kept = samplePeople.find((p) => p.id === "p-castellan")!;
    const { evidence, facts } = kept;
    kept.aliases = ["Toby Castellan", "T. Castellan"];
    const answer = sampleMergePerson(m, "p-t-castellan", { intoId: "p-castellan" });
    expect(answer.aliases).toEqual(["Toby Castellan", "T. Castellan"]);
    // two merged evidence items against two new mentions: the larger is 2
    expect(answer.evidence).toBe(evidence + 2);
    expect(answer.facts).toBe(facts + 1);
    expect(answer.mentionedIn.map((x) => x.code)).toEqual(expect.arrayContaining(["CFL-000412", "MSC-000117"]));
    expect(samplePeople.some((p) => p.id === "p-t-castellan")).toBe(false);
    expect(() => sampleMergePerson(m, "p-castellan", { intoId: "p-castellan" })).toThrow(expect.objectContaining({ status: 409 }) as Error);
  });

  test("the register's count of identities to resolve is the case's badge", () => {
    expect(samplePeople.filter((p) => p.identity === "POSSIBLE_DUPLICATE" || p.identity === "INITIALS_ONLY")).toHaveLength(sampleMatterDetail(m).badges.unresolved);
    expect(sampleAffidavits.filter((a) => a.status === "SUBMITTED")).toHaveLength(sampleMatterDetail(m).badges.affidavits);
  });

  test("a review of a signed or draft statement is refused with the sample's texts; others move on", () => {
    expect(() => sampleReviewAffidavit(m, "a-okafor", { decision: "ACCEPT" })).toThrow(
      expect.objectContaining({ status: 409, code: "conflict", message: "The witness has signed this statement. It is final." }) as Error,
    );
    expect(() => sampleReviewAffidavit(m, "a-haddad", { decision: "REVIEWING" })).toThrow(
      expect.objectContaining({ status: 409, message: "This statement has not been submitted yet." }) as Error,
    );
    expect(sampleReviewAffidavit(m, "a-marsh", { decision: "RETURN", reviewNote: "Dates." })).toMatchObject({ status: "RETURNED_FOR_REVISION", reviewNote: "Dates.", reviewedBy: "Dana Whitlock" });
    expect(sampleWitnesses.find((w) => w.id === "w-marsh")!.affidavits[0]!.status).toBe("RETURNED_FOR_REVISION");
  });
});
