import { afterEach, describe, expect, test } from "vitest";
import { addDays, clockTime, localMoment, longDay, shortDay, splitRange, timeRange, today } from "./days";

// Days and times in three time zones: behind UTC, UTC, and a half-hour zone ahead.

const zones = ["America/Los_Angeles", "UTC", "Asia/Kolkata"] as const;
const saved = process.env.TZ;
afterEach(() => {
  process.env.TZ = saved;
});

describe.each(zones)("in %s", (zone) => {
  const inZone = () => {
    process.env.TZ = zone;
  };

  test("a day shows as itself, from its noon", () => {
    inZone();
    expect(longDay("2024-10-03")).toBe("Thu 3 Oct 2024");
    expect(shortDay("2024-03-01")).toBe("1 Mar");
  });

  test("today is the local date, also when UTC has moved on", () => {
    inZone();
    const evening = new Date(2024, 9, 3, 22, 30);
    expect(today(evening)).toBe("2024-10-03");
  });

  test("a local start time goes out as its moment and comes back as itself", () => {
    inZone();
    const start = localMoment("2024-10-03", "09:00");
    expect(clockTime(start)).toBe("09:00");
    expect(new Date(start).getHours()).toBe(9);
  });

  test("time ranges drop a repeated AM or PM", () => {
    inZone();
    expect(timeRange(localMoment("2024-10-03", "09:00"), localMoment("2024-10-03", "10:30"), "en-US")).toBe("9:00–10:30 AM");
    expect(timeRange(localMoment("2024-10-03", "11:30"), localMoment("2024-10-03", "13:00"), "en-US")).toBe("11:30 AM–1:00 PM");
  });
});

test("calendar arithmetic over month and year ends and summer time", () => {
  expect([addDays("2024-02-28", 1), addDays("2024-12-31", 1), addDays("2024-03-01", -1), addDays("2024-03-10", 1)]).toEqual(["2024-02-29", "2025-01-01", "2024-02-29", "2024-03-11"]);
});

test("ranges are split into pieces, the last ending at the range's end", () => {
  expect(splitRange("2024-01-01", "2024-03-05", 31)).toEqual([
    { from: "2024-01-01", to: "2024-01-31" },
    { from: "2024-02-01", to: "2024-03-02" },
    { from: "2024-03-03", to: "2024-03-05" },
  ]);
  expect(splitRange("2024-01-02", "2024-01-01", 31)).toEqual([]);
  expect(splitRange("2024-01-01", "2024-01-01", 31)).toEqual([{ from: "2024-01-01", to: "2024-01-01" }]);
});
