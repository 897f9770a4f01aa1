import type { ReadinessMetric } from "../../api/overview";
import { bandOf } from "../../api/dashboard-figures";
import type { ViewContext } from "../../shell/frame/viewContext";
import { percentText } from "./format";
import { bandColour, Panel, Row } from "./pieces";
import { metricSections, overviewTexts } from "./texts";

// Where the record stands: one meter per readiness metric, each opening its section.

const t = overviewTexts.record;

export function RecordPanel({ metrics, ctx }: { metrics: readonly ReadinessMetric[]; ctx: ViewContext }) {
  return (
    <Panel title={t.title} tip={t.tip}>
      {metrics.map((m) => (
        <Row key={m.key} className="ov-metric" open={() => ctx.openArea(metricSections[m.key])}>
          <span className="ov-trunc">{m.label}</span>
          <span className="ov-meter" role="meter" aria-label={m.label} aria-valuemin={0} aria-valuemax={1} aria-valuenow={m.ratio ?? 0}>
            <span style={{ width: `${Math.min(1, m.ratio ?? 0) * 100}%`, background: bandColour[bandOf(m.ratio)] }} />
          </span>
          <span className="ov-num">{t.of(m.numerator, m.denominator)}</span>
          <span className="ov-num ov-pct">{percentText(m.ratio)}</span>
        </Row>
      ))}
    </Panel>
  );
}
