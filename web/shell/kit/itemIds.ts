import { useId } from "react";

// A list that keeps the keyboard's focus on itself (or on the field that steers it) while its keys move
// a highlight (a grid's current row, a list box's option) names that item in aria-activedescendant (a
// grid names its row's first cell), so that a screen reader follows the keys. The item's id comes from
// the list's own useId, unique in the page, and the item's own key, so it stays the same however the
// list is sorted or filtered; the key is escaped, since an id reference holds no blanks.

/** The element id of the item `key` of the list whose own id is `list`. */
export const itemId = (list: string, key: string | number): string => `${list}-${encodeURIComponent(key)}`;

/** The element id of each item of this list, by the item's key. */
export function useItemIds(): (key: string | number) => string {
  const list = useId();
  return (key) => itemId(list, key);
}
