import { localDay } from "../../api/days";
import { clientId } from "../../shell/clientId";
import { csvNeutralised, csvQuoted } from "../../shell/csv";

// The small functions every discovery section shares: today's date, new
// ids, CSV text and file names.

/** The local date as YYYY-MM-DD. */
export const discoveryToday = (now = new Date()): string => localDay(now);

/** A new record id, made as every client-made id is. */
export const discoveryId = (prefix: string): string => clientId(prefix);

export type CsvCell = string | number | null | undefined;

/**
 * One CSV cell. A text that a spreadsheet would run as a formula gets a
 * leading apostrophe; a number stays a number. A cell holding a comma, a
 * double quote, a line feed or a carriage return is quoted.
 */
export function csvCell(value: CsvCell): string {
  if (value === null || value === undefined) return "";
  return csvQuoted(typeof value === "number" ? String(value) : csvNeutralised(value));
}

/** Rows as CSV text: cells joined by commas, rows by line feeds, ending with a line feed. */
export function discoveryCsv(rows: readonly (readonly CsvCell[])[]): string {
  return rows.map((row) => row.map(csvCell).join(",")).join("\n") + "\n";
}

/** A name fit for a file: apostrophes dropped, every run of other characters than letters, digits and "-" one blank. */
export function safeFileName(name: string): string {
  return name
    .replace(/[’']/g, "")
    .replace(/[^A-Za-z0-9-]+/g, " ")
    .trim();
}

/** The digits of a text ("Fact 46" → "46"); empty when it has none. */
export const digitsOf = (text: string): string => text.replace(/\D/g, "");

/** The number its digits make, or null for a text without digits: a blank is no number, never 0. */
export function numberOfDigits(text: string): number | null {
  const digits = digitsOf(text);
  return digits === "" ? null : Number(digits);
}
