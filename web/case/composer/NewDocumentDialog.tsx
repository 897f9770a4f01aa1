import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { matchCourtFormat } from "../../composer/catalogue/formats";
import { stateFromCourt } from "../../composer/catalogue/states";
import type { NewDocument } from "../../composer/data/documents";
import { firmDriveUsable } from "../../composer/data/drafts";
import { composerQueries } from "../../composer/data/queries";
import { backendKind } from "../../shell/backendChoice";
import { chooseCaseFolder, driveQueries, setCaseFolder, useCaseFolder } from "../../shell/drive";
import { Checkbox, FormField, HintIcon, SelectInput, TextInput } from "../../shell/kit/fields";
import { Sheet } from "../../shell/kit/Sheet";
import { matterQueries } from "../../shell/queries";
import { chosenLocation, formatChoices, type Location, locationPlan, proposalText, templateChoices } from "./choices";
import { composerSectionQueries } from "./queries";
import { composerTexts } from "./texts";

const texts = composerTexts.newDialog;

interface Props {
  matterId: string;
  onCancel: () => void;
  /** Makes the document; answers whether it was made. */
  onCreate: (request: NewDocument) => Promise<boolean>;
}

export function NewDocumentDialog({ matterId, onCancel, onCreate }: Props) {
  const live = backendKind() === "live";
  const matterQuery = useQuery(matterQueries.detail(matterId));
  const formatsQuery = useQuery(composerQueries.formats(matterId));
  const settings = useQuery(driveQueries.filesSettings(matterId)).data;
  const sampleStateQuery = useQuery(composerSectionQueries.sampleState(matterId, !live));
  const matter = matterQuery.data;
  const formats = formatsQuery.data?.items ?? [];
  const sampleState = sampleStateQuery.data ?? null;
  // The formats are grouped and proposed by the matter's state: until the
  // matter, the formats and (in the sample) the state it counts as in are in,
  // the field shows that it is loading rather than a grouping about to change.
  const formatsWaiting = matterQuery.isPending || formatsQuery.isPending || (!live && sampleStateQuery.isPending);
  const folder = useCaseFolder(matterId);
  const [templateKey, setTemplateKey] = useState<string | null>(null);
  const [title, setTitle] = useState("");
  const [formatKey, setFormatKey] = useState<string | null>(null);
  const [allCourts, setAllCourts] = useState(false);
  const [askedFor, setAskedFor] = useState<Location>(() => (firmDriveUsable(matterId) ? "FIRM_DRIVE" : "HALVANTO"));
  const [busy, setBusy] = useState(false);

  const court = matter?.court ?? "";
  const state = stateFromCourt(court) ?? sampleState;
  const proposed = !formatsWaiting && formats.length > 0 ? matchCourtFormat(proposalText(court, state), formats) : null;
  const chosenFormat = formatKey ?? proposed;
  const groups = formatChoices(formats, state, allCourts, chosenFormat);
  const format = formats.find((each) => each.key === chosenFormat);
  const templates = templateChoices(matter?.practiceArea);
  const template = templates.flatMap((group) => group.templates).find((each) => each.key === templateKey);
  const plan = locationPlan(settings, live);
  const location = chosenLocation(plan, askedFor);
  const needsFolder = location === "FIRM_DRIVE" && folder === null;

  const pickFolder = async () => {
    const chosen = await chooseCaseFolder();
    if (chosen) setCaseFolder(matterId, chosen);
  };
  const create = () => {
    if (!templateKey || !chosenFormat) return;
    setBusy(true);
    void onCreate({ templateKey, title: title.trim(), formatKey: chosenFormat, ...(location ? { location } : {}) }).then((made) => {
      setBusy(false);
      if (made) onCancel();
    });
  };

  return (
    <Sheet title={texts.title} cancel={onCancel} submit={create} submitLabel={texts.create} busy={busy} canSubmit={!!template && !!chosenFormat && !needsFolder} width={780}>
      <div className="composer-new">
        <fieldset className="composer-templates">
          <legend>{texts.template}</legend>
          {matterQuery.isPending ? (
            <div className="muted">{texts.loading}</div>
          ) : (
            templates.map((group) => (
              <div key={group.group} className="composer-template-group" role="radiogroup" aria-label={group.group}>
                <h4>{group.group}</h4>
                {group.templates.map((each) => (
                  <div key={each.key} className="composer-template">
                    <label>
                      <input type="radio" name="composer-template" checked={each.key === templateKey} onChange={() => setTemplateKey(each.key)} />
                      {each.label}
                    </label>
                    <HintIcon hint={each.description} />
                  </div>
                ))}
              </div>
            ))
          )}
        </fieldset>
        <div className="composer-new-fields">
          <FormField label={texts.titleField} hint={texts.titleHint} wide>
            <TextInput value={title} change={setTitle} placeholder={template?.label} />
          </FormField>
          <FormField label={texts.format} hint={format?.sourceNote} wide>
            <select className="input" value={chosenFormat ?? ""} disabled={formatsWaiting} onChange={(e) => setFormatKey(e.target.value)}>
              {formatsWaiting ? (
                <option value="">{texts.loading}</option>
              ) : (
                groups.map((group) => (
                  <optgroup key={group.label} label={group.label}>
                    {group.formats.map((each) => (
                      <option key={each.key} value={each.key}>
                        {each.label}
                      </option>
                    ))}
                  </optgroup>
                ))
              )}
            </select>
          </FormField>
          {!formatsWaiting && state !== null && <Checkbox label={texts.allCourts} checked={allCourts} change={setAllCourts} />}
          {(plan === "ask" || needsFolder) && (
            <FormField label={texts.saveTo} wide>
              <div className="composer-save-to">
                {plan === "ask" && (
                  <SelectInput
                    value={askedFor}
                    change={setAskedFor}
                    options={[
                      { value: "FIRM_DRIVE", label: texts.firmDrive },
                      { value: "HALVANTO", label: texts.service },
                    ]}
                  />
                )}
                {needsFolder && (
                  <button type="button" className="btn secondary" onClick={() => void pickFolder()}>
                    {texts.chooseFolder}
                  </button>
                )}
              </div>
            </FormField>
          )}
        </div>
      </div>
    </Sheet>
  );
}
