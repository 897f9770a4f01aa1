import { backendKind } from "../../../shell/backendChoice";
import type { ViewContext } from "../../../shell/frame/viewContext";
import type { MenuEntry } from "../../../shell/kit/ContextMenu";
import { allowed } from "../../claims/pieces/permissions";
import type { EntryKind, EntryOf } from "./calls";
import { removableTogether, type DisclosureRef } from "./entries";
import type { disclosureOperations } from "./operations";
import { disclosureTexts as t } from "./texts";

// The context menu of disclosed people and documents: removing entries of
// one of the firm's own disclosures, in the sample, with the right to edit them.

const rights = { people: "person.edit", documents: "evidence.edit" } as const;

export function entryMenu<K extends EntryKind>(
  ctx: Pick<ViewContext, "can" | "readOnly">,
  operations: ReturnType<typeof disclosureOperations>,
  what: K,
  picked: readonly (EntryOf<K> & { disclosure: DisclosureRef })[],
): MenuEntry[] {
  const together = removableTogether(picked);
  if (!together || backendKind() === "live" || !allowed(ctx, rights[what])) return [];
  return [{ label: t.removeFrom(together.disclosure.title), danger: true, onSelect: () => void operations.remove(together.disclosure, what, together.entries) }];
}

/** Whether entries of this kind can be added to the disclosure here. */
export const canAddEntry = (ctx: Pick<ViewContext, "can" | "readOnly">, what: EntryKind, disclosure: DisclosureRef): boolean =>
  backendKind() !== "live" && disclosure.direction === "SERVED" && allowed(ctx, rights[what]);
