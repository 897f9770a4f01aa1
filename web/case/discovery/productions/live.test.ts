// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { beforeEach, expect, test } from "vitest";
import { z } from "zod";
import { disclosureAnswer } from "../../../../tests/web/disclosureAnswer";
import { fakeBridge, withBridge, type Recorded } from "../../../../tests/web/fakeBridge";
import { OkAnswerSchema } from "../../../api/common";
import {
  BatesAssignSchema,
  DisclosureSchema,
  ProductionAddSchema,
  ProductionCreateSchema,
  ProductionDetailSchema,
  ProductionListSchema,
  ProductionProduceSchema,
  ProductionWithholdSchema,
} from "../../../api/discovery";
import { sampleProductionDetail, sampleProductionList } from "../../../api/sample/discovery-productions";

// Productions and disclosures against the live service through a recorded
// bridge: the contract's paths, methods and bodies, and answers held to it.

const base = "/api/v1/matters/m%201";
const AddedSchema = z.object({ items: ProductionDetailSchema.shape.items });
const routes: [string, RegExp, z.ZodType | null, z.ZodType][] = [
  ["GET", /^\/productions$/, null, ProductionListSchema],
  ["POST", /^\/productions$/, ProductionCreateSchema, ProductionDetailSchema],
  ["DELETE", /^\/productions\/[^/]+$/, z.strictObject({}), OkAnswerSchema],
  ["POST", /^\/productions\/[^/]+\/items$/, ProductionAddSchema, AddedSchema],
  ["DELETE", /^\/productions\/[^/]+\/items\/[^/]+$/, z.strictObject({}), OkAnswerSchema],
  ["PATCH", /^\/productions\/[^/]+\/items\/[^/]+$/, ProductionWithholdSchema, OkAnswerSchema],
  ["GET", /^\/productions\/[^/]+$/, null, ProductionDetailSchema],
  ["POST", /^\/productions\/[^/]+\/stamp$/, BatesAssignSchema, ProductionDetailSchema],
  ["POST", /^\/productions\/[^/]+\/produce$/, ProductionProduceSchema, ProductionDetailSchema],
  ["GET", /^\/disclosures$/, null, DisclosureSchema],
];
const breaches: string[] = [];

const disclosure = disclosureAnswer({ documents: [{ category: "Invoices", count: 3, bates: null }] });

function serve(call: Recorded): unknown {
  const { method, path, body } = call.args as unknown as { method: string; path: string; body: unknown };
  const suffix = path.slice(base.length);
  const route = routes.find(([m, re]) => m === method && re.test(suffix));
  if (!route) {
    breaches.push(`${method} ${suffix}`);
    return null;
  }
  if (route[2] && !route[2].safeParse(body).success) breaches.push(`body of ${method} ${suffix}`);
  const strip = (p: ReturnType<typeof sampleProductionDetail>) => JSON.parse(JSON.stringify(p));
  const answer =
    route[3] === OkAnswerSchema
      ? { ok: true }
      : route[3] === AddedSchema
        ? { items: [{ ...strip(sampleProductionDetail("meridian", "prod-2"))!.items[0], id: "prod-2:new", evidenceId: (body as { evidenceIds: string[] }).evidenceIds[0] }] }
        : method === "GET" && suffix === "/productions"
          ? sampleProductionList("meridian")
          : suffix === "/disclosures"
            ? disclosure
            : strip(sampleProductionDetail("meridian", "prod-2"));
  if (!route[3].safeParse(answer).success) breaches.push(`answer of ${method} ${suffix}`);
  return answer;
}

beforeEach(() => {
  localStorage.clear();
  breaches.length = 0;
});

test("reads, stamping and producing send the contract's calls; the disclosure answer is one draft", async () => {
  localStorage.setItem("hv.backend", "live");
  const bridge = fakeBridge(serve);
  const [calls, disclosures, ops, run] = await withBridge(bridge, () => Promise.all([import("./calls"), import("../disclosures/calls"), import("./operations"), import("../operations")]));
  const list = await calls.productionReads.productions("m 1");
  const production = await calls.productionReads.production("m 1", "prod/2");
  const productions = ops.productionOperations("m 1", run.discoveryOperations("m 1", new QueryClient()));
  await productions.stamp(production, "MER-", 4, 49);
  await productions.produce(production, "2025-03-09");
  const drafts = await disclosures.disclosureReads.disclosures("m 1");
  const sent = bridge.calls.filter((c) => c.name === "api_request").map((c) => c.args as unknown as { method: string; path: string; body: unknown });
  expect(sent.map((r) => `${r.method} ${r.path.slice(base.length)}`)).toEqual([
    "GET /productions",
    "GET /productions/prod%2F2",
    "POST /productions/prod-2/stamp",
    "POST /productions/prod-2/produce",
    "GET /disclosures",
  ]);
  expect(sent[2]!.body).toEqual({ prefix: "MER-", width: 4, start: 49 });
  expect(sent[3]!.body).toEqual({ producedAt: "2025-03-09" });
  expect(list.items.map((p) => p.id)).toEqual(["prod-1", "prod-2", "prod-3"]);
  expect([drafts.items[0]!.id, drafts.items[0]!.documents]).toEqual(["draft", 3]);
  expect(breaches).toEqual([]);
});

test("opening, filling, withholding, releasing and removing send the contract's calls and bodies; undo sends their reverse", async () => {
  localStorage.setItem("hv.backend", "live");
  const bridge = fakeBridge(serve);
  const [calls, ops, run, undo] = await withBridge(bridge, () => Promise.all([import("./calls"), import("./operations"), import("../operations"), import("../../../shell/stores/undo")]));
  undo.undoStack.set([]);
  const productions = ops.productionOperations("m 1", run.discoveryOperations("m 1", new QueryClient()));
  await productions.create({ name: " Vol. 3 ", recipient: "", notes: "" });
  await undo.undo();
  const set = await calls.productionReads.production("m 1", "prod-2");
  const item = set.items[0]!;
  await productions.withhold(set, item, " Legal advice ", "WORK_PRODUCT");
  await undo.undo();
  const withheld = { ...set, items: [{ ...item, withheld: true }], privilegeLog: [{ id: "pl-9", bates: "", code: item.code, date: "", author: "", recipients: "", privilege: "ATTORNEY_CLIENT" as const, description: "Legal advice", evidenceId: item.evidenceId }] };
  await productions.release(withheld, withheld.items[0]!);
  await undo.undo();
  await productions.removeDocuments(withheld, withheld.items);
  await undo.undo();
  const sent = bridge.calls.filter((c) => c.name === "api_request").map((c) => c.args as unknown as { method: string; path: string; body: unknown });
  const at = `/productions/prod-2/items/${encodeURIComponent(item.id)}`;
  expect(sent.map((r) => [`${r.method} ${r.path.slice(base.length)}`, r.body])).toEqual([
    ["POST /productions", { name: "Vol. 3", recipient: null, notes: null }],
    ["DELETE /productions/prod-2", {}],
    ["GET /productions/prod-2", null],
    [`PATCH ${at}`, { withheld: true, logReason: "Legal advice" }],
    [`PATCH ${at}`, { withheld: false }],
    [`PATCH ${at}`, { withheld: false }],
    // live, the log entry is found by its evidence: the reason goes back with the withholding
    [`PATCH ${at}`, { withheld: true, logReason: "Legal advice" }],
    [`DELETE ${at}`, {}],
    ["POST /productions/prod-2/items", { evidenceIds: [item.evidenceId] }],
    ["PATCH /productions/prod-2/items/prod-2%3Anew", { withheld: true, logReason: "Legal advice" }],
  ]);
  expect(breaches).toEqual([]);
});

test("redoing a removal after its undo removes the documents the undo added back, under the ids the service gave them", async () => {
  localStorage.setItem("hv.backend", "live");
  const bridge = fakeBridge(serve);
  const [calls, ops, run, undo] = await withBridge(bridge, () => Promise.all([import("./calls"), import("./operations"), import("../operations"), import("../../../shell/stores/undo")]));
  undo.undoStack.set([]);
  const productions = ops.productionOperations("m 1", run.discoveryOperations("m 1", new QueryClient()));
  const set = await calls.productionReads.production("m 1", "prod-2");
  const item = set.items[0]!;
  await productions.removeDocuments(set, [item]);
  await undo.undo();
  await undo.redo();
  const sent = bridge.calls.filter((c) => c.name === "api_request").map((c) => c.args as unknown as { method: string; path: string });
  expect(sent.map((r) => `${r.method} ${r.path.slice(base.length)}`).slice(1)).toEqual([
    `DELETE /productions/prod-2/items/${encodeURIComponent(item.id)}`,
    "POST /productions/prod-2/items",
    "DELETE /productions/prod-2/items/prod-2%3Anew",
  ]);
  expect(breaches).toEqual([]);
});
