import type { CourtFormat } from "../../composer/model/tree";
import { stateNames } from "../../composer/catalogue/states";
import { templateGroups, templatesForPractice } from "../../composer/templates/catalogue";
import type { ComposerTemplate, PracticeArea, TemplateGroup } from "../../composer/templates/facts";
import { composerTexts } from "./texts";

// What the New Document dialog offers: the practice area's templates in
// their groups, and the court formats grouped around the matter's state.

export interface TemplateChoiceGroup {
  group: TemplateGroup;
  templates: ComposerTemplate[];
}

/** The practice area's templates in the groups' order, leaving out empty groups; no practice area counts as litigation. */
export function templateChoices(area: PracticeArea | null | undefined): TemplateChoiceGroup[] {
  const templates = templatesForPractice(area);
  return templateGroups
    .map((group) => ({ group, templates: templates.filter((template) => template.group === group) }))
    .filter((entry) => entry.templates.length > 0);
}

export interface FormatChoiceGroup {
  label: string;
  formats: CourtFormat[];
}

type GroupKey = "firm" | "state" | "general" | "other";

function groupOf(format: CourtFormat, state: string | null): GroupKey {
  if (format.firmId) return "firm";
  if (!format.state) return "general";
  return format.state === state ? "state" : "other";
}

/** While the state is known and "All courts" is off: that state's formats, firm formats, and the general ones of no state system. */
function offered(format: CourtFormat, state: string | null, allCourts: boolean): boolean {
  if (state === null || allCourts) return true;
  const group = groupOf(format, state);
  return group === "firm" || group === "state" || (group === "general" && format.system !== "state");
}

/**
 * The court formats in up to four labelled groups: "Your firm", the state's
 * name, "General" and "Other states". The proposed format is always among
 * them, even where the state filter would hide it: the dialog starts with
 * it chosen, and a choice that is not on offer could neither be seen nor
 * chosen again.
 */
export function formatChoices(formats: readonly CourtFormat[], state: string | null, allCourts: boolean, proposedKey: string | null): FormatChoiceGroup[] {
  const texts = composerTexts.newDialog;
  const labels: Record<GroupKey, string> = {
    firm: texts.yourFirm,
    state: (state && stateNames[state]) || texts.thisState,
    general: texts.general,
    other: texts.otherStates,
  };
  const order: GroupKey[] = ["firm", "state", "general", "other"];
  return order
    .map((key) => ({
      label: labels[key],
      formats: formats.filter((format) => groupOf(format, state) === key && (offered(format, state, allCourts) || format.key === proposedKey)),
    }))
    .filter((group) => group.formats.length > 0);
}

/** The text the proposed format is matched against: the court, and the state's name when the state is known. */
export function proposalText(court: string, state: string | null): string {
  const name = state ? stateNames[state] : undefined;
  return name ? `${court}, ${name}` : court;
}

export type Location = "HALVANTO" | "FIRM_DRIVE";

/** How the dialog decides where the new document is kept: ask, send the firm drive, or send nothing and let the service decide. */
export type LocationPlan = "ask" | "drive" | "none";

export function locationPlan(settings: { allowFirmDrive: boolean; composerDraftLocation: string } | null | undefined, live: boolean): LocationPlan {
  const setting = settings?.allowFirmDrive ? settings.composerDraftLocation : "HALVANTO";
  if (setting === "ASK") return "ask";
  return setting === "FIRM_DRIVE" && live ? "drive" : "none";
}

/** The location sent with the new document, or none. */
export function chosenLocation(plan: LocationPlan, askedFor: Location): Location | undefined {
  if (plan === "ask") return askedFor;
  return plan === "drive" ? "FIRM_DRIVE" : undefined;
}
