import { useState } from "react";
import { Checkbox, FormField, SelectInput, TextArea, TextInput } from "../../../shell/kit/fields";
import { Sheet } from "../../../shell/kit/Sheet";
import { type LineField, type LineValue, captionFields, captionValues, signatureFields, signatureValues, signer } from "../../model/case-data";
import type { CaseData } from "../../model/tree";
import { type Overrides, overridesForSigner, withLine, withoutLine } from "./overrides";
import { viewTexts } from "./texts";

// The caption and signature dialogs: a field per line, each following the
// matter until it is changed for this document.

function LineInput({ field, line, matterValue, placeholder, change, reset }: {
  field: LineField<string>;
  line: LineValue;
  matterValue: string;
  placeholder: string;
  change: (value: string) => void;
  reset: () => void;
}) {
  const input = field.multiline ? (
    <TextArea value={line.value} change={change} rows={3} placeholder={matterValue ? undefined : placeholder} />
  ) : (
    <TextInput value={line.value} change={change} placeholder={matterValue ? undefined : placeholder} />
  );
  return (
    <FormField label={field.label} wide={field.multiline}>
      {input}
      <span className="composer-line-source muted">
        {line.overridden ? (
          <>
            {viewTexts.changedHere}{" "}
            <button type="button" className="link-btn" onClick={reset}>
              {viewTexts.useMatterValue}
            </button>
          </>
        ) : (
          viewTexts.fromMatter
        )}
      </span>
    </FormField>
  );
}

export function CaptionDialog({ caseData, title, filerBlock, overrides, apply, close }: {
  caseData: CaseData;
  title: string;
  filerBlock: boolean;
  overrides: Overrides;
  apply: (overrides: Record<string, string>) => void;
  close: () => void;
}) {
  const [draft, setDraft] = useState<Record<string, string>>({ ...overrides });
  const matter = captionValues(caseData, {}, title);
  const lines = captionValues(caseData, draft, title);
  const fields = captionFields.filter((field) => field.key !== "juryDemand" && (field.key !== "filer" || filerBlock));
  return (
    <Sheet title={viewTexts.captionTitle} cancel={close} submit={() => apply(draft)} submitLabel={viewTexts.applyHere} width={620}>
      <p className="muted">{viewTexts.captionTip}</p>
      {fields.map((field) => (
        <LineInput
          key={field.key}
          field={field}
          line={lines[field.key]}
          matterValue={matter[field.key].value}
          placeholder={viewTexts.notOnMatter}
          change={(value) => setDraft(withLine(draft, field.key, value, matter[field.key].value))}
          reset={() => setDraft(withoutLine(draft, field.key))}
        />
      ))}
      <FormField label={viewTexts.juryDemandLabel}>
        <SelectInput
          value={lines.juryDemand.value === "yes" ? "yes" : "no"}
          change={(value) => setDraft(withLine(draft, "juryDemand", value, matter.juryDemand.value))}
          options={[
            { value: "yes", label: viewTexts.showJuryDemand },
            { value: "no", label: viewTexts.hideJuryDemand },
          ]}
        />
      </FormField>
    </Sheet>
  );
}

export interface SignatureChoice {
  signerId: string | null;
  overrides: Record<string, string>;
  dated: boolean;
}

export function SignatureDialog({ caseData, short, initial, apply, close }: {
  caseData: CaseData;
  short: boolean;
  initial: SignatureChoice;
  apply: (choice: SignatureChoice) => void;
  close: () => void;
}) {
  const [choice, setChoice] = useState<SignatureChoice>(initial);
  const signerId = choice.signerId ?? signer(caseData, null)?.id ?? null;
  const matter = signatureValues(caseData, signerId, {});
  const lines = signatureValues(caseData, signerId, choice.overrides);
  const setLine = (overrides: Record<string, string>) => setChoice({ ...choice, overrides });
  return (
    <Sheet title={short ? viewTexts.signatureShortTitle : viewTexts.signatureTitle} cancel={close} submit={() => apply({ ...choice, signerId })} submitLabel={viewTexts.applyHere} width={560}>
      <p className="muted">{viewTexts.signatureTip}</p>
      <FormField label={viewTexts.signingAttorney}>
        {caseData.attorneys.length === 0 ? (
          <span className="muted">{viewTexts.noAttorneys}</span>
        ) : (
          <SelectInput
            value={signerId ?? ""}
            change={(next) => setChoice({ ...choice, signerId: next, overrides: overridesForSigner(choice.overrides, signerId, next) })}
            options={caseData.attorneys.map((attorney) => ({ value: attorney.id, label: attorney.name }))}
          />
        )}
      </FormField>
      {!short &&
        signatureFields
          .filter((field) => field.key !== "name")
          .map((field) => (
            <LineInput
              key={field.key}
              field={field}
              line={lines[field.key]}
              matterValue={matter[field.key].value}
              placeholder={viewTexts.notRecorded}
              change={(value) => setLine(withLine(choice.overrides, field.key, value, matter[field.key].value))}
              reset={() => setLine(withoutLine(choice.overrides, field.key))}
            />
          ))}
      {!short && <Checkbox label={viewTexts.includeDated} checked={choice.dated} change={(dated) => setChoice({ ...choice, dated })} />}
    </Sheet>
  );
}
