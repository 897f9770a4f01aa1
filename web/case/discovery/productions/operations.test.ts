// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { beforeEach, describe, expect, test, vi } from "vitest";
import { ProductionDetailSchema, ProductionListSchema } from "../../../api/discovery";
import { resetSampleProductions, sampleProductionDetail, sampleProductionList, sampleRemoveProductionItem, sampleWithholdItem } from "../../../api/sample/discovery-productions";
import { sampleEvidence } from "../../../api/sample/evidence-rows";
import { toasts } from "../../../shell/stores/toasts";
import { redo, redoStack, undo, undoStack } from "../../../shell/stores/undo";
import { discoveryOperations } from "../operations";
import { discoveryQueries } from "../queries";
import { productionSet } from "./adapt";
import { logChanges, productionOperations } from "./operations";

// Opening, filling, withholding and logging on the sample backend, each with its undo.

const m = "meridian";
const ops = () => productionOperations(m, discoveryOperations(m, new QueryClient()));
const detail = (id: string) => productionSet(sampleProductionDetail(m, id)!);
const labels = () => undoStack.get().map((o) => o.label);

beforeEach(() => {
  localStorage.clear();
  resetSampleProductions();
  undoStack.set([]);
  redoStack.set([]);
  toasts.set([]);
});

/** Vol. 2 with two more documents: MSC-000340 (attorney–client) and MSC-000250. */
async function filled() {
  await ops().addDocuments(detail("prod-2"), sampleEvidence.filter((r) => ["MSC-000340", "MSC-000250"].includes(r.code)));
  undoStack.set([]);
  return detail("prod-2");
}

describe("a new production", () => {
  test("opens as the next volume of the firm's, open and empty; undo deletes it and redo opens it again", async () => {
    const id = await ops().create({ name: "  Meridian Production Vol. 3 ", recipient: "", notes: "Rolling production." });
    expect(labels()).toEqual(["Opened Meridian Production Vol. 3"]);
    const made = sampleProductionDetail(m, id!)!;
    expect(made).toMatchObject({ name: "Meridian Production Vol. 3", recipient: null, notes: "Rolling production.", volume: 3, direction: "PRODUCED", producedBy: "Plaintiff", producedAt: null, documents: 0, items: [] });
    await undo();
    expect(sampleProductionList(m).items.map((p) => p.id)).toEqual(["prod-1", "prod-2", "prod-3"]);
    await redo();
    expect(sampleProductionList(m).items.map((p) => p.name)).toContain("Meridian Production Vol. 3");
  });
});

describe("withholding", () => {
  test("withholding writes the log entry under the chosen privilege and counts it; undo releases it", async () => {
    const p = await filled();
    const item = p.items.find((i) => i.code === "MSC-000340")!;
    expect(await ops().withhold(p, item, " Advice on the payment hold. ", "ATTORNEY_CLIENT_AND_WORK_PRODUCT")).toBe(true);
    const after = detail("prod-2");
    expect(after.withheld).toBe(1);
    expect(after.privilegeLog).toEqual([
      { id: `pl:${item.id}`, bates: "MSC-000340", code: "MSC-000340", date: "2024-06-14", author: "Lena Marsh", recipients: "", privilege: "ATTORNEY_CLIENT_AND_WORK_PRODUCT", description: "Advice on the payment hold.", evidenceId: item.evidenceId },
    ]);
    expect(labels()).toEqual(["Withheld MSC-000340"]);
    await undo();
    expect([detail("prod-2").withheld, detail("prod-2").privilegeLog]).toEqual([0, []]);
  });

  test("releasing drops the entry; undo withholds again with its reason and privilege", async () => {
    const p = await filled();
    const item = p.items.find((i) => i.code === "MSC-000340")!;
    await ops().withhold(p, item, "Advice on the payment hold.", "WORK_PRODUCT");
    const withheld = detail("prod-2");
    await ops().release(withheld, withheld.items.find((i) => i.id === item.id)!);
    expect(labels().at(-1)).toBe("No longer withholding MSC-000340");
    expect(detail("prod-2").privilegeLog).toEqual([]);
    await undo();
    expect(detail("prod-2").privilegeLog.map((e) => [e.privilege, e.description])).toEqual([["WORK_PRODUCT", "Advice on the payment hold."]]);
  });

  test.each([
    ["a stamped document", "prod-2", "prod-2:msc-000203", "This document has been stamped for production. It cannot now be withheld from it.", true],
    ["a produced set", "prod-1", "prod-1:msc-000101", "This set has been produced. Its contents are now the record.", false],
    ["an entry of no set", "prod-2", "prod-2:nothing", "That entry is not part of this matter.", false],
  ])("the sample refuses to withhold %s", (_, set, itemId, message, stampFirst) => {
    if (stampFirst) sampleProductionDetail(m, "prod-2")!.items[0]!.batesBegin = "MER-0049";
    expect(() => sampleWithholdItem(m, set, itemId, { reason: "x", privilege: "ATTORNEY_CLIENT" })).toThrow(expect.objectContaining({ status: 409, message }));
  });
});

describe("removing documents", () => {
  test("removes only unstamped documents; undo adds them back and withholds again the one that was withheld, with its reason", async () => {
    let p = await filled();
    await ops().withhold(p, p.items.find((i) => i.code === "MSC-000340")!, "Advice on the payment hold.", "WORK_PRODUCT");
    p = detail("prod-2");
    const stamped = { ...p.items[0]!, batesBegin: "MER-0049", batesEnd: "MER-0050" };
    const picked = [stamped, ...p.items.filter((i) => i.code === "MSC-000340" || i.code === "MSC-000250")];
    expect(await ops().removeDocuments(p, picked)).toBe(true);
    expect(labels().at(-1)).toBe("Removed 2 documents from Meridian Production Vol. 2");
    expect(detail("prod-2").items.map((i) => i.code)).toEqual(["MSC-000203", "MSC-000210", "MSC-000220"]);
    expect(detail("prod-2").privilegeLog).toEqual([]);
    await undo();
    const back = detail("prod-2");
    expect(back.items.map((i) => [i.code, i.withheld])).toEqual([
      ["MSC-000203", false],
      ["MSC-000210", false],
      ["MSC-000220", false],
      ["MSC-000250", false],
      ["MSC-000340", true],
    ]);
    expect(back.privilegeLog.map((e) => [e.code, e.privilege, e.description])).toEqual([["MSC-000340", "WORK_PRODUCT", "Advice on the payment hold."]]);
    expect([back.documents, back.withheld]).toEqual([5, 1]);
  });

  // Each item is deleted on its own: one removed elsewhere meanwhile is refused, the others go all the same.
  const picked = ["MSC-000203", "MSC-000340", "MSC-000250"];
  const codesPicked = () => detail("prod-2").items.map((i) => i.code).filter((c) => picked.includes(c));
  test.each([
    [
      "removing documents",
      async (production: ReturnType<typeof productionOperations>) => {
        const items = detail("prod-2").items.filter((i) => picked.includes(i.code));
        expect(items).toHaveLength(3);
        sampleRemoveProductionItem(m, "prod-2", items[1]!.id);
        expect(await production.removeDocuments(detail("prod-2"), items)).toBe(false);
        expect(undoStack.get()).toEqual([]);
      },
    ],
    [
      "undoing an add of documents",
      async (production: ReturnType<typeof productionOperations>, clear: () => void) => {
        for (const i of detail("prod-2").items.filter((i) => picked.includes(i.code))) sampleRemoveProductionItem(m, "prod-2", i.id);
        expect(await production.addDocuments(detail("prod-2"), sampleEvidence.filter((r) => picked.includes(r.code)))).toBe(true);
        expect(codesPicked()).toHaveLength(3);
        clear();
        sampleRemoveProductionItem(m, "prod-2", detail("prod-2").items.find((i) => i.code === picked[1])!.id);
        await undo();
        expect(undoStack.get()).toHaveLength(1);
        expect(redoStack.get()).toEqual([]);
      },
    ],
  ])("%s with one item refused reads the productions again and fails", async (_name, act) => {
    await filled();
    const client = new QueryClient();
    const invalidate = vi.spyOn(client, "invalidateQueries");
    await act(productionOperations(m, discoveryOperations(m, client)), () => invalidate.mockClear());
    expect(toasts.get().at(-1)!.tone).toBe("error");
    expect(codesPicked()).toEqual([]);
    expect(invalidate.mock.calls.map(([filters]) => filters?.queryKey)).toEqual([discoveryQueries.all(m)]);
  });

  test("one document is named in the label, and nothing unstamped does nothing", async () => {
    const p = await filled();
    expect(await ops().removeDocuments(p, [{ ...p.items[0]!, batesBegin: "MER-0049" }])).toBe(false);
    await ops().removeDocuments(p, [p.items.find((i) => i.code === "MSC-000250")!]);
    expect(labels()).toEqual(["Removed MSC-000250 from Meridian Production Vol. 2"]);
  });

  test("the sample keeps a stamped document", () => {
    expect(() => sampleRemoveProductionItem(m, "prod-1", "prod-1:msc-000101")).toThrow(expect.objectContaining({ message: "Stamped or produced, it stays: both are references the other side holds." }));
  });
});

describe("editing a log entry", () => {
  const entry = () => detail("prod-1").privilegeLog[0]!;
  const as = { date: "2024-07-08", author: "", recipients: "", privilege: "WORK_PRODUCT", description: "Counsel’s memorandum on settlement posture; prepared in anticipation of litigation." } as const;

  test("only the changed fields are sent, and undo sends their old values", async () => {
    expect(logChanges(entry(), { ...as, author: "Dana Whitlock", privilege: "ATTORNEY_CLIENT" })).toEqual({
      now: { author: "Dana Whitlock", privilege: "ATTORNEY_CLIENT" },
      before: { author: "", privilege: "WORK_PRODUCT" },
    });
    await ops().editLog(detail("prod-1"), entry(), { ...as, author: "Dana Whitlock", recipients: "Renata Okafor", date: "2024-07-09" });
    expect(labels()).toEqual(["Edited log entry MSC-000330"]);
    expect(entry()).toMatchObject({ author: "Dana Whitlock", recipients: "Renata Okafor", date: "2024-07-09", privilege: "WORK_PRODUCT" });
    await undo();
    expect(entry()).toMatchObject({ author: "", recipients: "", date: "2024-07-08" });
  });

  test("an edit that changes nothing pushes no undo", async () => {
    expect(await ops().editLog(detail("prod-1"), entry(), as)).toBe(true);
    expect(undoStack.get()).toEqual([]);
  });
});

test("the sample's answers hold to the contract after every kind of edit", async () => {
  const id = await ops().create({ name: "Vol. 3", recipient: "Hollis & Crane LLP", notes: "" });
  let p = await filled();
  await ops().withhold(p, p.items.find((i) => i.code === "MSC-000340")!, "Advice.", "ATTORNEY_CLIENT_AND_WORK_PRODUCT");
  p = detail("prod-2");
  await ops().editLog(p, p.privilegeLog[0]!, { date: "", author: "Dana Whitlock", recipients: "", privilege: "WORK_PRODUCT", description: "Advice." });
  const plain = (value: unknown) => JSON.parse(JSON.stringify(value));
  for (const set of [id!, "prod-1", "prod-2", "prod-3"]) expect(ProductionDetailSchema.safeParse(plain(sampleProductionDetail(m, set))).success, set).toBe(true);
  expect(ProductionListSchema.safeParse(plain(sampleProductionList(m))).success).toBe(true);
});
