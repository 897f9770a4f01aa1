// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { beforeEach, describe, expect, test, vi } from "vitest";
import { fakeBridge, withBridge, type Recorded } from "../../../../tests/web/fakeBridge";
import type { PleadingKind } from "../../../api/enums";
import { PleadingDetailSchema, PleadingListSchema, ResponseMatrixSchema, FactMatrixSchema, ResponseClearSchema, ResponseSetSchema, type ResponseMatrix } from "../../../api/pleadings";
import { resetSamplePleadings, sampleFactMatrix, samplePleadingDetail, samplePleadingList, sampleResponseMatrix } from "../../../api/sample/pleadings";
import { discoveryQueries } from "../queries";
import { matrixPair, matrixRows, paragraphType, pleadingDetail, responseRows } from "./adapt";
import { factAlreadyLinked, linkableCounts } from "./links";
import { nextParagraph } from "./readerKeys";
import type { ParagraphView, PleadingRow } from "./model";

const m = "meridian";
beforeEach(() => {
  localStorage.clear();
  resetSamplePleadings();
});

describe("what a paragraph can still be linked to", () => {
  const options = [
    { id: "1", label: "Count I · Breach of Contract" },
    { id: "2", label: "Count II · Account Stated" },
    { id: "c-3", label: "Count 3 · Unjust Enrichment" },
  ];
  test.each([
    ["sample: numbered by id, the linked count left out", [{ id: "1", label: "Count 1" }], false, ["2", "3"]],
    ["live: numbered by the label's digits, else the id", [{ id: "3", label: "Count 3" }], true, ["1", "2"]],
    ["nothing linked", [], false, ["1", "2", "3"]],
  ] as const)("counts, %s", (_name, linked, live, expected) => {
    expect(linkableCounts(options, linked, live).map((c) => c.id)).toEqual(expected);
  });

  test.each([
    ["46", [{ id: "f46", label: "Fact 46" }], false, true],
    ["46", [{ id: "f4", label: "Fact 4" }], false, false],
    ["Fact 12", [{ id: "x9", label: "Fact 12" }], true, true],
    ["12", [{ id: "f12", label: "Fact 120" }], true, false],
    ["", [{ id: "f0", label: "Fact" }], true, false],
    ["  ", [{ id: "f0", label: "" }], false, false],
  ] as const)("fact %j against %j (live %s) is already linked: %s", (number, linked, live, expected) => {
    expect(factAlreadyLinked(number, linked, live)).toBe(expected);
  });
});

describe("the paragraph type", () => {
  test.each([
    ["a defense anywhere", { defense: true, answers: null }, "COMPLAINT", "DEFENSE"],
    ["a paragraph of an answer", { defense: false, answers: null }, "ANSWER", "RESPONSE"],
    ["a paragraph of a reply", { defense: false, answers: null }, "REPLY", "RESPONSE"],
    ["a paragraph that answers another, in a motion", { defense: false, answers: { pleading: { id: "c", label: "C" }, number: "1" } }, "MOTION", "RESPONSE"],
    ["a complaint's paragraph", { defense: false, answers: null }, "COMPLAINT", "ALLEGATION"],
    ["an amended pleading's paragraph", { defense: false, answers: null }, "AMENDED_PLEADING", "ALLEGATION"],
    ["a motion's paragraph", { defense: false, answers: null }, "MOTION", null],
  ] as const)("%s", (_name, paragraph, kind, expected) => {
    expect(paragraphType(paragraph, kind as PleadingKind)).toBe(expected);
  });
});

describe("the response matrix", () => {
  const row = (id: string, kind: PleadingKind, respondsTo: string | null): PleadingRow => ({
    id,
    title: id,
    kind,
    filedAt: null,
    filedBy: null,
    court: null,
    docketNo: null,
    paragraphs: 0,
    respondsTo: respondsTo ? { id: respondsTo, label: respondsTo } : null,
    evidenceId: null,
  });

  test("the complaint is the first that has an answer; none gives none", () => {
    const list = [row("c1", "COMPLAINT", null), row("c2", "COMPLAINT", null), row("a2", "ANSWER", "c2"), row("r", "REPLY", "a2")];
    expect(matrixPair(list)?.complaint.id).toBe("c2");
    expect(matrixPair(list)?.answer.id).toBe("a2");
    expect(matrixPair([row("c1", "COMPLAINT", null), row("r", "REPLY", "c1")])).toBeNull();
  });

  test("rows keep the pair's responses; NOT_ANSWERED reads as none; witnesses come once per paragraph", () => {
    // as the sample read gives it: with the paragraph types a parse against the contract would drop
    const complaint = pleadingDetail(samplePleadingDetail(m, "complaint")!);
    const responses: ResponseMatrix = {
      items: [
        { answer: { id: "answer", label: "A" }, complaint: { id: "complaint", label: "C" }, allegation: { id: "complaint-1", number: "1", text: "T" }, response: { id: "answer-1", number: "1", text: "R" }, kind: "DENIED", confirmed: true, note: null },
        { answer: { id: "answer", label: "A" }, complaint: { id: "complaint", label: "C" }, allegation: { id: "complaint-2", number: "2", text: "T" }, response: null, kind: "NOT_ANSWERED", confirmed: false, note: null },
        // another pair's response to the same paragraph is not this answer's
        { answer: { id: "other", label: "O" }, complaint: { id: "complaint", label: "C" }, allegation: { id: "complaint-3", number: "3", text: "T" }, response: null, kind: "ADMITTED", confirmed: true, note: null },
      ],
      total: 3,
      defenses: [],
    };
    const w = { id: "w-okafor", label: "Renata Okafor" };
    const facts = { ...sampleFactMatrix(m), items: [{ ...sampleFactMatrix(m).items[0]!, paragraphs: [{ id: "complaint-1", number: "1" }], witnesses: [w, w] }] };
    const rows = matrixRows(complaint, "answer", responses, facts);
    // the 88 paragraphs less the three incorporations and the two prayers
    expect(rows).toHaveLength(83);
    expect(rows.filter((r) => ["31", "38", "62", "87", "88"].includes(r.number))).toEqual([]);
    expect(rows.slice(0, 3).map((r) => [r.response, r.answeredAt, r.witnesses.length])).toEqual([
      ["DENIED", "1", 1],
      [null, null, 0],
      [null, null, 0],
    ]);
    expect(responseRows(responses).map((r) => r.id)).toEqual(["answer:complaint-1", "other:complaint-3"]);
  });

  test("every sample answer holds to the contract; complaint paragraph 31 is an incorporation of Count I (by its label) not requiring a response", () => {
    expect(PleadingListSchema.safeParse(samplePleadingList(m)).success).toBe(true);
    for (const id of ["complaint", "answer", "reply", "amended-complaint"]) expect(PleadingDetailSchema.safeParse(samplePleadingDetail(m, id)).success).toBe(true);
    expect(ResponseMatrixSchema.safeParse(sampleResponseMatrix(m)).success).toBe(true);
    expect(FactMatrixSchema.safeParse(sampleFactMatrix(m)).success).toBe(true);
    const p31 = samplePleadingDetail(m, "complaint")!.paragraphList[30]!;
    expect([p31.type, p31.counts, p31.responses[0]!.kind]).toEqual(["INCORPORATION", [{ id: "1", number: 1, label: "Count I · Breach of Contract" }], "NO_RESPONSE_REQUIRED"]);
    const answer12 = samplePleadingDetail(m, "answer")!.paragraphList.find((p) => p.id === "answer-12")!;
    expect(answer12.text).toBe("Defendant admits the allegations of Paragraph 12.");
  });
});

describe("the reader's keys", () => {
  test.each([
    ["ArrowDown from none", "ArrowDown", null, 0],
    ["ArrowDown at the end stays", "ArrowDown", 4, 4],
    ["ArrowUp from none goes to the last", "ArrowUp", null, 4],
    ["Home", "Home", 3, 0],
    ["End", "End", 1, 4],
    ["Escape clears", "Escape", 2, null],
    ["another key does nothing", "a", 2, undefined],
  ])("%s", (_name, key, current, expected) => {
    expect(nextParagraph(key, current, 5)).toBe(expected);
  });
});

describe("reads (live)", () => {
  test("the matrix reads the pleadings, then the responses, the complaint and the fact matrix; every answer holds to the contract", async () => {
    localStorage.setItem("hv.backend", "live");
    const answers: [RegExp, () => unknown, { safeParse: (v: unknown) => { success: boolean } }][] = [
      [/\/pleadings$/, () => samplePleadingList(m), PleadingListSchema],
      [/\/pleadings\/responses$/, () => sampleResponseMatrix(m), ResponseMatrixSchema],
      [/\/pleadings\/matrix$/, () => sampleFactMatrix(m), FactMatrixSchema],
      [/\/pleadings\/complaint$/, () => samplePleadingDetail(m, "complaint"), PleadingDetailSchema],
    ];
    const bridge = fakeBridge((call) => {
      const { path } = call.args as unknown as { path: string };
      const [, answer, schema] = answers.find(([re]) => re.test(path))!;
      const value = JSON.parse(JSON.stringify(answer()));
      expect(schema.safeParse(value).success).toBe(true);
      return value;
    });
    const calls = await withBridge(bridge, () => import("./calls"));
    const matrix = await calls.pleadingReads.matrix("m 1");
    const paths = bridge.calls.filter((c) => c.name === "api_request").map((c) => (c.args as unknown as { method: string; path: string }).path.replace("/api/v1/matters/m%201", ""));
    expect(paths[0]).toBe("/pleadings");
    expect(paths.slice(1).sort()).toEqual(["/pleadings/complaint", "/pleadings/matrix", "/pleadings/responses"]);
    expect([matrix.total, matrix.answer?.id, matrix.items.find((r) => r.number === "86")?.response]).toEqual([83, "answer", "NO_RESPONSE_REQUIRED"]);
    expect(matrix.items.find((r) => r.number === "12")?.witnesses.length).toBeGreaterThan(0);
  });
});

describe("recording responses (live)", () => {
  interface Sent {
    method: string;
    path: string;
    body: unknown;
  }
  const breaches: string[] = [];
  function serve(call: Recorded): unknown {
    const { method, path, body } = call.args as unknown as Sent;
    if (method === "PUT" && !ResponseSetSchema.safeParse(body).success) breaches.push(JSON.stringify(body));
    if (method === "DELETE" && /\/response(\?|$)/.test(path) && !ResponseClearSchema.safeParse(body).success) breaches.push(`${path} ${JSON.stringify(body)}`);
    return { ok: true };
  }
  const paragraph = (id: string, number: string, response: ParagraphView["response"]): { pleadingId: string; paragraph: ParagraphView } => ({
    pleadingId: "complaint",
    paragraph: { id, number, ordinal: 1, page: 1, heading: null, type: "ALLEGATION", text: "T", counts: [], facts: [], response, answers: null },
  });
  const denied = { kind: "DENIED" as const, pleading: { id: "answer", label: "A" }, number: "2", text: null, note: "read as a denial", confirmed: true };

  test("three rows, one already denied, give two PUTs; undo DELETEs a new response and restores a changed one", async () => {
    localStorage.setItem("hv.backend", "live");
    const bridge = fakeBridge(serve);
    const [ops, run, undo] = await withBridge(bridge, () => Promise.all([import("./operations"), import("../operations"), import("../../../shell/stores/undo")]));
    const pleadings = ops.pleadingOperations("m 1", run.discoveryOperations("m 1", new QueryClient()));
    const admitted = { ...denied, kind: "ADMITTED" as const, note: "admitted in the meet and confer" };
    await pleadings.setResponse([paragraph("p-1", "1", null), paragraph("p-2", "2", denied), paragraph("p-3", "3", admitted)], "answer/1", "DENIED");
    expect(undo.undoStack.get().at(-1)!.label).toBe("Recorded deny for 2 paragraphs");
    await undo.undo();
    const sent = bridge.calls.filter((c) => c.name === "api_request").map((c) => c.args as unknown as Sent);
    const base = "/api/v1/matters/m%201/pleadings/complaint/paragraphs";
    expect(sent.map((r) => `${r.method} ${r.path.slice(base.length)}`)).toEqual([
      "PUT /p-1/response",
      "PUT /p-3/response",
      "DELETE /p-1/response?answerId=answer%2F1",
      "PUT /p-3/response",
    ]);
    expect(sent.map((r) => r.body)).toEqual([
      { answerId: "answer/1", kind: "DENIED", note: null },
      { answerId: "answer/1", kind: "DENIED", note: "admitted in the meet and confer" },
      { answerId: "answer/1" },
      { answerId: "answer/1", kind: "ADMITTED", note: "admitted in the meet and confer" },
    ]);
    expect(breaches).toEqual([]);
  });

  // Each paragraph's response is written on its own: one refused, the others have changed all the same.
  test.each(["run", "undo"] as const)("a response whose %s is refused for one paragraph reads the pleadings again and fails", async (step) => {
    localStorage.setItem("hv.backend", "live");
    let refusing = step === "run";
    const bridge = fakeBridge((call) => {
      if (refusing && (call.args as unknown as Sent).path.includes("/paragraphs/p-2/")) throw { status: 403, code: "forbidden", message: "¶ 2 is locked." };
      return serve(call);
    });
    const [ops, run, undo, toasts] = await withBridge(bridge, () =>
      Promise.all([import("./operations"), import("../operations"), import("../../../shell/stores/undo"), import("../../../shell/stores/toasts")]),
    );
    const client = new QueryClient();
    const invalidate = vi.spyOn(client, "invalidateQueries");
    const pleadings = ops.pleadingOperations("m", run.discoveryOperations("m", client));
    const done = await pleadings.setResponse([paragraph("p-1", "1", null), paragraph("p-2", "2", null), paragraph("p-3", "3", denied)], "answer", "ADMITTED");
    if (step === "run") {
      expect(done).toBe(false);
      expect(undo.undoStack.get()).toEqual([]);
    } else {
      expect(done).toBe(true);
      invalidate.mockClear();
      refusing = true;
      await undo.undo();
      expect(undo.undoStack.get()).toHaveLength(1);
      expect(undo.redoStack.get()).toEqual([]);
    }
    const sent = bridge.calls.filter((c) => c.name === "api_request").map((c) => c.args as unknown as Sent);
    expect(sent.slice(-3).map((r) => r.path.replace("/api/v1/matters/m/pleadings/complaint/paragraphs", ""))).toEqual(
      step === "run" ? ["/p-1/response", "/p-2/response", "/p-3/response"] : ["/p-1/response?answerId=answer", "/p-2/response?answerId=answer", "/p-3/response"],
    );
    expect(toasts.toasts.get().at(-1)).toMatchObject({ text: "¶ 2 is locked.", tone: "error" });
    expect(invalidate.mock.calls.map(([filters]) => filters?.queryKey)).toEqual([discoveryQueries.all("m")]);
  });

  // The service reads which answer's response goes from the body of the DELETE.
  test.each([
    ["no response", null],
    ["only an unconfirmed reading", { ...denied, confirmed: false }],
  ] as const)("undoing a response recorded over %s clears it, naming the answer in the body", async (_name, before) => {
    localStorage.setItem("hv.backend", "live");
    breaches.length = 0;
    const bridge = fakeBridge(serve);
    const [ops, run, undo] = await withBridge(bridge, () => Promise.all([import("./operations"), import("../operations"), import("../../../shell/stores/undo")]));
    const pleadings = ops.pleadingOperations("m 1", run.discoveryOperations("m 1", new QueryClient()));
    await pleadings.setResponse([paragraph("p-1", "1", before)], "answer/1", "ADMITTED");
    await undo.undo();
    const sent = bridge.calls.filter((c) => c.name === "api_request").map((c) => c.args as unknown as Sent);
    expect(sent.at(-1)).toMatchObject({ method: "DELETE", body: { answerId: "answer/1" } });
    expect(breaches).toEqual([]);
  });

  test("links are labelled by the reference before its dot; undo does the opposite", async () => {
    localStorage.setItem("hv.backend", "live");
    const bridge = fakeBridge(serve);
    const [ops, run, undo] = await withBridge(bridge, () => Promise.all([import("./operations"), import("../operations"), import("../../../shell/stores/undo")]));
    const pleadings = ops.pleadingOperations("m", run.discoveryOperations("m", new QueryClient()));
    await pleadings.link("complaint", { id: "p-4", number: "4" }, "counts", { id: "2", label: "Count II · Account Stated" }, true);
    expect(undo.undoStack.get().at(-1)!.label).toBe("Linked ¶ 4 to Count II");
    await undo.undo();
    await pleadings.link("complaint", { id: "p-4", number: "4" }, "facts", { id: "f 7", label: "Fact 7" }, false);
    expect(undo.undoStack.get().at(-1)!.label).toBe("Unlinked ¶ 4 from Fact 7");
    const sent = bridge.calls.filter((c) => c.name === "api_request").map((c) => c.args as unknown as Sent);
    expect(sent.map((r) => [r.method, r.path.replace("/api/v1/matters/m/pleadings/complaint/paragraphs/p-4", ""), r.body])).toEqual([
      ["POST", "/counts", { countNumber: 2 }],
      ["DELETE", "/counts/2", {}],
      ["DELETE", "/facts/f%207", {}],
    ]);
  });
});
