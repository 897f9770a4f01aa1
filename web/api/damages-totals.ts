import type { ComputedLine, Damage } from "./chronology-damages";
import { scaleCents, sumByCurrency, toCents } from "./money";

// A damages line's claimed cents and the totals with trebling, as the
// damages section shows them and the sample's disclosure reports write
// them. A computed line (the sample case's treble damages) claims a
// multiple of the lines it names. Totals are kept per currency, as every
// sum of money is: a euro line is never added into a dollar figure.

type Claimable = Pick<Damage, "id" | "amountClaimed"> & { computed: ComputedLine | null };

/** A computed line: the named items' cents times the multiplier; otherwise its own amount in cents, or null without one. */
export function claimedCents(item: Claimable, all: readonly Claimable[]): number | null {
  if (item.computed) return scaleCents(baseCents(item.computed.of, all), item.computed.multiplier);
  return item.amountClaimed === null ? null : toCents(item.amountClaimed);
}

function baseCents(of: readonly string[], all: readonly Claimable[]): number {
  return of.reduce((sum, id) => {
    const named = all.find((i) => i.id === id);
    return sum + (named && !named.computed ? toCents(named.amountClaimed) : 0);
  }, 0);
}

export interface ComputedTotal {
  item: Pick<Damage, "id" | "code" | "counts">;
  currency: string;
  multiplier: number;
  base: number;
  amount: number;
  extra: number;
}

export interface DamagesTotals {
  /** Cents per currency of the lines that are not computed, in the order the currencies first appear. */
  compensatory: Map<string, number>;
  computed: ComputedTotal[];
  /** Cents per currency with what trebling adds; null without computed lines. */
  withTrebling: Map<string, number> | null;
}

export function damagesTotals(items: readonly (Claimable & Pick<Damage, "code" | "counts" | "currency">)[]): DamagesTotals {
  const compensatory = sumByCurrency(items.filter((i) => !i.computed).map((i) => ({ amount: i.amountClaimed, currency: i.currency })));
  const computed = items.flatMap((item) => {
    if (!item.computed) return [];
    const base = baseCents(item.computed.of, items);
    const { multiplier } = item.computed;
    const amount = scaleCents(base, multiplier);
    // the line less its base, not base × (multiplier − 1): that difference is a double, and 1.15 − 1 is below 0.15
    return [{ item, currency: (item.currency || "USD").toUpperCase(), multiplier, base, amount, extra: amount - base }];
  });
  if (computed.length === 0) return { compensatory, computed, withTrebling: null };
  const withTrebling = new Map(compensatory);
  for (const c of computed) withTrebling.set(c.currency, (withTrebling.get(c.currency) ?? 0) + c.extra);
  return { compensatory, computed, withTrebling };
}
