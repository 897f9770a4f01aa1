import { useQuery } from "@tanstack/react-query";
import { Check } from "lucide-react";
import { useEffect, useState } from "react";
import type { FirmChoice } from "../../api/firm";
import { setWindowTitle } from "../commands";
import { SelectInput } from "../kit/fields";
import { useMenuAction } from "../menu";
import { userQueries } from "../queries";
import { Notices } from "../stores/Notices";
import { setTheme, themeMenuIds } from "../theme";
import { NewCaseForm } from "./NewCaseForm";
import { DetailsStep, PleadingStep, ReadingStep, RevealStep, SideStep } from "./PleadingSteps";
import { leaveWindow, useNewCase, type Screen } from "./useNewCase";
import { newCaseTexts as t, steps } from "./texts";
import "./newcase.css";

// The new-case window: a title bar that moves the window, the step list,
// and the current step with its footer. A case opens from a pleading (read
// by the service, or the sample complaint) or from a form filled in by hand.

function StepList({ screen, sample }: { screen: Screen; sample: boolean }) {
  const current = screen === "form" ? 1 : steps.findIndex((s) => s.key === screen);
  return (
    <ol className="nc-steps" aria-label="Steps">
      {steps.map((step, index) => {
        const state = index === current ? "on" : index < current ? "done" : screen === "form" ? "dim" : "";
        return (
          <li key={step.key} className={`nc-step ${state}`} aria-current={index === current ? "step" : undefined}>
            <span className="nc-step-mark">{index < current ? <Check aria-hidden /> : index + 1}</span>
            {step.label}
          </li>
        );
      })}
      {sample && <li className="pill violet nc-sample">{t.sample}</li>}
    </ol>
  );
}

function Unavailable({ failed }: { failed: boolean }) {
  return (
    <div className="empty grow-body" role="note">
      <div className="t">{failed ? t.unreachable : t.cannotOpen}</div>
      {!failed && <div>{t.cannotOpenHint}</div>}
      <button type="button" className="btn secondary" onClick={() => void leaveWindow()}>
        {t.close}
      </button>
    </div>
  );
}

function Flow({ firms }: { firms: readonly FirmChoice[] }) {
  const [firmId, setFirmId] = useState(firms[0]!.id);
  const firm = firms.find((f) => f.id === firmId) ?? firms[0]!;
  const flow = useNewCase(firm);
  const firmSelect =
    firms.length > 1 ? (
      <label className="nc-firm">
        <span className="form-label">{t.firm}</span>
        <SelectInput value={firm.id} change={setFirmId} options={firms.map((f) => ({ value: f.id, label: f.name }))} />
      </label>
    ) : null;
  return (
    <div className="nc-main">
      <StepList screen={flow.screen} sample={flow.sample} />
      <div className="nc-content">
        {flow.screen === "pleading" && <PleadingStep flow={flow} firm={firm} firmSelect={firmSelect} />}
        {flow.screen === "details" && <DetailsStep flow={flow} />}
        {flow.screen === "side" && <SideStep flow={flow} />}
        {flow.screen === "reading" && <ReadingStep flow={flow} />}
        {flow.screen === "reveal" && <RevealStep flow={flow} />}
        {flow.screen === "form" && <NewCaseForm firm={firm} firmSelect={firmSelect} back={flow.reset} create={flow.create} />}
      </div>
    </div>
  );
}

export function NewCaseWindow() {
  const firms = useQuery(userQueries.firms());
  const open = firms.data?.filter((f) => f.canOpenCases) ?? [];

  useEffect(() => void setWindowTitle(t.title), []);
  useMenuAction((menuId) => {
    if (menuId === "file.close_tab" || menuId === "file.close_window") void leaveWindow();
    const appearance = themeMenuIds[menuId];
    if (appearance) setTheme(appearance);
  });

  return (
    <div className="window nc-window">
      <div className="nc-titlebar" data-drag-region>
        {t.title}
      </div>
      {firms.isPending ? (
        <div className="view-loading" aria-busy="true" />
      ) : open.length === 0 ? (
        <Unavailable failed={firms.isError} />
      ) : (
        <Flow firms={open} />
      )}
      <Notices />
    </div>
  );
}
