import type { ProductionItem, ProductionSet } from "./production-sets";

// Bates numbers: a prefix and a zero-padded number, running across the
// matter's own productions.

/** A Bates number: the prefix and n padded to the width; a longer number is not cut. */
export const batesStamp = (prefix: string, width: number, n: number): string => `${prefix}${String(n).padStart(width, "0")}`;

/** A range: the begin alone when it equals the end (or there is none), else "{begin}–{end}". */
export function batesRange(begin: string | null, end: string | null): string {
  if (!begin) return "Not stamped";
  return !end || end === begin ? begin : `${begin}–${end}`;
}

export interface BatesNumber {
  prefix: string;
  width: number;
  number: number;
}

/** A Bates value split at its last run of digits; null for a value without digits. */
export function parseBates(value: string): BatesNumber | null {
  const match = /^(.*?)(\d+)(\D*)$/.exec(value.trim());
  if (!match || match[3] !== "") return null;
  return { prefix: match[1]!, width: match[2]!.length, number: Number(match[2]) };
}

/**
 * The highest number stamped in the matter, over its own (produced) sets:
 * every item's begin and end, and the privilege-log Bates values that belong
 * to one of those series. A withheld document's evidence code stands in the
 * log's Bates column until it is stamped; that code is not a Bates number of
 * the matter and does not count, whether its prefix is another (MSC-000330
 * beside MER-0048) or happens to be the same.
 */
export function highestBates(productions: readonly Pick<ProductionSet, "direction" | "items" | "privilegeLog">[]): BatesNumber | null {
  const own = productions.filter((p) => p.direction === "PRODUCED");
  const stamped = own.flatMap((p) => p.items.flatMap((i) => [i.batesBegin, i.batesEnd])).flatMap((v) => (v ? [parseBates(v)] : [])).filter((b): b is BatesNumber => b !== null);
  const series = new Set(stamped.map((b) => b.prefix));
  const logged = own
    .flatMap((p) => p.privilegeLog.filter((e) => e.bates !== e.code).map((e) => parseBates(e.bates)))
    .filter((b): b is BatesNumber => b !== null && series.has(b.prefix));
  let highest: BatesNumber | null = null;
  for (const b of [...stamped, ...logged]) if (!highest || b.number > highest.number) highest = b;
  return highest;
}

export const conflict = (message: string) => ({ status: 409, code: "conflict", message });

export const stampTexts = {
  closed: "This set has been produced. Its contents are now the record.",
  taken: (highest: string, next: number) => `${highest} is already stamped in this matter. Start from ${next} or later.`,
  nothing: "Everything in this set is either stamped already or withheld.",
};

/** The items a stamp numbers: neither withheld nor stamped, in the plain-text order of their codes. */
export const itemsToStamp = (items: readonly ProductionItem[]): ProductionItem[] =>
  items.filter((i) => !i.withheld && !i.batesBegin).sort((a, b) => (a.code < b.code ? -1 : a.code > b.code ? 1 : 0));

/**
 * Stamps a production from `start`: refused for a produced set, for a start
 * not above the matter's highest number, and when nothing is left to stamp.
 * Each document takes as many numbers as it has pages (at least one).
 */
export function stampProduction<P extends ProductionSet>(production: P, all: readonly ProductionSet[], prefix: string, width: number, start: number): P {
  if (production.producedAt) throw conflict(stampTexts.closed);
  const highest = highestBates(all);
  if (highest && start <= highest.number) throw conflict(stampTexts.taken(batesStamp(highest.prefix, highest.width, highest.number), highest.number + 1));
  const order = itemsToStamp(production.items);
  if (order.length === 0) throw conflict(stampTexts.nothing);
  const stamps = new Map<string, [string, string]>();
  let n = start;
  for (const item of order) {
    const pages = Math.max(1, item.pages ?? 1);
    stamps.set(item.id, [batesStamp(prefix, width, n), batesStamp(prefix, width, n + pages - 1)]);
    n += pages;
  }
  const items = production.items.map((i) => {
    const s = stamps.get(i.id);
    return s ? { ...i, batesBegin: s[0], batesEnd: s[1] } : i;
  });
  return { ...production, items, ...productionRange(items) };
}

/** A set's range: the begin of its first stamped item and the end of its last, in numeric-aware order. */
export function productionRange(items: readonly Pick<ProductionItem, "batesBegin" | "batesEnd">[]): { batesBegin: string | null; batesEnd: string | null } {
  const stamped = items.filter((i) => i.batesBegin).sort((a, b) => a.batesBegin!.localeCompare(b.batesBegin!, "en", { numeric: true }));
  return { batesBegin: stamped[0]?.batesBegin ?? null, batesEnd: stamped.at(-1)?.batesEnd ?? stamped.at(-1)?.batesBegin ?? null };
}
