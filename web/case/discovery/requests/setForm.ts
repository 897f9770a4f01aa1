import type { RequestDirection, RequestKind, ServiceMethod } from "../../../api/enums";
import type { RequestSet } from "../model";
import type { NewSet, SetFields } from "../requestOperations";
import { splitRequests } from "../splitRequests";

// The set editor's fields and what they send: blank texts and dates as null.

export interface SetForm {
  direction: RequestDirection;
  kind: RequestKind;
  title: string;
  otherParty: string;
  served: string;
  method: ServiceMethod | "";
  due: string;
  response: string;
  notes: string;
  requests: string;
}

const orNull = (text: string): string | null => (text.trim() === "" ? null : text.trim());
const day = (value: string | null) => (value ? value.slice(0, 10) : "");

export const newSetForm = (today: string): SetForm => ({
  direction: "SERVED",
  kind: "PRODUCTION",
  title: "",
  otherParty: "",
  served: today,
  method: "EMAIL",
  due: "",
  response: "",
  notes: "",
  requests: "",
});

export const setFormOf = (set: RequestSet & { notes?: string | null }): SetForm => ({
  direction: set.direction,
  kind: set.kind,
  title: set.title,
  otherParty: set.otherParty ?? "",
  served: day(set.servedAt),
  method: set.servedBy ?? "",
  due: day(set.dueAt),
  response: day(set.respondedAt),
  notes: set.notes ?? "",
  requests: "",
});

/** A new set: its requests split from the pasted text and numbered 1, 2, … */
export const newSetOf = (form: SetForm): NewSet => ({
  direction: form.direction,
  kind: form.kind,
  title: form.title.trim(),
  otherParty: orNull(form.otherParty),
  servedAt: orNull(form.served),
  servedBy: form.method || null,
  dueAt: orNull(form.due),
  requests: splitRequests(form.requests).map((text, i) => ({ number: i + 1, text })),
});

/** An edited set's fields; notes only when the editor showed them. */
export function setFieldsOfForm(form: SetForm, withNotes: boolean): Partial<SetFields> {
  const fields: Partial<SetFields> = {
    title: form.title.trim(),
    otherParty: orNull(form.otherParty),
    servedAt: orNull(form.served),
    servedBy: form.method || null,
    dueAt: orNull(form.due),
    respondedAt: orNull(form.response),
  };
  if (withNotes) fields.notes = orNull(form.notes);
  return fields;
}
