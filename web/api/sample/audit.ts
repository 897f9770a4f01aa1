import type { AuditChannel } from "../enums";
import type { AuditEvent } from "../reports";
import { sampleFirmPeople } from "./firm";
import { sampleMe } from "./user";

// The audit log of the full sample case: 43 entries in time order, served
// newest first. Two people of the firm and the firm's AI agents act in it.

interface Actor {
  id: string | null;
  label: string;
}

/** A person of the firm as the service labels an actor: the name and the sign-in address. */
const member = (id: string): Actor => {
  const person = sampleFirmPeople().items.find((p) => p.id === id)!;
  return { id, label: `${person.name} <${person.email}>` };
};
const whitlock = member(sampleMe.id);
const nand = member("u-nand");
const ai = (agent: string): Actor => ({ id: null, label: `Brivan QOR AI · ${agent}` });

/** The address each person of the firm works from. */
const addresses: Readonly<Record<string, string>> = { [sampleMe.id]: "203.0.113.24", "u-nand": "203.0.113.57" };

type Value = Record<string, string | number | boolean | null> | null;

type Entry = [
  at: string,
  actor: Actor,
  action: string,
  entityType: string,
  entityId: string | null,
  entityLabel: string | null,
  channel: AuditChannel,
  previous: Value,
  next: Value,
];

const entries: readonly Entry[] = [
  ["2024-09-01T08:02:00Z", whitlock, "user_login", "User", sampleMe.id, null, "desktop", null, null],
  ["2024-09-01T08:15:00Z", whitlock, "element.assess", "Element", "c1e1", "Existence of a contract", "desktop", { status: "PARTIALLY_SUPPORTED" }, { status: "SUPPORTED" }],
  ["2024-09-01T09:40:00Z", nand, "user_login", "User", "u-nand", null, "web", null, null],
  ["2024-09-01T09:52:00Z", nand, "evidence.upload", "Evidence", "msc-000320", "MSC-000320", "web", null, { title: "Cold-store temperature log, April 2024" }],
  ["2024-09-02T10:05:00Z", nand, "evidence.register", "Evidence", "msc-000310", "MSC-000310", "desktop", null, { location: "FIRM_DRIVE" }],
  ["2024-09-02T14:05:00Z", whitlock, "gap.update", "Gap", "cg-1", "Cold-store invoices for the held lot", "desktop", { status: "IN_PROGRESS" }, { status: "OPEN" }],
  ["2024-09-03T10:20:00Z", whitlock, "element.assess", "Element", "c1e2", "Plaintiff's performance", "desktop", { status: "EVIDENCE_NEEDED" }, { status: "PARTIALLY_SUPPORTED" }],
  ["2024-09-03T11:02:00Z", nand, "evidence.download", "Evidence", "msc-000201", "MSC-000201", "web", null, null],
  ["2024-09-04T09:12:00Z", ai("Discovery"), "ai.suggestion.create", "Suggestion", "s1", "Iverson's June 12 email concedes the invoiced amount", "system", null, { kind: "FACT" }],
  ["2024-09-04T16:05:00Z", whitlock, "element.confirm", "Element", "c1e1", "Existence of a contract", "desktop", { confirmed: false }, { confirmed: true }],
  ["2024-09-05T08:30:00Z", nand, "evidence.update", "Evidence", "msc-000230", "MSC-000230", "desktop", { custodian: null }, { custodian: "Quality Lab" }],
  ["2024-09-05T11:30:00Z", ai("Unsupported-allegations"), "ai.gap.create", "Gap", "cg-5", "No record shows Castellan used lot 22", "system", null, { severity: "HIGH" }],
  ["2024-09-06T09:00:00Z", whitlock, "privilege.determine", "Evidence", "msc-000330", "MSC-000330", "desktop", { privilege: "ATTORNEY_REVIEW_REQUIRED" }, { privilege: "ATTORNEY_WORK_PRODUCT" }],
  ["2024-09-06T09:04:00Z", whitlock, "evidence.flag", "Evidence", "msc-000301", "MSC-000301", "desktop", { significance: null }, { significance: "CRITICAL" }],
  ["2024-09-06T15:20:00Z", nand, "timeline.update", "TimelineEvent", "te-07", "Receiving log records lot 22 as accepted", "web", { occurredAt: "2024-03-20" }, { occurredAt: "2024-03-21" }],
  ["2024-09-07T10:00:00Z", nand, "evidence.view", "Evidence", "msc-000101", "MSC-000101", "desktop", null, null],
  ["2024-09-07T10:11:00Z", nand, "person.update", "Person", "p-okafor", "Renata Okafor", "desktop", { phone: null }, { phone: "555-0141" }],
  ["2024-09-08T13:45:00Z", whitlock, "witness.designate", "Witness", "w-feld", "Dr. Miriam Feld", "desktop", null, { designation: "Expert" }],
  ["2024-09-09T09:30:00Z", whitlock, "time.record", "TimeEntry", "t-112", "Review of the QA email", "desktop", null, { minutes: 42 }],
  ["2024-09-09T12:00:00Z", ai("Assistant"), "ai.answer", "Question", null, "What did Castellan say about payment?", "system", null, null],
  ["2024-09-10T08:10:00Z", whitlock, "user_login", "User", sampleMe.id, null, "office", null, null],
  ["2024-09-10T08:24:00Z", whitlock, "report.export", "Report", "count-evidence", "Count-by-count evidence", "desktop", null, { format: "docx" }],
  ["2024-09-10T15:20:00Z", whitlock, "gap.create", "Gap", "cg-8", "When Castellan objected to the June statement", "desktop", null, { severity: "HIGH" }],
  ["2024-09-11T09:15:00Z", nand, "evidence.fingerprint_mismatch", "Evidence", "msc-000117", "MSC-000117", "desktop", null, { notified: 2 }],
  ["2024-09-11T11:48:00Z", nand, "production.approve", "Production", "prod-1", "Meridian Production Vol. 1", "web", { status: "DRAFT" }, { status: "APPROVED" }],
  ["2024-09-12T08:45:00Z", nand, "gap.create", "Gap", "cg-9", "No current address for Paul Iverson", "desktop", null, { severity: "LOW" }],
  ["2024-09-12T14:02:00Z", whitlock, "composer.update", "Document", "doc-1", "Motion to compel", "desktop", { status: "DRAFT" }, { status: "ATTORNEY_REVIEW" }],
  ["2024-09-13T10:30:00Z", whitlock, "fact.create", "Fact", "f27", "Fact 27", "desktop", null, { status: "ALLEGED" }],
  ["2024-09-13T10:34:00Z", whitlock, "fact.delete", "Fact", "f28", "Fact 28", "desktop", { status: "ALLEGED" }, null],
  ["2024-09-14T08:02:00Z", ai("Discovery"), "ai.suggestion.create", "Suggestion", "s1", "Iverson's June 12 email concedes the invoiced amount", "system", null, { kind: "FACT" }],
  ["2024-09-14T08:05:00Z", ai("Contradiction"), "ai.suggestion.create", "Suggestion", "s2", "Receiving log shows lot 22 accepted without exception", "system", null, { kind: "ISSUE" }],
  ["2024-09-14T09:10:00Z", whitlock, "suggestion.reject", "Suggestion", "s0", "Duplicate fact about invoice 114", "desktop", { status: "PENDING" }, { status: "REJECTED" }],
  ["2024-09-15T10:41:00Z", ai("Unsupported-allegations"), "ai.suggestion.create", "Suggestion", "s3", "Link the bills of lading to Fact 7", "system", null, { kind: "LINK" }],
  ["2024-09-15T16:00:00Z", nand, "evidence.search", "Evidence", null, null, "desktop", null, null],
  ["2024-09-16T09:05:00Z", whitlock, "case.export", "Matter", "meridian", "Meridian Supply v. Castellan Foods", "desktop", null, { parts: 2 }],
  ["2024-09-16T13:20:00Z", ai("Timeline"), "ai.suggestion.create", "Suggestion", "s4", "QA hold notice was issued a day after the QA email", "system", null, { kind: "FACT" }],
  ["2024-09-17T08:50:00Z", nand, "evidence.upload", "Evidence", "msc-000360", "MSC-000360", "web", null, { title: "Handwritten delivery note" }],
  ["2024-09-17T16:12:00Z", ai("Damages"), "ai.suggestion.create", "Suggestion", "s5", "Months outstanding for the late-fee computation", "system", null, { kind: "DAMAGE_INPUT" }],
  ["2024-09-18T09:00:00Z", whitlock, "suggestion.hold", "Suggestion", "s4", "QA hold notice was issued a day after the QA email", "desktop", { heldAt: null }, { heldAt: "2024-09-18T09:00:00Z" }],
  ["2024-09-18T11:47:00Z", ai("Interview-questions"), "ai.suggestion.create", "Suggestion", "s6", "Ask Delacroix where the April 9 sample was taken", "system", null, { kind: "QUESTION" }],
  ["2024-09-19T08:30:00Z", whitlock, "user_login", "User", sampleMe.id, null, "desktop", null, null],
  ["2024-09-19T08:41:00Z", whitlock, "evidence.update", "Evidence", "msc-000230", "MSC-000230", "desktop", { dateCreated: null }, { dateCreated: "2024-03-18" }],
  ["2024-09-19T10:15:00Z", nand, "time.record", "TimeEntry", "t-131", "Witness outreach", "web", null, { minutes: 30 }],
];

/** An audit entry with the label of what it concerns, which only the sample knows (the service sends none). */
export type SampleAuditEvent = AuditEvent & { entityLabel: string | null };

const toEvent = ([at, actor, action, entityType, entityId, entityLabel, channel, previousValue, newValue]: Entry, i: number): SampleAuditEvent => ({
  id: `ae-${String(i + 1).padStart(3, "0")}`,
  at,
  actorId: actor.id,
  actorLabel: actor.label,
  action,
  entityType,
  entityId,
  entityLabel,
  channel,
  ip: channel === "system" || actor.id === null ? null : (addresses[actor.id] ?? null),
  previousValue,
  newValue,
});

/** The audit log, newest first. */
export const sampleAuditLog: readonly SampleAuditEvent[] = entries.map(toEvent).reverse();

