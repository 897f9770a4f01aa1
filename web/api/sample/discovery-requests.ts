import { localDay } from "../days";
import type { AdmissionAnswer, RequestDirection, RequestKind, ServiceMethod } from "../enums";

// The discovery sets of the sample case (Meridian Supply v. Castellan Foods):
// five served by the firm, four served on it by the defendants' counsel.
// Counters, due dates and statuses are worked out by the sample backend.

export interface SampleRequestItem {
  text: string;
  objections?: string;
  response?: string;
  admission?: AdmissionAnswer;
}

export interface SampleRequestRecord {
  id: string;
  direction: RequestDirection;
  kind: RequestKind;
  title: string;
  otherParty: string;
  /** The day it was served. */
  served: string;
  servedBy: ServiceMethod;
  /** The day the answer came, or null. */
  responded: string | null;
  notes: string | null;
  /** The production that answers the set. */
  production: { id: string; label: string } | null;
  items: SampleRequestItem[];
}

/** The local day `days` before today (YYYY-MM-DD): the newest sets stay current whenever the sample runs. */
export function daysAgo(days: number): string {
  const now = new Date();
  return localDay(new Date(now.getFullYear(), now.getMonth(), now.getDate() - days));
}

const defendants = "Castellan Foods, LLC (Pryce Holloway LLP)";
const objection = "Overbroad and unduly burdensome as to time; seeks documents not relevant to any claim or defense.";

export const sampleRequestRecords = (): SampleRequestRecord[] => [
  {
    id: "rs-1",
    direction: "SERVED",
    kind: "PRODUCTION",
    title: "Plaintiff’s First Requests for Production",
    otherParty: defendants,
    served: "2024-10-07",
    servedBy: "EMAIL",
    responded: "2024-11-08",
    notes: "Castellan produced CFL-000001 to CFL-000512 in answer; the receiving logs came late.",
    production: { id: "prod-3", label: "Castellan Production Vol. 1" },
    items: [
      { text: "All receiving logs for deliveries of processed vegetable base from March 1 to May 31, 2024.", response: "Castellan will produce the receiving logs for the period." },
      { text: "All documents concerning the quality hold placed on lot 22.", response: "Produced at CFL-000455." },
      { text: "All communications between Paul Iverson and Meridian concerning payment of Invoices 114, 118 and 121.", objections: objection, response: "Subject to the objection, responsive emails will be produced." },
      { text: "All documents showing payments made by Castellan to Meridian in 2024.", response: "Castellan made no payments on the invoices at issue." },
    ],
  },
  {
    id: "rs-2",
    direction: "SERVED",
    kind: "INTERROGATORIES",
    title: "Plaintiff’s First Interrogatories",
    otherParty: defendants,
    served: "2024-10-07",
    servedBy: "EMAIL",
    responded: "2024-11-08",
    notes: null,
    production: null,
    items: [
      { text: "Identify every person who inspected lot 22 on receipt.", response: "Freya Lund and Simone Delacroix." },
      { text: "State every reason for withholding payment of Invoice 114.", objections: "Calls for privileged communications with counsel." },
      { text: "Identify every complaint Castellan made to Meridian about the quality of the goods before June 1, 2024.", response: "The QA hold notice of April 10, 2024." },
    ],
  },
  {
    id: "rs-3",
    direction: "SERVED",
    kind: "ADMISSION",
    title: "Plaintiff’s First Requests for Admission",
    otherParty: defendants,
    served: "2024-12-02",
    servedBy: "ELECTRONIC_FILING",
    responded: "2025-01-06",
    notes: null,
    production: null,
    items: [
      { text: "Admit that Castellan signed the Supply Agreement on March 2, 2021.", admission: "ADMITTED", response: "Admitted." },
      { text: "Admit that Castellan received Invoice 114.", admission: "ADMITTED", response: "Admitted." },
      { text: "Admit that Castellan did not reject the March deliveries in writing.", admission: "PARTIAL", response: "Admitted as to the March deliveries other than lot 22." },
      { text: "Admit that the goods in lot 22 conformed to the agreed quality standard.", admission: "DENIED", response: "Denied." },
      { text: "Admit that Castellan used the goods in lot 22 in its own products.", admission: "UNABLE", response: "After reasonable inquiry Castellan cannot admit or deny." },
    ],
  },
  {
    id: "rs-4",
    direction: "SERVED",
    kind: "PRODUCTION",
    title: "Plaintiff’s Second Requests for Production",
    otherParty: defendants,
    served: daysAgo(5),
    servedBy: "EMAIL",
    responded: null,
    notes: null,
    production: null,
    items: [
      { text: "All documents concerning Castellan’s use or resale of goods from lot 22." },
      { text: "All cold-store records for goods received from Meridian in April 2024." },
    ],
  },
  {
    id: "rs-5",
    direction: "SERVED",
    kind: "INTERROGATORIES",
    title: "Plaintiff’s Second Interrogatories",
    otherParty: defendants,
    served: "2025-09-15",
    servedBy: "MAIL",
    responded: null,
    notes: null,
    production: null,
    items: [{ text: "Identify every customer to whom Castellan sold products made with goods from lot 22." }, { text: "State the quantity of lot 22 goods Castellan destroyed, with the date and manner." }],
  },
  {
    id: "rs-6",
    direction: "RECEIVED",
    kind: "PRODUCTION",
    title: "Defendants’ First Requests for Production",
    otherParty: defendants,
    served: "2024-10-21",
    servedBy: "EMAIL",
    responded: "2024-11-22",
    notes: "Answered by Meridian Production Vol. 1.",
    production: { id: "prod-1", label: "Meridian Production Vol. 1" },
    items: [
      { text: "All documents concerning the manufacture and testing of lot 22.", response: "Meridian will produce the certificate of analysis and the batch records." },
      { text: "All communications with Northgate Freight concerning the deliveries at issue.", response: "Produced." },
      { text: "All documents concerning Meridian’s damages.", objections: objection, response: "Subject to the objection, the invoices and statement of account will be produced." },
    ],
  },
  {
    id: "rs-7",
    direction: "RECEIVED",
    kind: "INTERROGATORIES",
    title: "Defendants’ First Interrogatories",
    otherParty: defendants,
    served: "2024-10-21",
    servedBy: "EMAIL",
    responded: "2024-11-22",
    notes: null,
    production: null,
    items: [
      { text: "Identify every person with knowledge of the testing of lot 22.", objections: objection },
      { text: "State the basis for the amount claimed for storage and re-delivery.", objections: "Premature; expert discovery has not begun." },
    ],
  },
  {
    id: "rs-8",
    direction: "RECEIVED",
    kind: "ADMISSION",
    title: "Defendants’ First Requests for Admission",
    otherParty: defendants,
    served: "2025-09-22",
    servedBy: "HAND",
    responded: null,
    notes: null,
    production: null,
    items: [
      { text: "Admit that lot 22 was out of tolerance when it left Meridian’s plant." },
      { text: "Admit that Meridian received the QA hold notice on April 10, 2024." },
      { text: "Admit that Meridian did not offer to replace lot 22." },
    ],
  },
  {
    id: "rs-9",
    direction: "RECEIVED",
    kind: "PRODUCTION",
    title: "Defendants’ Second Requests for Production",
    otherParty: defendants,
    served: daysAgo(37),
    servedBy: "ELECTRONIC_FILING",
    responded: null,
    notes: "Served with the amended scheduling order; counsel is reviewing.",
    production: null,
    items: [{ text: "All board minutes of Meridian from January to June 2024 that mention Castellan." }, { text: "All documents concerning Meridian’s insurance covering the claims." }],
  },
];
