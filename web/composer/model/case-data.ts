import type { Attorney, CaseData } from "./tree";

/** A caption or signature line as shown: the matter's value unless this document overrides it. */
export interface LineValue {
  value: string;
  /** The document holds its own text for the line (an empty text counts). */
  overridden: boolean;
  /** The value is blank after trimming. */
  missing: boolean;
}

export interface LineField<K extends string> {
  key: K;
  label: string;
  multiline: boolean;
}

export type CaptionKey =
  | "court"
  | "division"
  | "caseNumber"
  | "judge"
  | "magistrate"
  | "plaintiffs"
  | "defendants"
  | "title"
  | "filer"
  | "juryDemand";

export type SignatureKey = "name" | "barNumber" | "firm" | "address" | "phone" | "email" | "representing";

export type LineOverrides = Readonly<Record<string, string | undefined>>;

export const captionFields: readonly LineField<CaptionKey>[] = [
  { key: "court", label: "Court", multiline: false },
  { key: "division", label: "Division", multiline: false },
  { key: "caseNumber", label: "Case number", multiline: false },
  { key: "judge", label: "Judge", multiline: false },
  { key: "magistrate", label: "Magistrate judge", multiline: false },
  { key: "plaintiffs", label: "Plaintiffs", multiline: true },
  { key: "defendants", label: "Defendants", multiline: true },
  { key: "title", label: "Filing title", multiline: false },
  { key: "filer", label: "Attorney block (top left)", multiline: true },
  { key: "juryDemand", label: "Jury demand in caption", multiline: false },
];

export const signatureFields: readonly LineField<SignatureKey>[] = [
  { key: "name", label: "Signing attorney", multiline: false },
  { key: "barNumber", label: "Bar number", multiline: false },
  { key: "firm", label: "Firm", multiline: false },
  { key: "address", label: "Address", multiline: true },
  { key: "phone", label: "Telephone", multiline: false },
  { key: "email", label: "Email", multiline: false },
  { key: "representing", label: "Attorneys for", multiline: false },
];

function lineValue(matterValue: string, override: string | undefined): LineValue {
  const overridden = typeof override === "string";
  const value = overridden ? override : matterValue;
  return { value, overridden, missing: value.trim() === "" };
}

function resolveLines<K extends string>(
  fields: readonly LineField<K>[],
  matterValues: Record<K, string>,
  overrides: LineOverrides,
): Record<K, LineValue> {
  const lines = {} as Record<K, LineValue>;
  for (const { key } of fields) lines[key] = lineValue(matterValues[key], overrides[key]);
  return lines;
}

/** The caption's lines from the matter, the caption's overrides and the document title. */
export function captionValues(caseData: CaseData, overrides: LineOverrides, title: string): Record<CaptionKey, LineValue> {
  return resolveLines(
    captionFields,
    {
      court: caseData.court ?? "",
      division: caseData.division ?? "",
      caseNumber: caseData.caseNumber ?? "",
      judge: caseData.judge ?? "",
      magistrate: caseData.magistrate ?? "",
      plaintiffs: caseData.plaintiffs.join("\n"),
      defendants: caseData.defendants.join("\n"),
      title,
      filer: attorneyBlock(caseData).join("\n"),
      juryDemand: caseData.juryDemand ? "yes" : "no",
    },
    overrides,
  );
}

/** The attorney who signs: the given one, else the matter's default signer, else the first attorney. */
export function signer(caseData: CaseData, signerId: string | null): Attorney | null {
  const byId = (id: string | null) => (id ? caseData.attorneys.find((attorney) => attorney.id === id) : undefined);
  return byId(signerId) ?? byId(caseData.defaultSignerId) ?? caseData.attorneys[0] ?? null;
}

const filled = (text: string | null | undefined): string | null => (text && text.trim() !== "" ? text : null);

/** The signature block's lines for the signer and the block's overrides. */
export function signatureValues(
  caseData: CaseData,
  signerId: string | null,
  overrides: LineOverrides,
): Record<SignatureKey, LineValue> {
  const attorney = signer(caseData, signerId);
  return resolveLines(
    signatureFields,
    {
      name: attorney?.name ?? "",
      barNumber: attorney?.barNumber ?? "",
      firm: caseData.firm.name ?? "",
      address: caseData.firm.address ?? "",
      phone: filled(attorney?.phone) ?? caseData.firm.phone ?? "",
      email: attorney?.email ?? "",
      representing: caseData.representing ?? "",
    },
    overrides,
  );
}

/** The attorney block at the top left of some captions, one line each, empty lines left out. */
export function attorneyBlock(caseData: CaseData): string[] {
  const lines = signatureValues(caseData, null, {});
  const labelled = (label: string, line: LineValue) => (line.missing ? "" : label + line.value);
  return [
    lines.name.value,
    labelled("Bar No. ", lines.barNumber),
    lines.firm.value,
    ...lines.address.value.split("\n").map((line) => line.trim()),
    labelled("Telephone: ", lines.phone),
    labelled("Email: ", lines.email),
    labelled("Attorneys for ", lines.representing),
  ].filter((line) => line.trim() !== "");
}
