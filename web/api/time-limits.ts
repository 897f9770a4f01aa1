// The bounds and rounding of time and billing that the service holds to,
// apart from the schemas so that views load them without the schema library.

/** Minutes of one entry: 1 to 960 (16 hours). */
export const entryMinutes = { min: 1, max: 960 } as const;
/** Cents per hour of a rate: up to $5,000.00. */
export const rateCentsLimit = 500_000;
/** Cents of one expense. */
export const expenseCentsLimit = 1_000_000_000;

/** Minutes as the service keeps them: rounded up to six-minute units, at least one unit. */
export function roundToUnits(minutes: number): number {
  return Math.max(6, Math.ceil(minutes / 6) * 6);
}
