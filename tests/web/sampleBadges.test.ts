// @vitest-environment jsdom
import { beforeEach, describe, expect, test, vi } from "vitest";
import type { Badges } from "../../web/api/matters";

// The sample matter's badges are counted from the records each time the
// matter is read, so they follow every sample-mode write, and they agree with
// the lists and the overview that stand beside them.

const full = "meridian";

/** Fresh sample records: each test starts from the page's first load. */
const load = async () => {
  vi.resetModules();
  return {
    matters: await import("../../web/api/sample/matters"),
    review: await import("../../web/api/sample/review"),
    assistant: await import("../../web/api/sample/assistant"),
    discovery: await import("../../web/api/sample/discovery"),
    people: await import("../../web/api/sample/people"),
    peopleWrites: await import("../../web/api/sample/people-writes"),
    evidence: await import("../../web/api/sample/evidence"),
    dashboard: await import("../../web/api/sample/dashboard"),
    newMatter: await import("../../web/api/sample/new-matter"),
  };
};

const badges = (s: Awaited<ReturnType<typeof load>>, matterId = full): Badges => s.matters.sampleMatterDetail(matterId).badges;

beforeEach(() => localStorage.clear());

describe("the badges of the sample matters", () => {
  test("at load: the full case's figures, one gap and one task for the other built-in matters", async () => {
    const s = await load();
    expect(badges(s)).toEqual({ evidence: 48, unresolved: 2, gaps: 9, affidavits: 1, review: 6, tasks: 4, deadlines: 2 });
    for (const other of ["larkspur", "ashdown", "kestrel"]) {
      expect(badges(s, other)).toEqual({ evidence: 0, unresolved: 0, gaps: 1, affidavits: 0, review: 0, tasks: 1, deadlines: 0 });
    }
    // an id that matches nothing opens the first matter, badges and all
    expect(badges(s, "no-such-matter")).toEqual(badges(s));
  });

  test("a matter created in sample mode shows zero badges and every capability", async () => {
    const s = await load();
    const created = s.newMatter.sampleCreateMatter({ id: "firm-sample", name: "Hollis & Brandt LLP" }, { from: "form", name: "Quill v. Reed", practiceArea: "LITIGATION", evidencePrefix: "QR" });
    const detail = s.matters.sampleMatterDetail(created.id);
    expect(Object.values(detail.badges)).toEqual([0, 0, 0, 0, 0, 0, 0]);
    expect(detail.capabilities).toHaveLength(42);
  });

  test("the review badge is the number of pending suggestions after each decision and after an agent run", async () => {
    const s = await load();
    const pending = () => s.review.sampleSuggestionPage(full).total;
    expect(badges(s).review).toBe(pending());

    s.review.sampleDecideSuggestion(full, "s1", "accept");
    s.review.sampleDecideSuggestion(full, "s2", "reject");
    expect([badges(s).review, pending()]).toEqual([4, 4]);
    s.review.sampleDecideSuggestion(full, "s2", "reopen");
    expect([badges(s).review, pending()]).toEqual([5, 5]);

    const start = Date.parse("2025-03-10T15:00:00Z");
    const job = s.assistant.sampleRunAgent(full, { agent: "TIMELINE", task: "Date every event" }, start);
    s.assistant.samplePollAgentJob(full, job.id, start);
    expect(badges(s).review).toBe(5);
    expect(s.assistant.samplePollAgentJob(full, job.id, start + 2_500)?.status).toBe("DONE");
    expect([badges(s).review, pending()]).toEqual([8, 8]);
    expect(s.review.sampleSuggestionPage(full).items.slice(0, 3).map((x) => [x.agent, x.kind])).toEqual([
      ["TIMELINE", "FACT"],
      ["TIMELINE", "ISSUE"],
      ["TIMELINE", "LINK"],
    ]);
    // the overview reads the same counter
    expect(s.dashboard.sampleDashboard(full).review.pending).toBe(8);
  });

  test("the other badges follow the writes of their sections", async () => {
    const s = await load();
    const [gap] = s.discovery.sampleDiscoveryGaps(full).items;
    s.discovery.sampleCreateGap(full, { ...gap!, id: "gap-new", title: "Who signed for lot 23" });
    s.discovery.sampleEditGap(full, gap!.id, { status: "RESOLVED" });
    const jr = s.people.samplePeople.find((p) => p.identity === "INITIALS_ONLY")!;
    s.peopleWrites.sampleResolvePerson(full, jr.id, { fullName: "Joan Rourke", verificationSource: "CFL-000412" });
    const submitted = s.people.sampleAffidavits.find((a) => a.status === "SUBMITTED")!;
    s.peopleWrites.sampleReviewAffidavit(full, submitted.id, { decision: "ACCEPT", reviewNote: null });
    s.evidence.sampleAddUploaded(full, { name: "Lot 23 receipt.pdf", size: 1200, mimeType: "application/pdf" }, { custodian: "Paul Iverson", source: "Client" });

    // the gap register keeps the resolved gap; the overview counts only open ones
    expect(badges(s)).toMatchObject({ evidence: 49, unresolved: 1, gaps: 10, affidavits: 0 });
    expect(s.dashboard.sampleDashboard(full).gaps?.open).toBe(s.discovery.sampleDiscoveryGaps(full).total);
  });
});

describe("the badges and the overview count the same records", () => {
  test.each([
    ["2025-03-10T15:00:00Z"],
    ["2025-12-31T23:30:00Z"],
  ])("on %s", async (at) => {
    const s = await load();
    const now = Date.parse(at);
    const d = s.dashboard.sampleDashboard(full, now);
    const b = s.matters.sampleCaseBadges(now);
    expect([b.evidence, b.tasks, b.review, b.deadlines]).toEqual([d.evidence, d.tasks.open, d.review.pending, d.deadlines.overdue + d.deadlines.thisWeek]);
  });
});
