import { describe, expect, test } from "vitest";
import type { MatterSummary } from "../../api/matters";
import { builtInMatters } from "../../api/sample/matters";
import { firmNames, listedMatters, selectedIn, stepSelection } from "./caseList";

const matter = (id: string, name: string, closed = false, extra: Partial<MatterSummary> = {}): MatterSummary => ({
  id,
  name,
  caption: `${name} caption`,
  court: null,
  caseNumber: null,
  practiceArea: "LITIGATION",
  role: "ATTORNEY",
  closedAt: closed ? "2024-01-01T00:00:00Z" : null,
  firm: { id: "f1", name: "Hollis & Brandt LLP" },
  ...extra,
});

const names = (rows: readonly MatterSummary[]) => rows.map((m) => m.name);

describe("case list", () => {
  test("closed matters always follow open ones, each group by name; a filter of blanks keeps all", () => {
    const rows = [matter("z", "Aardvark Holdings", true), matter("b", "beta Co"), matter("a", "Zeta Corp"), matter("c", "Alpha LLC")];
    expect(names(listedMatters(rows, "   "))).toEqual(["Alpha LLC", "beta Co", "Zeta Corp", "Aardvark Holdings"]);
  });

  test.each([
    ["24-cv", ["Meridian Supply v. Castellan Foods"]],
    ["  ESTATE  ", ["Estate of Ruth Ashdown"]],
    ["brightline", ["Larkspur Dental Group"]],
    ["hollis & brandt", ["Estate of Ruth Ashdown", "Larkspur Dental Group", "Meridian Supply v. Castellan Foods", "Kestrel Logistics Asset Purchase"]],
    ["foods 24-CV", ["Meridian Supply v. Castellan Foods"]],
    ["no such case", []],
  ])("the filter %j looks in name, number, caption and firm", (filter, expected) => {
    expect(names(listedMatters(builtInMatters, filter))).toEqual(expected);
  });

  test("the selection starts on the first row, stops at either end and falls back when filtered out", () => {
    const rows = listedMatters(builtInMatters, "");
    expect(selectedIn(rows, null)?.name).toBe("Estate of Ruth Ashdown");
    expect(stepSelection(rows, null, -1)).toBe(rows[0]!.id);
    expect(stepSelection(rows, rows[0]!.id, 1)).toBe(rows[1]!.id);
    expect(stepSelection(rows, rows.at(-1)!.id, 1)).toBe(rows.at(-1)!.id);
    expect(selectedIn(listedMatters(builtInMatters, "kestrel"), rows[0]!.id)?.id).toBe("kestrel");
    expect(stepSelection([], null, 1)).toBeNull();
  });

  test("firm names are listed once each", () => {
    expect(firmNames([matter("a", "A"), matter("b", "B", false, { firm: { id: "f2", name: "Pryce LLP" } }), matter("c", "C")])).toEqual([
      "Hollis & Brandt LLP",
      "Pryce LLP",
    ]);
  });
});
