import type { AuthoritySnapshot, ReporterCitation } from "../../api/composer-content";

export type CitationForm = "full" | "short" | "id";

/** A formatted citation: its text, where the case name (or "Id.") sits in it, and what the record lacks. */
export interface CitationText {
  text: string;
  name: { start: number; end: number } | null;
  missing: string[];
  /** The reporter citation used ("{volume} {reporter} {page}"), or null. */
  reporter: string | null;
}

export interface ReporterStyle {
  neutralFirst: boolean;
}

/** The style used everywhere: reporters before neutral citations. */
export const defaultReporterStyle: ReporterStyle = { neutralFirst: false };

export const courtMonths = ["Jan.", "Feb.", "Mar.", "Apr.", "May", "June", "July", "Aug.", "Sept.", "Oct.", "Nov.", "Dec."];

// Preference of reporter citation types: federal, then regional, state,
// neutral, and the commercial services last.
const typeRanks: Readonly<Record<number, number>> = { 1: 3, 3: 4, 2: 5, 8: 6, 7: 8, 6: 9 };
const otherTypeRank = 7;
const compact = (reporter: string) => reporter.replace(/\s+/g, "");

function reporterRank(snapshot: AuthoritySnapshot, citation: ReporterCitation, style: ReporterStyle): number {
  if (snapshot.courtId === "scotus") {
    if (citation.reporter === "U.S.") return 0;
    if (compact(citation.reporter) === "S.Ct.") return 1;
    if (compact(citation.reporter).startsWith("L.Ed")) return 2;
  }
  if (citation.type === 8 && style.neutralFirst) return 0;
  return typeRanks[citation.type] ?? otherTypeRank;
}

/** The snapshot's reporter citations in order of preference (a stable sort by rank). */
export function orderedReporters(snapshot: AuthoritySnapshot, style: ReporterStyle = defaultReporterStyle): ReporterCitation[] {
  return snapshot.citations
    .map((citation, index) => ({ citation, index, rank: reporterRank(snapshot, citation, style) }))
    .sort((a, b) => a.rank - b.rank || a.index - b.index)
    .map(({ citation }) => citation);
}

/**
 * The page a pin or a reporter page names: its first run of digits, so that
 * "123–24", "123 n.4" and "*5" name pages 123, 123 and 5. Null without digits.
 */
export function pageNumber(text: string | null | undefined): number | null {
  const digits = /\d+/.exec(text ?? "");
  return digits ? Number(digits[0]) : null;
}

/** The first reporter (in preference order) whose pages can hold the pin: from its first page, within 400 pages. */
function reporterForPin(reporters: readonly ReporterCitation[], pin: string): ReporterCitation | undefined {
  const pinPage = pageNumber(pin);
  return reporters.find((citation) => {
    const start = pageNumber(citation.page);
    return pinPage !== null && start !== null && pinPage >= start && pinPage - start < 400;
  });
}

function decisionDate(decidedAt: string | null): string | null {
  if (!decidedAt) return null;
  const day = new Date(`${decidedAt.slice(0, 10)}T12:00:00Z`);
  if (Number.isNaN(day.getTime())) return null;
  return `${courtMonths[day.getUTCMonth()]} ${day.getUTCDate()}, ${day.getUTCFullYear()}`;
}

function dateMissing(snapshot: AuthoritySnapshot): string[] {
  if (!snapshot.decidedAt) return ["date"];
  return snapshot.dateApproximate ? ["exact date"] : [];
}

/** The court-and-year parenthetical after a reporter citation, and what it lacks. */
function courtAndYear(snapshot: AuthoritySnapshot, reporter: ReporterCitation): { text: string; missing: string[] } {
  const missing = dateMissing(snapshot);
  const year = snapshot.decidedAt ? snapshot.decidedAt.slice(0, 4) : "[year]";
  if (reporter.reporter === "U.S." || reporter.type === 2 || snapshot.courtId === "scotus") {
    return { text: `(${year})`, missing };
  }
  if (snapshot.courtCitation) return { text: `(${snapshot.courtCitation} ${year})`, missing };
  return { text: `([court] ${year})`, missing: [...missing, "court"] };
}

/** The short name of a case: the given name cut before " v " or " v. ", else the short title, else the title. */
function shortName(snapshot: AuthoritySnapshot, name: string | null): string {
  if (name) {
    const cut = name.search(/ v\.? /);
    const party = (cut > 0 ? name.slice(0, cut) : name).trimEnd().replace(/,$/, "");
    if (party) return party;
  }
  return snapshot.shortTitle?.trim() || snapshot.title;
}

export interface AuthorityFormatting {
  form?: CitationForm;
  pin?: string | null;
  parenthetical?: string | null;
  name?: string | null;
  style?: ReporterStyle;
}

/** The citation text of an authority in a form, from the snapshot stored with the cite. */
export function formatAuthority(snapshot: AuthoritySnapshot, options: AuthorityFormatting = {}): CitationText {
  const form = options.form ?? "full";
  const pin = options.pin?.trim() || null;
  const name = options.name?.trim() || null;
  const explanation = options.parenthetical?.trim().replace(/^\(/, "").replace(/\)$/, "").trim();
  const parenthetical = explanation ? ` (${explanation})` : "";

  if (snapshot.code) {
    const { cite, short } = snapshot.code;
    const pinText = pin ?? "";
    if (form === "id") {
      const rest = short.startsWith("§") ? ` ${short}${pinText}` : pin ? ` ${pin}` : "";
      return { text: `Id.${rest}${parenthetical}`, name: { start: 0, end: 3 }, missing: [], reporter: null };
    }
    return { text: `${form === "short" ? short : cite}${pinText}${parenthetical}`, name: null, missing: [], reporter: null };
  }

  const missing: string[] = [];
  const reporters = orderedReporters(snapshot, options.style);
  let reporter = pin ? reporterForPin(reporters, pin) : undefined;
  if (pin && !reporter && reporters.length > 0) missing.push("pin page does not match a reporter");
  reporter ??= reporters[0];
  const reporterText = reporter ? `${reporter.volume} ${reporter.reporter} ${reporter.page}` : null;
  const atPin = pin ? ` at ${pin}` : "";

  if (form === "id") {
    return { text: `Id.${atPin}${parenthetical}`, name: { start: 0, end: 3 }, missing, reporter: reporterText };
  }
  if (form === "short") {
    const party = shortName(snapshot, name);
    const body = reporter ? `${party}, ${reporter.volume} ${reporter.reporter}` : `${party}, slip op.`;
    if (!reporter) missing.push("reporter");
    return { text: `${body}${atPin}${parenthetical}`, name: { start: 0, end: party.length }, missing, reporter: reporterText };
  }

  const caseName = name ?? snapshot.title;
  const named = { start: 0, end: caseName.length };
  if (!reporter) {
    missing.push("reporter");
    if (!snapshot.docketNumber) missing.push("docket number");
    if (!snapshot.courtCitation) missing.push("court");
    missing.push(...dateMissing(snapshot));
    const docket = snapshot.docketNumber || "[docket number]";
    const court = snapshot.courtCitation || "[court]";
    const date = decisionDate(snapshot.decidedAt) ?? "[date]";
    return {
      text: `${caseName}, No. ${docket}, slip op.${atPin} (${court} ${date})${parenthetical}`,
      name: named,
      missing,
      reporter: null,
    };
  }
  const tail = courtAndYear(snapshot, reporter);
  missing.push(...tail.missing);
  return {
    text: `${caseName}, ${reporterText}${pin ? `, ${pin}` : ""} ${tail.text}${parenthetical}`,
    name: named,
    missing,
    reporter: reporterText,
  };
}
