// The two rules every CSV file the program writes keeps, whatever its
// layout: a text a spreadsheet would run as a formula is neutralised, and a
// cell that would break the row is quoted.

/** A text a spreadsheet would read as a formula: it starts with =, +, -, @, a tab or a carriage return. */
const formulaStart = /^[=+\-@\t\r]/;

/** The text with a leading apostrophe when a spreadsheet would run it as a formula, so it is read as text. */
export const csvNeutralised = (text: string): string => (formulaStart.test(text) ? `'${text}` : text);

/** A cell's text, quoted with its quotes doubled when it holds a comma, a double quote, a line feed or a carriage return. */
export const csvQuoted = (text: string): string => (/[",\n\r]/.test(text) ? `"${text.replaceAll('"', '""')}"` : text);
