import { useState } from "react";

// A list of choices whose box also says, in place of its rows, that it is loading or found nothing,
// and the field that steers it while keeping the focus.

/**
 * The box's role and name: a listbox's while it holds options, none while it shows its word for having
 * none. A listbox holds options alone, and a box with no role may not carry a name.
 */
export const listboxWhile = (hasOptions: boolean, label: string) => (hasOptions ? ({ role: "listbox", "aria-label": label } as const) : {});

/**
 * The attributes of a field that steers a list of choices while it keeps the focus: a combobox whose
 * popup is the list box `list`, expanded while the list holds options. One option is highlighted on
 * screen from the start, but the field points at it (`active`, its id) only once the keys have moved
 * the highlight (`steered`, as `useHighlight` keeps it), and no longer once the text changes: while it
 * points at an option this engine tells a screen reader that the option has the focus, not the field,
 * and a field that never seems to take the focus leaves the screen reader reading the page, taking the
 * letters typed for its own commands.
 */
export const comboboxFor = (list: string, hasOptions: boolean, steered: boolean, active: string | undefined) =>
  ({
    role: "combobox",
    "aria-autocomplete": "list",
    "aria-controls": list,
    "aria-expanded": hasOptions,
    "aria-activedescendant": hasOptions && steered ? active : undefined,
  }) as const;

/**
 * The highlighted option of a field's list (its index) and whether the keys have moved it since the
 * text last changed, which is when the field points at it: `point` for the pointer, `steer` for the
 * keys, `restart` when the text changes and the highlight goes back to the first option.
 */
export function useHighlight() {
  const [highlight, setHighlight] = useState({ at: 0, steered: false });
  return {
    ...highlight,
    point: (at: number) => setHighlight((h) => ({ ...h, at })),
    steer: (at: number) => setHighlight({ at, steered: true }),
    restart: () => setHighlight({ at: 0, steered: false }),
  };
}
