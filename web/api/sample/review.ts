import type { EntityRef } from "../common";

// The AI suggestions of the full sample case that wait in the review queue.
// The review counter of the sample matter (`sampleBadges.review`) is the
// number of these that are pending.

export interface SampleSuggestion {
  id: string;
  agent: string;
  kind: string;
  title: string;
  payload: Record<string, unknown>;
  rationale: string;
  citations: EntityRef[];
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
  citations: EntityRef[],
  payload: Record<string, unknown>,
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

const evidence = (code: string): EntityRef => ({ kind: "evidence", id: code.toLowerCase(), label: code });

const buildSuggestions = (): SampleSuggestion[] => [
  suggestion(
    1,
    "FACT_FINDER",
    "FACT",
    "Iverson's June 12 email concedes the invoiced amount",
    "2024-09-14T08:02:00Z",
    "The email questions when payment will be made, not what is owed.",
    [evidence("MSC-000300")],
    { statement: "On June 12, 2024 Castellan's purchasing manager acknowledged the outstanding balance in writing." },
  ),
  suggestion(
    2,
    "CONTRADICTION_FINDER",
    "ISSUE",
    "Receiving log shows lot 22 accepted without exception",
    "2024-09-14T08:05:00Z",
    "Castellan's own receiving log records no exception for lot 22 on arrival.",
    [evidence("CFL-000412")],
    { title: "Acceptance of lot 22 on arrival", severity: "HIGH" },
  ),
  suggestion(
    3,
    "LINKER",
    "LINK",
    "Link the bills of lading to Fact 7",
    "2024-09-15T10:41:00Z",
    "The bills of lading record the delivery dates Fact 7 states.",
    [evidence("MSC-000220"), { kind: "fact", id: "f7", label: "Fact 7" }],
    { factId: "f7", evidenceCode: "MSC-000220", relation: "SUPPORTS" },
  ),
  suggestion(
    4,
    "FACT_FINDER",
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
    "DAMAGES_ANALYST",
    "DAMAGE_INPUT",
    "Months outstanding for the late-fee computation",
    "2024-09-17T16:12:00Z",
    "The statement of account shows the oldest invoice four months past due.",
    [evidence("MSC-000210")],
    { damageId: "d-3", label: "Months outstanding", value: "4" },
  ),
  suggestion(
    6,
    "WITNESS_PREP",
    "QUESTION",
    "Ask Delacroix where the April 9 sample was taken",
    "2024-09-18T11:47:00Z",
    "The sampling point decides whether the moisture reading reflects the goods as delivered.",
    [{ kind: "witness", id: "w-delacroix", label: "Simone Delacroix" }],
    { witnessId: "w-delacroix", question: "Where, and by whom, was the April 9 sample taken?" },
  ),
];

/** The suggestions of the sample case; review decisions change them in place. */
export const sampleSuggestions: SampleSuggestion[] = buildSuggestions();
