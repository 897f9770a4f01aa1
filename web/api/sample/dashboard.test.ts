import { describe, expect, test } from "vitest";
import { DashboardSchema } from "../overview";
import { sampleCountList, sampleClaims } from "./claims";
import { sampleComposerList } from "./composer";
import { sampleDashboard } from "./dashboard";
import { sampleDiscoveryGaps } from "./discovery";
import { sampleEvidence } from "./evidence-rows";
import { sampleBadges } from "./review";
import { samplePeople } from "./people";

// The sample case's overview is computed from the sample records, so it
// agrees with the sections that show them.

const now = Date.parse("2025-03-10T15:00:00Z");

describe("the sample dashboard", () => {
  const d = sampleDashboard("meridian", now);

  test("passes the contract", () => {
    expect(DashboardSchema.parse(d)).toEqual(d);
  });

  test("its counts and totals are those of the evidence and claims records", () => {
    expect(d.evidence).toBe(sampleEvidence.length);
    expect(d.people).toBe(samplePeople.length);
    const counts = sampleCountList("meridian").items;
    expect(d.counts!.map((c) => [c.number, c.elementCount, c.elementsSupported, c.factCount, c.evidenceCount, c.witnessCount])).toEqual(
      counts.map((c) => [c.number, c.elementCount, c.elementsSupported, c.factCount, c.evidenceCount, c.witnessCount]),
    );
    const { elements, facts } = sampleClaims();
    expect(d.readiness!.elements.total).toBe(elements.length);
    expect(d.readiness!.facts.total).toBe(facts.length);
    expect(d.gaps!.open).toBe(sampleDiscoveryGaps("meridian").total);
    expect(d.review.pending).toBe(sampleBadges.review);
  });

  test("a count with a contradicted element is red; missing evidence counts only its open evidence gaps", () => {
    const byNumber = new Map(d.counts!.map((c) => [c.number, c]));
    expect(byNumber.get(2)!.band).toBe("red");
    expect(byNumber.get(1)!.band).toBe("amber");
    expect([...byNumber.values()].map((c) => c.missingEvidence)).toEqual([1, 0, 1]);
  });

  test("top gaps by severity, then by age; the readiness ratio is the mean of its metrics", () => {
    expect(d.gaps!.top.map((g) => g.severity)).toEqual(["CRITICAL", "HIGH", "HIGH", "HIGH", "MEDIUM"]);
    expect(d.gaps!.top.slice(1, 4).map((g) => g.id)).toEqual(["gap-1", "gap-5", "gap-8"]);
    const ratios = d.readiness!.metrics.map((m) => m.ratio!);
    expect(d.readiness!.ratio).toBeCloseTo(ratios.reduce((a, b) => a + b, 0) / ratios.length);
  });

  test("deadlines fall relative to today: one overdue, one this week, the last unconfirmed", () => {
    expect(d.today).toBe("2025-03-10");
    expect(d.deadlines.upcoming.map((x) => [x.dueAt, x.overdue, x.confirmed])).toEqual([
      ["2025-03-08", true, true],
      ["2025-03-14", false, true],
      ["2025-04-05", false, true],
      ["2025-05-03", false, false],
    ]);
    expect([d.deadlines.open, d.deadlines.overdue, d.deadlines.thisWeek, d.deadlines.next?.dueAt]).toEqual([4, 1, 1, "2025-03-14"]);
    expect([d.tasks.open, d.tasks.done]).toEqual([4, 11]);
  });

  test("waiting work sums its parts; the review lists the oldest pending suggestions not on hold", () => {
    const { total, flags, privilege, testimony, suggestions } = d.waiting;
    expect(total).toBe(flags + privilege + testimony + suggestions);
    expect(privilege).toBe(sampleEvidence.filter((e) => e.privilege === "ATTORNEY_REVIEW_REQUIRED").length);
    expect(d.review.oldest.map((s) => s.id)).toEqual(["s1", "s2", "s3", "s5"]);
  });

  test("the audit log is moved so its newest entry lies two hours before now", () => {
    expect(d.activity.days).toHaveLength(14);
    expect(Date.parse(d.activity.recent[0]!.at)).toBe(now - 2 * 3_600_000);
    expect(d.activity.recent).toHaveLength(7);
    expect(d.activity.total).toBe(d.activity.days.reduce((a, b) => a + b, 0));
    expect(d.money).toEqual({ currency: "USD", claimed: "162207.50", documented: "154747.50", items: 5, documentedItems: 3 });
  });

  test.each([
    ["larkspur", true],
    ["kestrel", false],
  ])("%s has an empty dashboard (litigation: %s)", (matterId, litigation) => {
    const empty = sampleDashboard(matterId, now);
    expect(DashboardSchema.safeParse(empty).success).toBe(true);
    expect(empty.readiness).toEqual(litigation ? expect.objectContaining({ ratio: null, band: "empty" }) : null);
    expect(empty.counts).toEqual(litigation ? [] : null);
    expect(empty.gaps?.open ?? null).toEqual(litigation ? 0 : null);
    expect([empty.evidence, empty.people, empty.activity.total, empty.activity.days.length]).toEqual([0, 0, 0, 14]);
  });
});

test("the overview's drafts are the Composer's documents as they stand, the latest first", () => {
  const d = sampleDashboard("meridian", now);
  expect(DashboardSchema.parse(d)).toEqual(d);
  const documents = sampleComposerList("meridian").items;
  expect(d.drafting!.length).toBe(Math.min(4, documents.length));
  expect(d.drafting!.map((x) => x.id)).toEqual(
    documents.toSorted((a, b) => b.updatedAt.localeCompare(a.updatedAt)).slice(0, 4).map((x) => x.id),
  );
  expect(d.drafting!.find((x) => x.id === "doc-motion-compel")).toEqual(expect.objectContaining({ title: "Motion to Compel Production", status: "ATTORNEY_REVIEW" }));
  expect(sampleDashboard("larkspur", now).drafting).toBeNull();
});
