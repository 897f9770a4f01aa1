import type { ProductionSet } from "./model";

// Whether a set can be produced: the first problem, in the order a person fixes them.

const documents = (n: number, noun = "document") => `${n} ${noun}${n === 1 ? "" : "s"}`;

export function productionProblem(production: Pick<ProductionSet, "direction" | "items" | "privilegeLog">): string | null {
  const { items } = production;
  if (items.length === 0) return "There is nothing in this set to produce.";
  const unstamped = items.filter((i) => !i.withheld && !i.batesBegin);
  if (unstamped.length > 0) return `Stamp the set first: ${documents(unstamped.length)} with no Bates number.`;
  if (production.direction === "PRODUCED") {
    const undetermined = items.filter((i) => !i.withheld && i.privilege !== null && i.privilege !== "NON_PRIVILEGED");
    if (undetermined.length > 0)
      return `Not determined non-privileged: ${undetermined.map((i) => i.code || i.batesBegin).join(", ")}. Record the determination, or withhold with a reason.`;
  }
  const unexplained = production.privilegeLog.filter((e) => e.description.trim() === "");
  if (unexplained.length > 0) return `${documents(unexplained.length, "withheld document")} with no reason recorded.`;
  return null;
}
