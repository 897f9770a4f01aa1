import type { PleadingSide, PracticeArea } from "../../api/enums";
import type { MatterCreate } from "../../api/new-matter";
import { prefixInUse } from "./prefix";

// The bodies that create a matter, from a read pleading or from the form.

/** The caption of a new matter as a pleading gives it. */
export interface CaseFields {
  name: string;
  court: string;
  caseNumber: string;
  judge: string;
  plaintiffs: string;
  defendants: string;
  juryDemand: boolean;
}

export const emptyCaseFields: CaseFields = {
  name: "",
  court: "",
  caseNumber: "",
  judge: "",
  plaintiffs: "",
  defendants: "",
  juryDemand: false,
};

export interface FormValues {
  practiceArea: PracticeArea;
  name: string;
  client: string;
  caption: string;
  court: string;
  caseNumber: string;
  prefix: string;
  /** YYYY-MM-DD or empty. */
  filed: string;
}

export function pleadingRequest(fields: CaseFields, side: PleadingSide): MatterCreate {
  return {
    from: "pleading",
    name: fields.name.trim(),
    plaintiffs: fields.plaintiffs.trim(),
    defendants: fields.defendants.trim(),
    side,
    court: fields.court.trim(),
    caseNumber: fields.caseNumber.trim(),
    judge: fields.judge.trim(),
    juryDemand: fields.juryDemand,
  };
}

/** The form's body: blank optional fields are left out, and the form never sends a judge, court id, client id or description. */
export function formRequest(values: FormValues): MatterCreate {
  const optional = (value: string) => (value.trim() === "" ? undefined : value.trim());
  const body: MatterCreate = {
    from: "form",
    practiceArea: values.practiceArea,
    name: values.name.trim(),
    newClient: values.client.trim(),
    evidencePrefix: prefixInUse(values.prefix, values.client),
  };
  const extras = { caption: optional(values.caption), court: optional(values.court), caseNumber: optional(values.caseNumber), filedAt: optional(values.filed) };
  for (const [key, value] of Object.entries(extras)) if (value !== undefined) Object.assign(body, { [key]: value });
  return body;
}

/** Whether the details step may continue: the caption is read, nothing went wrong, and the names are given. */
export const detailsComplete = (fields: CaseFields): boolean =>
  fields.name.trim() !== "" && fields.plaintiffs.trim() !== "" && fields.defendants.trim() !== "";
