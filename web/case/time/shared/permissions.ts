import type { ViewContext } from "../../../shell/frame/viewContext";
import type { TimeRecord } from "./model";

// Who may do what with time: recording needs "time.record", another
// person's entries and the rates need "time.manage"; a read-only matter
// allows neither.

export interface EntryPermissions {
  edit: boolean;
  approve: boolean;
  unapprove: boolean;
  delete: boolean;
}

export interface TimePermissions {
  record: boolean;
  manage: boolean;
  entry(entry: Pick<TimeRecord, "userId" | "status" | "unsaved">): EntryPermissions;
  /** Expenses change by their own recorder while not billed. */
  expense(expense: { userId: string; status: string }): boolean;
}

export function timePermissions(ctx: Pick<ViewContext, "can" | "readOnly">, userId: string | null): TimePermissions {
  const record = ctx.can("time.record") && !ctx.readOnly;
  const manage = ctx.can("time.manage") && !ctx.readOnly;
  return {
    record,
    manage,
    entry(entry) {
      const mine = userId !== null && entry.userId === userId;
      const own = mine ? record : manage;
      return {
        edit: own && entry.status === "DRAFT",
        approve: own && entry.status === "DRAFT",
        unapprove: own && entry.status === "APPROVED",
        delete: record && mine && entry.status === "DRAFT" && !entry.unsaved,
      };
    },
    expense: (expense) => record && userId !== null && expense.userId === userId && expense.status !== "EXPORTED",
  };
}
