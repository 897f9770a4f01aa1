import { Building2, FileText, Upload, User } from "lucide-react";
import type { ReactNode } from "react";
import type { PleadingSide } from "../../api/enums";
import type { FirmChoice } from "../../api/firm";
import { pickFile } from "../commands";
import { isDesktop } from "../desktop";
import { Checkbox, FormField, FormGrid, TextInput } from "../kit/fields";
import { scrollArea } from "../kit/scrollArea";
import { useFileDrop } from "../uploads/fileDrop";
import { detailsComplete, type CaseFields } from "./requests";
import { countsText, newCaseTexts as t, paragraphsText, pleadingExtensions, revealTexts } from "./texts";
import { CaseReveal, type Look } from "./CaseReveal";
import { ReadingView } from "./ReadingView";
import { leaveWindow, type NewCaseFlow } from "./useNewCase";

// The steps of a case opened from a pleading: choosing it, its caption's
// details, the side the firm acts for, the reading and what it found.

export function Page({ heading, hint, children, footer }: { heading: string; hint?: string; children: ReactNode; footer: ReactNode }) {
  return (
    <>
      <div className="nc-page">
        <h1 className="nc-heading">{heading}</h1>
        {hint && <p className="nc-hint">{hint}</p>}
        {children}
      </div>
      <div className="nc-footer">{footer}</div>
    </>
  );
}

const baseName = (path: string): string => path.split(/[\\/]/).pop() ?? path;

export function PleadingStep({ flow, firm, firmSelect }: { flow: NewCaseFlow; firm: FirmChoice; firmSelect: ReactNode }) {
  const hovering = useFileDrop((paths) => void flow.readFile(paths[0]!), firm.litigation);
  const choose = async () => {
    if (!isDesktop) {
      flow.setProblem(t.needsApp);
      return;
    }
    const path = await pickFile(t.pleadingFilter, pleadingExtensions);
    if (path) await flow.readFile(path);
  };
  return (
    <Page
      heading={t.pleadingHeading}
      hint={t.pleadingHint}
      footer={
        <>
          <button type="button" className="btn secondary" onClick={() => void leaveWindow()}>
            {t.cancel}
          </button>
          <span className="grow" />
          <button type="button" className="btn" disabled>
            {t.continue}
          </button>
        </>
      }
    >
      {firmSelect}
      {firm.litigation ? (
        <>
          <div className={hovering ? "nc-drop over" : "nc-drop"} onDoubleClick={() => void choose()}>
            <Upload className="nc-drop-icon" aria-hidden />
            <div className="nc-drop-title">{t.dropHere}</div>
            <div className="nc-drop-kinds">{t.dropKinds}</div>
            <button type="button" className="btn secondary" onClick={() => void choose()}>
              {t.chooseFile}
            </button>
          </div>
          {flow.problem && <p className="nc-problem" role="alert">{flow.problem}</p>}
          <div className="nc-choices">
            <button type="button" className="btn secondary" onClick={() => void flow.trySample()}>
              {t.trySample}
            </button>
            <button type="button" className="btn secondary" onClick={() => flow.setScreen("form")}>
              {t.byHand}
            </button>
          </div>
        </>
      ) : (
        <div className="nc-choices">
          <span className="pill slate">{t.needsLitigation}</span>
          <button type="button" className="btn secondary" onClick={() => flow.setScreen("form")}>
            {t.byHand}
          </button>
        </div>
      )}
    </Page>
  );
}

function FileCard({ flow }: { flow: NewCaseFlow }) {
  const { facts } = flow;
  return (
    <div className="nc-file">
      <FileText aria-hidden />
      <span className="nc-file-name">{flow.sample ? t.sampleFile : baseName(flow.file ?? "")}</span>
      {flow.readingCaption && (
        <span className="pill slate">
          <span className="spin" aria-hidden /> {t.readingCaption}
        </span>
      )}
      {facts?.title && <span className="pill slate">{facts.title}</span>}
      {facts?.scanned && <span className="pill slate">{t.scan}</span>}
      {facts && !facts.scanned && facts.paragraphs > 0 && <span className="pill slate">{paragraphsText(facts.paragraphs)}</span>}
      {facts && !facts.scanned && facts.counts > 0 && <span className="pill slate">{countsText(facts.counts)}</span>}
      {flow.sample && <span className="pill violet">{t.sample}</span>}
    </div>
  );
}

export function DetailsStep({ flow }: { flow: NewCaseFlow }) {
  const { fields } = flow;
  const set = (patch: Partial<CaseFields>) => flow.setFields({ ...fields, ...patch });
  const ready = !flow.readingCaption && flow.problem === null && detailsComplete(fields);
  return (
    <Page
      heading={t.detailsHeading}
      footer={
        <>
          <button type="button" className="btn secondary" onClick={flow.reset}>
            {t.back}
          </button>
          <span className="grow" />
          <button type="button" className="btn" disabled={!ready} onClick={() => flow.setScreen("side")}>
            {t.continue}
          </button>
        </>
      }
    >
      <FileCard flow={flow} />
      {flow.problem ? (
        <p className="nc-problem" role="alert">
          {flow.problem}
        </p>
      ) : (
        <FormGrid>
          <FormField label={t.court} wide>
            <TextInput value={fields.court} change={(court) => set({ court })} />
          </FormField>
          <FormField label={t.caseNumber}>
            <TextInput value={fields.caseNumber} change={(caseNumber) => set({ caseNumber })} mono />
          </FormField>
          <FormField label={t.judge}>
            <TextInput value={fields.judge} change={(judge) => set({ judge })} />
          </FormField>
          <FormField label={t.plaintiffs} hint={t.separate} wide>
            <TextInput value={fields.plaintiffs} change={(plaintiffs) => set({ plaintiffs })} />
          </FormField>
          <FormField label={t.defendants} hint={t.separate} wide>
            <TextInput value={fields.defendants} change={(defendants) => set({ defendants })} />
          </FormField>
          <FormField label={t.caseName} wide>
            <TextInput value={fields.name} change={(name) => set({ name })} />
          </FormField>
          <Checkbox label={t.juryDemand} checked={fields.juryDemand} change={(juryDemand) => set({ juryDemand })} />
        </FormGrid>
      )}
    </Page>
  );
}

const sideCards: readonly { side: PleadingSide; label: string; names: (f: CaseFields) => string; proves: string }[] = [
  { side: "PLAINTIFF", label: t.plaintiff, names: (f) => f.plaintiffs, proves: t.youProve },
  { side: "DEFENDANT", label: t.defendant, names: (f) => f.defendants, proves: t.theyProve },
];

export function SideStep({ flow }: { flow: NewCaseFlow }) {
  return (
    <Page
      heading={t.sideHeading}
      hint={t.sideHint}
      footer={
        <>
          <button
            type="button"
            className="btn secondary"
            disabled={flow.busy}
            onClick={() => {
              // a failed creation's message belongs to this step; on the details step it would hide the fields
              flow.setProblem(null);
              flow.setScreen("details");
            }}
          >
            {t.back}
          </button>
          {flow.problem && <span className="nc-problem">{flow.problem}</span>}
          <span className="grow" />
          <button type="button" className="btn" disabled={flow.side === null || flow.busy} onClick={() => void flow.readPleading()}>
            {flow.busy ? t.opening : t.readPleading}
          </button>
        </>
      }
    >
      <div className="nc-sides" role="radiogroup" aria-label={t.sideHeading}>
        {sideCards.map((card) => (
          <label key={card.side} className={flow.side === card.side ? "nc-side on" : "nc-side"}>
            <input type="radio" name="side" checked={flow.side === card.side} onChange={() => flow.setSide(card.side)} />
            <span className="nc-side-label">
              {card.side === "PLAINTIFF" ? <User aria-hidden /> : <Building2 aria-hidden />}
              {card.label}
            </span>
            <span className="nc-side-names">{card.names(flow.fields)}</span>
            <span className="nc-side-proves">{card.proves}</span>
          </label>
        ))}
      </div>
    </Page>
  );
}

export function ReadingStep({ flow }: { flow: NewCaseFlow }) {
  const stopped = flow.reading.error !== null;
  return (
    <>
      <ReadingView reading={flow.reading} fields={flow.fields} title={flow.facts?.title ?? null} />
      <div className="nc-footer">
        {flow.sample ? <span className="pill violet">{t.sample}</span> : <span className="muted">{flow.fields.name}</span>}
        <span className="grow" />
        {stopped && flow.created ? (
          <button type="button" className="btn" disabled={flow.busy} onClick={() => void flow.openCreated()}>
            {flow.busy ? t.opening : t.openCase}
          </button>
        ) : stopped ? (
          <button type="button" className="btn secondary" onClick={() => flow.setScreen("side")}>
            {t.back}
          </button>
        ) : (
          <button type="button" className="btn" disabled>
            {t.continue}
          </button>
        )}
      </div>
    </>
  );
}

export function RevealStep({ flow }: { flow: NewCaseFlow }) {
  return (
    <>
      <div className="nc-page wide" {...scrollArea(flow.fields.name)}>
        <CaseReveal fields={flow.fields} side={flow.side} look={(flow.reading.payload ?? {}) as Look} took={flow.reading.took} />
      </div>
      <div className="nc-footer">
        {flow.problem && <span className="nc-problem">{flow.problem}</span>}
        <span className="grow" />
        {flow.sample && (
          <button type="button" className="btn secondary" disabled={flow.busy} onClick={() => void flow.watchAgain()}>
            {revealTexts.watchAgain}
          </button>
        )}
        <button type="button" className="btn" disabled={flow.busy} onClick={() => void flow.openCreated()}>
          {flow.busy ? t.opening : t.openCase}
        </button>
      </div>
    </>
  );
}
