import { useState, type ReactNode } from "react";
import type { PracticeArea } from "../../api/enums";
import type { FirmChoice } from "../../api/firm";
import type { MatterSummary } from "../../api/matters";
import type { MatterCreate } from "../../api/new-matter";
import { DateInput, FormField, FormGrid, SelectInput, TextInput } from "../kit/fields";
import { errorText } from "../stores/toasts";
import { Page } from "./PleadingSteps";
import { evidencePrefixFrom, isValidPrefix, prefixInUse } from "./prefix";
import { formRequest, type FormValues } from "./requests";
import { examplePrefix, newCaseTexts as t, practiceAreaLabel } from "./texts";
import { openAndClose } from "./useNewCase";

// A case opened by hand: its name, client and caption, and the prefix its
// documents are cited with.

interface Props {
  firm: FirmChoice;
  firmSelect: ReactNode;
  back: () => void;
  create: (request: MatterCreate, onProblem: (text: string) => void) => Promise<MatterSummary | null>;
}

export function NewCaseForm({ firm, firmSelect, back, create }: Props) {
  const areas: readonly PracticeArea[] = firm.practiceAreas.length > 0 ? firm.practiceAreas : ["LITIGATION"];
  const [values, setValues] = useState<FormValues>({
    practiceArea: areas[0]!,
    name: "",
    client: "",
    caption: "",
    court: "",
    caseNumber: "",
    prefix: "",
    filed: "",
  });
  const [busy, setBusy] = useState(false);
  const [problem, setProblem] = useState<string | null>(null);
  const set = (patch: Partial<FormValues>) => setValues({ ...values, ...patch });
  // the firm select keeps the form's fields, so an area left from another firm falls back to this firm's first
  const practiceArea = areas.includes(values.practiceArea) ? values.practiceArea : areas[0]!;
  const ready =
    values.name.trim() !== "" && values.client.trim() !== "" && isValidPrefix(prefixInUse(values.prefix, values.client)) && !busy;
  const derived = values.client.trim() === "" ? examplePrefix : evidencePrefixFrom(values.client);

  // a matter made on an earlier press that then failed to open is opened again, never made twice
  const [created, setCreated] = useState<MatterSummary | null>(null);
  const submit = async () => {
    if (!ready) return;
    setBusy(true);
    setProblem(null);
    try {
      const matter = created ?? (await create(formRequest({ ...values, practiceArea }), setProblem));
      if (matter) {
        setCreated(matter);
        await openAndClose(matter);
      }
    } catch (error) {
      setProblem(errorText(error, t.notOpened));
    } finally {
      setBusy(false);
    }
  };

  return (
    <Page
      heading={t.detailsHeading}
      footer={
        <>
          <button type="button" className="btn secondary" disabled={busy} onClick={back}>
            {t.back}
          </button>
          {problem && (
            <span className="nc-problem" role="alert">
              {problem}
            </span>
          )}
          <span className="grow" />
          <button type="button" className="btn" disabled={!ready} onClick={() => void submit()}>
            {busy ? t.opening : t.openCase}
          </button>
        </>
      }
    >
      {firmSelect}
      <FormGrid>
        {areas.length > 1 && (
          <FormField label={t.practiceArea} wide>
            <SelectInput
              value={practiceArea}
              change={(practiceArea) => set({ practiceArea })}
              options={areas.map((a) => ({ value: a, label: practiceAreaLabel(a) }))}
            />
          </FormField>
        )}
        <FormField label={t.caseName} wide>
          <TextInput value={values.name} change={(name) => set({ name })} placeholder={t.exampleName} />
        </FormField>
        <FormField label={t.client} hint={t.clientHint} wide>
          <TextInput value={values.client} change={(client) => set({ client })} placeholder={t.exampleClient} />
        </FormField>
        <FormField label={t.caption} wide>
          <TextInput value={values.caption} change={(caption) => set({ caption })} />
        </FormField>
        <FormField label={t.court} wide>
          <TextInput value={values.court} change={(court) => set({ court })} />
        </FormField>
        <FormField label={t.caseNumber}>
          <TextInput value={values.caseNumber} change={(caseNumber) => set({ caseNumber })} mono />
        </FormField>
        <FormField label={t.filed}>
          <DateInput value={values.filed} change={(filed) => set({ filed })} />
        </FormField>
        <FormField label={t.evidencePrefix} hint={`${t.prefixHintBefore} ${examplePrefix}-000001. ${t.prefixHintAfter}`} wide>
          <TextInput value={values.prefix} change={(prefix) => set({ prefix: prefix.toUpperCase() })} mono placeholder={derived} />
        </FormField>
      </FormGrid>
    </Page>
  );
}
