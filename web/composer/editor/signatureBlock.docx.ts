import type { Paragraph } from "docx";
import { type LineValue, signatureValues } from "../model/case-data";
import type { SignatureBlockNode } from "../model/tree";
import { emptyLine, plainLine } from "../docx/lines";
import type { BlockWriter } from "../docx/state";
import { signatureIndent } from "../docx/units";
import { viewTexts } from "./nodeViews/texts";

const given = (line: LineValue): string | null => (line.missing ? null : line.value.trim());

/** The signature's lines, before indenting: the short form is the signature alone. */
export function signatureLines(values: ReturnType<typeof signatureValues>, variant: "full" | "short", dated: boolean): string[] {
  const name = given(values.name) ?? viewTexts.attorney;
  if (variant === "short") return [`s/ ${name}`];
  const address = values.address.value
    .split("\n")
    .map((line) => line.trim())
    .filter((line) => line !== "");
  const phone = given(values.phone);
  const email = given(values.email);
  return [
    ...(dated ? [viewTexts.dated, ""] : []),
    viewTexts.respectfully,
    "",
    `s/ ${name}`,
    name,
    values.barNumber.missing ? viewTexts.barNumber : `Bar No. ${values.barNumber.value.trim()}`,
    given(values.firm) ?? viewTexts.firm,
    ...(address.length > 0 ? address : [viewTexts.address]),
    ...(phone ? [`Telephone: ${phone}`] : []),
    ...(email ? [`Email: ${email}`] : []),
    "",
    `Attorneys for ${given(values.representing) ?? viewTexts.party}`,
  ];
}

/** The signature block, three inches in, with a blank line before and after. */
export const writeSignatureBlock: BlockWriter<SignatureBlockNode> = (block, context) => {
  const attrs = block.attrs ?? {};
  const values = signatureValues(context.caseData, attrs.signerId ?? null, attrs.overrides ?? {});
  const lines: Paragraph[] = signatureLines(values, attrs.variant ?? "full", attrs.dated !== false).map((line) =>
    plainLine(context, line, { indent: signatureIndent }),
  );
  return [emptyLine(context), ...lines, emptyLine(context)];
};
