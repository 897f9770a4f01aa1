import { describe, expect, test } from "vitest";
import type { ComputedLine } from "./chronology-damages";
import { claimedCents, damagesTotals } from "./damages-totals";

const item = (id: string, amountClaimed: string | null, computed: ComputedLine | null = null, counts: number[] = []) => ({
  id,
  code: id.toUpperCase(),
  amountClaimed,
  currency: "USD",
  computed,
  counts: counts.map((n) => ({ id: String(n), number: n })),
});

describe("claimed amounts and totals", () => {
  const a = item("d-1", "100.00");
  const b = item("d-2", "50.00");
  const treble = item("d-3", null, { multiplier: 3, of: ["d-1", "d-2"] }, [2]);

  test("a computed line is its items times the multiplier", () => {
    expect(claimedCents(treble, [a, b, treble])).toBe(45000);
    expect(claimedCents(a, [a, b, treble])).toBe(10000);
    expect(claimedCents(item("d-9", null), [])).toBeNull();
  });

  test("trebling adds twice the base", () => {
    const totals = damagesTotals([a, b, treble]);
    expect(totals.compensatory).toEqual(new Map([["USD", 15000]]));
    expect(totals.computed).toMatchObject([{ base: 15000, amount: 45000, extra: 30000, multiplier: 3 }]);
    expect(totals.withTrebling).toEqual(new Map([["USD", 45000]]));
    expect(damagesTotals([a, item("d-4", null)]).withTrebling).toBeNull();
  });

  test.each([
    // 1.15 − 1 and 2.3 − 1 are not exact in binary: the extra must still be the line less its base
    [1.15, "1000.10", 115012, 15002],
    [2.3, "1000.05", 230012, 130007],
  ])("a multiplier of %s on %s adds exactly what the line exceeds its base by", (multiplier, amount, lineCents, extraCents) => {
    const base = item("d-1", amount);
    const line = item("d-2", null, { multiplier, of: ["d-1"] });
    expect(damagesTotals([base, line]).computed).toMatchObject([{ amount: lineCents, extra: extraCents }]);
  });

  test("lines in other currencies are summed apart, never added into one figure", () => {
    const euros = { ...item("d-1", "100.00"), currency: "EUR" };
    const dollars = { ...item("d-2", "50.00"), currency: "USD" };
    const treble = { ...item("d-3", null, { multiplier: 3, of: ["d-2"] }), currency: "USD" };
    const totals = damagesTotals([euros, dollars, treble]);
    expect(totals.compensatory).toEqual(new Map([["EUR", 10000], ["USD", 5000]]));
    expect(totals.withTrebling).toEqual(new Map([["EUR", 10000], ["USD", 15000]]));
  });

  test("a computed line naming an item that is gone counts nothing for it", () => {
    expect(claimedCents(item("d-3", null, { multiplier: 3, of: ["d-1", "d-gone"] }), [a])).toBe(30000);
  });
});
