import { describe, expect, test } from "vitest";
import { sortRows } from "../../../shell/kit/gridLogic";
import { elementMenu, supportRatio } from "./columns";
import { gapStatusChange, gapStatusItems } from "./gapStatus";

describe("support", () => {
  test("3 of 12 supported sorts as 0.25; a count with no elements as 0", () => {
    expect(supportRatio({ elementsSupported: 3, elementCount: 12 })).toBe(0.25);
    expect(supportRatio({ elementsSupported: 0, elementCount: 0 })).toBe(0);
    const counts = [
      { id: "a", elementsSupported: 3, elementCount: 12 },
      { id: "b", elementsSupported: 0, elementCount: 0 },
      { id: "c", elementsSupported: 2, elementCount: 2 },
    ];
    expect(sortRows(counts, supportRatio, "asc").map((c) => c.id)).toEqual(["b", "a", "c"]);
  });
});

describe("gap statuses", () => {
  const gaps = [
    { id: "g1", title: "Storage invoices", status: "RESOLVED" as const },
    { id: "g2", title: "Driver's account", status: "OPEN" as const },
  ];

  test("a mixed selection changes only the gaps that need it, named in curly quotes", () => {
    expect(gapStatusChange(gaps, "RESOLVED")).toEqual({ gaps: [gaps[1]], label: "Resolved “Driver's account”" });
    expect(gapStatusChange(gaps, "WONT_FIX")).toEqual({ gaps, label: "Closed 2 gaps" });
    expect(gapStatusChange([gaps[1]!], "OPEN")).toBeNull();
  });

  test("the menu items, each off when every selected gap already has its status", () => {
    const disabled = gapStatusItems.map((item) => [item.label, gapStatusChange([gaps[0]!], item.status) === null]);
    expect(disabled).toEqual([
      ["Mark Resolved", true],
      ["Mark In Progress", false],
      ["Won’t Fix", false],
      ["Reopen", false],
    ]);
  });
});

describe("element menu", () => {
  const element = {
    id: "c14e4",
    countNumber: 14,
    countTitle: "T",
    ordinal: 4,
    title: "Damages",
    statement: "Loss was caused.",
    source: "PLEADING" as const,
    status: "SUPPORTED" as const,
    supportLevel: 3,
    allegationCount: 0,
    factCount: 0,
    evidenceCount: 0,
    witnessCount: 0,
    gapCount: 0,
  };

  test("assess with the permission and one row; copy only for exactly one row", () => {
    const labels = (entries: ReturnType<typeof elementMenu>) => entries.map((e) => (e === "sep" ? "sep" : `${e.label}${e.disabled ? " (off)" : ""}`));
    expect(labels(elementMenu([element], () => undefined))).toEqual(["Assess Element…", "sep", "Copy Element"]);
    expect(labels(elementMenu([element], null))).toEqual(["Copy Element"]);
    expect(labels(elementMenu([element, { ...element, id: "x" }], () => undefined))).toEqual(["Copy Element (off)"]);
  });
});
