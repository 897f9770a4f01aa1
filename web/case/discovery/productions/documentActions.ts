import { batesRange } from "../../../api/bates";
import type { ProductionItem } from "../../../api/production-sets";

// What can be done to the documents picked in a set: only an open set's
// unstamped documents are withheld, released or removed; stamped ones give
// their ranges to copy.

export interface DocumentActions {
  /** The one document that can be withheld. */
  withhold: ProductionItem | null;
  /** The one withheld document that can be released. */
  release: ProductionItem | null;
  removable: ProductionItem[];
  /** The stamped ranges, one a line when copied. */
  ranges: string[];
}

export function documentActions(picked: readonly ProductionItem[], open: boolean, canEdit: boolean): DocumentActions {
  const editable = open && canEdit ? picked.filter((i) => !i.batesBegin) : [];
  const one = picked.length === 1 && editable.length === 1 ? editable[0]! : null;
  return {
    withhold: one && !one.withheld ? one : null,
    release: one && one.withheld ? one : null,
    removable: editable,
    ranges: picked.filter((i) => i.batesBegin).map((i) => batesRange(i.batesBegin, i.batesEnd)),
  };
}
