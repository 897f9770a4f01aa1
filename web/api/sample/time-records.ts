import type { EntityRef } from "../common";
import type { Expense, Rate, SampleTimeEntry, TimeKeeper } from "../time";
import { sampleUploader } from "./evidence-rows";
import { sampleCaseMatterId } from "./matter-list";
import { sampleMe } from "./user";

// The time and billing records of the full sample case, built from the day
// the page loads: the lead attorney and the paralegal with their firm-wide
// rates, entries on each weekday of the last eight days (today's captured,
// those five or more days old billed, the rest approved), and four expenses.

export const samplePeople: readonly TimeKeeper[] = [
  { id: sampleMe.id, name: sampleMe.name, role: "LEAD_ATTORNEY" },
  { id: "u-nand", name: sampleUploader, role: "PARALEGAL" },
];

const [lead, paralegal] = samplePeople as [TimeKeeper, TimeKeeper];

export const sampleRateRecords = (): Rate[] => [
  { id: "r-whitlock", userId: lead.id, userName: lead.name, matterId: null, centsPerHour: 45_000, effectiveFrom: "2024-01-01T00:00:00Z", note: "Partner rate" },
  { id: "r-nand", userId: paralegal.id, userName: paralegal.name, matterId: null, centsPerHour: 17_500, effectiveFrom: "2024-01-01T00:00:00Z", note: "Paralegal rate" },
];

/** The case items sample entries relate to; the entry sheet offers them too. */
export const sampleTimeReferences: readonly EntityRef[] = [
  { kind: "evidence", id: "msc-000301", label: "MSC-000301 Email: Delacroix re out-of-tolerance batch" },
  { kind: "evidence", id: "cfl-000455", label: "CFL-000455 Castellan QA hold notice" },
  { kind: "evidence", id: "msc-000201", label: "MSC-000201 Invoice 114 — March deliveries" },
  { kind: "request", id: "rfp-1", label: "First Requests for Production" },
  { kind: "witness", id: "w-iverson", label: "Paul Iverson" },
  { kind: "pleading", id: "pl-complaint", label: "Complaint" },
];

const [qaEmail, holdNotice, invoice, requests, iverson, complaint] = sampleTimeReferences as [EntityRef, EntityRef, EntityRef, EntityRef, EntityRef, EntityRef];

interface Work {
  who: TimeKeeper;
  start: string;
  minutes: number;
  narrative: string;
  task: string | null;
  activity: string | null;
  about: EntityRef | null;
  billable?: boolean;
}

/** The work of one day, cycling through the week's pattern. */
const pattern: readonly (readonly Work[])[] = [
  [
    { who: lead, start: "09:00", minutes: 90, narrative: "Reviewed QA correspondence on the out-of-tolerance batch", task: "L120", activity: "A104", about: qaEmail },
    { who: paralegal, start: "13:30", minutes: 50, narrative: "Indexed the defendants' production, receiving logs", task: "L320", activity: "A110", about: holdNotice },
  ],
  [
    { who: lead, start: "10:00", minutes: 50, narrative: "Call with client about the payment hold", task: "L120", activity: "A106", about: invoice },
    { who: paralegal, start: "14:00", minutes: 66, narrative: "Drafted privilege log entries", task: "L320", activity: "A103", about: null },
  ],
  [
    { who: lead, start: "08:30", minutes: 120, narrative: "Drafted responses to the first requests for production", task: "L310", activity: "A103", about: requests },
    { who: lead, start: "15:00", minutes: 24, narrative: "Internal conference on deposition order", task: "L330", activity: "A105", about: null, billable: false },
  ],
  [
    { who: lead, start: "11:30", minutes: 90, narrative: "Outlined the deposition of Paul Iverson", task: "L330", activity: "A101", about: iverson },
    { who: paralegal, start: "09:30", minutes: 42, narrative: "Pulled the complaint exhibits for the deposition binder", task: "L140", activity: "A110", about: complaint },
  ],
];

const two = (n: number) => String(n).padStart(2, "0");
const dayOf = (at: Date) => `${at.getFullYear()}-${two(at.getMonth() + 1)}-${two(at.getDate())}`;
const at = (day: string, time: string, plusMinutes = 0) => new Date(new Date(`${day}T${time}:00`).getTime() + plusMinutes * 60_000).toISOString();
const rateOf = (who: TimeKeeper) => sampleRateRecords().find((r) => r.userId === who.id)!.centsPerHour;

function entry(day: string, work: Work, status: SampleTimeEntry["status"], id: string, approvedAt: string | null): SampleTimeEntry {
  const startedAt = at(day, work.start);
  const endedAt = at(day, work.start, work.minutes);
  return {
    id,
    matterId: sampleCaseMatterId,
    userId: work.who.id,
    userName: work.who.name,
    userRole: work.who.role,
    day,
    startedAt,
    endedAt,
    minutes: work.minutes,
    narrative: work.narrative,
    source: "MANUAL",
    status,
    billable: work.billable ?? true,
    rateCents: rateOf(work.who),
    taskCode: work.task,
    activityCode: work.activity,
    approvedAt,
    exportedAt: status === "EXPORTED" ? approvedAt : null,
    updatedAt: approvedAt ?? endedAt,
    relatesTo: work.about,
    approvedBy: approvedAt ? lead.name : null,
    basis: null,
  };
}

/** Today's captured time: one draft kept by hand and two proposals from activity, not stored yet. */
function captured(day: string): SampleTimeEntry[] {
  const draft = entry(day, pattern[0]![0]!, "DRAFT", "t-today-1", null);
  const proposal = (start: string, minutes: number, narrative: string, about: EntityRef, basis: string[]): SampleTimeEntry => ({
    ...entry(day, { who: lead, start, minutes, narrative, task: "L120", activity: "A104", about }, "DRAFT", "", null),
    id: null,
    source: "AUTOMATIC",
    updatedAt: null,
    basis,
  });
  return [
    draft,
    proposal("11:00", 36, "Reviewed Castellan QA hold notice", holdNotice, ["Evidence viewer: CFL-000455 Castellan QA hold notice", "Facts: Fact 12"]),
    proposal("14:00", 18, "Worked on Count I elements", qaEmail, ["Counts: Breach of Contract"]),
  ];
}

/** The sample entries of the eight days up to `now`. */
export function sampleEntryRecords(now: Date): SampleTimeEntry[] {
  const entries: SampleTimeEntry[] = [];
  for (let back = 7; back >= 0; back--) {
    const date = new Date(now.getFullYear(), now.getMonth(), now.getDate() - back, 12);
    const weekday = date.getDay() !== 0 && date.getDay() !== 6;
    const day = dayOf(date);
    if (back === 0) {
      entries.push(...captured(day));
      continue;
    }
    if (!weekday) continue;
    const status = back >= 5 ? "EXPORTED" : "APPROVED";
    const approvedAt = at(day, "18:00");
    pattern[back % pattern.length]!.forEach((work, i) => entries.push(entry(day, work, status, `t-${day}-${i + 1}`, approvedAt)));
  }
  return entries;
}

/** The four sample expenses: two billed, one recorded, and one not billable. */
export function sampleExpenseRecords(now: Date): Expense[] {
  const day = (back: number) => dayOf(new Date(now.getFullYear(), now.getMonth(), now.getDate() - back, 12));
  const expense = (id: string, back: number, who: TimeKeeper, amountCents: number, description: string, code: string | null, billable: boolean, status: Expense["status"]): Expense => ({
    id,
    userId: who.id,
    userName: who.name,
    day: day(back),
    amountCents,
    description,
    code,
    billable,
    status,
    receipt: null,
    createdAt: at(day(back), "17:00"),
  });
  return [
    expense("x-filing", 6, lead, 6_000, "Filing fee, motion to compel", "E112", true, "EXPORTED"),
    expense("x-copies", 5, paralegal, 3_840, "Copies of the production set", "E101", true, "EXPORTED"),
    expense("x-transcript", 2, lead, 84_275, "Deposition transcript, R. Okafor", "E115", true, "APPROVED"),
    expense("x-lunch", 1, lead, 5_420, "Working lunch with the client", "E111", false, "APPROVED"),
  ];
}
