import { describe, expect, test } from "vitest";
import { sampleAuditLog } from "../../web/api/sample/audit";
import { sampleCaseGraph, sampleDamages, sampleTimeline, sampleTransactions } from "../../web/api/sample/chronology";
import { sampleClaims } from "../../web/api/sample/claims";
import { sampleClaimGapRecords, sampleElementRecords } from "../../web/api/sample/claims-records";
import { sampleRequestDetail, sampleRequests } from "../../web/api/sample/discovery";
import { sampleDisclosures } from "../../web/api/sample/discovery-disclosures";
import { sampleMatterDetail } from "../../web/api/sample/matters";
import { samplePleadingRecords } from "../../web/api/sample/pleadings-records";
import { sampleDeadlines } from "../../web/api/sample/deadlines";
import { sampleProductions } from "../../web/api/sample/discovery-productions";
import { sampleEvidence } from "../../web/api/sample/evidence-rows";
import { sampleFirmPeople } from "../../web/api/sample/firm";
import { samplePeople, sampleWitnesses } from "../../web/api/sample/people";
import { sampleSuggestions } from "../../web/api/sample/review";
import { sampleTasks } from "../../web/api/sample/tasks";
import { sampleCountRecords } from "../../web/api/sample/claims-records";

// The sample records that point at other records point at ones the sample
// case holds, under the labels their own sections give them: the audit log's
// entries, and the overview's deadlines and tasks.

/** Entity type → the label of each record of that type the sample case holds, by id. */
const labels: Readonly<Record<string, () => ReadonlyMap<string, string>>> = {
  Evidence: () => new Map(sampleEvidence.map((e) => [e.id, e.code])),
  Element: () => new Map(sampleElementRecords().map((e) => [e.id, e.title])),
  Gap: () => new Map(sampleClaimGapRecords().map((g) => [g.id, g.title])),
  Witness: () => new Map(sampleWitnesses.map((w) => [w.id, w.fullName])),
  Person: () => new Map(samplePeople.map((p) => [p.id, p.fullName])),
  Production: () => new Map(sampleProductions().map((p) => [p.id, p.name])),
  TimelineEvent: () => new Map(sampleTimeline.map((e) => [e.id, e.title])),
  Suggestion: () => new Map(sampleSuggestions.map((s) => [s.id, s.title])),
};

describe("the sample audit log", () => {
  const entries = sampleAuditLog.filter((e) => e.entityType in labels && e.entityId !== null && labels[e.entityType]!().has(e.entityId));

  test("most entries concern records the sample case holds", () => {
    expect(entries.length).toBeGreaterThan(20);
  });

  test("its people are the firm's, under their names and sign-in addresses, and the AI", () => {
    const firm = new Map(sampleFirmPeople().items.map((p) => [p.id, `${p.name} <${p.email}>`]));
    for (const e of sampleAuditLog) {
      if (e.actorId === null) expect(e.actorLabel).toMatch(/^Brivan QOR AI · /);
      else expect(e.actorLabel).toBe(firm.get(e.actorId));
    }
  });

  test.each(Object.keys(labels))("entries about one %s carry its own label", (type) => {
    const known = labels[type]!();
    const named = entries.filter((e) => e.entityType === type).map((e) => [e.id, e.entityLabel]);
    expect(named).toEqual(entries.filter((e) => e.entityType === type).map((e) => [e.id, known.get(e.entityId!)]));
  });
});

describe("the overview's deadlines and tasks", () => {
  const today = new Date(Date.UTC(2025, 2, 10));
  /** The label each kind of record a deadline or task may concern has in its own section, or undefined when there is no such record. */
  const labelOf: Readonly<Record<string, (id: string) => string | undefined>> = {
    request: (id) => sampleRequestDetail("meridian", id)?.title,
    witness: (id) => sampleWitnesses.find((w) => w.id === id)?.fullName,
    evidence: (id) => sampleEvidence.find((e) => e.id === id)?.code,
    count: (id) => {
      const count = sampleCountRecords().find((c) => String(c.number) === id);
      return count && `Count ${["I", "II", "III"][count.number - 1]} · ${count.title}`;
    },
  };
  const abouts = [...sampleDeadlines(today).map((d) => [d.id, d.about] as const), ...sampleTasks.map((t) => [t.id, t.about] as const)].filter(
    (entry): entry is [string, NonNullable<(typeof entry)[1]>] => entry[1] !== null,
  );

  test.each(abouts)("%s concerns a record the case holds, under its own label", (_id, about) => {
    expect(labelOf[about.kind]?.(about.id)).toBe(about.label);
  });

  test("a deadline about a request set falls on the day the set is due", () => {
    for (const d of sampleDeadlines(new Date())) {
      if (d.about?.kind === "request") expect(d.dueAt.slice(0, 10)).toBe(sampleRequestDetail("meridian", d.about.id)?.dueAt?.slice(0, 10));
    }
  });
});

describe("the law firms the sample case names", () => {
  test("are the two the people register holds: the firm's own and the defendants' counsel", () => {
    const firms = new Set(samplePeople.filter((p) => p.kind === "ENTITY" && / LLP$/.test(p.fullName)).map((p) => p.fullName));
    const text = JSON.stringify([sampleDisclosures(), sampleProductions(), sampleRequests(), samplePleadingRecords(), sampleMatterDetail("meridian"), sampleAuditLog]);
    const named = new Set([...text.matchAll(/[A-Z][\w’'&]*(?: (?:&|[A-Z][\w’'&]*))* LLP/g)].map((m) => m[0]));
    expect([...named].filter((name) => !firms.has(name))).toEqual([]);
    expect(firms.size).toBe(2);
  });
});

describe("the records the sample case cites", () => {
  test("documents are evidence rows under their codes, witnesses are witnesses", () => {
    const codes = new Set(sampleEvidence.map((e) => e.code));
    const text = JSON.stringify([
      sampleClaims(),
      sampleTimeline,
      sampleTransactions,
      sampleDamages,
      sampleCaseGraph("meridian"),
      sampleWitnesses,
      samplePeople,
      sampleDisclosures(),
      sampleSuggestions,
      sampleAuditLog,
      sampleTasks,
    ]);
    const cited = new Set([...text.matchAll(/\b(?:MSC|CFL)-\d{6}\b/gi)].map((m) => m[0].toUpperCase()));
    expect(cited.size).toBeGreaterThan(15);
    expect([...cited].filter((code) => !codes.has(code))).toEqual([]);

    const witnesses = new Set(sampleWitnesses.map((w) => w.id));
    const named = new Set([...text.matchAll(/"(w-[a-z-]+)"/g)].map((m) => m[1]!));
    expect(named.size).toBeGreaterThan(5);
    expect([...named].filter((id) => !witnesses.has(id))).toEqual([]);
  });
});
