import { createContext, type ReactNode, useContext, useMemo } from "react";
import type { CitationForm } from "../../citations/authority";
import type { OpenDocument } from "../../data/mapping";
import type { CaseData, CourtFormat, EvidenceNow } from "../../model/tree";

/** What the atoms' views draw from: the document's data and the callbacks that open what a cite points to. */
export interface ComposerContextValue {
  caseData: CaseData;
  title: string;
  format: CourtFormat;
  editable: boolean;
  exhibitLabels: ReadonlyMap<string, string>;
  evidenceNow: Readonly<Record<string, EvidenceNow>>;
  restricted: boolean;
  citationForms: ReadonlyMap<string, CitationForm>;
  openEvidence: (evidenceId: string) => void;
  openAuthority: (authorityId: string) => void;
}

const ComposerContext = createContext<ComposerContextValue | null>(null);

export function useComposerContext(): ComposerContextValue | null {
  return useContext(ComposerContext);
}

interface ProviderProps {
  document: OpenDocument;
  editable: boolean;
  citationForms?: ReadonlyMap<string, CitationForm>;
  openEvidence?: (evidenceId: string) => void;
  openAuthority?: (authorityId: string) => void;
  children: ReactNode;
}

const nothing = () => undefined;

export function ComposerContextProvider({ document, editable, citationForms, openEvidence, openAuthority, children }: ProviderProps) {
  const value = useMemo<ComposerContextValue>(
    () => ({
      caseData: document.caseData,
      title: document.meta.title,
      format: document.format,
      editable,
      exhibitLabels: new Map(document.exhibits.map((exhibit) => [exhibit.evidenceId, exhibit.label])),
      evidenceNow: document.evidenceNow,
      restricted: document.restricted,
      citationForms: citationForms ?? new Map(),
      openEvidence: openEvidence ?? nothing,
      openAuthority: openAuthority ?? nothing,
    }),
    [document, editable, citationForms, openEvidence, openAuthority],
  );
  return <ComposerContext.Provider value={value}>{children}</ComposerContext.Provider>;
}
