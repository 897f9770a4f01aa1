import type { ComputedLine, Damage } from "./chronology-damages";
import { scaleCents, toCents } from "./money";

// A damages line's claimed cents and the totals with trebling, as the
// damages section shows them and the sample's disclosure reports write
// them. A computed line (the sample case's treble damages) claims a
// multiple of the lines it names.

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
  multiplier: number;
  base: number;
  amount: number;
  extra: number;
}

export interface DamagesTotals {
  compensatory: number;
  computed: ComputedTotal[];
  /** Null without computed lines. */
  withTrebling: number | null;
}

export function damagesTotals(items: readonly (Claimable & Pick<Damage, "code" | "counts">)[]): DamagesTotals {
  const compensatory = items.filter((i) => !i.computed).reduce((sum, i) => sum + toCents(i.amountClaimed), 0);
  const computed = items.flatMap((item) => {
    if (!item.computed) return [];
    const base = baseCents(item.computed.of, items);
    const { multiplier } = item.computed;
    return [{ item, multiplier, base, amount: scaleCents(base, multiplier), extra: scaleCents(base, multiplier - 1) }];
  });
  const withTrebling = computed.length > 0 ? compensatory + computed.reduce((sum, c) => sum + c.extra, 0) : null;
  return { compensatory, computed, withTrebling };
}
