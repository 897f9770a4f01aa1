import { describe, expect, test } from "vitest";
import { parseAmount, serviceAmount, sumByCurrency, formatSums, toCents, formatMoney, scaleCents } from "./money";

describe("money", () => {
  test.each([
    ["$1,200", "1200.00"],
    ["1200.5", "1200.50"],
    ["0012.5", "12.50"],
    [" -3.1 ", "-3.10"],
    ["0", "0.00"],
    ["", null],
    ["  ", null],
    ["12.345", undefined],
    ["1.2.3", undefined],
    ["abc", undefined],
    [".50", undefined],
    ["--1", undefined],
  ])("parseAmount(%j) is %j", (typed, amount) => {
    expect(parseAmount(typed)).toBe(amount);
  });

  test.each([
    ["1200.5000", "1200.50"],
    ["1200.1250", "1200.125"],
    ["1200", "1200"],
    ["1200.5", "1200.5"],
    ["-7.00000001", "-7.00000001"],
  ])("the service's %s reads %s", (sent, read) => {
    expect(serviceAmount(sent)).toBe(read);
  });

  test.each([
    ["1200.00", 120000],
    ["0.125", 13],
    ["-0.125", -12],
    ["1.005", 101],
    ["0.00000001", 0],
    ["-0.005", 0],
    [null, 0],
    ["", 0],
    ["99999999999.99", 9999999999999],
    ["-12.3", -1230],
    ["0012.30", 1230],
    ["-0.00", 0],
    ["7", 700],
    ["9999999999999.99", 999999999999999],
    ["10000000000000.01", 1000000000000001],
    ["-10000000000000.5", -1000000000000050],
    ["1e5", 0],
    ["12.", 0],
  ])("toCents(%j) is %d", (amount, cents) => {
    expect(toCents(amount)).toBe(cents);
  });

  test.each([
    ["1200", "USD", "$1,200.00"],
    ["1200.125", "USD", "$1,200.125"],
    ["-1234567.5", "USD", "-$1,234,567.50"],
    ["500", "EUR", "500.00 EUR"],
    ["1000000", "eur", "1,000,000.00 EUR"],
    ["-0.00", "USD", "$0.00"],
    [null, "USD", "—"],
    ["", "USD", "—"],
    ["about 5k", "USD", "about 5k"],
  ])("formatMoney(%j, %s) is %s", (amount, currency, shown) => {
    expect(formatMoney(amount, currency)).toBe(shown);
  });

  test("sums keep their currencies apart", () => {
    const sums = sumByCurrency([
      { amount: "1000.00", currency: "USD" },
      { amount: "500.00", currency: "EUR" },
      { amount: "0.10", currency: null },
      { amount: null, currency: "GBP" },
    ]);
    expect([...sums]).toEqual([
      ["USD", 100010],
      ["EUR", 50000],
    ]);
    expect(formatSums(sums)).toBe("$1,000.10 + 500.00 EUR");
    expect(formatSums(new Map())).toBe("$0.00");
  });

  test("scaling cents is exact", () => {
    expect(scaleCents(15000, 3)).toBe(45000);
    expect(scaleCents(15000, 2)).toBe(30000);
    expect(scaleCents(1001, 1.5)).toBe(1502);
    expect(scaleCents(-1001, 1.5)).toBe(-1501);
  });
});
