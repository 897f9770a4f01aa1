import type { Account } from "../../api/account";

// The signature block the Composer puts under the user's name on a filing,
// as the Account pane previews it while the fields are typed.

export interface SignatureFields {
  barNumber: string;
  phone: string;
}

/** The block's lines, empty ones dropped. */
export function signatureLines(account: Pick<Account, "name" | "email" | "firm">, fields: SignatureFields): string[] {
  const bar = fields.barNumber.trim();
  const phone = fields.phone.trim() || account.firm?.phone?.trim() || "";
  return [
    `/s/ ${account.name}`,
    bar ? `${account.name}, #${bar}` : account.name,
    account.firm?.name ?? "",
    ...(account.firm?.address ?? "").split("\n"),
    phone ? `Telephone: ${phone}` : "",
    account.email,
  ].filter((line) => line.trim() !== "");
}

/** The fields that differ from the account, trimmed, a blank one as null; empty when nothing changed. */
export function accountChange(account: Pick<Account, "barNumber" | "phone">, fields: SignatureFields): { barNumber?: string | null; phone?: string | null } {
  const change: { barNumber?: string | null; phone?: string | null } = {};
  for (const key of ["barNumber", "phone"] as const) {
    const value = fields[key].trim() || null;
    if (value !== (account[key] ?? null)) change[key] = value;
  }
  return change;
}
