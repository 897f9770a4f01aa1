// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { beforeEach, describe, expect, test } from "vitest";
import type { z } from "zod";
import { fakeBridge, withBridge, type FakeBridge, type Recorded } from "../../../../tests/web/fakeBridge";
import {
  CountUpdateSchema,
  ElementUpdateSchema,
  EvidenceLinkCreateSchema,
  FactCreateSchema,
  FactListQuerySchema,
  FactUpdateSchema,
  GapUpdateSchema,
  WitnessLinkCreateSchema,
  type Fact,
} from "../../../api/claims";
import { ContradictionUpdateSchema, IssueCreateSchema, IssueListQuerySchema, IssueUpdateSchema } from "../../../api/claims-issues";
import {
  resetSampleClaims,
  sampleContradictionDetail,
  sampleCountDetail,
  sampleCountList,
  sampleElementDetail,
  sampleElementList,
  sampleFactDetail,
  sampleFactList,
  sampleGap,
  sampleIssueDetail,
  sampleIssueList,
  sampleContradictionList,
  samplePeoplePicks,
} from "../../../api/sample/claims";
import { sampleCaseMatterId } from "../../../api/sample/matters";

// The claims calls against the live service, through a recorded bridge: the
// paths, methods and bodies of the contract, and the operations' undo.

const m = "m 1";
const base = "/api/v1/matters/m%201";
const sample = sampleCaseMatterId;

interface Request {
  method: string;
  path: string;
  body: unknown;
}

const requests = (bridge: FakeBridge): Request[] =>
  bridge.calls.filter((c) => c.name === "api_request").map((c) => c.args as unknown as Request);

let linkSerial = 0;

/** The service's answers, built from the sample records. */
function serve(call: Recorded): unknown {
  const { method, path } = call.args as unknown as Request;
  const [route, query = ""] = path.slice(base.length).split("?");
  const params = new URLSearchParams(query);
  const key = `${method} ${route}`;
  if (key === "GET /counts") return sampleCountList(sample);
  if (/^(GET|PATCH) \/counts\/\d+$/.test(key)) return sampleCountDetail(sample, Number(route!.split("/")[2]));
  if (key === "GET /elements") return sampleElementList(sample);
  if (/^PATCH \/elements\//.test(key)) return sampleElementDetail(sample, decodeURIComponent(route!.split("/")[2]!));
  if (key === "GET /facts") return sampleFactList(sample);
  if (key === "POST /facts") return sampleFactDetail(sample, "f3");
  if (/^(GET|PATCH) \/facts\/[^/]+$/.test(key)) return sampleFactDetail(sample, "f3");
  if (/^POST \/facts\/[^/]+\/evidence$/.test(key))
    return { linkId: `link-${++linkSerial}`, evidenceId: "msc-000117", code: "MSC-000117", relation: "SUPPORTS", pinCite: null, note: null, confirmed: true };
  if (/^POST \/facts\/[^/]+\/witnesses$/.test(key))
    return { linkId: `wlink-${++linkSerial}`, personId: "w-marsh", name: "Lena Marsh", relation: "SUPPORTS", basis: "DIRECT", note: null, confirmed: true };
  if (method === "DELETE") return null;
  if (/^PATCH \/gaps\//.test(key)) return sampleGap(sample, "cg-1");
  if (key === "GET /issues") return sampleIssueList(sample, (params.get("status") ?? undefined) as never);
  if (/^GET \/issues\//.test(key)) return sampleIssueDetail(sample, decodeURIComponent(route!.split("/")[2]!)) ?? sampleIssueDetail(sample, "iss-4");
  if (key === "POST /issues" || /^PATCH \/issues\//.test(key)) return sampleIssueDetail(sample, "iss-4");
  if (key === "GET /contradictions") return sampleContradictionList(sample);
  if (/^GET \/contradictions\//.test(key)) return sampleContradictionDetail(sample, decodeURIComponent(route!.split("/")[2]!)) ?? sampleContradictionDetail(sample, "c-1");
  if (/^PATCH \/contradictions\//.test(key)) return sampleContradictionDetail(sample, "c-1");
  if (key === "GET /people") return { ...samplePeoplePicks(sample), parties: [] };
  if (key === "GET /evidence") return { items: [{ id: "msc-000101", code: "MSC-000101", title: "Agreement", custodian: null, dateCreated: null }], nextCursor: null, total: 1 };
  throw new Error(`no answer for ${key}`);
}

async function loadLive(answer: (call: Recorded) => unknown = serve) {
  localStorage.setItem("hv.backend", "live");
  const bridge = fakeBridge(answer);
  const modules = await withBridge(bridge, () =>
    Promise.all([import("./calls"), import("./actions"), import("../../../shell/stores/toasts"), import("../../../shell/stores/undo")]),
  );
  const [calls, actions, toasts, undo] = modules;
  const queries = new QueryClient();
  const claims = actions.claimsActions(m, queries);
  return { bridge, calls, actions: claims, reopen: actions.reopenActions(m, queries, claims), toasts, undo, queries };
}

type Live = Awaited<ReturnType<typeof loadLive>>;
const texts = (live: Live) => live.toasts.toasts.get().map((t) => t.text);

beforeEach(() => {
  localStorage.clear();
  resetSampleClaims();
  linkSerial = 0;
});

describe("reads", () => {
  test("each read asks its path; ids are encoded", async () => {
    const live = await loadLive();
    const { claimsReads } = live.calls;
    await claimsReads.counts(m);
    await claimsReads.count(m, "2");
    await claimsReads.elements(m);
    await claimsReads.fact(m, "f/3");
    await claimsReads.issue(m, "iss-4");
    await claimsReads.contradictions(m);
    await claimsReads.contradiction(m, "c 1");
    await claimsReads.peoplePick(m);
    await claimsReads.evidencePick(m);
    expect(requests(live.bridge)).toEqual(
      [
        "/counts",
        "/counts/2",
        "/elements",
        "/facts/f%2F3",
        "/issues/iss-4",
        "/contradictions",
        "/contradictions/c%201",
        "/people",
        "/evidence?limit=200&sort=code&order=asc",
      ].map((suffix) => ({ method: "GET", path: `${base}${suffix}`, body: null })),
    );
  });

  test("facts are read 500 at a time, following the cursor, with the last page's total", async () => {
    const row = sampleFactList(sample).items[0]!;
    const page = (from: number, count: number, next: string | null, total: number) => ({
      items: Array.from({ length: count }, (_, i): Fact => ({ ...row, id: `f${from + i}`, code: `F-${from + i}` })),
      nextCursor: next,
      total,
    });
    const live = await loadLive((call) => {
      const cursor = new URLSearchParams((call.args!.path as string).split("?")[1]).get("cursor");
      return cursor === null ? page(1, 500, "c2", 900) : page(501, 400, null, 901);
    });
    const facts = await live.calls.claimsReads.facts(m);
    expect(facts.items).toHaveLength(900);
    expect(facts.items[899]).toMatchObject({ id: "f900", number: 900 });
    expect(facts.total).toBe(901);
    const queries = requests(live.bridge).map((r) => Object.fromEntries(new URLSearchParams(r.path.split("?")[1])));
    expect(queries).toEqual([{ limit: "500" }, { limit: "500", cursor: "c2" }]);
    for (const q of queries) FactListQuerySchema.parse(q);
  });

  test("facts stop at 20,000 even while the service offers more", async () => {
    const row = sampleFactList(sample).items[0]!;
    let served = 0;
    const live = await loadLive(() => {
      const items = Array.from({ length: 500 }, (): Fact => ({ ...row, id: `f${++served}`, code: `F-${served}` }));
      return { items, nextCursor: `after-${served}`, total: 50_000 };
    });
    const facts = await live.calls.claimsReads.facts(m);
    expect(facts.items).toHaveLength(20_000);
    expect(requests(live.bridge)).toHaveLength(40);
  });

  test("issues come from three reads at once; a duplicate keeps the open list's position", async () => {
    const open = sampleIssueList(sample).items.filter((i) => i.status === "OPEN");
    const stale = { ...open[1]!, status: "RESOLVED" as const };
    const resolved = [...sampleIssueList(sample, "RESOLVED").items, stale];
    const live = await loadLive((call) => {
      const status = new URLSearchParams((call.args!.path as string).split("?")[1]).get("status");
      const items = status === "RESOLVED" ? resolved : status === "WONT_FIX" ? sampleIssueList(sample, "WONT_FIX").items : open;
      return { items, total: items.length };
    });
    const issues = await live.calls.claimsReads.issues(m);
    expect(requests(live.bridge).map((r) => r.path)).toEqual([`${base}/issues`, `${base}/issues?status=RESOLVED`, `${base}/issues?status=WONT_FIX`]);
    for (const r of requests(live.bridge)) IssueListQuerySchema.parse(Object.fromEntries(new URLSearchParams(r.path.split("?")[1])));
    const ids = issues.items.map((i) => i.id);
    expect(ids.filter((id) => id === stale.id)).toHaveLength(1);
    expect(ids.indexOf(stale.id)).toBe(1);
    expect(issues.items[1]!.status).toBe("OPEN");
    expect(issues.total).toBe(ids.length);
  });
});

describe("writes", () => {
  test("each write sends the contract's method, path and body, and every body passes its schema", async () => {
    const live = await loadLive();
    const w = live.calls.claimsWrites;
    const expected: [() => Promise<unknown>, string, string, unknown, z.ZodType | null][] = [
      [
        () => w.createFact(m, { statement: "S", status: "ALLEGED", occurredAt: "2024-05-01", attorneyNotes: null, elementId: null }),
        "POST",
        "/facts",
        { statement: "S", status: "ALLEGED", occurredAt: "2024-05-01", attorneyNotes: null, elementId: null },
        FactCreateSchema,
      ],
      [() => w.updateFact(m, "f3", { status: "DISPUTED", ifVersion: "4" }), "PATCH", "/facts/f3", { status: "DISPUTED", ifVersion: "4" }, FactUpdateSchema],
      [() => w.deleteFact(m, "f3"), "DELETE", "/facts/f3", {}, null],
      [
        () => w.linkEvidence(m, "f3", { evidenceId: "msc-000117", code: "MSC-000117", title: "Amendment", date: null, relation: "CONTRADICTS", pinCite: "p. 3" }),
        "POST",
        "/facts/f3/evidence",
        { evidenceId: "msc-000117", relation: "CONTRADICTS", pinCite: "p. 3" },
        EvidenceLinkCreateSchema,
      ],
      [() => w.unlinkEvidence(m, "f3", "l/1"), "DELETE", "/facts/f3/evidence/l%2F1", {}, null],
      [
        () => w.linkWitness(m, "f3", { personId: "w-marsh", name: "Lena Marsh", relation: "SUPPORTS", basis: "DIRECT" }),
        "POST",
        "/facts/f3/witnesses",
        { personId: "w-marsh", relation: "SUPPORTS", basis: "DIRECT" },
        WitnessLinkCreateSchema,
      ],
      [() => w.unlinkWitness(m, "f3", "wl1"), "DELETE", "/facts/f3/witnesses/wl1", {}, null],
      [() => w.updateCount(m, 2, { title: "Account stated" }), "PATCH", "/counts/2", { title: "Account stated" }, CountUpdateSchema],
      [() => w.updateElement(m, "c1e2", { status: "CONTRADICTED" }), "PATCH", "/elements/c1e2", { status: "CONTRADICTED" }, ElementUpdateSchema],
      [() => w.updateGap(m, "cg-1", "RESOLVED"), "PATCH", "/gaps/cg-1", { status: "RESOLVED" }, GapUpdateSchema],
      [
        () => w.raiseIssue(m, { title: "T", note: "N", kind: "PRIVILEGE", severity: "HIGH" }),
        "POST",
        "/issues",
        { title: "T", note: "N", kind: "PRIVILEGE", severity: "HIGH" },
        IssueCreateSchema,
      ],
      [() => w.deleteIssue(m, "iss-4"), "DELETE", "/issues/iss-4", {}, null],
      [() => w.updateIssue(m, "iss-4", { status: "RESOLVED", resolution: null }), "PATCH", "/issues/iss-4", { status: "RESOLVED", resolution: null }, IssueUpdateSchema],
      [
        () => w.decideContradiction(m, "c-1", { status: "CONFIRMED", attorneyNote: "N" }),
        "PATCH",
        "/contradictions/c-1",
        { status: "CONFIRMED", attorneyNote: "N" },
        ContradictionUpdateSchema,
      ],
    ];
    expect(expected).toHaveLength(14);
    for (const [write, method, suffix, body, schema] of expected) {
      await write();
      expect(requests(live.bridge).at(-1)).toEqual({ method, path: `${base}${suffix}`, body });
      if (schema) expect(schema.safeParse(body).success).toBe(true);
    }
  });

  test("a new evidence link takes its id from the answer and its title from the request", async () => {
    const live = await loadLive();
    const link = await live.calls.claimsWrites.linkEvidence(m, "f3", { evidenceId: "msc-000117", code: "MSC-000117", title: "Amendment No. 1", date: null, relation: "SUPPORTS", pinCite: null });
    expect(link).toMatchObject({ id: "link-1", evidenceId: "msc-000117", title: "Amendment No. 1" });
    expect(await live.calls.claimsWrites.linkWitness(m, "f3", { personId: "w-marsh", name: "Lena Marsh", relation: "SUPPORTS", basis: "DIRECT" })).toEqual({ id: "wlink-2" });
  });
});

describe("operations", () => {
  const fact = () => {
    const detail = sampleFactDetail(sample, "f3")!;
    return { ...detail, number: 3, version: "7" };
  };

  test("changing only the status sends only status and ifVersion", async () => {
    const live = await loadLive();
    const f = fact();
    const ok = await live.actions.updateFact(f, { statement: f.statement, status: "DISPUTED", occurredAt: f.occurredAt, attorneyNotes: f.attorneyNotes });
    expect(ok).toBe(true);
    expect(requests(live.bridge)).toEqual([{ method: "PATCH", path: `${base}/facts/f3`, body: { status: "DISPUTED", ifVersion: "7" } }]);
    expect(FactUpdateSchema.safeParse(requests(live.bridge)[0]!.body).success).toBe(true);
    expect(texts(live)).toContain("Updated Fact 3");
  });

  test("the same statement sends nothing and answers true", async () => {
    const live = await loadLive();
    const f = fact();
    expect(await live.actions.updateFact(f, { statement: f.statement })).toBe(true);
    expect(requests(live.bridge)).toEqual([]);
  });

  test("undo sends the old values with the version the change answered; the date goes as its day", async () => {
    const live = await loadLive();
    const f = { ...fact(), occurredAt: "2024-03-21T00:00:00Z" };
    await live.actions.updateFact(f, { occurredAt: "2024-04-02T00:00:00Z" });
    await live.undo.undo();
    const [change, back] = requests(live.bridge);
    expect(change!.body).toEqual({ occurredAt: "2024-04-02", ifVersion: "7" });
    // the answer of the change carried version "1"; undo builds on it
    expect(back!.body).toEqual({ occurredAt: "2024-03-21", ifVersion: "1" });
  });

  test("a conflict reloads the claims and says someone else changed the fact", async () => {
    const live = await loadLive(() => Promise.reject({ status: 409, code: "conflict", message: "Version mismatch." }));
    const cached = [
      ["matter", m, "claims", "list", "facts"],
      ["matter", m, "claims", "item", "fact", "f-3"],
      ["matter", "other", "claims", "list", "facts"],
      ["matter", m, "evidence", "list"],
    ];
    for (const key of cached) live.queries.setQueryData(key, {});
    expect(await live.actions.updateFact(fact(), { status: "ADMITTED" })).toBe(false);
    expect(texts(live)).toEqual([
      "Someone else changed Fact 3 while you had it open. Their version is now on screen; make your change again if it is still needed.",
    ]);
    // this matter's claims are read again; another matter's and the evidence stay
    expect(cached.map((key) => live.queries.getQueryState(key)!.isInvalidated)).toEqual([true, true, false, false]);
    expect(live.undo.undoStack.get()).toEqual([]);
  });

  test("undo after redo unlinks the newest link id, not the first one", async () => {
    const live = await loadLive();
    const link = { evidenceId: "msc-000117", code: "MSC-000117", title: "Amendment", date: null, relation: "SUPPORTS" as const, pinCite: null };
    await live.actions.linkEvidence(fact(), link);
    await live.undo.undo();
    await live.undo.redo();
    await live.undo.undo();
    expect(requests(live.bridge).map((r) => `${r.method} ${r.path.slice(base.length)}`)).toEqual([
      "POST /facts/f3/evidence",
      "DELETE /facts/f3/evidence/link-1",
      "POST /facts/f3/evidence",
      "DELETE /facts/f3/evidence/link-2",
    ]);
    expect(texts(live).at(-1)).toBe("Undid linked MSC-000117 to Fact 3");
  });

  test("undoing an unlink links the same evidence, relation and pin cite again; redo unlinks the new link", async () => {
    const live = await loadLive();
    const f = fact();
    const link = f.evidenceLinks[0]!;
    await live.actions.unlinkEvidence(f, { id: link.linkId, evidenceId: link.id, code: link.code, title: link.title, relation: link.relation, pinCite: link.pinCite });
    await live.undo.undo();
    await live.undo.redo();
    const sent = requests(live.bridge);
    expect(sent.map((r) => `${r.method} ${r.path.slice(base.length)}`)).toEqual([
      `DELETE /facts/f3/evidence/${encodeURIComponent(link.linkId)}`,
      "POST /facts/f3/evidence",
      "DELETE /facts/f3/evidence/link-1",
    ]);
    expect(sent[1]!.body).toEqual({ evidenceId: link.id, relation: link.relation, pinCite: link.pinCite });
  });

  test("undoing the unlink of a link with a note makes it again with its note", async () => {
    const live = await loadLive();
    await live.actions.unlinkEvidence(fact(), { id: "l1", evidenceId: "msc-000301", code: "MSC-000301", title: "Email", relation: "CONTRADICTS", pinCite: null, note: "Moisture figure on p. 2." });
    await live.undo.undo();
    expect(requests(live.bridge)[1]!.body).toEqual({ evidenceId: "msc-000301", relation: "CONTRADICTS", pinCite: null, note: "Moisture figure on p. 2." });
    expect(EvidenceLinkCreateSchema.safeParse(requests(live.bridge)[1]!.body).success).toBe(true);
  });

  test("reopening issues from the list reads them first, so undo restores the resolutions reopening cleared", async () => {
    const live = await loadLive();
    const rows = [
      { id: "iss-5", code: "ISS-05", title: "Two drivers", status: "RESOLVED" as const },
      { id: "iss-6", code: "ISS-06", title: "Interest rate", status: "WONT_FIX" as const },
    ];
    expect(await live.reopen.reopenIssues(rows)).toBe(true);
    await live.undo.undo();
    const sent = requests(live.bridge);
    expect(sent.slice(0, 2).map((r) => `${r.method} ${r.path.slice(base.length)}`)).toEqual(["GET /issues/iss-5", "GET /issues/iss-6"]);
    expect(sent.slice(-2).map((r) => r.body)).toEqual([
      { status: "RESOLVED", resolution: "Northgate confirmed that Karim Haddad drove route 14 on March 21." },
      { status: "WONT_FIX", resolution: "The statutory rate applies; no amendment needed." },
    ]);
  });

  test("reopening a contradiction from the list keeps its note for undo; one that cannot be read is left as it is", async () => {
    const live = await loadLive();
    expect(await live.reopen.reopenContradiction({ id: "c-2" })).toBe(true);
    await live.undo.undo();
    expect(requests(live.bridge).at(-1)!.body).toEqual({
      status: "CONFIRMED",
      attorneyNote: "The email predates the statement; treat it as an objection to Invoice 114 only.",
    });

    const offline = await loadLive(() => Promise.reject({ status: 0, code: "network", message: "The service is not reachable." }));
    expect(await offline.reopen.reopenContradiction({ id: "c-2" })).toBe(false);
    expect(requests(offline.bridge).map((r) => r.method)).toEqual(["GET"]);
    expect(texts(offline)).toEqual(["The service is not reachable."]);
  });

  test("a witness unlink is undone with the same person, relation and basis", async () => {
    const live = await loadLive();
    const witness = { id: "w-iverson", name: "Paul Iverson", basis: "SECONDHAND" as const, relation: "CONTRADICTS" as const, linkId: "f12-w-iverson-CONTRADICTS" };
    await live.actions.unlinkWitness(fact(), witness);
    await live.undo.undo();
    expect(requests(live.bridge).map((r) => r.body)).toEqual([{}, { personId: "w-iverson", relation: "CONTRADICTS", basis: "SECONDHAND" }]);
    expect(texts(live)).toContain("Undid unlinked Paul Iverson from Fact 3");
  });

  test("deleting a fact cannot be undone and says so in its toast", async () => {
    const live = await loadLive();
    expect(await live.actions.deleteFact(fact())).toBe(true);
    expect(texts(live)).toEqual(["Deleted Fact 3"]);
    expect(live.undo.undoStack.get()).toEqual([]);
  });

  test("a new fact is created once; redo creates it again and undo deletes the newest", async () => {
    let created = 0;
    const live = await loadLive((call) => {
      const { method } = call.args as unknown as Request;
      if (method === "POST") return { ...sampleFactDetail(sample, "f1")!, id: `new-${++created}`, code: `F-${20 + created}` };
      return null;
    });
    const record = await live.actions.addFact({ statement: "S", status: "ALLEGED", occurredAt: "2024-05-01T00:00:00Z", attorneyNotes: null, elementId: "c1e2" });
    expect(record).toMatchObject({ id: "new-1", number: 21 });
    expect(texts(live)).toEqual(["Added Fact 21"]);
    await live.undo.undo();
    await live.undo.redo();
    await live.undo.undo();
    expect(requests(live.bridge).map((r) => `${r.method} ${r.path.slice(base.length)}`)).toEqual(["POST /facts", "DELETE /facts/new-1", "POST /facts", "DELETE /facts/new-2"]);
    expect(requests(live.bridge)[0]!.body).toEqual({ statement: "S", status: "ALLEGED", occurredAt: "2024-05-01", attorneyNotes: null, elementId: "c1e2" });
  });

  test("a failed creation shows its error and pushes nothing", async () => {
    const live = await loadLive(() => Promise.reject({ status: 400, code: "bad_request", message: "The statement is too long." }));
    expect(await live.actions.addIssue({ title: "T", note: "", kind: "OTHER", severity: "MEDIUM" })).toBeNull();
    expect(texts(live)).toEqual(["The statement is too long."]);
    expect(live.undo.undoStack.get()).toEqual([]);
  });

  test("gaps change all at once; undo gives each its old status", async () => {
    const live = await loadLive();
    const gaps = [
      { id: "cg-1", status: "OPEN" as const },
      { id: "cg-2", status: "IN_PROGRESS" as const },
    ];
    await live.actions.setGapStatus(gaps, "RESOLVED", "Resolved 2 gaps");
    await live.undo.undo();
    expect(requests(live.bridge).map((r) => [r.path.slice(base.length), r.body])).toEqual([
      ["/gaps/cg-1", { status: "RESOLVED" }],
      ["/gaps/cg-2", { status: "RESOLVED" }],
      ["/gaps/cg-1", { status: "OPEN" }],
      ["/gaps/cg-2", { status: "IN_PROGRESS" }],
    ]);
    expect(texts(live)).toEqual(["Resolved 2 gaps", "Undid resolved 2 gaps"]);
  });

  test("issue status labels, and undo restoring the old resolutions from the map", async () => {
    const live = await loadLive();
    const issues = [
      { id: "iss-5", code: "ISS-05", title: "Two drivers", status: "RESOLVED" as const },
      { id: "iss-6", code: "", title: "Interest rate", status: "WONT_FIX" as const },
    ];
    await live.actions.setIssueStatus([issues[1]!], { status: "OPEN", resolution: null }, {});
    await live.actions.setIssueStatus(issues, { status: "OPEN", resolution: null }, { "iss-5": "Confirmed by dispatch." });
    await live.undo.undo();
    expect(texts(live)).toEqual(["Reopened Interest rate", "Reopened 2 issues", "Undid reopened 2 issues"]);
    expect(requests(live.bridge).slice(-2).map((r) => r.body)).toEqual([
      { status: "RESOLVED", resolution: "Confirmed by dispatch." },
      { status: "WONT_FIX", resolution: null },
    ]);
  });

  test.each([
    ["OPEN", "Reopened C-1"],
    ["EXPLAINED", "Marked explained C-1"],
    ["CONFIRMED", "Confirmed C-1"],
    ["DISMISSED", "Dismissed C-1"],
  ] as const)("deciding %s reads %s; undo decides back with the old status and note", async (status, label) => {
    const live = await loadLive();
    await live.actions.setContradiction({ id: "c-1", code: "C-1", status: "EXPLAINED", attorneyNote: "Storage." }, { status, attorneyNote: null });
    await live.undo.undo();
    expect(texts(live)[0]).toBe(label);
    expect(requests(live.bridge).at(-1)!.body).toEqual({ status: "EXPLAINED", attorneyNote: "Storage." });
  });

  test("a count change sends only what changed and reads Updated Count {number}", async () => {
    const live = await loadLive();
    const count = { number: 2, title: "Account Stated", claimText: "C", theory: null, notes: null };
    await live.actions.updateCount(count, { title: "Account Stated", claimText: "C", theory: "New theory", notes: null });
    expect(requests(live.bridge)).toEqual([{ method: "PATCH", path: `${base}/counts/2`, body: { theory: "New theory" } }]);
    expect(texts(live)).toEqual(["Updated Count 2"]);
  });
});
