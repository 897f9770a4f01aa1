import type { CourtFormat } from "../model/tree";
import {
  type OverriddenField,
  appealsSeats,
  checkedDefault,
  checkedOverrides,
  fieldDefaults,
  fieldOverrides,
  levelOverrides,
} from "./overrides";
import type { CourtRecord, Jurisdiction } from "./records";
import { sourceNote } from "./source-note";

type CourtKind = "state" | "district" | "appeals" | "general";

// A state group holds its state courts (keys beginning with the group) and
// then the federal district courts sitting in it.
function courtKind(group: string, key: string): CourtKind {
  if (group === "federal") return "general";
  if (group === "federal-appeals") return "appeals";
  return key.startsWith(`${group}-`) ? "state" : "district";
}

function courtLevel(kind: CourtKind, key: string): CourtFormat["level"] {
  const level =
    levelOverrides[key] ??
    (key.endsWith("-trial") || kind === "district"
      ? "trial"
      : key.endsWith("-appellate") || kind === "appeals"
        ? "appellate"
        : key.endsWith("-supreme")
          ? "supreme"
          : undefined);
  if (!level) throw new Error(`The catalogue gives no court level for ${key}.`);
  return level;
}

function courtState(kind: CourtKind, group: string, key: string): string | null {
  if (kind === "general") return null;
  if (kind === "appeals") return appealsSeats[key] ?? null;
  return group.toUpperCase();
}

/** The value a key takes for a field: the override list that names it, else the default. */
function fieldValue<F extends OverriddenField>(field: F, key: string): CourtFormat[F] | undefined {
  const override = (fieldOverrides[field] as readonly { value: CourtFormat[F]; keys: readonly string[] }[]).find(
    (entry) => entry.keys.includes(key),
  );
  return override && structuredClone(override.value);
}

function formatOf(group: string, record: CourtRecord): CourtFormat {
  const { key } = record;
  const kind = courtKind(group, key);
  const value = <F extends Exclude<OverriddenField, "footnoteSizePt">>(field: F): CourtFormat[F] =>
    fieldValue(field, key) ?? (structuredClone(fieldDefaults[field]) as CourtFormat[F]);
  const font = value("font");
  const format: CourtFormat = {
    key,
    label: record.label,
    system: kind === "state" ? "state" : kind === "general" ? "general" : "federal",
    state: courtState(kind, group, key),
    level: courtLevel(kind, key),
    match: [...record.match],
    page: value("page"),
    margins: value("margins"),
    font,
    bodySpacing: value("bodySpacing"),
    footnoteSizePt: fieldValue("footnoteSizePt", key) ?? font.sizePt,
    lineNumbers: value("lineNumbers"),
    pleadingPaper: value("pleadingPaper"),
    pageNumbers: "bottom-center",
    caption: value("caption"),
    caseNumberLabel: value("caseNumberLabel"),
    filerBlock: value("filerBlock"),
    courtHeading: value("courtHeading"),
    source: {
      rule: record.rule,
      url: record.url,
      checked: checkedOverrides[key] ?? checkedDefault,
      notes: record.notes ?? "",
    },
    status: value("status"),
    firmId: null,
    sourceNote: "",
  };
  format.sourceNote = sourceNote(format);
  return format;
}

/** The catalogue's formats, completed from the records, the defaults and the override lists. */
export function buildCatalogue(groups: readonly Jurisdiction[]): CourtFormat[] {
  return groups.flatMap(({ group, records }) => records.map((record) => formatOf(group, record)));
}
