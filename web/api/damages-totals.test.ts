import { describe, expect, test } from "vitest";
import type { ComputedLine } from "./chronology-damages";
import { claimedCents, damagesTotals } from "./damages-totals";

const item = (id: string, amountClaimed: string | null, computed: ComputedLine | null = null, counts: number[] = []) => ({
  id,
  code: id.toUpperCase(),
  amountClaimed,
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
    expect(totals.compensatory).toBe(15000);
    expect(totals.computed).toMatchObject([{ base: 15000, amount: 45000, extra: 30000, multiplier: 3 }]);
    expect(totals.withTrebling).toBe(45000);
    expect(damagesTotals([a, item("d-4", null)]).withTrebling).toBeNull();
  });

  test("a computed line naming an item that is gone counts nothing for it", () => {
    expect(claimedCents(item("d-3", null, { multiplier: 3, of: ["d-1", "d-gone"] }), [a])).toBe(30000);
  });
});
