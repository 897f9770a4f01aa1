// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { beforeEach, describe, expect, test } from "vitest";
import type { ProductionItem } from "../../../api/production-sets";
import { resetSampleProductions, sampleProductionDetail } from "../../../api/sample/discovery-productions";
import { sampleEvidence } from "../../../api/sample/evidence-rows";
import { undo, undoStack } from "../../../shell/stores/undo";
import { discoveryOperations } from "../operations";
import { productionSet } from "./adapt";
import { documentActions } from "./documentActions";
import { documentsToAdd } from "./documents";
import { productionOperations } from "./operations";

beforeEach(() => {
  localStorage.clear();
  resetSampleProductions();
  undoStack.set([]);
});

describe("adding documents", () => {
  const vault = [
    { id: "e1", code: "MSC-000101", title: "Supply Agreement" },
    { id: "e2", code: "MSC-000203", title: "Invoice 121" },
  ];
  test("codes are split, upper-cased and kept once; those already in the set are dropped silently; unknown ones are named", () => {
    expect(documentsToAdd("msc-000101, MSC-000203;MSC-000203  msc-999", vault, [{ code: "MSC-000203", evidenceId: "e2" }])).toEqual({
      found: [vault[0]],
      missing: ["MSC-999"],
    });
  });

  test("the operation adds only what is new, and undo removes what it added", async () => {
    const production = productionSet(sampleProductionDetail("meridian", "prod-2")!);
    const ops = productionOperations("meridian", discoveryOperations("meridian", new QueryClient()));
    const rows = sampleEvidence.filter((r) => ["MSC-000203", "MSC-000300"].includes(r.code));
    expect(await ops.addDocuments(production, rows.filter((r) => r.code === "MSC-000203"))).toBe(false);
    expect(undoStack.get()).toEqual([]);
    expect(await ops.addDocuments(production, rows)).toBe(true);
    expect(undoStack.get().at(-1)!.label).toBe("Added 1 document to Meridian Production Vol. 2");
    expect(sampleProductionDetail("meridian", "prod-2")!.items.map((i) => i.code)).toEqual(["MSC-000203", "MSC-000210", "MSC-000220", "MSC-000300"]);
    await undo();
    expect(sampleProductionDetail("meridian", "prod-2")!.items.map((i) => i.code)).toEqual(["MSC-000203", "MSC-000210", "MSC-000220"]);
  });
});

describe("what the picked documents offer", () => {
  const doc = (code: string, over: Partial<ProductionItem> = {}): ProductionItem => ({
    id: code,
    batesBegin: null,
    batesEnd: null,
    code,
    privilege: "NON_PRIVILEGED",
    pages: 1,
    description: code,
    custodian: null,
    date: null,
    type: "Email",
    evidenceId: code.toLowerCase(),
    withheld: false,
    ...over,
  });
  const stamped = doc("S", { batesBegin: "MER-0001", batesEnd: "MER-0003" });
  const single = doc("T", { batesBegin: "MER-0004", batesEnd: "MER-0004" });
  const held = doc("W", { withheld: true });
  const plain = doc("P");
  const summary = (a: ReturnType<typeof documentActions>) => [a.withhold?.code ?? null, a.release?.code ?? null, a.removable.map((i) => i.code), a.ranges];
  test.each([
    ["one unstamped document of an open set", [plain], true, true, ["P", null, ["P"], []]],
    ["one withheld document", [held], true, true, [null, "W", ["W"], []]],
    ["a stamped document: its range only", [stamped], true, true, [null, null, [], ["MER-0001–MER-0003"]]],
    ["several: the unstamped are removed together, each range copied", [plain, stamped, held, single], true, true, [null, null, ["P", "W"], ["MER-0001–MER-0003", "MER-0004"]]],
    ["a closed set", [plain, stamped], false, true, [null, null, [], ["MER-0001–MER-0003"]]],
    ["without the right to edit", [plain], true, false, [null, null, [], []]],
  ] as const)("%s", (_, picked, open, canEdit, expected) => {
    expect(summary(documentActions(picked, open, canEdit))).toEqual(expected);
  });
});
