import { afterEach, describe, expect, test } from "vitest";
import type { TimeRecord } from "../shared/model";
import { entryRows } from "./EntryDetail";

// The days an entry was approved and billed are the user's own calendar
// days: the service sends the moments in UTC, which is already another day
// for an evening in California or a morning in New Zealand.

const saved = process.env.TZ;
afterEach(() => {
  process.env.TZ = saved;
});

const entry = (approvedAt: string): TimeRecord => ({
  id: "t-1",
  matterId: "m",
  userId: "u-lead",
  userName: "Dana Whitlock",
  userRole: "LEAD_ATTORNEY",
  day: "2024-10-02",
  startedAt: "2024-10-02T16:00:00.000Z",
  endedAt: "2024-10-02T17:30:00.000Z",
  minutes: 90,
  narrative: "Outlined the deposition",
  source: "MANUAL",
  status: "EXPORTED",
  billable: true,
  rateCents: 45_000,
  taskCode: null,
  activityCode: null,
  approvedAt,
  exportedAt: approvedAt,
  updatedAt: approvedAt,
  relatesTo: null,
  approvedBy: "Dana Whitlock",
  basis: null,
});

const row = (rows: [string, string | null][], label: string) => rows.find(([l]) => l === label)?.[1];

describe("an entry's record", () => {
  test.each([
    // 6 PM on 2 October in Los Angeles
    ["America/Los_Angeles", "2024-10-03T01:00:00.000Z", "2 Oct 2024"],
    // 9 AM on 3 October in Auckland
    ["Pacific/Auckland", "2024-10-02T20:00:00.000Z", "3 Oct 2024"],
    ["UTC", "2024-10-02T18:00:00.000Z", "2 Oct 2024"],
  ])("in %s, approved and billed at %s read %s", (zone, at, day) => {
    process.env.TZ = zone;
    const rows = entryRows(entry(at));
    expect(row(rows, "Approved")).toBe(`${day} · Dana Whitlock`);
    expect(row(rows, "Billed")).toBe(day);
  });
});
