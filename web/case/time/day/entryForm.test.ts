import { afterEach, beforeEach, describe, expect, test } from "vitest";
import { entryFormProblems, entryTimesOf } from "./entryForm";

// The entry sheet's fields: when they may be sent, and the times they give
// (in a zone of its own, so that local times are really local).

const saved = process.env.TZ;
beforeEach(() => {
  process.env.TZ = "America/Los_Angeles";
});
afterEach(() => {
  process.env.TZ = saved;
});

// 50 minutes from 9:00:20 AM local, stopped by a timer at 9:50:41
const entry = { day: "2024-10-03", startedAt: "2024-10-03T16:00:20.000Z", endedAt: "2024-10-03T16:50:41.000Z", minutes: 50 };
const shown = { day: "2024-10-03", start: "09:00", hours: "0.8" };

describe("the entry sheet", () => {
  test("an edit that leaves date, start and hours as shown keeps the entry's own times", () => {
    expect(entryTimesOf(shown, entry)).toEqual({ startedAt: entry.startedAt, endedAt: entry.endedAt, minutes: 50 });
  });

  test.each([
    ["new hours", { ...shown, hours: "1.5" }, { startedAt: entry.startedAt, endedAt: "2024-10-03T17:30:20.000Z", minutes: 90 }],
    ["a new start", { ...shown, start: "10:00" }, { startedAt: "2024-10-03T17:00:00.000Z", endedAt: "2024-10-03T17:50:00.000Z", minutes: 50 }],
    ["a new day", { ...shown, day: "2024-10-04" }, { startedAt: "2024-10-04T16:00:00.000Z", endedAt: "2024-10-04T16:50:00.000Z", minutes: 50 }],
  ])("%s", (_, form, times) => {
    expect(entryTimesOf(form, entry)).toEqual(times);
  });

  test("a new entry: the local start and the hours rounded up to units", () => {
    expect(entryTimesOf({ day: "2024-10-03", start: "09:00", hours: "0.02" }, null)).toEqual({
      startedAt: "2024-10-03T16:00:00.000Z",
      endedAt: "2024-10-03T16:06:00.000Z",
      minutes: 6,
    });
    expect(entryTimesOf({ ...shown, hours: "1,5" }, null)).toBeNull();
  });

  test.each([
    [{ narrative: "x", day: "2024-10-03", start: "09:00", hours: "1.5" }, {}],
    [{ narrative: " ", day: "2024-10-03", start: "09:00", hours: "1.5" }, { narrative: "" }],
    [{ narrative: "x", day: "3/10/2024", start: "9", hours: "16.01" }, { day: "A date is YYYY-MM-DD.", start: "A time is HH:MM.", hours: "Hours are above 0 and at most 16." }],
    [{ narrative: "x", day: "2024-10-03", start: "09:00", hours: "" }, { hours: "" }],
  ])("problems of %j", (form, problems) => {
    expect(entryFormProblems(form)).toEqual(problems);
  });
});
