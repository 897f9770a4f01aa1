// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { beforeEach, describe, expect, test } from "vitest";
import { resetSampleProductions, sampleProductionDetail } from "../../../api/sample/discovery-productions";
import { sampleEvidence } from "../../../api/sample/evidence-rows";
import { undo, undoStack } from "../../../shell/stores/undo";
import { discoveryOperations } from "../operations";
import { productionSet } from "./adapt";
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
