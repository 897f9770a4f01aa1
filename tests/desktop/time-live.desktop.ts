import { afterAll, beforeAll, describe, expect, test } from "vitest";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import {
  DayRangeQuerySchema,
  DayRangeSchema,
  ExpenseListSchema,
  RateListSchema,
  TimeEntryCreateSchema,
  TimeEntryIdsSchema,
  TimeEntryListSchema,
  TimeEntrySchema,
  TimeKeeperListSchema,
  TimePingSchema,
  TimerBodySchema,
  TimerStateSchema,
  type TimeEntry,
} from "../../web/api/time";
import type { Driver } from "./driver";
import { closeLiveCase, openLiveCase, startLiveProgram } from "./support/liveCase";
import { pageActions } from "./support/pages";
import { answerSessionRoutes, fictitiousMatter, recordingStandIn, type StandInCall } from "./support/standIn";
import { screenshotDisplay, waitFor, type Session } from "./webdriver";

// The time section in the program's case window against a loopback stand-in for the service: the
// day's entries (one stored, one captured and not stored yet), the timer started and stopped,
// the day approved (the captured entry stored first, then every id approved), and the service's
// LEDES file saved where the save dialog says. The stand-in holds every request and answer to
// the contract's schemas.

const work = mkdtempSync(join(tmpdir(), "hv-time-live-"));
const answers = join(work, "dialog-answers.json");
const saved = join(work, "invoice.txt");
const ledes = "LEDES1998B[]\r\nINVOICE_DATE|INVOICE_NUMBER[]\r\n20241003|202410-m1[]\r\n";

let driver: Driver;
let session: Session;
const { value, until, click, type, openSection } = pageActions(() => session);
let origin = "";
const two = (n: number) => String(n).padStart(2, "0");
const now = new Date();
const today = `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}`;
const at = (hour: number) => new Date(now.getFullYear(), now.getMonth(), now.getDate(), hour).toISOString();

const entry = (over: Partial<TimeEntry>): TimeEntry => ({
  id: "t-1",
  matterId: "m1",
  userId: "u1",
  userName: "Avery Counsel",
  userRole: "LEAD_ATTORNEY",
  day: today,
  startedAt: at(9),
  endedAt: at(10),
  minutes: 60,
  narrative: "Reviewed the delivery schedule",
  source: "MANUAL",
  status: "DRAFT",
  billable: true,
  rateCents: 40_000,
  taskCode: "L120",
  activityCode: "A104",
  approvedAt: null,
  exportedAt: null,
  updatedAt: at(10),
  ...over,
});

const entries: TimeEntry[] = [entry({}), entry({ id: null, startedAt: at(11), endedAt: at(12), narrative: "Read the carrier's letter", source: "AUTOMATIC", updatedAt: null })];
let running: TimeEntry | null = null;
let serial = 0;

/** The service's side: the session, and the time entries, days, timer, people, expenses, rates, pings and LEDES file. */
function route({ request, response, method, path, url, body, json, refuse, noContent }: StandInCall): void {
  const query = () => Object.fromEntries(url.searchParams);

  if (answerSessionRoutes(tokens, fictitiousMatter(), request, path, body, json)) return;
  const time = path.startsWith("/api/v1/matters/m1/time") ? path.slice("/api/v1/matters/m1/time".length) : null;
  if (time === "/entries" && method === "GET") {
    held(DayRangeQuerySchema, query(), "the entry list's query");
    const items = [...entries, ...(running ? [running] : [])];
    return json(200, { items, total: items.length }, TimeEntryListSchema);
  }
  if (time === "/entries" && method === "POST") {
    held(TimeEntryCreateSchema, body, "the new entry");
    const created = entry({ ...(body as Partial<TimeEntry>), id: `t-new-${++serial}` });
    const captured = entries.findIndex((e) => e.id === null && e.startedAt === created.startedAt);
    if (captured >= 0) entries.splice(captured, 1);
    entries.push(created);
    return json(201, created, TimeEntrySchema);
  }
  const decide = time && /^\/days\/(\d{4}-\d{2}-\d{2})\/(approve|unapprove)$/.exec(time);
  if (decide && method === "POST") {
    held(TimeEntryIdsSchema, body, "the approved ids");
    for (const e of entries) if ((body as { entryIds: string[] }).entryIds.includes(e.id ?? "")) e.status = decide[2] === "approve" ? "APPROVED" : "DRAFT";
    return noContent();
  }
  if (time === "/timer") return json(200, { entry: running, matterName: running ? "Fictitious v. Example" : null }, TimerStateSchema);
  if (time === "/timer/start" && method === "POST") {
    held(TimerBodySchema, body, "the timer's start");
    if (running) return refuse(409, "conflict", "A timer is already running.");
    running = entry({ id: `t-run-${++serial}`, status: "RUNNING", startedAt: new Date().toISOString(), endedAt: null, minutes: 0, narrative: (body as { narrative: string }).narrative });
    return json(201, running, TimeEntrySchema);
  }
  if (time === "/timer/stop" && method === "POST") {
    held(TimerBodySchema, body, "the timer's stop");
    if (!running) return refuse(409, "conflict", "No timer is running.");
    entries.push({ ...running, status: "DRAFT", endedAt: new Date().toISOString(), minutes: 6 });
    running = null;
    return noContent();
  }
  if (time === "/people") return json(200, { items: [{ id: "u1", name: "Avery Counsel", role: "LEAD_ATTORNEY" }], total: 1 }, TimeKeeperListSchema);
  if (time === "/expenses") {
    held(DayRangeQuerySchema, query(), "the expense list's query");
    return json(200, { items: [], total: 0 }, ExpenseListSchema);
  }
  if (time === "/rates") return json(200, { items: [], total: 0 }, RateListSchema);
  if (time === "/ping" && method === "POST") {
    held(TimePingSchema, body, "the time ping");
    return noContent();
  }
  if (time === "/ledes") {
    held(DayRangeSchema, query(), "the LEDES range");
    return void response.writeHead(200, { "content-type": "text/plain" }).end(ledes);
  }
  return refuse(404, "not_found", "Not found.");
}

const standIn = recordingStandIn(route, { query: true });
const { server: service, seen, breaches, held, tokens } = standIn;

const toasts = () => session.execute<string[]>(`return [...document.querySelectorAll(".notice .text")].map((t) => t.textContent)`);
const shown = `.tab-body:not([hidden])`;
const rowTexts = () => value<string[]>(`return [...document.querySelectorAll(arguments[0])].map((r) => r.textContent)`, `${shown} .grid-rows [role="row"]`);
const sent = (method: string, suffix: string) => seen.filter((s) => s.method === method && s.path.startsWith(`/api/v1/matters/m1/time${suffix}`));

beforeAll(async () => {
  writeFileSync(answers, JSON.stringify({ save: saved }));
  ({ origin, driver, session } = await startLiveProgram(standIn, { HV_DIALOG_ANSWERS: answers }));
  await openLiveCase(session, origin);
});

afterAll(() => closeLiveCase({ session, driver, service, origin, work }));

describe("time against the service, in the program's case window", () => {
  test("the day's entries, a timer started and stopped", async () => {
    await openSection("Work", "Time");
    await waitFor(async () => ((await rowTexts())?.length === 2 ? true : undefined), "the day's entries");
    expect(sent("GET", "/entries")[0]?.path).toBe(`/api/v1/matters/m1/time/entries?from=${today}&to=${today}`);

    await type(`${shown} input[aria-label="What the timer is for"]`, "  Call with the carrier  ");
    await click(`${shown} .time-control .btn`, "Start");
    await until<boolean>(`return document.querySelector(".statusbar .time-status") ? true : null`, "the running timer in the status bar");
    expect(sent("POST", "/timer/start").map((s) => s.body)).toEqual([{ narrative: "Call with the carrier" }]);
    await screenshotDisplay(session, "desktop-time-live-timer");
    await click(`${shown} .time-control .btn`, "Stop");
    await until<boolean>(`return document.querySelector(".statusbar .time-status") ? null : true`, "the stopped timer");
    expect(sent("POST", "/timer/stop").map((s) => s.body)).toEqual([{}]);
    await waitFor(async () => ((await rowTexts())?.length === 3 ? true : undefined), "the timed entry in the day");
  });

  test("approving the day stores the captured entry first, then approves every id", async () => {
    await click(`${shown} .time-totals .btn`, "Approve day (3)");
    await waitFor(async () => ((await toasts()).some((t) => t.startsWith("Approved 3 entries for")) ? true : undefined), "the approval");
    const stored = sent("POST", "/entries");
    expect(stored).toHaveLength(1);
    expect(stored[0]!.body).toMatchObject({ narrative: "Read the carrier's letter", source: "AUTOMATIC", userId: "u1", minutes: 60 });
    const approvals = sent("POST", "/days/");
    expect(approvals.map((s) => s.path)).toEqual([`/api/v1/matters/m1/time/days/${today}/approve`]);
    // in the day's order, which puts the timed entry where its start falls
    expect((approvals[0]!.body as { entryIds: string[] }).entryIds.sort()).toEqual(["t-1", "t-new-2", "t-run-1"]);
    await waitFor(async () => ((await rowTexts())?.every((r) => r.includes("Approved")) ? true : undefined), "the approved day");
    await screenshotDisplay(session, "desktop-time-live-approved");
  });

  test("the report's LEDES file is the service's, saved where the dialog says", async () => {
    await click(`${shown} [role="tab"]`, "Report");
    await click(`${shown} .toolbar .btn`, "Export LEDES");
    await waitFor(async () => {
      try {
        return readFileSync(saved, "utf8") === ledes ? true : undefined;
      } catch {
        return undefined;
      }
    }, "the saved file");
    const asked = sent("GET", "/ledes");
    expect(asked).toHaveLength(1);
    expect(asked[0]!.path).toMatch(/^\/api\/v1\/matters\/m1\/time\/ledes\?from=\d{4}-\d{2}-\d{2}&to=\d{4}-\d{2}-\d{2}$/);
    const requests = readFileSync(`${answers}.requests`, "utf8").trim().split("\n").map((line) => JSON.parse(line) as { defaultPath?: string });
    expect(requests.at(-1)?.defaultPath).toMatch(/^m1-ledes-\d{4}-\d{2}-\d{2}-to-\d{4}-\d{2}-\d{2}\.txt$/);
  });

  test("every request and answer held to the contract", () => {
    expect(breaches).toEqual([]);
  });
});
