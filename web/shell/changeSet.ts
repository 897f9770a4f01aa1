// What an edit changes: the fields it gives a new value, and the record's
// values of the same fields, so that an undo puts them back.

export interface ChangeSet<C> {
  next: Partial<C>;
  back: Partial<C>;
}

/** Equal values, with null and a missing value alike. */
const sameValue = (now: unknown, next: unknown): boolean => (now ?? null) === (next ?? null);

/**
 * The fields, in the order given, whose new value is given (not undefined) and
 * differs from the record's by `same`; the record's values of them (null where
 * it has none) for undo. Null when nothing changes.
 */
export function changeSet<C extends object>(
  record: { readonly [K in keyof C]?: C[K] | null },
  changes: Readonly<C>,
  fields: readonly (keyof C)[],
  same: (field: keyof C, now: unknown, next: unknown) => boolean = (_, now, next) => sameValue(now, next),
): ChangeSet<C> | null {
  const next: Partial<C> = {};
  const back: Partial<C> = {};
  for (const field of fields) {
    const value = changes[field];
    if (value === undefined || same(field, record[field], value)) continue;
    next[field] = value;
    back[field] = (record[field] ?? null) as C[keyof C];
  }
  return Object.keys(next).length === 0 ? null : { next, back };
}
