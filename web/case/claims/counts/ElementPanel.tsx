import { ListChecks, TriangleExclamationPoint, Users } from "lucide-react";
import type { Gap } from "../../../api/claims";
import { toRoman } from "../../../api/count-numerals";
import type { ElementStatus } from "../../../api/enums";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { Pill } from "../../../shell/kit/bars";
import { SelectInput } from "../../../shell/kit/fields";
import { formatDate } from "../../../shell/kit/format";
import { InspectorHead, InspectorSection, KeyValueList, LinkRow, Prose } from "../../../shell/kit/inspector";
import type { CountWitnessView, ElementDetailView } from "../data/model";
import { basisLabels, elementSourceLabel, elementStatusLabels, optionsOf, severityLabels } from "../data/vocabulary";
import { LabelPill, SupportMeter } from "../pieces/pills";
import { claimsTexts, countTexts } from "../texts";

// One element in detail: what it must show, how far it is supported, the
// attorney's assessment, its gaps, an AI suggestion and its witnesses.

interface Props {
  ctx: Pick<ViewContext, "openItem">;
  element: ElementDetailView;
  gaps: readonly Gap[];
  witnesses: readonly CountWitnessView[];
  onAssess?: () => void;
  onStatus?: (status: ElementStatus) => void;
}

const statusOptions = optionsOf(elementStatusLabels);

/** The element's gaps still to close, the ones its Gaps column counts: open or in progress. */
export const openGapsOf = (gaps: readonly Gap[], elementId: string): Gap[] =>
  gaps.filter((g) => g.elementId === elementId && (g.status === "OPEN" || g.status === "IN_PROGRESS"));

export function ElementPanel({ ctx, element, gaps, witnesses, onAssess, onStatus }: Props) {
  const suggestion = element.aiSuggestedStatus;
  return (
    <>
      <div className="claims-head-actions">
        <InspectorHead icon={ListChecks} title={element.title} sub={`Count ${toRoman(element.countNumber)} · Element ${element.ordinal}`} />
        {onAssess && (
          <div className="claims-actions">
            <button type="button" className="btn secondary" onClick={onAssess}>
              Assess
            </button>
          </div>
        )}
      </div>
      <KeyValueList
        rows={[
          ["Must show", <span title={element.statement}>{element.statement}</span>],
          [
            countTexts.assessment,
            onStatus ? (
              <span className="claims-inline-select">
                <SelectInput value={element.status} change={onStatus} options={statusOptions} label={countTexts.assessment} />
              </span>
            ) : (
              <LabelPill of={elementStatusLabels[element.status]} />
            ),
          ],
          ["Support", <SupportMeter level={element.supportLevel} status={element.status} />],
          ["Source", elementSourceLabel(element.source)],
          [
            "Confirmed",
            element.confirmedBy ? `${element.confirmedBy} · ${formatDate(element.confirmedAt)}` : <Pill tone="amber">{countTexts.notConfirmed}</Pill>,
          ],
          ["Allegations", element.allegationCount],
          ["Facts", element.factCount],
          ["Evidence", element.evidenceCount],
        ]}
      />
      <InspectorSection title="Attorney assessment">
        {element.attorneyAssessment ? (
          <Prose>
            {element.attorneyAssessment}
            {element.assessedBy && (
              <span className="claims-sub">
                {element.assessedBy} · {formatDate(element.assessedAt)}
              </span>
            )}
          </Prose>
        ) : (
          <Prose>
            <span className="muted">{countTexts.notAssessed}</span>
          </Prose>
        )}
      </InspectorSection>
      <InspectorSection title="Gaps" count={gaps.length}>
        {gaps.length === 0 ? (
          <Prose>
            <span className="muted">{countTexts.noneOpen}</span>
          </Prose>
        ) : (
          gaps.map((g) => <LinkRow key={g.id} icon={TriangleExclamationPoint} label={g.title} detail={severityLabels[g.severity].label} />)
        )}
      </InspectorSection>
      {(element.aiAnalysis || suggestion) && (
        <section className="section">
          <h3>
            AI suggestion <Pill tone="violet">{claimsTexts.needsReview}</Pill>
          </h3>
          <div className="claims-ai">
            <div className="claims-ai-head">{suggestion ? `Suggests: ${elementStatusLabels[suggestion].label}` : "Analysis"}</div>
            {element.aiAnalysis && <div>{element.aiAnalysis}</div>}
          </div>
        </section>
      )}
      <InspectorSection title="Witnesses" count={witnesses.length}>
        {witnesses.length === 0 ? (
          <Prose>
            <span className="muted">{claimsTexts.noneLinked}</span>
          </Prose>
        ) : (
          witnesses.map((w) => (
            <LinkRow
              key={w.id}
              icon={Users}
              label={w.name}
              detail={w.basis ? basisLabels[w.basis] : undefined}
              click={() => ctx.openItem("witness", w.id, w.name)}
            />
          ))
        )}
      </InspectorSection>
    </>
  );
}
