import { Building2, Landmark, User, type LucideIcon } from "lucide-react";
import type { ViewContext } from "../../../shell/frame/viewContext";
import type { Tone } from "../../../shell/kit/labels";
import { allowed } from "../../claims/pieces/permissions";
import type { PersonRowView } from "../data/model";
import { commonTexts } from "../texts";

// The small decisions of the people views.

export const personIcon = (p: Pick<PersonRowView, "category" | "kind">): LucideIcon =>
  p.category === "COURT" ? Landmark : p.kind === "ENTITY" ? Building2 : User;


/** The avatar's tone: brand when resolved, amber for another identity, slate without one. */
export const identityTone = (p: Pick<PersonRowView, "identity">): Tone => (p.identity === "RESOLVED" ? "brand" : p.identity ? "amber" : "slate");

/** Which person actions apply; none for a party-only record or without the right. */
export function personActionsFor(ctx: Pick<ViewContext, "can" | "readOnly">, p: Pick<PersonRowView, "identity" | "partyOnly">) {
  const edit = allowed(ctx, "person.edit") && !p.partyOnly;
  return {
    edit,
    merge: edit && p.identity === "POSSIBLE_DUPLICATE",
    resolve: edit && p.identity !== null && p.identity !== "RESOLVED",
  };
}

export const askAboutPerson = (ctx: Pick<ViewContext, "askAi">, p: Pick<PersonRowView, "witnessId" | "fullName">) =>
  p.witnessId && ctx.askAi(commonTexts.ask(p.fullName), { personId: p.witnessId, label: p.fullName });

/** Aliases typed as text: split at commas, trimmed, empty parts dropped. */
export const parseAliases = (text: string): string[] =>
  text
    .split(",")
    .map((a) => a.trim())
    .filter((a) => a !== "");
