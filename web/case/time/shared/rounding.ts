/** round(a × b ÷ d) for non-negative integers, half up, without floating-point fractions. */
export const roundedQuotient = (a: number, b: number, d: number): number => Math.floor((a * b * 2 + d) / (2 * d));
