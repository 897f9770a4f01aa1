import { FileText, Gavel, Layers, ListChecks, SearchX, User } from "lucide-react";
import type { WorkStatus } from "../../../api/enums";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { SelectInput } from "../../../shell/kit/fields";
import { formatDate } from "../../../shell/kit/format";
import { Inspector, InspectorHead, InspectorSection, KeyValueList, LinkRow, Prose } from "../../../shell/kit/inspector";
import { optionsOf } from "../../claims/data/vocabulary";
import { LabelPill } from "../../claims/pieces/pills";
import type { GapRow } from "../model";
import { discoveryTexts, gapTexts } from "../texts";
import { useDiscoveryOperations } from "../useOperations";
import { gapKindLabels, gapSeverities, gapStatuses } from "../vocabulary";

// The inspector of one gap: what is missing, its next step, and what it is linked to.

const statusOptions = optionsOf(gapStatuses);

/** The count number a count or element reference opens: its id up to a "-". */
const countOf = (id: string) => id.split("-")[0]!;

export function GapInspector({ ctx, gap, canEdit, onEdit }: { ctx: ViewContext; gap: GapRow; canEdit: boolean; onEdit: () => void }) {
  const operations = useDiscoveryOperations(ctx.matterId);
  const links = [
    gap.count && <LinkRow key="count" icon={Layers} label={gap.count.label} click={() => ctx.openItem("count", countOf(gap.count!.id), gap.count!.label)} />,
    gap.element && <LinkRow key="element" icon={ListChecks} label={gap.element.label} click={() => ctx.openItem("count", countOf(gap.element!.id), gap.element!.label)} />,
    gap.fact && <LinkRow key="fact" icon={FileText} label={gap.fact.label} click={() => ctx.openItem("fact", gap.fact!.id, gap.fact!.label)} />,
    gap.person && <LinkRow key="person" icon={User} label={gap.person.label} detail={gapTexts.witness} click={() => ctx.openItem("witness", gap.person!.id, gap.person!.label)} />,
    gap.paragraph && (
      <LinkRow
        key="paragraph"
        icon={Gavel}
        label={gap.paragraph.label}
        detail={gapTexts.pleading}
        click={() => ctx.openItem("pleading", gap.paragraph!.pleadingId, gap.paragraph!.label.split(" ¶")[0]!)}
      />
    ),
    ...gap.evidence.map((code) => <LinkRow key={`ev-${code}`} icon={FileText} label={code} click={() => ctx.openItem("evidence", code.toLowerCase(), code)} />),
  ].filter(Boolean);

  return (
    <Inspector>
      <InspectorHead icon={SearchX} title={gap.title} sub={gapKindLabels[gap.kind]} />
      {canEdit && (
        <div className="discovery-head-actions">
          <SelectInput<WorkStatus> value={gap.status} change={(status) => void operations.gaps.setStatus([gap], status)} options={statusOptions} label={gapTexts.status} />
          <button type="button" className="btn secondary" onClick={onEdit}>
            {discoveryTexts.edit}
          </button>
        </div>
      )}
      <KeyValueList
        rows={[
          ["Severity", <LabelPill of={gapSeverities[gap.severity]} />],
          [gapTexts.status, canEdit ? null : <LabelPill of={gapStatuses[gap.status]} />],
          ["Source", gap.aiGenerated ? <LabelPill of={{ label: gapTexts.aiSuggestion, tone: "violet" }} /> : gapTexts.counsel],
          ["Assignee", gap.assignee],
          ["Opened", formatDate(gap.createdAt)],
        ]}
      />
      <InspectorSection title={gapTexts.description}>
        <Prose>{gap.description}</Prose>
      </InspectorSection>
      {gap.suggestedAction && (
        <InspectorSection title={gapTexts.nextStep}>
          <Prose>{gap.suggestedAction}</Prose>
        </InspectorSection>
      )}
      <InspectorSection title={gapTexts.linkedTo} count={links.length}>
        {links.length > 0 ? links : <div className="prose muted">{discoveryTexts.notLinked}</div>}
      </InspectorSection>
    </Inspector>
  );
}
