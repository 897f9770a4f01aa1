import { useQuery } from "@tanstack/react-query";
import { PanelRight, Sparkles } from "lucide-react";
import { useState } from "react";
import { countHeading } from "../../../api/count-numerals";
import type { ElementStatus } from "../../../api/enums";
import type { ItemViewProps } from "../../../shell/frame/viewContext";
import { Pill, SubTabs } from "../../../shell/kit/bars";
import { Inspector } from "../../../shell/kit/inspector";
import { useClaimsActions } from "../data/actions";
import type { CountDetailView, ElementDetailView } from "../data/model";
import { elementRef } from "../data/numbering";
import { claimsQueries } from "../data/reads";
import { elementStatusLabels } from "../data/vocabulary";
import { LabelPill } from "../pieces/pills";
import { OpenWindowButton } from "../pieces/OpenWindowButton";
import { ItemState } from "../pieces/states";
import { claimsTexts, countTexts } from "../texts";
import { CountEditSheet } from "./CountEditSheet";
import { askAboutCount, countPermissions } from "./CountsSection";
import type { CountTab } from "./countTabs";
import { ElementAssessSheet } from "./ElementAssessSheet";
import { ElementPanel, openGapsOf } from "./ElementPanel";
import { ElementsTab } from "./ElementsTab";
import { GapsTab } from "./GapsTab";
import { AllegationsTab, EvidenceTab, WitnessesTab } from "./ListTabs";
import { NotesTab, OpenSectionTab, OverviewTab } from "./OverviewTab";
import { shownItem } from "../../../shell/frame/shownItem";

// One count: its head, the sub-tabs over what is linked to it, and the
// inspector of the selected element. In the quick look only the element
// matrix shows, and nothing can be edited.

export function CountView({ ctx, id, mode }: ItemViewProps) {
  const count = useQuery(claimsQueries.count(ctx.matterId, id));
  const loaded = shownItem(count, (found) => String(found.number) === id);
  if (!loaded) return <ItemState error={count.isError ? count.error : undefined} what="count" />;
  return <LoadedCount key={id} ctx={ctx} count={loaded} mode={mode} />;
}

function LoadedCount({ ctx, count, mode }: { ctx: ItemViewProps["ctx"]; count: CountDetailView; mode: ItemViewProps["mode"] }) {
  const compact = mode === "compact";
  const rights = countPermissions(ctx);
  const may = compact ? { edit: false, assess: false, gaps: false, ask: false } : rights;
  const actions = useClaimsActions(ctx.matterId);
  const [tab, setTab] = useState<CountTab>(compact ? "elements" : "overview");
  const [selectedId, setSelectedId] = useState<string | null>(count.elements[0]?.id ?? null);
  const [editing, setEditing] = useState(false);
  const [assessing, setAssessing] = useState<ElementDetailView | null>(null);
  const heading = countHeading(count.number, count.title);
  const selected = count.elements.find((e) => e.id === selectedId) ?? null;
  const assess = may.assess ? (e: ElementDetailView) => setAssessing(e) : null;

  const body =
    tab === "overview" ? (
      <OverviewTab
        count={count}
        go={setTab}
        pick={(e) => {
          setSelectedId(e.id);
          setTab("elements");
        }}
      />
    ) : tab === "elements" ? (
      <ElementsTab ctx={ctx} count={count} compact={compact} selected={selected} select={setSelectedId} assess={assess} />
    ) : tab === "allegations" ? (
      <AllegationsTab count={count} select={setSelectedId} />
    ) : tab === "evidence" ? (
      <EvidenceTab ctx={ctx} count={count} select={setSelectedId} />
    ) : tab === "witnesses" ? (
      <WitnessesTab ctx={ctx} count={count} select={setSelectedId} />
    ) : tab === "gaps" ? (
      <GapsTab matterId={ctx.matterId} count={count} select={setSelectedId} canChange={may.gaps} />
    ) : tab === "damages" ? (
      <OpenSectionTab name="Damages" open={() => ctx.openArea("damages")} />
    ) : tab === "timeline" ? (
      <OpenSectionTab name="Timeline" open={() => ctx.openArea("timeline")} />
    ) : (
      <NotesTab notes={count.notes} />
    );

  if (compact) return <div className="claims-count compact">{body}</div>;

  const setStatus = (element: ElementDetailView, status: ElementStatus) =>
    void actions.updateElement(element, { status }, countTexts.setElementStatus(elementRef(element.countNumber, element.ordinal), elementStatusLabels[status].label));

  return (
    <div className="claims-count">
      <div className="item-head">
        <div className="claims-ph-title">
          <h1>{heading}</h1>
          <div className="claims-ph-actions">
            {may.ask && (
              <button type="button" className="btn secondary" onClick={() => askAboutCount(ctx, count)}>
                <Sparkles className="i" aria-hidden />
                {claimsTexts.askAi}
              </button>
            )}
            {mode === "tab" && (
              <OpenWindowButton open={() => ctx.openWindow("count", String(count.number), heading)} />
            )}
            <button
              type="button"
              className={ctx.inspector ? "icon-btn on" : "icon-btn"}
              aria-label="Show or hide inspector"
              aria-pressed={ctx.inspector}
              title={claimsTexts.inspector}
              onClick={ctx.toggleInspector}
            >
              <PanelRight className="i" />
            </button>
            {may.edit && (
              <button type="button" className="btn" onClick={() => setEditing(true)}>
                {claimsTexts.edit}
              </button>
            )}
          </div>
        </div>
        <div className="meta">
          {count.assessment && <LabelPill of={elementStatusLabels[count.assessment]} />}
          <Pill>{countTexts.supported(count.elementsSupported, count.elementCount)}</Pill>
          <Pill>Against {count.assertedAgainst.join("; ")}</Pill>
          {count.paragraphs && <Pill>Complaint {count.paragraphs}</Pill>}
          {count.openGaps > 0 && <Pill tone="amber">{count.openGaps} open gaps</Pill>}
        </div>
      </div>
      <SubTabs
        tabs={[
          { key: "overview", label: "Overview" },
          { key: "elements", label: "Elements", count: count.elementCount },
          { key: "allegations", label: "Allegations", count: count.allegationCount },
          { key: "evidence", label: "Evidence", count: count.evidenceCount },
          { key: "witnesses", label: "Witnesses", count: count.witnessCount },
          { key: "damages", label: "Damages" },
          { key: "gaps", label: "Gaps", count: count.openGaps },
          { key: "timeline", label: "Timeline" },
          { key: "notes", label: "Notes" },
        ]}
        active={tab}
        change={(key) => setTab(key as CountTab)}
      />
      <div className="split">
        <div className="claims-col">{body}</div>
        {ctx.inspector && selected && (
          <Inspector label="Element">
            <ElementPanel
              ctx={ctx}
              element={selected}
              gaps={openGapsOf(count.gaps, selected.id)}
              witnesses={count.witnesses.filter((w) => w.elementIds.includes(selected.id))}
              onAssess={assess ? () => assess(selected) : undefined}
              onStatus={may.assess ? (status) => setStatus(selected, status) : undefined}
            />
          </Inspector>
        )}
      </div>
      {editing && <CountEditSheet matterId={ctx.matterId} count={count} close={() => setEditing(false)} />}
      {assessing && <ElementAssessSheet matterId={ctx.matterId} element={assessing} close={() => setAssessing(null)} />}
    </div>
  );
}
