import type { Suggestion, SuggestionPage } from "../assistant";
import type { SourceKind } from "../enums";
import { sampleCaseMatterId } from "./matter-list";

// The AI suggestions of the full sample case that wait in the review queue.
// The review counter of the sample matter (`sampleBadges.review`) is the
// number of these that are pending.

export interface SampleCitation {
  kind: SourceKind;
  id: string;
  label: string;
}

export interface SampleSuggestion {
  id: string;
  agent: string;
  kind: string;
  title: string;
  payload: { [key: string]: string };
  rationale: string;
  citations: SampleCitation[];
  status: "PENDING" | "ACCEPTED" | "REJECTED";
  createdAt: string;
  heldAt: string | null;
  heldNote: string | null;
}

const suggestion = (
  n: number,
  agent: string,
  kind: string,
  title: string,
  createdAt: string,
  rationale: string,
  citations: SampleCitation[],
  payload: { [key: string]: string },
  held: { at: string; note: string } | null = null,
): SampleSuggestion => ({
  id: `s${n}`,
  agent,
  kind,
  title,
  payload,
  rationale,
  citations,
  status: "PENDING",
  createdAt,
  heldAt: held?.at ?? null,
  heldNote: held?.note ?? null,
});

const evidence = (code: string): SampleCitation => ({ kind: "EVIDENCE", id: code.toLowerCase(), label: code });

const buildSuggestions = (): SampleSuggestion[] => [
  suggestion(
    1,
    "DISCOVERY",
    "FACT",
    "Iverson's June 12 email concedes the invoiced amount",
    "2024-09-14T08:02:00Z",
    "The email questions when payment will be made, not what is owed.",
    [evidence("MSC-000300")],
    { statement: "On June 12, 2024 Castellan's purchasing manager acknowledged the outstanding balance in writing." },
  ),
  suggestion(
    2,
    "CONTRADICTION",
    "ISSUE",
    "Receiving log shows lot 22 accepted without exception",
    "2024-09-14T08:05:00Z",
    "Castellan's own receiving log records no exception for lot 22 on arrival.",
    [evidence("CFL-000412")],
    { title: "Acceptance of lot 22 on arrival", severity: "HIGH" },
  ),
  suggestion(
    3,
    "GAP",
    "LINK",
    "Link the bills of lading to Fact 7",
    "2024-09-15T10:41:00Z",
    "The bills of lading record the delivery dates Fact 7 states.",
    [evidence("MSC-000220"), { kind: "FACT", id: "f7", label: "Fact 7" }],
    { factId: "f7", evidenceCode: "MSC-000220", relation: "SUPPORTS" },
  ),
  suggestion(
    4,
    "TIMELINE",
    "FACT",
    "QA hold notice was issued a day after the QA email",
    "2024-09-16T13:20:00Z",
    "The hold notice is dated April 10, the QA email April 9.",
    [evidence("CFL-000455"), evidence("MSC-000301")],
    { statement: "Castellan placed lot 22 on hold on April 10, 2024." },
    { at: "2024-09-18T09:00:00Z", note: "Waiting for the native file of the hold notice." },
  ),
  suggestion(
    5,
    "DAMAGES",
    "DAMAGE_INPUT",
    "Months outstanding for the late-fee computation",
    "2024-09-17T16:12:00Z",
    "The statement of account shows the oldest invoice four months past due.",
    [evidence("MSC-000210")],
    { damageId: "d-3", label: "Months outstanding", value: "4" },
  ),
  suggestion(
    6,
    "INTERVIEW",
    "QUESTION",
    "Ask Delacroix where the April 9 sample was taken",
    "2024-09-18T11:47:00Z",
    "The sampling point decides whether the moisture reading reflects the goods as delivered.",
    [{ kind: "PERSON", id: "w-delacroix", label: "Simone Delacroix" }],
    { witnessId: "w-delacroix", question: "Where, and by whom, was the April 9 sample taken?" },
  ),
];

/** The review counter of the sample matter: the pending suggestions, 6 at load. */
export const sampleBadges = { review: 6 };

/** The suggestions of the sample case; review decisions change them in place. */
export const sampleSuggestions: SampleSuggestion[] = buildSuggestions();

/** Sets the review counter to the number of pending sample suggestions. */
export function recountSampleReview(): void {
  sampleBadges.review = sampleSuggestions.filter((s) => s.status === "PENDING").length;
}

/** A sample suggestion as the service sends it; the hold keeps the sample's two-field form. */
const wire = (s: SampleSuggestion): Suggestion => ({
  ...s,
  evidenceId: null,
  tone: "amber",
  reasons: [],
  reviewedBy: null,
  reviewedAt: null,
  reviewNote: null,
});

/** The pending suggestions of the review queue: the sample case's, none for another matter. */
export function sampleSuggestionPage(matterId: string): SuggestionPage {
  const items = matterId === sampleCaseMatterId ? sampleSuggestions.filter((s) => s.status === "PENDING").map(wire) : [];
  return { items, nextCursor: null, total: items.length };
}

export type SampleDecision = "accept" | "reject" | "reopen";
const decided: Record<SampleDecision, SampleSuggestion["status"]> = { accept: "ACCEPTED", reject: "REJECTED", reopen: "PENDING" };

/** Accepts, rejects or reopens a sample suggestion and recounts the badge; null when it is not in the matter. */
export function sampleDecideSuggestion(matterId: string, id: string, decision: SampleDecision): { suggestion: Suggestion; outcome: string | null } | null {
  const found = matterId === sampleCaseMatterId ? sampleSuggestions.find((s) => s.id === id) : undefined;
  if (!found) return null;
  found.status = decided[decision];
  recountSampleReview();
  return { suggestion: wire(found), outcome: decision === "reopen" ? null : found.status };
}

/** What a finished sample agent run files: three new pending suggestions in front, numbered on. */
export function addSampleAgentSuggestions(agent: string, now: Date = new Date()): void {
  const next = Math.max(0, ...sampleSuggestions.map((s) => Number(s.id.slice(1)) || 0)) + 1;
  const createdAt = now.toISOString().replace(/\.\d{3}Z$/, "Z");
  const found = [
    suggestion(next, agent, "FACT", "Marsh's June 5 statement lists invoice 121 as unpaid", createdAt,
      "The statement of account shows invoice 121 open with no credit against it.", [evidence("MSC-000210")],
      { statement: "As of June 5, 2024 invoice 121 remained unpaid." }),
    suggestion(next + 1, agent, "ISSUE", "Whether the QA hold excused payment for lot 22", createdAt,
      "Castellan's hold notice is the only document that names a reason for withholding payment.", [evidence("CFL-000455")],
      { title: "Effect of the QA hold on payment", severity: "MEDIUM" }),
    suggestion(next + 2, agent, "LINK", "Link the receiving log to Fact 7", createdAt,
      "The receiving log records the delivery of lot 22 that Fact 7 states.", [evidence("CFL-000412"), { kind: "FACT", id: "f7", label: "Fact 7" }],
      { factId: "f7", evidenceCode: "CFL-000412", relation: "SUPPORTS" }),
  ];
  sampleSuggestions.unshift(...found);
  recountSampleReview();
}
