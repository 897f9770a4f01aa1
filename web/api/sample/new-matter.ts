import type { FirmChoice } from "../firm";
import type { MatterSummary } from "../matters";
import type { MatterCreate } from "../new-matter";
import { rememberSampleMatter } from "./matter-list";

// Opening a matter on the sample backend: the new matter is kept on this
// computer ("hv.sample.opened"), so the case list of every window shows it.

/** The id's readable part: the lower-cased name with every other run made "-", cut to 40. */
export function matterSlug(name: string): string {
  return name
    .trim()
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, "-")
    .replace(/^-+|-+$/g, "")
    .slice(0, 40);
}

const trimmedOrNull = (value: string | null | undefined): string | null => {
  const text = value?.trim() ?? "";
  return text === "" ? null : text;
};

export function sampleCreateMatter(firm: Pick<FirmChoice, "id" | "name">, body: MatterCreate, now = Date.now()): MatterSummary {
  const name = body.name.trim();
  const caption =
    body.from === "pleading" ? `${body.plaintiffs.trim()} v. ${body.defendants.trim()}` : (trimmedOrNull(body.caption) ?? name);
  const matter: MatterSummary = {
    id: `sample-${matterSlug(name)}-${now.toString(36)}`,
    name,
    caption,
    court: trimmedOrNull(body.court),
    caseNumber: trimmedOrNull(body.caseNumber),
    practiceArea: body.from === "pleading" ? "LITIGATION" : (body.practiceArea ?? "LITIGATION"),
    role: "LEAD_ATTORNEY",
    closedAt: null,
    firm: { id: firm.id, name: firm.name },
  };
  rememberSampleMatter(matter);
  return matter;
}
