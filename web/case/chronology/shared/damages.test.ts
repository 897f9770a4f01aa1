import { describe, expect, test } from "vitest";
import { calculated, countChoices, gainedOrdinal, inputDisplay, planInputs, savedRow, type InputRow } from "./damagesMath";

describe("inputs", () => {
  test.each([
    [{ value: "184250", unit: "USD" }, "$184,250.00"],
    [{ value: "$62,400", unit: "USD" }, "$62,400.00"],
    [{ value: "9", unit: "%" }, "9%"],
    [{ value: "5", unit: "months" }, "5 months"],
    [{ value: "3", unit: null }, "3"],
  ])("%j shows as %s", (input, shown) => {
    expect(inputDisplay(input)).toBe(shown);
  });

  test("the calculated figure needs a formula and inputs on a line that is not computed", () => {
    const inputs = [{ ordinal: 1, label: "A", value: "10", unit: null, evidence: null, note: null }];
    expect(calculated({ computed: null, formula: "[A] / 3", inputs })).toMatchObject({ ok: true, value: "3.33" });
    expect(calculated({ computed: null, formula: null, inputs })).toBeNull();
    expect(calculated({ computed: null, formula: "[A]", inputs: [] })).toBeNull();
    expect(calculated({ computed: { multiplier: 3, of: [] }, formula: "[A]", inputs })).toBeNull();
  });

  const saved = [
    { ordinal: 1, label: "Invoice", value: "100.00", unit: "USD", evidence: { id: "msc-000201", label: "MSC-000201" }, note: null },
    { ordinal: 2, label: "Paid", value: "40.00", unit: "USD", evidence: null, note: null },
    { ordinal: 4, label: "Fee", value: "5", unit: null, evidence: null, note: "old" },
  ];
  const damage = { inputs: saved, amountClaimed: "60.00" };

  test("the plan removes, changes only what differs, adds, and sends the claimed amount only when it changes", () => {
    const rows: InputRow[] = [savedRow(saved[0]!), { ...savedRow(saved[2]!), note: null, value: "6" }, { ordinal: 5, isNew: true, label: "Interest", value: "2", unit: "USD", evidenceCode: null, note: null }];
    expect(planInputs(damage, rows, "68.00")).toEqual({
      removed: [savedRow(saved[1]!)],
      changed: [{ ordinal: 4, next: { value: "6", note: null }, back: { value: "5", note: "old" } }],
      added: [{ label: "Interest", value: "2", unit: "USD", evidenceCode: null, note: null, ordinal: 5 }],
      claimed: { next: "68.00", back: "60.00" },
    });
    expect(planInputs(damage, saved.map(savedRow), "60.00")).toBeNull();
    expect(planInputs(damage, saved.map(savedRow), undefined)).toBeNull();
  });

  test("a new input's ordinal is the one the list gained", () => {
    expect(gainedOrdinal([{ ordinal: 1 }], [{ ordinal: 1 }, { ordinal: 2 }], 1)).toBe(2);
    expect(gainedOrdinal([{ ordinal: 1 }], [{ ordinal: 1 }], 3)).toBe(3);
  });

  test("count choices join the matter's counts and those in use", () => {
    expect(countChoices(null, [])).toEqual([1, 2, 3]);
    expect(countChoices([2, 1], [{ counts: [{ id: "5", number: 5 }, { id: "1", number: 1 }] }])).toEqual([1, 2, 5]);
  });
});
