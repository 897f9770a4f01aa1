import { countNumeral } from "../../api/count-numerals";
import { severities, type Severity } from "../../api/enums";
import type { ViewContext } from "../../shell/frame/viewContext";
import type { GapSummaryView } from "./model";
import { Dot, Empty, Mini, Panel, Row } from "./pieces";
import { overviewTexts, severityLabels } from "./texts";

// The open gaps by severity, and the most pressing ones.

const t = overviewTexts.gaps;
const severityTone: Readonly<Record<Severity, "red" | "amber" | "slate">> = { CRITICAL: "red", HIGH: "red", MEDIUM: "amber", LOW: "slate" };
const severityDot: Readonly<Record<Severity, string>> = { CRITICAL: "var(--red)", HIGH: "var(--red)", MEDIUM: "var(--amber)", LOW: "var(--line-strong)" };
const mostSevereFirst = [...severities].reverse();

export function GapsPanel({ gaps, ctx }: { gaps: GapSummaryView; ctx: ViewContext }) {
  const open = () => ctx.openArea("gaps");
  return (
    <Panel
      title={t.title}
      open={open}
      right={
        <span className="ov-sev">
          {mostSevereFirst
            .filter((s) => gaps.bySeverity[s] > 0)
            .map((s) => (
              <Mini key={s} tone={severityTone[s]}>{`${gaps.bySeverity[s]} ${severityLabels[s]}`}</Mini>
            ))}
        </span>
      }
    >
      {gaps.top.length === 0 ? (
        <Empty>{t.none}</Empty>
      ) : (
        gaps.top.map((g) => (
          <Row key={g.id} className="ov-gap" open={open}>
            <Dot colour={severityDot[g.severity]} />
            <span className="ov-trunc">{g.title}</span>
            <span className="ov-stack">
              {g.aiGenerated && (
                <Mini tone="violet" title={t.aiTip}>
                  {t.ai}
                </Mini>
              )}
              {g.countNumber !== null && <span className="ov-nowrap ov-muted">{overviewTexts.counts.count(countNumeral(g.countNumber))}</span>}
            </span>
          </Row>
        ))
      )}
    </Panel>
  );
}
