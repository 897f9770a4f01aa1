import type { TestimonyStatus } from "../../../api/enums";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { prepTexts } from "../texts";

// The status path of an expected-testimony summary: the witness confirms it,
// an attorney approves it, and an approval can be withdrawn.

export interface StatusAction {
  label: string;
  to: TestimonyStatus;
}

type Rights = Pick<ViewContext, "can" | "readOnly">;

export function statusActions(status: TestimonyStatus, rights: Rights): StatusAction[] {
  if (rights.readOnly) return [];
  const actions: StatusAction[] = [];
  if (status === "AI_DRAFT_UNCONFIRMED" && rights.can("person.edit")) actions.push({ label: prepTexts.recordConfirmation, to: "WITNESS_CONFIRMED" });
  if (status === "WITNESS_CONFIRMED" && rights.can("testimony.approve")) actions.push({ label: prepTexts.approve, to: "ATTORNEY_APPROVED" });
  if (status !== "AI_DRAFT_UNCONFIRMED" && rights.can("testimony.approve")) actions.push({ label: prepTexts.withdraw, to: "AI_DRAFT_UNCONFIRMED" });
  return actions;
}

/** An approved summary needs the approval right as well to be removed. */
export const mayRemoveExpected = (status: TestimonyStatus, rights: Rights): boolean =>
  !rights.readOnly && rights.can("person.edit") && (status !== "ATTORNEY_APPROVED" || rights.can("testimony.approve"));
