import type { LinkRef } from "../../../api/common";
import { countNumberOf } from "../calls";
import type { CountOption } from "../model";
import { numberOfDigits } from "../shared";

// Which counts and facts a paragraph can still be linked to.

/** The count options not yet linked to the paragraph, as the references a link takes (id = the count number). */
export function linkableCounts(options: readonly CountOption[], linked: readonly LinkRef[], live: boolean): LinkRef[] {
  return options.flatMap((option) => {
    const n = countNumberOf(option, live);
    return n === null || linked.some((c) => c.id === String(n)) ? [] : [{ id: String(n), label: option.label }];
  });
}

/**
 * Whether the fact number typed is already linked: live by the digits of the
 * linked facts' labels, in the sample by the id "f{n}". A number without
 * digits names no fact and is never "already linked".
 */
export function factAlreadyLinked(number: string, linked: readonly LinkRef[], live: boolean): boolean {
  const n = numberOfDigits(number);
  if (n === null) return false;
  return linked.some((f) => (live ? numberOfDigits(f.label) === n : f.id === `f${n}`));
}
