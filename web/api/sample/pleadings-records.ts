import type { ResponseKind } from "../enums";
import { sampleAllegationRecords, sampleFactRecords } from "./claims-records";
import { builtInMatters, sampleCaseMatterId } from "./matters";

// The four pleadings of the sample case, paragraph by paragraph: the
// complaint (its allegations are those the claims sections cite), the answer
// and counterclaim, the reply, and the amended complaint.

export type SampleParagraphType = "ALLEGATION" | "INCORPORATION" | "RESPONSE" | "DEFENSE" | "PRAYER";

export interface SampleResponse {
  kind: ResponseKind;
  pleadingId: string;
  number: string;
  text: string;
  note: string | null;
}

export interface SampleParagraph {
  id: string;
  number: string;
  ordinal: number;
  page: number;
  heading: string;
  type: SampleParagraphType;
  text: string;
  counts: number[];
  /** Fact ids ("f{n}"). */
  facts: string[];
  response: SampleResponse | null;
  answers: { pleadingId: string; number: string } | null;
}

export interface SamplePleadingRecord {
  id: string;
  title: string;
  kind: "COMPLAINT" | "ANSWER" | "REPLY" | "AMENDED_PLEADING";
  filedBy: string;
  filedAt: string;
  respondsTo: string | null;
  paragraphs: SampleParagraph[];
}

const matter = builtInMatters.find((m) => m.id === sampleCaseMatterId)!;
export const samplePleadingCourt = matter.court!;
export const samplePleadingDocket = matter.caseNumber!;
const defendants = "Castellan Foods, LLC and Tobias Castellan";

const page = (n: number) => 1 + Math.floor((n + 3) / 5);

const headingOf = (n: number): string =>
  n <= 6
    ? "Parties"
    : n <= 10
      ? "Jurisdiction and Venue"
      : n <= 30
        ? "General Allegations"
        : n <= 37
          ? "First Claim: Breach of Contract"
          : n <= 61
            ? "Second Claim: Account Stated"
            : n <= 80
              ? "Third Claim: Unjust Enrichment"
              : n <= 86
                ? "Damages"
                : "Prayer for Relief";

const countsOf = (n: number): number[] =>
  n >= 31 && n <= 37 ? [1] : n >= 38 && n <= 61 ? [2] : n >= 62 && n <= 80 ? [3] : n >= 11 && n <= 16 ? [1] : n >= 17 && n <= 24 ? [2] : n >= 25 && n <= 30 ? [1, 3] : n >= 81 && n <= 84 ? [1, 2, 3] : [];

const incorporations = [31, 38, 62];
const admitted = [1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 17, 22, 23, 24];
const lacksKnowledge = [5, 6, 21, 27, 44, 69];
const noResponseRequired = [31, 38, 62, 36, 37, 60, 61, 79, 80, 85, 86];
const partial: Readonly<Record<number, string>> = {
  18: "Defendant admits that lot 22 was delivered on March 21, 2024, and denies that it was accepted.",
  19: "Defendant admits that Schedule B states the standards and denies that lot 22 met them.",
  20: "Defendant admits that it wrote on April 9, 2024, and denies that this was its first concern.",
  25: "Defendant admits that it has not paid Invoice 114 and denies that any sum is owed.",
};
const notes: Readonly<Record<number, string>> = {
  18: "Acceptance is the point in dispute; the receiving log CFL-000412 bears on it.",
  22: "Admitting the invoice amount narrows Count II to the defenses.",
};

const responseKindOf = (n: number): ResponseKind =>
  admitted.includes(n) ? "ADMITTED" : lacksKnowledge.includes(n) ? "LACKS_KNOWLEDGE" : noResponseRequired.includes(n) ? "NO_RESPONSE_REQUIRED" : partial[n] ? "PARTIAL" : "DENIED";

/** The text a party's response of a kind gives to paragraph n. */
export function sampleResponseText(kind: ResponseKind, party: string, n: string, own?: string): string {
  switch (kind) {
    case "ADMITTED":
      return `${party} admits the allegations of Paragraph ${n}.`;
    case "DENIED":
      return `${party} denies the allegations of Paragraph ${n}.`;
    case "LACKS_KNOWLEDGE":
      return `${party} is without knowledge or information sufficient to form a belief as to the truth of the allegations of Paragraph ${n}, and therefore denies them.`;
    case "NO_RESPONSE_REQUIRED":
      return `Paragraph ${n} states legal conclusions or incorporates other paragraphs, to which no response is required. To the extent a response is required, ${party} denies the allegations of Paragraph ${n}.`;
    case "PARTIAL":
      return own ?? `${party} admits in part and denies in part the allegations of Paragraph ${n}.`;
    default:
      return `${party} responds to Paragraph ${n}.`;
  }
}

const allegationText = new Map(sampleAllegationRecords().map((a) => [a.p, a.text]));
const factsByParagraph = (() => {
  const map = new Map<number, string[]>();
  for (const f of sampleFactRecords()) for (const p of f.para) map.set(p, [...(map.get(p) ?? []), `f${f.n}`]);
  return map;
})();

function complaintText(n: number): string {
  const known = allegationText.get(n);
  if (known) return known;
  if (incorporations.includes(n)) return `Meridian repeats and incorporates the allegations of Paragraphs 1 through ${n - 1}.`;
  if (n >= 87) return n === 87 ? "Meridian asks for judgment against Castellan for $146,355.00, with interest." : "Meridian asks for its costs and such other relief as the Court finds just.";
  return `${headingOf(n)}: Meridian alleges the matters stated in paragraph ${n} of this Complaint.`;
}

function complaint(): SampleParagraph[] {
  return Array.from({ length: 88 }, (_, i) => {
    const n = i + 1;
    const type: SampleParagraphType = incorporations.includes(n) ? "INCORPORATION" : n >= 87 ? "PRAYER" : "ALLEGATION";
    const kind = responseKindOf(n);
    return {
      id: `complaint-${n}`,
      number: String(n),
      ordinal: n,
      page: page(n),
      heading: headingOf(n),
      type,
      text: complaintText(n),
      counts: countsOf(n),
      facts: factsByParagraph.get(n) ?? [],
      response: type === "PRAYER" ? null : { kind, pleadingId: "answer", number: String(n), text: sampleResponseText(kind, "Defendant", String(n), partial[n]), note: notes[n] ?? null },
      answers: null,
    };
  });
}

const defenses = [
  "The Complaint fails to state a claim upon which relief can be granted.",
  "Meridian's claims are barred because lot 22 did not conform to Schedule B.",
  "Castellan rejected lot 22 within a reasonable time after delivery.",
  "Meridian failed to mitigate its damages.",
  "Any sum owed is subject to set-off for Castellan's costs of storage and disposal.",
  "Count III is barred because an express contract governs the subject matter.",
  "Meridian's claims are barred in part by the doctrine of waiver.",
];

const counterclaimKinds: readonly ResponseKind[] = ["NO_RESPONSE_REQUIRED", "ADMITTED", "ADMITTED", "DENIED", "DENIED", "PARTIAL", "DENIED", "LACKS_KNOWLEDGE", "DENIED", "DENIED", "DENIED", "DENIED", "DENIED"];
const counterclaimText = (n: number): string =>
  n === 1
    ? "Castellan repeats and incorporates the allegations of its Answer and Affirmative Defenses."
    : n === 14
      ? "Castellan asks for judgment against Meridian for its storage, disposal and cover costs, with interest."
      : `Counterclaim: Castellan alleges the matters stated in paragraph ${n} of its Counterclaim.`;

function answer(complaintParagraphs: readonly SampleParagraph[]): SampleParagraph[] {
  const responses = complaintParagraphs.filter((p) => p.response).map(
    (p, i): SampleParagraph => ({
      id: `answer-${p.number}`,
      number: p.number,
      ordinal: i + 1,
      page: page(i + 1),
      heading: "Answer",
      type: "RESPONSE",
      text: p.response!.text,
      counts: p.counts,
      facts: [],
      response: null,
      answers: { pleadingId: "complaint", number: p.number },
    }),
  );
  const defensesFrom = responses.length;
  const defenseParagraphs = defenses.map(
    (text, i): SampleParagraph => ({
      id: `answer-${89 + i}`,
      number: String(89 + i),
      ordinal: defensesFrom + i + 1,
      page: page(defensesFrom + i + 1),
      heading: "Affirmative Defenses",
      type: "DEFENSE",
      text,
      counts: [],
      facts: [],
      response: null,
      answers: null,
    }),
  );
  const counterFrom = defensesFrom + defenses.length;
  const counterclaim = Array.from({ length: 14 }, (_, i): SampleParagraph => {
    const n = i + 1;
    const type: SampleParagraphType = n === 1 ? "INCORPORATION" : n === 14 ? "PRAYER" : "ALLEGATION";
    const kind = counterclaimKinds[i];
    return {
      id: `answer-cc-${n}`,
      number: `Counterclaim ${n}`,
      ordinal: counterFrom + n,
      page: page(counterFrom + n),
      heading: "Counterclaim",
      type,
      text: counterclaimText(n),
      counts: [],
      facts: [],
      response: kind ? { kind, pleadingId: "reply", number: String(n), text: sampleResponseText(kind, "Meridian", String(n)), note: null } : null,
      answers: null,
    };
  });
  return [...responses, ...defenseParagraphs, ...counterclaim];
}

function reply(answerParagraphs: readonly SampleParagraph[]): SampleParagraph[] {
  const responses = answerParagraphs
    .filter((p) => p.heading === "Counterclaim" && p.response)
    .map(
      (p, i): SampleParagraph => ({
        id: `reply-${i + 1}`,
        number: String(i + 1),
        ordinal: i + 1,
        page: page(i + 1),
        heading: "Responses to the Counterclaim",
        type: "RESPONSE",
        text: p.response!.text,
        counts: [],
        facts: [],
        response: null,
        answers: { pleadingId: "answer", number: p.number },
      }),
    );
  const replyDefenses = ["The Counterclaim fails to state a claim.", "Castellan accepted lot 22 and waived any objection.", "Castellan's claimed costs were not caused by Meridian."].map(
    (text, i): SampleParagraph => ({
      id: `reply-d${i + 1}`,
      number: String(responses.length + i + 1),
      ordinal: responses.length + i + 1,
      page: page(responses.length + i + 1),
      heading: "Affirmative Defenses",
      type: "DEFENSE",
      text,
      counts: [],
      facts: [],
      response: null,
      answers: null,
    }),
  );
  return [...responses, ...replyDefenses];
}

function amended(complaintParagraphs: readonly SampleParagraph[]): SampleParagraph[] {
  const kept = complaintParagraphs.slice(0, 86).map((p) => ({
    ...p,
    id: `amended-complaint-${p.number}`,
    response: null,
    text: p.ordinal <= 3 ? `${p.text} (as amended to state the party's full name and principal place of business)` : p.text,
  }));
  const added = [87, 88, 89, 90, 91, 92].map(
    (n): SampleParagraph => ({
      id: `amended-complaint-${n}`,
      number: String(n),
      ordinal: n,
      page: page(n),
      heading: n <= 90 ? "Personal Liability of Tobias Castellan" : "Prayer for Relief",
      type: n <= 90 ? "ALLEGATION" : "PRAYER",
      text: n <= 90 ? `Tobias Castellan directed the withholding of payment described in paragraph ${n - 62} of this Amended Complaint.` : complaintText(n - 4),
      counts: n <= 90 ? [1, 2, 3] : [],
      facts: [],
      response: null,
      answers: null,
    }),
  );
  return [...kept, ...added];
}

export function samplePleadingRecords(): SamplePleadingRecord[] {
  const c = complaint();
  const a = answer(c);
  return [
    { id: "complaint", title: "Complaint", kind: "COMPLAINT", filedBy: "Plaintiff", filedAt: "2024-06-14T12:00:00Z", respondsTo: null, paragraphs: c },
    { id: "answer", title: "Answer, Affirmative Defenses and Counterclaim", kind: "ANSWER", filedBy: defendants, filedAt: "2024-08-05T12:00:00Z", respondsTo: "complaint", paragraphs: a },
    { id: "reply", title: "Reply to Counterclaim", kind: "REPLY", filedBy: "Plaintiff", filedAt: "2024-09-09T12:00:00Z", respondsTo: "answer", paragraphs: reply(a) },
    { id: "amended-complaint", title: "First Amended Complaint", kind: "AMENDED_PLEADING", filedBy: "Plaintiff", filedAt: "2025-02-03T12:00:00Z", respondsTo: null, paragraphs: amended(c) },
  ];
}
