// An area that scrolls on its own, inside a window that does not.

/**
 * The attributes of an area that scrolls: it takes the keyboard's focus, so that the arrow and page keys
 * scroll it, and it is a region with a name, so that a screen reader says what the focus reached.
 */
export const scrollArea = (name: string) => ({ role: "region", tabIndex: 0, "aria-label": name }) as const;
