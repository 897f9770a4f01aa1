import { describe, expect, test } from "vitest";
import { evaluateFormula, type FormulaInput } from "./formula";

const input = (label: string, value: string, unit: string | null = null, evidence: unknown = null): FormulaInput => ({ label, value, unit, evidence });

const ab = [input("A", "10"), input("B", "4")];

describe("evaluateFormula", () => {
  test("an invoice less what was paid, with the undocumented input named", () => {
    const inputs = [input("Invoice", "184,250.00", "USD", { id: "msc-000201", label: "MSC-000201" }), input("Paid", "$62,400")];
    expect(evaluateFormula("[Invoice] − [Paid]", inputs)).toEqual({ ok: true, value: "121850.00", used: ["Invoice", "Paid"], undocumented: ["Paid"] });
  });

  test.each([
    ["[Principal] * [Rate]", [input("Principal", "1000"), input("Rate", "9%")], "90.00"],
    ["[Principal] * [Rate]", [input("Principal", "1000"), input("Rate", "9", "%")], "90.00"],
    ["[Principal] × [Rate]", [input("Principal", "1000"), input("Rate", "9 % ")], "90.00"],
    ["[A] / 3", ab, "3.33"],
    ["[A] ÷ 3 · 3", ab, "10.00"],
    ["[A] * 2^3^2", ab, "5120.00"],
    ["-2^2 + [A] - [A]", ab, "4.00"],
    ["[A] * 2^-1", ab, "5.00"],
    ["[A] * 50%", ab, "5.00"],
    ["[A] * 1,000.5", ab, "10005.00"],
    ["[A] – [B] * ([A] + 2)", ab, "-38.00"],
    ["[ a ] + [b]", ab, "14.00"],
    ["[A] * 0.0125", ab, "0.13"],
    ["-[A] * 0.0125", ab, "-0.12"],
    ["[A] * 0.1005", ab, "1.01"],
    ["[A] - [A] * 1.0000001", ab, "0.00"],
    ["[A] ^ 0.5 * [A] ^ 0.5", ab, "10.00"],
  ])("%s gives %s", (formula, inputs, value) => {
    expect(evaluateFormula(formula, inputs)).toMatchObject({ ok: true, value });
  });

  test.each([
    ["", "No formula."],
    ["   ", "No formula."],
    ["100 * 2", "The formula names no inputs."],
    ["[A] / ([B] - [B])", "It divides by zero."],
    ["[A] [B]", "Something follows the end of the formula."],
    ["[A] )", "Something follows the end of the formula."],
    ["[A] +", "The formula ends too soon."],
    ["([A]", "A parenthesis is not closed."],
    ["[A", "A bracket is not closed."],
    ["[A] & 2", "“&” is not an input in brackets or a number."],
    ["[A] + .5", "“.” is not an input in brackets or a number."],
    ["[A] * * 2", "“*” is out of place."],
    ["+[A]", "“+” is out of place."],
    ["[A] / 0 + ", "It divides by zero."],
    ["[C] + [A", "There is no input called “C”."],
    ["[Rate] * 2", "“Rate” is not a number."],
    ["0 ^ -1 * [A]", "The result is not a number."],
    ["(-8) ^ 0.5 * [A]", "The result is not a number."],
  ])("%j reports %s", (formula, reason) => {
    expect(evaluateFormula(formula, [...ab, input("Rate", "nine")])).toEqual({ ok: false, reason });
  });
});
