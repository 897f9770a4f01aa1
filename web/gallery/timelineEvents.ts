import type { EventCategory } from "../api/chronology";
import type { DatePrecision } from "../api/enums";
import type { EventView } from "../case/chronology/shared/records";

// A made-up timeline of any length, the same for the same length, for the
// timeline's benchmark and browser tests. It is shaped like the sample
// case's: six years of events (about 72 months at any length), some known
// only to the month or the year, a few undated, disputed and conflicting
// ones, the four kinds, descriptions or none, and evidence, facts and people
// to draw as chips. Only the carrier's name "Zephyr" holds a "z", so that
// one key filters to a known part of them.

const months = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"] as const;
const people = ["Renata Okafor", "Paul Iverson", "Lena Marsh", "Simone Delacroix", "Karim Haddad", "Tobias Castellan"] as const;
const categories: readonly EventCategory[] = ["EVENT", "EVENT", "TESTIMONY", "EVENT", "PLEADING", "EVENT", "DISCOVERY"];

const titles = [
  (n: number) => `Invoice ${n} issued for lot ${n % 90}`,
  (n: number) => `Lot ${n % 90} delivered to the Alder warehouse`,
  (n: number) => `Call ${n} with Castellan purchasing about the hold`,
  (n: number) => `Quality report ${n} on the moisture standard`,
  (n: number) => `Returned pallets of shipment ${n} photographed`,
];
const descriptions = [
  "Zephyr Freight carries the pallets from the plant to the Alder warehouse.",
  "Castellan's dock signs the bill of lading without exception.",
  "The receiving log records the delivery as accepted.",
  null,
];

/** A number from a seed, the next each call (a Lehmer generator). */
function numbers(seed: number): () => number {
  let state = seed;
  return () => (state = (state * 48271) % 2147483647);
}

/** The service's words for a date: "21 Mar 2024", "Mar 2024 (approx.)", "2024 (approx.)" or "Date unknown". */
function displayDate(day: string | null, precision: DatePrecision): string {
  if (!day) return "Date unknown";
  const [year, month, date] = day.split("-");
  const name = months[Number(month) - 1]!;
  if (precision === "YEAR") return `${year} (approx.)`;
  return precision === "MONTH" ? `${name} ${year} (approx.)` : `${Number(date)} ${name} ${year}`;
}

export function timelineEvents(count: number): EventView[] {
  const next = numbers(11);
  const start = Date.UTC(2019, 0, 1);
  const span = 6 * 365;
  return Array.from({ length: count }, (_, i) => {
    const n = i + 1;
    const precision: DatePrecision = i % 41 === 40 ? "UNKNOWN" : i % 29 === 7 ? "YEAR" : i % 13 === 5 ? "MONTH" : i % 5 === 0 ? "EXACT" : "DAY";
    const day = precision === "UNKNOWN" ? null : new Date(start + Math.floor((i * span) / count) * 86_400_000).toISOString().slice(0, 10);
    const occurredAt = day && precision === "YEAR" ? `${day.slice(0, 4)}-01-01` : day && precision === "MONTH" ? `${day.slice(0, 7)}-01` : day;
    const disputed = i % 17 === 3;
    const evidence = Array.from({ length: next() % 4 }, (_, k) => {
      const code = `MSC-${String(100_000 + ((i * 7 + k * 131) % 9_000)).padStart(6, "0")}`;
      return { id: code.toLowerCase(), label: code };
    });
    return {
      id: `te-g${n}`,
      title: titles[i % titles.length]!(n),
      description: descriptions[(i + Math.floor(i / 5)) % descriptions.length]!,
      sourceNote: null,
      aiGenerated: i % 19 === 2,
      confirmed: i % 7 !== 6,
      occurredAt,
      endAt: null,
      precision,
      displayDate: displayDate(occurredAt, precision),
      category: categories[i % categories.length]!,
      disputed,
      disputeNote: disputed ? "Okafor says the date is wrong." : null,
      dateConflicts: i % 23 === 4 ? [{ displayDate: "a day later", sources: [{ kind: "evidence", id: "msc-000240", label: "MSC-000240" }] }] : [],
      counts: i % 3 === 0 ? [{ id: "1", number: 1 }] : [],
      facts: Array.from({ length: next() % 3 }, (_, k) => ({ id: `f${((i + k) % 40) + 1}`, label: `Fact ${((i + k) % 40) + 1}` })),
      people: Array.from({ length: next() % 3 }, (_, k) => {
        const person = (i + k) % people.length;
        return { id: `w-${person}`, label: people[person]! };
      }),
      evidence,
      transactions: [],
    };
  });
}
