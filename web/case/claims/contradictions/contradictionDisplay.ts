import type { ContradictionView } from "../data/model";
import { contradictionTexts } from "../texts";

// How contradictions are titled and copied.

export const contradictionWindowTitle = (c: Pick<ContradictionView, "code" | "people">): string =>
  `${c.code} · ${c.people[0]?.name ?? contradictionTexts.contradiction}`;

export const peopleNames = (c: Pick<ContradictionView, "people">): string => c.people.map((p) => p.name).join(", ");

/** Three lines per contradiction (code, A, B), contradictions apart by an empty line. */
export const copyStatements = (list: readonly Pick<ContradictionView, "code" | "statementA" | "statementB">[]): string =>
  list.map((c) => `${c.code}\nA: ${c.statementA}\nB: ${c.statementB}`).join("\n\n");
