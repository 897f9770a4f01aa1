import type { Privilege, Significance } from "../../api/enums";
import type { EvidenceUpdate, SignificanceUpdate } from "../../api/evidence";
import type { BackendKind } from "../../shell/backendChoice";
import { changeSet, type ChangeSet } from "../../shell/changeSet";
import type { EvidenceRecord } from "./records";

// Which fields of an item an edit changes, and the bodies that save them.
// The live service and the sample backend let different fields be edited;
// on the live service the significance travels with its note through the
// flag call, the rest through one PATCH.

export interface EvidenceValues {
  title?: string;
  custodian?: string | null;
  /** An ISO date or date-time; compared and sent by its day. */
  dateCreated?: string | null;
  description?: string | null;
  authenticationNote?: string | null;
  privilege?: Privilege;
  significance?: Significance | null;
  significanceNote?: string | null;
  notes?: string | null;
}

export type EvidenceField = keyof EvidenceValues;

export const editableFields: Readonly<Record<BackendKind, readonly EvidenceField[]>> = {
  live: ["title", "custodian", "dateCreated", "description", "authenticationNote", "privilege", "significance", "significanceNote"],
  sample: ["title", "custodian", "dateCreated", "significance", "description", "notes", "privilege"],
};

const patchFields = ["title", "custodian", "dateCreated", "description", "authenticationNote", "privilege"] as const;

const day = (value: string | null | undefined) => (value ? value.slice(0, 10) : null);

/** Dates are compared by their day; other fields by value. */
function same(field: EvidenceField, now: unknown, next: unknown): boolean {
  if (field === "dateCreated") return day(now as string | null) === day(next as string | null);
  return (now ?? null) === (next ?? null);
}

const flagFields = ["significance", "significanceNote"] as const;

/**
 * The editable fields whose new value differs from the row's, with the row's values for undo; null when
 * nothing changes. On the live service significance and note go together: a change of either carries the
 * other at the row's value (a note changed alone keeps its significance).
 */
export function evidenceChanges(row: Partial<EvidenceRecord>, changes: EvidenceValues, kind: BackendKind): ChangeSet<EvidenceValues> | null {
  const set = changeSet(row, changes, editableFields[kind], same);
  if (!set || kind !== "live" || !flagFields.some((field) => field in set.next)) return set;
  const kept: EvidenceValues = { significance: row.significance ?? null, significanceNote: row.significanceNote ?? null };
  return { next: { ...kept, ...set.next }, back: { ...kept, ...set.back } };
}

/** The PATCH body of the live service, or null when none of its fields is given. */
export function patchBody(values: EvidenceValues): Omit<EvidenceUpdate, "ifVersion"> | null {
  const body: Record<string, unknown> = {};
  for (const field of patchFields) {
    if (!(field in values)) continue;
    const value = values[field] ?? null;
    body[field] = field === "dateCreated" ? day(value as string | null) : value;
  }
  return Object.keys(body).length > 0 ? (body as Omit<EvidenceUpdate, "ifVersion">) : null;
}

/** The live flag call: POST a significance with its trimmed note, DELETE for none, nothing when neither is given. */
export function flagCall(values: EvidenceValues): { method: "POST"; body: SignificanceUpdate } | { method: "DELETE"; body: Record<string, never> } | null {
  if (!("significance" in values) && !("significanceNote" in values)) return null;
  if (!values.significance) return { method: "DELETE", body: {} };
  const note = values.significanceNote?.trim();
  return { method: "POST", body: { significance: values.significance, note: note ? note : null } };
}
