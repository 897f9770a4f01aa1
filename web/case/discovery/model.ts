import type { LinkRef } from "../../api/common";
import type { DiscoveryRequest, RequestItem } from "../../api/discovery";
import type { GapKind, Severity, WorkStatus } from "../../api/enums";

// The records the discovery views show, adapted from the service's answers.

export interface GapRow {
  id: string;
  kind: GapKind;
  title: string;
  description: string;
  suggestedAction: string | null;
  severity: Severity;
  status: WorkStatus;
  aiGenerated: boolean;
  count: LinkRef | null;
  element: LinkRef | null;
  fact: LinkRef | null;
  person: LinkRef | null;
  paragraph: { pleadingId: string; label: string } | null;
  evidence: string[];
  assignee: string | null;
  createdAt: string;
}

/** What the gap editor gives: the gap's own fields with the count and fact it names. */
export type GapFields = Pick<GapRow, "kind" | "title" | "description" | "suggestedAction" | "severity" | "count" | "fact" | "evidence">;

export interface RequestSet extends Omit<DiscoveryRequest, "statusLabel" | "documentId"> {
  production: LinkRef | null;
}

export interface RequestSetDetail extends RequestSet {
  notes: string | null;
  items: RequestItem[];
}

/** A count as a picker offers it: `id` is the count number as text. */
export type CountOption = LinkRef;

/** An item is answered when it has a response, objections or an admission. */
export const isAnswered = (item: RequestItem): boolean => item.response !== null || item.objections !== null || item.admission !== null;
