import type { EntityRef } from "../common";

// The open tasks of the full sample case, due relative to the day they are
// read, and how many tasks the team has already finished.

export interface SampleTask {
  id: string;
  title: string;
  assignee: string | null;
  /** Days after today it is due, or null when it has no date. */
  dueIn: number | null;
  /** The deadline it works toward. */
  deadline: string | null;
  about: EntityRef | null;
}

export const sampleTasks: readonly SampleTask[] = [
  {
    id: "tk-1",
    title: "Collect the April and May cold-store invoices",
    assignee: "Priya Nand",
    dueIn: 1,
    deadline: "Close of fact discovery",
    about: { kind: "count", id: "1", label: "Count I · Breach of Contract" },
  },
  {
    id: "tk-2",
    title: "Draft the responses to Castellan's second requests",
    assignee: "Dana Whitlock",
    dueIn: 0,
    deadline: "Serve responses to Castellan's second requests for production",
    about: { kind: "request", id: "rs-9", label: "Defendants’ Second Requests for Production" },
  },
  {
    id: "tk-3",
    title: "Send Dr. Feld the lab results for lot 22",
    assignee: "Priya Nand",
    dueIn: 3,
    deadline: "Disclose expert witnesses",
    about: { kind: "witness", id: "w-feld", label: "Dr. Miriam Feld" },
  },
  {
    id: "tk-4",
    title: "Confirm who can authenticate the certificate of analysis",
    assignee: null,
    dueIn: null,
    deadline: null,
    about: { kind: "evidence", id: "msc-000230", label: "MSC-000230" },
  },
];

/** Tasks of the sample case already done. */
export const sampleTasksDone = 11;
