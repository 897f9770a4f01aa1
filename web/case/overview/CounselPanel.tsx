import { sentenceCase } from "../../api/sentence-case";
import type { ViewContext } from "../../shell/frame/viewContext";
import type { DashboardView } from "./model";
import { Dot, Mini, Panel, Row } from "./pieces";
import { overviewTexts } from "./texts";
import type { SectionId } from "../../shell/frame/sections";

// What waits for an attorney's determination: flags, privilege calls,
// unconfirmed testimony drafts and the AI suggestions in review.

const t = overviewTexts.waiting;

export function CounselPanel({ d, ctx }: { d: DashboardView; ctx: ViewContext }) {
  const { waiting, review } = d;
  const rows: [string, number, SectionId][] = d.partial
    ? []
    : [
        [t.flags, waiting.flags, "issues"],
        [t.privilege, waiting.privilege, "evidence"],
        [t.testimony, waiting.testimony, "witnesses"],
      ];
  const openReview = () => ctx.openArea("review");
  return (
    <Panel title={t.title} tip={t.tip} right={<span className="ov-big ov-num">{waiting.total}</span>}>
      {rows.map(([label, n, section]) => (
        <Row key={label} className="ov-kv-row" open={() => ctx.openArea(section)}>
          <span>{label}</span>
          <span className="ov-num">{n}</span>
        </Row>
      ))}
      {ctx.can("ai.query") && (
        <>
          <Row className="ov-kv-row" open={openReview}>
            <span>{t.suggestions}</span>
            <Mini tone="violet">{t.needsReview(review.pending)}</Mini>
          </Row>
          {review.oldest.map((s) => (
            <Row key={s.id} className="ov-sugg" open={openReview}>
              <Dot colour="var(--violet)" />
              <span className="ov-trunc">{s.title}</span>
              <span className="ov-nowrap ov-muted">{sentenceCase(s.agent)}</span>
            </Row>
          ))}
        </>
      )}
    </Panel>
  );
}
