import { Scale } from "lucide-react";
import { toRoman } from "../../../api/count-numerals";
import { missing } from "../../../shell/kit/format";
import { InspectorHead, InspectorSection, KeyValueList } from "../../../shell/kit/inspector";
import type { CountSummaryView, ElementView } from "../data/model";
import { elementStatusLabels } from "../data/vocabulary";
import { LabelPill, SupportMeter } from "../pieces/pills";
import { claimsTexts } from "../texts";

// The inspector of a count in the counts list.

interface Props {
  count: CountSummaryView;
  elements: readonly ElementView[];
  onAsk?: () => void;
  onEdit?: () => void;
}

export function CountSummaryPanel({ count, elements, onAsk, onEdit }: Props) {
  const roman = toRoman(count.number);
  return (
    <>
      <InspectorHead icon={Scale} title={count.title} sub={count.paragraphs ? `Count ${roman} · ${count.paragraphs}` : `Count ${roman}`} />
      {(onAsk || onEdit) && (
        <div className="claims-actions inset">
          {onAsk && (
            <button type="button" className="btn secondary" onClick={onAsk}>
              {claimsTexts.askAi}
            </button>
          )}
          {onEdit && (
            <button type="button" className="btn secondary" onClick={onEdit}>
              {claimsTexts.edit}
            </button>
          )}
        </div>
      )}
      <KeyValueList
        rows={[
          ["Assessment", count.assessment ? <LabelPill of={elementStatusLabels[count.assessment]} /> : missing],
          ["Asserted by", count.assertedBy.join("; ")],
          ["Against", count.assertedAgainst.join("; ")],
          ["Supported", `${count.elementsSupported} of ${count.elementCount} elements`],
          ["Allegations", count.allegationCount],
          ["Facts", count.factCount],
          ["Evidence", count.evidenceCount],
          ["Witnesses", count.witnessCount],
          ["Open gaps", count.openGaps],
        ]}
      />
      <InspectorSection title="Elements" count={elements.length}>
        {elements.map((e) => (
          <div key={e.id} className="claims-el-row">
            <span className="claims-el-title">
              {e.ordinal}. {e.title}
            </span>
            <SupportMeter level={e.supportLevel} status={e.status} />
          </div>
        ))}
      </InspectorSection>
    </>
  );
}
