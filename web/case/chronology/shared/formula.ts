import { decimalParts, roundHalfUp } from "../../../api/money";
import { formulaTexts } from "./texts";

// A damages item's formula over its inputs, evaluated here: numbers,
// bracketed input names, + − × ÷ ^ and parentheses. Arithmetic is exact
// (fractions of big integers), so the cents of the result never drift.

/** An input as the formula reads it: documented when it has evidence. */
export interface FormulaInput {
  label: string;
  value: string;
  unit: string | null;
  evidence: unknown;
}

export type FormulaResult =
  | { ok: true; value: string; used: string[]; undocumented: string[] }
  | { ok: false; reason: string };

const zero = BigInt(0);
const one = BigInt(1);

/** A fraction n / d with d > 0. */
interface Fraction {
  n: bigint;
  d: bigint;
}

const abs = (v: bigint) => (v < zero ? -v : v);
function gcd(a: bigint, b: bigint): bigint {
  let [x, y] = [abs(a), abs(b)];
  while (y !== zero) [x, y] = [y, x % y];
  return x;
}
function fraction(n: bigint, d: bigint): Fraction {
  const sign = d < zero ? -one : one;
  const g = gcd(n, d) || one;
  return { n: (sign * n) / g, d: (sign * d) / g };
}

/** The exact value of a decimal text. */
function decimal(text: string): Fraction | null {
  const parts = decimalParts(text);
  return parts ? fraction(parts.numerator, BigInt(10) ** BigInt(parts.scale)) : null;
}

/** A double as the fraction of its shortest decimal form; null when it is not finite. */
function fromDouble(x: number): Fraction | null {
  if (!Number.isFinite(x)) return null;
  const [mantissa, exponent = "0"] = String(x).split("e");
  const base = decimal(mantissa!);
  if (!base) return null;
  const e = Number(exponent);
  const scale = BigInt(10) ** BigInt(Math.abs(e));
  return e >= 0 ? fraction(base.n * scale, base.d) : fraction(base.n, base.d * scale);
}

class FormulaError extends Error {}
const fail = (reason: string): never => {
  throw new FormulaError(reason);
};


type Op = "+" | "-" | "*" | "/" | "^" | "(" | ")";
type Token = { kind: "number"; value: Fraction } | { kind: "input"; name: string } | { kind: "op"; op: Op; text: string } | { kind: "bad"; reason: string };

const operators: Readonly<Record<string, Op>> = {
  "+": "+",
  "-": "-",
  "−": "-",
  "–": "-",
  "*": "*",
  "×": "*",
  "·": "*",
  "/": "/",
  "÷": "/",
  "^": "^",
  "(": "(",
  ")": ")",
};

/** The tokens, left to right; the first one that cannot be read ends the list as a "bad" token. */
function tokenize(formula: string): Token[] {
  const tokens: Token[] = [];
  const chars = [...formula];
  let i = 0;
  while (i < chars.length) {
    const c = chars[i]!;
    if (/\s/.test(c)) {
      i++;
    } else if (c === "[") {
      const end = chars.indexOf("]", i + 1);
      if (end < 0) return [...tokens, { kind: "bad", reason: formulaTexts.bracket }];
      tokens.push({ kind: "input", name: chars.slice(i + 1, end).join("").trim() });
      i = end + 1;
    } else if (/\d/.test(c)) {
      let j = i + 1;
      while (j < chars.length && /[\d,]/.test(chars[j]!)) j++;
      if (chars[j] === "." && /\d/.test(chars[j + 1] ?? "")) {
        j += 2;
        while (j < chars.length && /\d/.test(chars[j]!)) j++;
      }
      let value = decimal(chars.slice(i, j).join("").replaceAll(",", ""))!;
      if (chars[j] === "%") {
        value = fraction(value.n, value.d * BigInt(100));
        j++;
      }
      tokens.push({ kind: "number", value });
      i = j;
    } else if (operators[c]) {
      tokens.push({ kind: "op", op: operators[c]!, text: c });
      i++;
    } else {
      return [...tokens, { kind: "bad", reason: formulaTexts.character(c) }];
    }
  }
  return tokens;
}

/** An input's value: "$", "," and blanks dropped, one trailing "%" dropped; a percentage (by unit or by sign) divided by 100. */
function inputValue(input: FormulaInput): Fraction {
  const trimmedEnd = input.value.trimEnd();
  const percent = trimmedEnd.endsWith("%") || (input.unit ?? "").includes("%");
  const text = input.value.replace(/[$,\s]/g, "").replace(/%$/, "");
  const value = /^-?\d+(\.\d+)?$/.test(text) ? decimal(text) : null;
  if (!value) return fail(formulaTexts.notNumber(input.label));
  return percent ? fraction(value.n, value.d * BigInt(100)) : value;
}

const add = (a: Fraction, b: Fraction) => fraction(a.n * b.d + b.n * a.d, a.d * b.d);
const sub = (a: Fraction, b: Fraction) => fraction(a.n * b.d - b.n * a.d, a.d * b.d);
const mul = (a: Fraction, b: Fraction) => fraction(a.n * b.n, a.d * b.d);
const div = (a: Fraction, b: Fraction) => (b.n === zero ? fail(formulaTexts.divideByZero) : fraction(a.n * b.d, a.d * b.n));

/** Exact for whole exponents up to 1,000 in size; otherwise through doubles. */
function power(base: Fraction, exponent: Fraction): Fraction {
  if (exponent.d === one && abs(exponent.n) <= BigInt(1000)) {
    const e = exponent.n;
    if (e < zero && base.n === zero) return fail(formulaTexts.notFinite);
    const raised = fraction(base.n ** abs(e), base.d ** abs(e));
    return e < zero ? fraction(raised.d, raised.n) : raised;
  }
  const x = Math.pow(Number(base.n) / Number(base.d), Number(exponent.n) / Number(exponent.d));
  return fromDouble(x) ?? fail(formulaTexts.notFinite);
}

class Parser {
  private at = 0;
  readonly used: FormulaInput[] = [];

  constructor(
    private readonly tokens: readonly Token[],
    private readonly inputs: readonly FormulaInput[],
  ) {}

  private peek(): Token | undefined {
    const token = this.tokens[this.at];
    if (token?.kind === "bad") fail(token.reason);
    return token;
  }

  private isOp(...ops: Op[]): Op | null {
    const token = this.peek();
    return token?.kind === "op" && ops.includes(token.op) ? token.op : null;
  }

  formula(): Fraction {
    const value = this.sum();
    if (this.peek()) fail(formulaTexts.trailing);
    return value;
  }

  private sum(): Fraction {
    let value = this.product();
    for (let op = this.isOp("+", "-"); op; op = this.isOp("+", "-")) {
      this.at++;
      const right = this.product();
      value = op === "+" ? add(value, right) : sub(value, right);
    }
    return value;
  }

  private product(): Fraction {
    let value = this.power();
    for (let op = this.isOp("*", "/"); op; op = this.isOp("*", "/")) {
      this.at++;
      const right = this.power();
      value = op === "*" ? mul(value, right) : div(value, right);
    }
    return value;
  }

  /** Right to left: 2^3^2 is 2^9. */
  private power(): Fraction {
    const base = this.unary();
    if (!this.isOp("^")) return base;
    this.at++;
    return power(base, this.power());
  }

  /** Unary minus binds tighter than "^": −2^2 is 4. */
  private unary(): Fraction {
    if (this.isOp("-")) {
      this.at++;
      const value = this.unary();
      return { n: -value.n, d: value.d };
    }
    return this.primary();
  }

  private primary(): Fraction {
    const token = this.peek();
    if (!token) return fail(formulaTexts.endsTooSoon);
    this.at++;
    if (token.kind === "number") return token.value;
    if (token.kind === "input") return this.input(token.name);
    if (token.kind === "op" && token.op === "(") {
      const value = this.sum();
      if (!this.isOp(")")) fail(formulaTexts.parenthesis);
      this.at++;
      return value;
    }
    return fail(formulaTexts.outOfPlace(token.kind === "op" ? token.text : ""));
  }

  private input(name: string): Fraction {
    const wanted = name.toLowerCase();
    const input = this.inputs.find((i) => i.label.trim().toLowerCase() === wanted) ?? fail(formulaTexts.unknownInput(name));
    const value = inputValue(input);
    if (!this.used.includes(input)) this.used.push(input);
    return value;
  }
}

/** A fraction rounded to cents, halves upward, as "-1234.56". */
export function fractionCents(value: { n: bigint; d: bigint }): string {
  const cents = roundHalfUp(value.n * BigInt(100), value.d);
  const size = abs(cents);
  const text = `${size / BigInt(100)}.${String(size % BigInt(100)).padStart(2, "0")}`;
  return cents < zero ? `-${text}` : text;
}

export function evaluateFormula(formula: string | null | undefined, inputs: readonly FormulaInput[]): FormulaResult {
  if (!formula || formula.trim() === "") return { ok: false, reason: formulaTexts.none };
  if (!formula.includes("[")) return { ok: false, reason: formulaTexts.noInputs };
  const parser = new Parser(tokenize(formula), inputs);
  try {
    const value = parser.formula();
    const used = parser.used.map((i) => i.label);
    const undocumented = parser.used.filter((i) => !i.evidence).map((i) => i.label);
    return { ok: true, value: fractionCents(value), used, undocumented };
  } catch (error) {
    if (error instanceof FormulaError) return { ok: false, reason: error.message };
    throw error;
  }
}
