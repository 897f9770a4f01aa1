import { describe, expect, test } from "vitest";
import { roundToUnits } from "../../../api/time-limits";
import { entryFee, feeCents, formatMoney, hundredthsOfHours, parseHours, parseMoney, parseRate, scaleDecimal, unitsTotalCents } from "./units";
import { formatClock, formatDuration, formatElapsed, formatHours } from "./clock";

describe("typed hours", () => {
  test.each([
    ["1.5", 90],
    ["0.02", 6],
    ["0.1", 6],
    ["0.11", 12],
    ["2", 120],
    [".5", 30],
    ["16", 960],
    [" 1.25 ", 78],
  ])("%j hours are %i minutes", (text, minutes) => {
    expect(parseHours(text)).toEqual({ ok: true, value: minutes });
  });

  test.each([
    ["1,5", "Type the hours as a plain number, such as 1.5."],
    ["-2", "Type the hours as a plain number, such as 1.5."],
    ["1e1", "Type the hours as a plain number, such as 1.5."],
    ["", "Type the hours as a plain number, such as 1.5."],
    ["1.5h", "Type the hours as a plain number, such as 1.5."],
    ["0", "Hours are above 0 and at most 16."],
    ["16.01", "Hours are above 0 and at most 16."],
    ["16.0001", "Hours are above 0 and at most 16."],
  ])("%j is refused", (text, error) => {
    expect(parseHours(text)).toEqual({ ok: false, error });
  });

  test("rounding to six-minute units never gives less than one unit", () => {
    expect([0, 1, 6, 7, 12, 13, 50].map(roundToUnits)).toEqual([6, 6, 6, 12, 12, 18, 54]);
  });
});

describe("money in whole cents", () => {
  test.each([
    ["450.50", 45_050],
    ["$12", 1_200],
    ["0.005", 1],
    ["1234.5", 123_450],
    ["0.1", 10],
  ])("%j is %i cents", (text, cents) => {
    expect(parseMoney(text)).toEqual({ ok: true, value: cents });
  });

  test.each(["1,234.50", "-3", "0", "0.00", "abc"])("%j is refused", (text) => {
    expect(parseMoney(text).ok).toBe(false);
  });

  test("an hourly rate is at most $5,000.00", () => {
    expect(parseRate("5000.00")).toEqual({ ok: true, value: 500_000 });
    expect(parseRate("5000.01")).toEqual({ ok: false, error: "At most $5,000.00." });
  });

  test("scaling decimal text is exact where floating point is not", () => {
    expect(scaleDecimal("1.005", 100)).toBe(101);
    expect(scaleDecimal("0.29", 100)).toBe(29);
  });

  test.each([
    [21, 45_050, 15_768],
    [50, 45_000, 37_500],
    [1, 1, 0],
    [30, 1, 1],
    [960, 500_000, 8_000_000],
  ])("%i minutes at %i cents an hour is %i cents", (minutes, rate, fee) => {
    expect(feeCents(minutes, rate)).toBe(fee);
  });

  test("an entry's fee needs billable time and a rate", () => {
    expect([
      entryFee({ minutes: 60, billable: true, rateCents: 45_000 }),
      entryFee({ minutes: 60, billable: false, rateCents: 45_000 }),
      entryFee({ minutes: 60, billable: true, rateCents: null }),
    ]).toEqual([45_000, 0, 0]);
  });

  test("LEDES units are hours to two decimals, and their total is units times the rate", () => {
    expect(hundredthsOfHours(50)).toBe(83);
    expect(unitsTotalCents(83, 45_000)).toBe(37_350);
    expect(hundredthsOfHours(20)).toBe(33);
  });
});

describe("formats", () => {
  test("hours, clock durations and timers", () => {
    expect([formatHours(90), formatHours(50), formatHours(3), formatHours(0)]).toEqual(["1.5", "0.8", "0.1", "0.0"]);
    expect([formatClock(90), formatClock(5), formatClock(600)]).toEqual(["1:30", "0:05", "10:00"]);
    expect(formatDuration(50)).toBe("0:50 · 0.8");
    expect([formatElapsed(59), formatElapsed(61), formatElapsed(3_600), formatElapsed(3_725)]).toEqual(["0:59", "1:01", "1:00:00", "1:02:05"]);
  });

  test("money", () => {
    expect([formatMoney(123_450), formatMoney(5), formatMoney(0), formatMoney(100_000_000)]).toEqual(["$1,234.50", "$0.05", "$0.00", "$1,000,000.00"]);
  });
});
