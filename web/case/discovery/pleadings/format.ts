import type { LinkRef } from "../../../api/common";
import { missing } from "../../../shell/kit/format";

// How the pleadings grids write counts, facts and paragraph numbers.

/** Count numbers: the label before " ·", without "Count ". */
export const countNumbers = (counts: readonly LinkRef[]): string => (counts.length ? counts.map((c) => c.label.split(" ·")[0]!.replace("Count ", "")).join(", ") : missing);

/** Fact numbers: the labels without "Fact ". */
export const factNumbers = (facts: readonly LinkRef[]): string => (facts.length ? facts.map((f) => f.label.replace("Fact ", "")).join(", ") : missing);

/** A paragraph number as shown: without the counterclaim prefix. */
export const shownNumber = (n: string | null): string => (n ?? "").replace(/^Counterclaim /, "");

/** The sort key of "answers": the complaint label, then the number's digits padded to three. */
export const answersKey = (label: string, number: string): string => `${label} ${number.replace(/\D/g, "").padStart(3, "0")}`;
