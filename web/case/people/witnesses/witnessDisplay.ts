import { disclosureStatuses, witnessStances, type DisclosureStatus, type WitnessDesignation, type WitnessStance } from "../../../api/enums";
import type { ViewContext } from "../../../shell/frame/viewContext";
import type { SelectOption } from "../../../shell/kit/fields";
import { missing } from "../../../shell/kit/format";
import { stanceLabels } from "../../claims/data/vocabulary";
import { liveStances } from "../data/witnessActions";
import { disclosureLabels } from "../data/vocabulary";
import { commonTexts } from "../texts";

// The small decisions of the witness views: lines, sort keys and the choices
// the sheets offer.

/** Role and organization joined by " · ", else "—". */
export const roleLine = (w: { role: string | null; organization: string | null }): string => [w.role, w.organization].filter((part) => part).join(" · ") || missing;

/** Sorts by the last word of the name before any comma, then by its first word. */
export function nameSortKey(fullName: string): string {
  const words = (fullName.split(",")[0] ?? "").trim().split(/\s+/);
  return `${words.at(-1) ?? ""} ${words[0] ?? ""}`.toLowerCase();
}

export const askAboutWitness = (ctx: Pick<ViewContext, "askAi">, w: { id: string; fullName: string }) =>
  ctx.askAi(commonTexts.ask(w.fullName), { personId: w.id, label: w.fullName });

const fixedDesignations: readonly WitnessDesignation[] = ["Party witness", "Fact witness", "Adverse", "Custodian", "Expert", "Possible impeachment"];

/** The fixed designations, then any other the witness already has. */
export const designationChoices = (current: readonly WitnessDesignation[]): WitnessDesignation[] => [
  ...fixedDesignations,
  ...current.filter((d) => !fixedDesignations.includes(d)),
];

/** Trial-witness determinations need their own right; the witness's current value is always offered. */
export function disclosureChoices(mayDesignateTrial: boolean, current: DisclosureStatus): SelectOption[] {
  const trial: readonly DisclosureStatus[] = ["POTENTIAL_TRIAL_WITNESS", "BOTH"];
  return disclosureStatuses
    .filter((s) => mayDesignateTrial || !trial.includes(s) || s === current)
    .map((s) => ({ value: s, label: disclosureLabels[s].label }));
}

/** Against the service only the stances it takes, plus the current one; in sample mode all five. */
export function stanceChoices(live: boolean, current?: WitnessStance): SelectOption[] {
  return witnessStances.filter((s) => !live || liveStances.includes(s) || s === current).map((s) => ({ value: s, label: stanceLabels[s].label }));
}
