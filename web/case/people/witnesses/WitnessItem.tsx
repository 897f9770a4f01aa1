import { useQuery } from "@tanstack/react-query";
import { Sparkles } from "lucide-react";
import { useState, type ReactNode } from "react";
import type { ItemViewProps, ViewContext } from "../../../shell/frame/viewContext";
import { Pill, SubTabs } from "../../../shell/kit/bars";
import { formatDate } from "../../../shell/kit/format";
import { stanceLabels } from "../../claims/data/vocabulary";
import { OpenWindowButton } from "../../claims/pieces/OpenWindowButton";
import { allowed } from "../../claims/pieces/permissions";
import { LabelPill } from "../../claims/pieces/pills";
import { ItemState } from "../../claims/pieces/states";
import type { WitnessView } from "../data/model";
import { disclosureLabels } from "../data/vocabulary";
import { Avatar } from "../pieces/Avatar";
import { useTabStatus } from "../pieces/useTabStatus";
import { ExpectedTab } from "../prep/ExpectedTab";
import { NotesTab } from "../prep/NotesTab";
import { QuestionsTab } from "../prep/QuestionsTab";
import { witnessQueries } from "../queries";
import { commonTexts, witnessTexts } from "../texts";
import { ContradictionsTab } from "./ContradictionsTab";
import { CountsTab, KnowledgeTab } from "./KnowledgeTab";
import { EvidenceTab, FactsTab, TestimonyTab } from "./LinkGrids";
import { OverviewTab } from "./OverviewTab";
import { WitnessSheets, type WitnessSheetState } from "./WitnessSheets";
import { askAboutWitness, roleLine } from "./witnessDisplay";
import { witnessTabs, type WitnessTabKey } from "./witnessTabs";
import { shownItem } from "../../../shell/frame/shownItem";

// One witness as a workspace: the header with its determinations, and the
// tabs from profile to preparation.

export function WitnessItem({ ctx, id, mode }: ItemViewProps) {
  const witness = useQuery(witnessQueries.item(ctx.matterId, id));
  const w = shownItem(witness, (found) => found.id === id);
  if (!w) return <ItemState error={witness.isError ? witness.error : undefined} what="item" />;
  return <LoadedWitness ctx={ctx} w={w} mode={mode} />;
}

/** A tab without a list of its own clears the status text. */
function Plain({ ctx, children }: { ctx: ViewContext; children: ReactNode }) {
  useTabStatus(ctx, null);
  return <>{children}</>;
}

function LoadedWitness({ ctx, w, mode }: { ctx: ViewContext; w: WitnessView; mode: ItemViewProps["mode"] }) {
  const compact = mode === "compact";
  const [tab, setTab] = useState<WitnessTabKey>("overview");
  const [sheet, setSheet] = useState<WitnessSheetState>(null);
  const tabs = witnessTabs(w);
  const active = compact || !tabs.some((t) => t.key === tab) ? "overview" : tab;
  const ask = !compact && ctx.can("assistant.panel");
  const designate = !compact && allowed(ctx, "witness.designate");
  const edit = !compact && allowed(ctx, "person.edit");

  const body = () => {
    switch (active) {
      case "overview":
        return (
          <Plain ctx={ctx}>
            <OverviewTab ctx={ctx} w={w} compact={compact} />
          </Plain>
        );
      case "knowledge":
        return (
          <Plain ctx={ctx}>
            <KnowledgeTab ctx={ctx} w={w} />
          </Plain>
        );
      case "counts":
        return (
          <Plain ctx={ctx}>
            <CountsTab ctx={ctx} w={w} />
          </Plain>
        );
      case "facts":
        return <FactsTab ctx={ctx} w={w} />;
      case "evidence":
        return <EvidenceTab ctx={ctx} w={w} />;
      case "testimony":
        return <TestimonyTab ctx={ctx} w={w} />;
      case "expected":
        return <ExpectedTab ctx={ctx} w={w} />;
      case "contradictions":
        return (
          <Plain ctx={ctx}>
            <ContradictionsTab ctx={ctx} w={w} />
          </Plain>
        );
      // keyed apart: each list keeps its own draft, never the other's
      case "outline":
        return <NotesTab key="outline" ctx={ctx} w={w} which="outline" />;
      case "interview":
        return <NotesTab key="interviewNotes" ctx={ctx} w={w} which="interviewNotes" />;
      case "questions":
        return <QuestionsTab ctx={ctx} w={w} />;
      case "disclosure":
      case "notes":
        return (
          <Plain ctx={ctx}>
            <div className="empty people-state">
              <div className="t">{active === "disclosure" ? witnessTexts.disclosureEmpty : witnessTexts.notesEmpty}</div>
            </div>
          </Plain>
        );
    }
  };

  return (
    <div className="people-item">
      <div className="item-head people-head">
        <div className="people-head-row">
          <Avatar initials={w.initials} tone={stanceLabels[w.stance].tone} size="large" />
          <div className="grow">
            <h1>{w.fullName}</h1>
            <div className="muted">{roleLine(w)}</div>
          </div>
          {!compact && (
            <div className="claims-ph-actions">
              {ask && (
                <button type="button" className="icon-btn" aria-label={commonTexts.askAi} title={commonTexts.askAi} onClick={() => askAboutWitness(ctx, w)}>
                  <Sparkles className="i" />
                </button>
              )}
              {mode === "tab" && <OpenWindowButton open={() => ctx.openWindow("witness", w.id, w.fullName)} />}
              {designate && (
                <button type="button" className="btn secondary" onClick={() => setSheet({ kind: "designate", id: w.id })}>
                  {witnessTexts.designate}
                </button>
              )}
              {edit && (
                <button type="button" className="btn" onClick={() => setSheet({ kind: "edit", id: w.id })}>
                  {commonTexts.edit}
                </button>
              )}
            </div>
          )}
        </div>
        <div className="meta">
          <LabelPill of={stanceLabels[w.stance]} />
          <LabelPill of={disclosureLabels[w.disclosureStatus]} />
          {!w.live && <Pill>{w.deposedOn ? witnessTexts.deposed(formatDate(w.deposedOn)) : witnessTexts.notDeposed}</Pill>}
          {w.contradictions > 0 && <Pill tone="red">{witnessTexts.contradictions(w.contradictions)}</Pill>}
        </div>
        {!compact && <SubTabs tabs={tabs} active={active} change={(key) => setTab(key as WitnessTabKey)} />}
      </div>
      <div className="item-body">{body()}</div>
      <WitnessSheets ctx={ctx} sheet={sheet} onClose={() => setSheet(null)} />
    </div>
  );
}
