import { describe, expect, test } from "vitest";
import { sampleAuditLog } from "../../web/api/sample/audit";
import { sampleTimeline } from "../../web/api/sample/chronology";
import { sampleClaimGapRecords, sampleElementRecords } from "../../web/api/sample/claims-records";
import { sampleProductions } from "../../web/api/sample/discovery-productions";
import { sampleEvidence } from "../../web/api/sample/evidence-rows";
import { samplePeople, sampleWitnesses } from "../../web/api/sample/people";
import { sampleSuggestions } from "../../web/api/sample/review";

// The audit log names the records it concerns as their sections name them:
// an entry about a record the sample case holds carries that record's label.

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

  test.each(Object.keys(labels))("entries about one %s carry its own label", (type) => {
    const known = labels[type]!();
    const named = entries.filter((e) => e.entityType === type).map((e) => [e.id, e.entityLabel]);
    expect(named).toEqual(entries.filter((e) => e.entityType === type).map((e) => [e.id, known.get(e.entityId!)]));
  });
});
