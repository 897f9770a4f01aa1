// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { beforeEach, describe, expect, test, vi } from "vitest";
import { z } from "zod";
import { fakeBridge, withBridge, type Recorded } from "../../../../tests/web/fakeBridge";
import {
  AffidavitDetailSchema,
  AffidavitListSchema,
  AffidavitReviewSchema,
  PeopleListSchema,
  PersonCreateSchema,
  PersonDetailSchema,
  PersonMergeSchema,
  PersonUpdateSchema,
  PersonVerifySchema,
} from "../../../api/people";
import { samplePeopleList, samplePersonDetail, sampleWitnessDetail, sampleWitnessList, sampleAffidavitDetail, sampleAffidavitList } from "../../../api/sample/people-answers";
import { resetSamplePeople } from "../../../api/sample/people";
import { sampleCaseMatterId } from "../../../api/sample/matters";
import {
  ExpectedTestimonySchema,
  QuestionCreateSchema,
  QuestionMoveSchema,
  TestimonyCreateSchema,
  TestimonyStatusUpdateSchema,
  WitnessCreateSchema,
  WitnessDesignationUpdateSchema,
  WitnessDetailSchema,
  WitnessListSchema,
  WitnessQuestionSchema,
  WitnessUpdateSchema,
} from "../../../api/witnesses";

// The witness, people and affidavit calls against the live service through a
// recorded bridge: every request's method, path and body must match a route
// of the contract and pass its closed schema, and every answer given must be
// one the service could give. Then the operations: what they send, and their
// undo and conflicts.

const m = "m 1";
const base = "/api/v1/matters/m%201";
const sample = sampleCaseMatterId;
const id = "[^/?]+";
const emptyBody = z.strictObject({});

interface Route {
  method: string;
  path: RegExp;
  body?: z.ZodType;
  answer: z.ZodType;
}

const route = (method: string, suffix: string, answer: z.ZodType, body?: z.ZodType): Route => ({
  method,
  path: new RegExp(`^${base.replace(/%/g, "%")}${suffix}$`),
  answer,
  body: body ?? (method === "DELETE" ? emptyBody : undefined),
});

const routes: readonly Route[] = [
  route("GET", "/witnesses", WitnessListSchema),
  route("POST", "/witnesses", WitnessDetailSchema, WitnessCreateSchema),
  route("GET", `/witnesses/${id}`, WitnessDetailSchema),
  route("PATCH", `/witnesses/${id}`, WitnessDetailSchema, WitnessUpdateSchema),
  route("DELETE", `/witnesses/${id}`, z.null()),
  route("POST", `/witnesses/${id}/designate`, WitnessDetailSchema, WitnessDesignationUpdateSchema),
  route("POST", `/witnesses/${id}/questions`, WitnessQuestionSchema, QuestionCreateSchema),
  route("PATCH", `/witnesses/${id}/questions/${id}`, WitnessQuestionSchema, QuestionMoveSchema),
  route("DELETE", `/witnesses/${id}/questions/${id}`, z.null()),
  route("POST", `/witnesses/${id}/expected`, ExpectedTestimonySchema, TestimonyCreateSchema),
  route("POST", `/witnesses/${id}/expected/${id}/status`, ExpectedTestimonySchema, TestimonyStatusUpdateSchema),
  route("DELETE", `/witnesses/${id}/expected/${id}`, z.null()),
  route("GET", "/people", PeopleListSchema),
  route("POST", "/people", PersonDetailSchema, PersonCreateSchema),
  route("GET", `/people/${id}`, PersonDetailSchema),
  route("PATCH", `/people/${id}`, PersonDetailSchema, PersonUpdateSchema),
  route("DELETE", `/people/${id}`, z.null()),
  route("POST", `/people/${id}/resolve`, PersonDetailSchema, PersonVerifySchema),
  route("POST", `/people/${id}/merge`, PersonDetailSchema, PersonMergeSchema),
  route("GET", "/affidavits", AffidavitListSchema),
  route("GET", `/affidavits/${id}`, AffidavitDetailSchema),
  route("POST", `/affidavits/${id}/review`, AffidavitDetailSchema, AffidavitReviewSchema),
];

interface Request {
  method: string;
  path: string;
  body: unknown;
}

const breaches: string[] = [];

function check(schema: z.ZodType, value: unknown, what: string): void {
  const result = schema.safeParse(value);
  if (!result.success) breaches.push(`${what}: ${JSON.stringify(value)}\n${result.error.message}`);
}

/** Drops the sample's own parts, so the answer is the service's record. */
const service = <T extends object>(answer: T | null): T => {
  if (answer === null) throw new Error("no sample record");
  const rest = { ...answer } as T & { sample?: unknown };
  delete rest.sample;
  return rest;
};

let version = 7;

/** The service's answers, made from the sample records. */
function serve({ method, path }: Request): unknown {
  const route = path.slice(base.length);
  const parts = route.split("/").map(decodeURIComponent);
  if (method === "DELETE") return null;
  if (route === "/witnesses") return method === "GET" ? { ...sampleWitnessList(sample), items: sampleWitnessList(sample).items.map(service) } : service(sampleWitnessDetail(sample, "w-okafor"));
  if (parts[1] === "witnesses" && parts[3] === "questions") return service(sampleWitnessDetail(sample, "w-okafor"))?.questions?.[0];
  if (parts[1] === "witnesses" && parts[3] === "expected") return service(sampleWitnessDetail(sample, "w-okafor"))?.expectedTestimony?.[0];
  if (parts[1] === "witnesses") return { ...service(sampleWitnessDetail(sample, "w-okafor")), version: String(++version) };
  if (route === "/people" && method === "GET") return { ...samplePeopleList(sample), items: samplePeopleList(sample).items.map(service) };
  if (parts[1] === "people") return { ...service(samplePersonDetail(sample, "p-t-castellan")), version: String(++version) };
  if (route === "/affidavits") return sampleAffidavitList(sample);
  if (parts[1] === "affidavits") return sampleAffidavitDetail(sample, "a-marsh");
  throw new Error(`no answer for ${method} ${path}`);
}

/** Every request checked against its route before the answer, every answer after. */
const checked = (answer: (request: Request) => unknown) => (call: Recorded) => {
  if (call.name !== "api_request") return null;
  const request = call.args as unknown as Request;
  const r = routes.find((x) => x.method === request.method && x.path.test(request.path.split("?")[0]!));
  if (!r) {
    breaches.push(`no contract route for ${request.method} ${request.path}`);
    throw new Error("no route");
  }
  if (r.body) check(r.body, request.body, `the body of ${request.method} ${request.path}`);
  else if (request.body !== null) breaches.push(`${request.method} ${request.path} sends a body`);
  const value = answer(request);
  if (!(value instanceof Promise)) check(r.answer, value, `the answer to ${request.method} ${request.path}`);
  return value;
};

async function loadLive(answer: (request: Request) => unknown = serve) {
  localStorage.setItem("hv.backend", "live");
  const bridge = fakeBridge(checked(answer));
  const [calls, queries, witnessActions, personActions, toasts, undo] = await withBridge(bridge, () =>
    Promise.all([
      import("./calls"),
      import("../queries"),
      import("./witnessActions"),
      import("./personActions"),
      import("../../../shell/stores/toasts"),
      import("../../../shell/stores/undo"),
    ]),
  );
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const invalidated = vi.spyOn(client, "invalidateQueries");
  return {
    bridge,
    calls,
    queries,
    client,
    invalidated,
    toasts,
    undo,
    witness: witnessActions.witnessActions(m, client),
    people: personActions.personActions(m, client),
    affidavits: personActions.affidavitActions(m, client),
  };
}

type Live = Awaited<ReturnType<typeof loadLive>>;
const requests = (live: Live): Request[] => live.bridge.calls.filter((c) => c.name === "api_request").map((c) => c.args as unknown as Request);
const last = (live: Live) => requests(live).at(-1)!;
const texts = (live: Live) => live.toasts.toasts.get().map((t) => t.text);

beforeEach(() => {
  localStorage.clear();
  resetSamplePeople();
  breaches.length = 0;
  version = 7;
});

describe("reads", () => {
  test("each read asks its path with the ids encoded; the answers become display records", async () => {
    const live = await loadLive();
    const { witnessQueries, personQueries, affidavitQueries } = live.queries;
    const rows = await live.client.fetchQuery(witnessQueries.list(m));
    expect(rows.items[0]).toMatchObject({ live: true, testimony: 0, deposedOn: null });
    await live.client.fetchQuery(witnessQueries.item(m, "w/okafor"));
    await live.client.fetchQuery(personQueries.list(m));
    await live.client.fetchQuery(personQueries.item(m, "p 1"));
    await live.client.fetchQuery(affidavitQueries.list(m));
    await live.client.fetchQuery(affidavitQueries.item(m, "a-marsh"));
    expect(requests(live).map((r) => `${r.method} ${r.path.slice(base.length)}`)).toEqual([
      "GET /witnesses",
      "GET /witnesses/w%2Fokafor",
      "GET /people",
      "GET /witnesses",
      "GET /people/p%201",
      "GET /people",
      "GET /witnesses",
      "GET /affidavits",
      "GET /affidavits/a-marsh",
    ]);
    expect(breaches).toEqual([]);
  });

  test("people: a failed witness read gives no witness links; a party without a person reads from the list, others are not found", async () => {
    const parties = [{ id: "pa-9", name: "Alder Holdings", kind: "ENTITY", role: "NOMINAL", personId: null }];
    const live = await loadLive((request) => {
      if (request.path.endsWith("/witnesses")) throw { status: 500, code: "internal", message: "Down." };
      const list = serve(request) as object;
      return request.path.endsWith("/people") ? { ...list, parties } : list;
    });
    const list = await live.client.fetchQuery(live.queries.personQueries.list(m));
    expect(list.items.every((p) => p.witnessId === null)).toBe(true);
    expect(list.items.at(-1)).toMatchObject({ id: "party:pa-9", fullName: "Alder Holdings", partyOnly: true, category: "PARTY" });
    expect(list.total).toBe(list.items.length);
    const party = await live.client.fetchQuery(live.queries.personQueries.item(m, "party:pa-9"));
    expect(party).toMatchObject({ partyRole: "NOMINAL", identity: null, mentionedIn: [] });
    await expect(live.client.fetchQuery(live.queries.personQueries.item(m, "party:pa-1"))).rejects.toMatchObject({ status: 404, code: "not_found", message: "Not found." });
  });
});

describe("writes", () => {
  test("each write sends the contract's method, path and body", async () => {
    const live = await loadLive();
    const { witnessWrites: w, personWrites: p, affidavitWrites: a } = live.calls;
    const expected: [() => Promise<unknown>, string, string, unknown][] = [
      [() => w.create(m, { fullName: "Ida Brun", role: null, organization: null, stance: "NEUTRAL", id: "w-1" }), "POST", "/witnesses", { fullName: "Ida Brun", role: null, organization: null, stance: "NEUTRAL", id: "w-1" }],
      [() => w.remove(m, "w 1"), "DELETE", "/witnesses/w%201", {}],
      [() => w.update(m, "w-okafor", { phone: null, ifVersion: "3" }), "PATCH", "/witnesses/w-okafor", { phone: null, ifVersion: "3" }],
      [
        () => w.designate(m, "w-okafor", { disclosureStatus: "BOTH", designations: ["Fact witness"], attorneyApproved: true }),
        "POST",
        "/witnesses/w-okafor/designate",
        { disclosureStatus: "BOTH", designations: ["Fact witness"], attorneyApproved: true },
      ],
      [
        () => w.addQuestion(m, "w-okafor", { category: "BACKGROUND", question: "Q?", rationale: null, leading: false, ordinal: 0, id: "q-1" }),
        "POST",
        "/witnesses/w-okafor/questions",
        { category: "BACKGROUND", question: "Q?", rationale: null, leading: false, ordinal: 0, id: "q-1" },
      ],
      [() => w.moveQuestion(m, "w-okafor", "q/1", { ordinal: 100_000 }), "PATCH", "/witnesses/w-okafor/questions/q%2F1", { ordinal: 100_000 }],
      [() => w.removeQuestion(m, "w-okafor", "q1"), "DELETE", "/witnesses/w-okafor/questions/q1", {}],
      [
        () => w.addExpected(m, "w-okafor", { subject: "S", summary: "May have information.", source: "MSC-000101", id: "x-1" }),
        "POST",
        "/witnesses/w-okafor/expected",
        { subject: "S", summary: "May have information.", source: "MSC-000101", id: "x-1" },
      ],
      [() => w.setExpectedStatus(m, "w-okafor", "x1", { status: "WITNESS_CONFIRMED" }), "POST", "/witnesses/w-okafor/expected/x1/status", { status: "WITNESS_CONFIRMED" }],
      [() => w.removeExpected(m, "w-okafor", "x1"), "DELETE", "/witnesses/w-okafor/expected/x1", {}],
      [() => p.create(m, { fullName: "Ida Brun", role: null, organization: null, email: null, phone: null }), "POST", "/people", { fullName: "Ida Brun", role: null, organization: null, email: null, phone: null }],
      [() => p.update(m, "p-1", { aliases: ["I. Brun"], ifVersion: "2" }), "PATCH", "/people/p-1", { aliases: ["I. Brun"], ifVersion: "2" }],
      [() => p.remove(m, "p-1"), "DELETE", "/people/p-1", {}],
      [() => p.resolve(m, "p-1", { fullName: "Ida Brun", verificationSource: "Passport" }), "POST", "/people/p-1/resolve", { fullName: "Ida Brun", verificationSource: "Passport" }],
      [() => p.merge(m, "p-1", { intoId: "p-2" }), "POST", "/people/p-1/merge", { intoId: "p-2" }],
      [() => a.review(m, "a-marsh", { decision: "RETURN", reviewNote: "Dates." }), "POST", "/affidavits/a-marsh/review", { decision: "RETURN", reviewNote: "Dates." }],
    ];
    for (const [write, method, suffix, body] of expected) {
      await write();
      expect(last(live)).toEqual({ method, path: `${base}${suffix}`, body });
    }
    expect(breaches).toEqual([]);
  });

  test("the contract refuses what the service refuses", () => {
    expect(WitnessCreateSchema.parse({ fullName: " Ida " })).toEqual({ fullName: "Ida", stance: "NEUTRAL" });
    expect(QuestionCreateSchema.parse({ category: "BACKGROUND", question: "Q" }).leading).toBe(false);
    expect(QuestionCreateSchema.safeParse({ category: "BACKGROUND", question: "Q", ordinal: 100_001 }).success).toBe(false);
    expect(WitnessDesignationUpdateSchema.safeParse({ disclosureStatus: "BOTH", designations: ["fact witness"], attorneyApproved: true }).success).toBe(false);
    expect(WitnessDesignationUpdateSchema.safeParse({ disclosureStatus: "BOTH", designations: [] }).success).toBe(false);
    expect(PersonUpdateSchema.safeParse({ aliases: Array.from({ length: 21 }, (_, i) => `a${i}`) }).success).toBe(false);
    expect(PersonUpdateSchema.safeParse({ aliases: ["  "] }).success).toBe(false);
    expect(PersonVerifySchema.parse({ fullName: "A", verificationSource: "B" }).pseudonymRequired).toBe(false);
    expect(WitnessDetailSchema.safeParse({ ...service(sampleWitnessDetail(sample, "w-okafor")), questions: null, interviews: null, expectedTestimony: null }).success).toBe(true);
  });
});

describe("operations", () => {
  const okafor = async (live: Live) => live.client.fetchQuery(live.queries.witnessQueries.item(m, "w-okafor"));

  test("an update with no change succeeds without a call; a change sends only the changed fields with the version", async () => {
    const live = await loadLive();
    const w = await okafor(live);
    const before = requests(live).length;
    expect(await live.witness.update(w, { fullName: w.fullName, role: w.role, email: w.email })).toBe(true);
    expect(requests(live)).toHaveLength(before);
    expect(await live.witness.update(w, { fullName: w.fullName, phone: null })).toBe(true);
    expect(last(live)).toMatchObject({ method: "PATCH", body: { phone: null, ifVersion: w.version } });
    // undo sends the old value with the version the last answer returned
    await live.undo.undo();
    expect(last(live).body).toEqual({ phone: w.phone, ifVersion: "9" });
  });

  test("a 409 on update refetches, fails with the conflict message and pushes no undo", async () => {
    const live = await loadLive((request) => {
      if (request.method === "PATCH") throw { status: 409, code: "conflict", message: "Stale." };
      return serve(request);
    });
    const w = await okafor(live);
    live.invalidated.mockClear();
    expect(await live.witness.update(w, { role: "Director" })).toBe(false);
    expect(texts(live)).toContain(
      "Someone else changed Renata Okafor while you had it open. Their version is now on screen; make your change again if it is still needed.",
    );
    expect(live.invalidated).toHaveBeenCalled();
    expect(live.undo.undoStack.get()).toEqual([]);
  });

  test("a designation against the service leaves out a stance it does not take, also on undo", async () => {
    const live = await loadLive();
    const w = await okafor(live);
    await live.witness.designate(w, { stance: "CLIENT", disclosureStatus: "EXCLUDED", designations: ["Fact witness"], attorneyApproved: false });
    expect(last(live).body).toEqual({ disclosureStatus: "EXCLUDED", designations: ["Fact witness"], attorneyApproved: false });
    await live.undo.undo();
    expect(last(live).body).toEqual({ disclosureStatus: "BOTH", designations: w.designations, attorneyApproved: true });
    expect(breaches).toEqual([]);
  });

  test("undoing a withdrawn approval against the service restores it by two status calls, one after the other", async () => {
    const live = await loadLive();
    const w = await okafor(live);
    const approved = w.expected.find((x) => x.status === "ATTORNEY_APPROVED")!;
    await live.witness.setExpectedStatus(w, approved, "AI_DRAFT_UNCONFIRMED");
    expect(texts(live)).toContain(`Withdrew approval of “${approved.subject}”`);
    const before = requests(live).length;
    await live.undo.undo();
    expect(requests(live).slice(before).map((r) => r.body)).toEqual([{ status: "WITNESS_CONFIRMED" }, { status: "ATTORNEY_APPROVED" }]);
  });

  test("removing an unanswered question is undone by posting it back under its id and service ordinal", async () => {
    const live = await loadLive();
    const w = await okafor(live);
    const q = w.questions.find((x) => x.answer === null)!;
    await live.witness.removeQuestion(w, q);
    expect(last(live)).toMatchObject({ method: "DELETE" });
    await live.undo.undo();
    expect(last(live).body).toEqual({ category: q.category, question: q.question, rationale: q.rationale, leading: q.leading, ordinal: q.position, id: q.id });
    const answered = w.questions.find((x) => x.answer !== null)!;
    await live.witness.removeQuestion(w, answered);
    expect(live.undo.undoStack.get()).toHaveLength(0);
    expect(breaches).toEqual([]);
  });

  // a move is two writes; when only one goes through the service's order is
  // neither the old nor the new one, so the questions must be read again
  test.each([
    ["the move", false],
    ["its undo", true],
  ])("when one of the two writes of %s fails, the questions are read again", async (_, failOnUndo) => {
    let failing = false;
    let neighbourId = "";
    const live = await loadLive((request) => {
      if (failing && request.method === "PATCH" && request.path.endsWith(`/questions/${encodeURIComponent(neighbourId)}`)) throw { status: 500, code: "internal", message: "Down." };
      return serve(request);
    });
    const w = await okafor(live);
    const q = w.questions.find((x, i) => w.questions[i + 1]?.category === x.category)!;
    neighbourId = w.questions[w.questions.indexOf(q) + 1]!.id;
    failing = !failOnUndo;
    const moved = await live.witness.moveQuestion(w, q, 1);
    expect(moved).toBe(failOnUndo);
    if (failOnUndo) {
      failing = true;
      live.invalidated.mockClear();
      await live.undo.undo();
      expect(texts(live)).toContain("Down.");
    }
    expect(requests(live).filter((r) => r.method === "PATCH").map((r) => r.path.split("/").at(-1))).toContain(encodeURIComponent(q.id));
    expect(live.invalidated).toHaveBeenCalled();
  });

  test("editing only the aliases sends only aliases and ifVersion", async () => {
    const live = await loadLive();
    const p = await live.client.fetchQuery(live.queries.personQueries.item(m, "p-t-castellan"));
    await live.people.update(p, { fullName: p.fullName, role: p.role, aliases: ["Tobias C."], email: p.email, notes: p.notes });
    expect(last(live).body).toEqual({ aliases: ["Tobias C."], ifVersion: p.version });
    expect(breaches).toEqual([]);
  });

  test("a live resolve's undo sends the old name, identity and source with the version the resolve returned", async () => {
    const live = await loadLive();
    const p = await live.client.fetchQuery(live.queries.personQueries.item(m, "p-t-castellan"));
    await live.people.resolve(p, { fullName: "Tobias Castellan", verificationSource: "CFL-000412" });
    expect(texts(live)).toContain("Resolved T. Castellan");
    const resolvedVersion = String(version);
    await live.undo.undo();
    expect(last(live)).toEqual({
      method: "PATCH",
      path: `${base}/people/p-t-castellan`,
      body: { fullName: "T. Castellan", identityVerified: false, verificationSource: null, ifVersion: resolvedVersion },
    });
    expect(breaches).toEqual([]);
  });

  test("adding a person against the service sends the contract's five fields; merge and review are not undoable", async () => {
    const live = await loadLive();
    await live.people.create({ fullName: "Ida Brun", role: null, organization: null, email: null, phone: null, kind: "ENTITY", category: "COMPANY" });
    expect(last(live).body).toEqual({ fullName: "Ida Brun", role: null, organization: null, email: null, phone: null });
    const stack = live.undo.undoStack.get().length;
    await live.people.merge({ id: "p-1", fullName: "A" }, { id: "p-2", fullName: "B" });
    await live.affidavits.review({ id: "a-marsh", title: "T" }, "ACCEPT", null);
    expect(texts(live)).toEqual(expect.arrayContaining(["Merged A into B", "Accepted T"]));
    expect(live.undo.undoStack.get()).toHaveLength(stack);
    expect(breaches).toEqual([]);
  });
});
