// A list of choices whose box also says, in place of its rows, that it is loading or found nothing.

/**
 * The box's role and name: a listbox's while it holds options, none while it shows its word for having
 * none. A listbox holds options alone, and a box with no role may not carry a name.
 */
export const listboxWhile = (hasOptions: boolean, label: string) => (hasOptions ? ({ role: "listbox", "aria-label": label } as const) : {});
