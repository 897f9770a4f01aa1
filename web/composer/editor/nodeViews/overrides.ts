// A caption or signature line changed in a dialog: a value typed back to the
// matter's value stops being an override, so the line follows the matter again.

export type Overrides = Readonly<Record<string, string>>;

export function withLine(overrides: Overrides, key: string, value: string, matterValue: string): Record<string, string> {
  const next = { ...overrides };
  if (value === matterValue) delete next[key];
  else next[key] = value;
  return next;
}

export function withoutLine(overrides: Overrides, key: string): Record<string, string> {
  const next = { ...overrides };
  delete next[key];
  return next;
}

/** The signature's overrides after the signer changes: lines changed for another attorney are dropped. */
export const overridesForSigner = (overrides: Overrides, previous: string | null, next: string | null): Record<string, string> =>
  previous === next ? { ...overrides } : {};
