import type { EvidenceNow, EvidenceSnapshot } from "../model/tree";

export type BatesRange = Pick<EvidenceSnapshot, "batesBegin" | "batesEnd">;

export interface DriftFinding {
  severity: "high" | "medium" | "low";
  message: string;
}

const isPage = (page: number | null | undefined): page is number =>
  typeof page === "number" && Number.isFinite(page) && page >= 1;
const trimmedPin = (pinCite: string | null | undefined) => pinCite?.trim() || null;

/** " at " and the pin cite, or the page when there is no pin cite; nothing without either. */
function atPin(page: number | null | undefined, pinCite: string | null | undefined, lead = " at "): string {
  const pin = trimmedPin(pinCite);
  if (pin) return lead + pin;
  return isPage(page) ? lead + String(Math.trunc(page)) : "";
}

/** A Bates number's prefix and its trailing run of digits, or null without digits at the end. */
function splitBates(bates: string): { prefix: string; digits: string } | null {
  const match = /^(.*?)(\d+)$/.exec(bates);
  return match ? { prefix: match[1] ?? "", digits: match[2] ?? "" } : null;
}

/**
 * The Bates number of a page of stamped evidence: the begin number plus the
 * page less one, padded to the begin's width; null when the page lies beyond
 * the stamped range or the evidence is not stamped. Without a page, the range
 * (or the single number). Numbers are computed as big integers, so long digit
 * runs keep every digit.
 */
export function batesForPage(snapshot: BatesRange, page?: number | null): string | null {
  const begin = snapshot.batesBegin;
  if (!begin) return null;
  const end = snapshot.batesEnd || null;
  if (!isPage(page)) return end && end !== begin ? `${begin}–${end}` : begin;
  const first = splitBates(begin);
  const last = splitBates(end ?? begin);
  if (!first || !last) return begin;
  const number = BigInt(first.digits) + BigInt(Math.trunc(page)) - 1n;
  if (number > BigInt(last.digits)) return null;
  return first.prefix + number.toString().padStart(first.digits.length, "0");
}

/** The text of an inline evidence cite: its Bates number or code, with the pin cite or page. */
export function evidenceCitation(snapshot: EvidenceSnapshot, page?: number | null, pinCite?: string | null): string {
  const bates = batesForPage(snapshot, page);
  if (bates && !trimmedPin(pinCite)) return `(${bates})`;
  return `(${bates ?? snapshot.code}${atPin(page, pinCite)})`;
}

/** An exhibit's label at a position from 1: in the "letter" style A, B, ... Z, AA, AB ...; in any other the number. */
export function exhibitLabel(position: number, style: string): string {
  if (style !== "letter" || !Number.isInteger(position) || position < 1) return String(position);
  let label = "";
  for (let rest = position; rest > 0; rest = Math.floor(rest / 26)) {
    rest -= 1;
    label = String.fromCharCode(65 + (rest % 26)) + label;
  }
  return label;
}

/** The text of a cite to evidence filed as an exhibit. */
export function exhibitCitation(label: string, page?: number | null, pinCite?: string | null): string {
  return `(Ex. ${label}${atPin(page, pinCite)})`;
}

/** The generated text of a footnote that cites evidence. */
export function evidenceFootnoteText(
  snapshot: EvidenceSnapshot,
  page?: number | null,
  pinCite?: string | null,
  exhibit?: string | null,
): string {
  const close = (lead: string) => `${lead} (${snapshot.title})${atPin(page, pinCite, ", at ")}.`;
  if (exhibit) return close(`Ex. ${exhibit}`);
  if (isPage(page) && !trimmedPin(pinCite)) {
    const bates = batesForPage(snapshot, page);
    if (bates) return `${bates} (${snapshot.title}).`;
  }
  const stamped = isPage(page) ? null : batesForPage(snapshot, null);
  return close(stamped ?? snapshot.code);
}

/** A privilege or confidentiality value as words: lower case, "_" as blanks. */
export function valueWords(value: string): string {
  return value.toLowerCase().replaceAll("_", " ");
}

/** How the cited evidence has changed since the citation was made. */
export function citationDrift(snapshot: EvidenceSnapshot | null, now: EvidenceNow | undefined): DriftFinding[] {
  if (!now) return [];
  if (now.state === "deleted") return [{ severity: "high", message: "The cited document is no longer in the vault." }];
  if (now.state === "restricted") return [];
  if (!snapshot) return [{ severity: "low", message: "This citation has no record of what it pointed to." }];
  const findings: DriftFinding[] = [];
  if (snapshot.privilege === "NON_PRIVILEGED" && now.privilege !== undefined && now.privilege !== "NON_PRIVILEGED") {
    findings.push({ severity: "high", message: `Marked ${valueWords(now.privilege)} since it was cited.` });
  }
  if (now.code !== undefined && now.code !== snapshot.code) {
    findings.push({ severity: "medium", message: `Its code is now ${now.code}.` });
  }
  const [wasBegin, wasEnd] = [snapshot.batesBegin ?? null, snapshot.batesEnd ?? null];
  const [isBegin, isEnd] = [now.batesBegin ?? null, now.batesEnd ?? null];
  if (wasBegin !== isBegin || wasEnd !== isEnd) {
    findings.push({
      severity: wasBegin ? "medium" : "low",
      message: isBegin
        ? `Bates-stamped ${isBegin}${isEnd && isEnd !== isBegin ? `–${isEnd}` : ""} since it was cited.`
        : "Its Bates number has been removed.",
    });
  }
  if (now.confidentiality === "AEO" && snapshot.confidentiality !== "AEO") {
    findings.push({ severity: "medium", message: "Designated Attorneys' Eyes Only since it was cited." });
  }
  return findings;
}
