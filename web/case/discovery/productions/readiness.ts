import type { ProductionSet } from "../../../api/production-sets";

// Whether a set can be produced: the first problem, in the order a person fixes them.

type Set = Pick<ProductionSet, "direction" | "items" | "privilegeLog">;

const documents = (n: number, noun = "document") => `${n} ${noun}${n === 1 ? "" : "s"}`;

/** The firm's own set may hold only documents determined non-privileged, unless withheld. */
function privilegeProblem(production: Set): string | null {
  if (production.direction !== "PRODUCED") return null;
  const undetermined = production.items.filter((i) => !i.withheld && i.privilege !== null && i.privilege !== "NON_PRIVILEGED");
  return undetermined.length > 0
    ? `Not determined non-privileged: ${undetermined.map((i) => i.code || i.batesBegin).join(", ")}. Record the determination, or withhold with a reason.`
    : null;
}

/** Every withheld document needs its reason on the log. */
function reasonProblem(production: Set): string | null {
  const unexplained = production.privilegeLog.filter((e) => e.description.trim() === "");
  return unexplained.length > 0 ? `${documents(unexplained.length, "withheld document")} with no reason recorded.` : null;
}

/** What stops the privilege log's export. */
export const logProblem = (production: Set): string | null => privilegeProblem(production) ?? reasonProblem(production);

export function productionProblem(production: Set): string | null {
  const { items } = production;
  if (items.length === 0) return "There is nothing in this set to produce.";
  const unstamped = items.filter((i) => !i.withheld && !i.batesBegin);
  if (unstamped.length > 0) return `Stamp the set first: ${documents(unstamped.length)} with no Bates number.`;
  return logProblem(production);
}
