// A list of choices whose box also says, in place of its rows, that it is loading or found nothing,
// and the field that steers it while keeping the focus.

/**
 * The box's role and name: a listbox's while it holds options, none while it shows its word for having
 * none. A listbox holds options alone, and a box with no role may not carry a name.
 */
export const listboxWhile = (hasOptions: boolean, label: string) => (hasOptions ? ({ role: "listbox", "aria-label": label } as const) : {});

/**
 * The attributes of a field that steers a list of choices while it keeps the focus: a combobox whose
 * popup is the list box `list`. While the list holds options one of them is highlighted, and the field
 * points at it (`active`, its id), so that a screen reader says each move; with no options it is
 * collapsed and points at none.
 */
export const comboboxFor = (list: string, active: string | undefined) =>
  ({
    role: "combobox",
    "aria-autocomplete": "list",
    "aria-controls": list,
    "aria-expanded": active !== undefined,
    "aria-activedescendant": active,
  }) as const;
