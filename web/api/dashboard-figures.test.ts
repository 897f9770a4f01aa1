import { afterEach, describe, expect, test, vi } from "vitest";
import { actorName, activityWindowStart, auditActivity, bandOf, centsOf, centsText, isReadAction, meanRatio, moneyByCurrency } from "./dashboard-figures";
import type { AuditEvent } from "./reports";

describe("bands", () => {
  test.each([
    [null, "empty"],
    [0, "red"],
    [0.4499, "red"],
    [0.449, "red"],
    [0.45, "amber"],
    [0.7999, "amber"],
    [0.8, "green"],
    [1, "green"],
  ] as const)("%s is %s", (ratio, band) => {
    expect(bandOf(ratio)).toBe(band);
  });

  test("the mean leaves out unknown ratios, and is unknown when all are", () => {
    expect(meanRatio([0.5, null, 1])).toBe(0.75);
    expect(meanRatio([null, null])).toBeNull();
  });
});

describe("reading actions", () => {
  test.each([
    ["user_login", true],
    ["evidence.download", true],
    ["evidence.view", true],
    ["list", true],
    ["EVIDENCE.PREVIEW", true],
    ["auth.sign_in", true],
    ["user_signin", true],
    ["evidence.search", true],
    ["report.open", true],
    ["evidence.review", false],
    ["evidence.upload", false],
    ["ai.suggestion.create", false],
    ["overview", false],
    ["evidence.reread", false],
    ["playlist", false],
  ])("%s is a read: %s", (action, read) => {
    expect(isReadAction(action)).toBe(read);
  });
});

describe("actor labels", () => {
  test.each([
    ["Jane <j@x>", "Jane"],
    ["  Jane Doe   <jane@example.com> ", "Jane Doe"],
    ["<j@x>", "<j@x>"],
    ["Brivan QOR AI · Linker", "Brivan QOR AI · Linker"],
    ["a <b> c", "a <b> c"],
  ])("%j shows %j", (label, shown) => {
    expect(actorName(label)).toBe(shown);
  });
});

const event = (id: string, at: string, action = "evidence.update", entityType = "Evidence", entityId: string | null = "msc-1"): AuditEvent => ({
  id,
  at,
  actorId: "u1",
  actorLabel: "Dana <d@x>",
  action,
  entityType,
  entityId,
  channel: "desktop",
  ip: null,
  previousValue: null,
  newValue: null,
});

describe("the activity window, counted by UTC day whatever the time zone", () => {
  const zone = process.env.TZ;
  afterEach(() => {
    vi.useRealTimers();
    if (zone === undefined) delete process.env.TZ;
    else process.env.TZ = zone;
  });

  test.each(["America/Los_Angeles", "Asia/Tokyo", "UTC"])("under %s", (tz) => {
    process.env.TZ = tz;
    // 03:00 UTC is still the evening before in Los Angeles and already noon in Tokyo
    vi.useFakeTimers();
    vi.setSystemTime(new Date("2025-03-10T03:00:00Z"));
    const now = Date.now();
    expect(new Date(activityWindowStart(now, 14)).toISOString()).toBe("2025-02-25T00:00:00.000Z");
    expect(new Date(activityWindowStart(now, 1)).toISOString()).toBe("2025-03-10T00:00:00.000Z");
    const activity = auditActivity(
      [
        event("e6", "2025-03-10T02:59:00Z"),
        event("e5", "2025-03-10T00:00:00Z"),
        event("e4", "2025-03-09T23:59:59Z"),
        event("e3", "2025-03-09T12:00:00Z", "evidence.download"),
        event("e2", "2025-02-25T00:00:00Z", "gap.update", "Gap", "g1"),
        event("e1", "2025-02-24T23:59:59Z"),
      ],
      now,
    );
    expect(activity.days).toEqual([1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2]);
    expect(activity.total).toBe(4);
    // the read is left out; the event before the window is listed but not counted
    expect(activity.recent.map((a) => a.id)).toEqual(["e6", "e5", "e4", "e2", "e1"]);
    expect(activity.recent[0]).toEqual({
      id: "e6",
      at: "2025-03-10T02:59:00Z",
      actorLabel: "Dana",
      action: "evidence.update",
      entityLabel: null,
      link: { kind: "evidence", id: "msc-1", label: "msc-1" },
    });
    expect(activity.recent[3]!.link).toBeNull();
  });

  test("at most seven recent items", () => {
    const now = Date.parse("2025-03-10T12:00:00Z");
    const many = Array.from({ length: 9 }, (_, i) => event(`e${i}`, "2025-03-10T10:00:00Z"));
    expect(auditActivity(many, now).recent).toHaveLength(7);
    expect(auditActivity(many, now).total).toBe(9);
  });
});

describe("money in whole cents", () => {
  test.each([
    ["1234.50", 123450n],
    ["99.49", 9949n],
    ["0.005", 1n],
    ["0.004", 0n],
    ["-12.345", -1235n],
    ["7", 700n],
    ["123456789012345678.99", 12345678901234567899n],
    ["0.1", 10n],
    ["1e3", null],
    ["12.", null],
    ["", null],
  ])("%j is %s cents", (amount, cents) => {
    expect(centsOf(amount)).toBe(cents);
  });

  test("cents are written with two decimals", () => {
    expect(centsText(133399n)).toBe("1333.99");
    expect(centsText(5n)).toBe("0.05");
    expect(centsText(-120n)).toBe("-1.20");
  });

  test("sums that floating point would get wrong are exact", () => {
    const items = Array.from({ length: 10 }, () => ({ amountClaimed: "0.10", currency: "USD", documented: true }));
    expect(moneyByCurrency(items)[0]).toEqual({ currency: "USD", claimed: "1.00", documented: "1.00", items: 10, documentedItems: 10 });
  });

  test("each currency is summed on its own; an item in another currency never joins the first one's sum", () => {
    const money = moneyByCurrency([
      { amountClaimed: "1234.50", currency: "USD", documented: true },
      { amountClaimed: "500.00", currency: "EUR", documented: false },
      { amountClaimed: "99.49", currency: "USD", documented: false },
      { amountClaimed: null, currency: "EUR", documented: true },
    ]);
    expect(money).toEqual([
      { currency: "USD", claimed: "1333.99", documented: "1234.50", items: 2, documentedItems: 1 },
      { currency: "EUR", claimed: "500.00", documented: "0.00", items: 2, documentedItems: 1 },
    ]);
  });

  test("no items is a zero sum in the fallback currency", () => {
    expect(moneyByCurrency([])).toEqual([{ currency: "USD", claimed: "0.00", documented: "0.00", items: 0, documentedItems: 0 }]);
  });
});
