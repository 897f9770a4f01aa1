import type { Privilege } from "../../../api/enums";
import type { LogPrivilege, WithholdPrivilege } from "../../../api/production-sets";

// The labels of the privileges a privilege log names, and the three a
// withheld document can be logged under as the sheets offer them (the
// privilege types are beside the production model, web/api/production-sets.ts).

export const logPrivilegeLabels: Readonly<Record<LogPrivilege, string>> = {
  ATTORNEY_CLIENT: "Attorney–client",
  WORK_PRODUCT: "Work product",
  ATTORNEY_CLIENT_AND_WORK_PRODUCT: "Attorney–client; work product",
  COMMON_INTEREST: "Common interest",
  POTENTIALLY_PRIVILEGED: "Potentially privileged",
  ATTORNEY_REVIEW_REQUIRED: "Attorney review required",
  NON_PRIVILEGED: "Not privileged",
};

/** The privileges a document can be withheld under, in the order the sheets offer them. */
export const withholdPrivileges: readonly WithholdPrivilege[] = ["ATTORNEY_CLIENT", "WORK_PRODUCT", "ATTORNEY_CLIENT_AND_WORK_PRODUCT"];

export const withholdOptions = withholdPrivileges.map((value) => ({ value, label: logPrivilegeLabels[value] }));

/** A log privilege as a withholding takes it again: one of the three, else attorney–client. */
export const withholdPrivilegeOf = (privilege: LogPrivilege | null | undefined): WithholdPrivilege =>
  withholdPrivileges.find((p) => p === privilege) ?? "ATTORNEY_CLIENT";

/** The privilege the withhold sheet starts from: work product for a work-product document, else attorney–client. */
export const defaultWithholdPrivilege = (itemPrivilege: Privilege | null): WithholdPrivilege => (itemPrivilege === "ATTORNEY_WORK_PRODUCT" ? "WORK_PRODUCT" : "ATTORNEY_CLIENT");
