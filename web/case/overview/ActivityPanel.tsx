import type { Activity } from "../../api/dashboard-figures";
import type { ViewContext } from "../../shell/frame/viewContext";
import { formatDateTime } from "../../shell/kit/format";
import { actionText } from "./format";
import { Empty, Panel, Row, Sparkline } from "./pieces";
import { overviewTexts } from "./texts";

// Recent activity from the audit log, with the sparkline of its days.

const t = overviewTexts.activity;

export function ActivityPanel({ activity, ctx }: { activity: Activity; ctx: ViewContext }) {
  const audit = ctx.can("audit.read");
  const openLog = audit ? () => ctx.openItem("audit", "log", t.auditTitle) : null;
  return (
    <Panel
      title={t.title}
      tip={t.tip}
      open={openLog ?? undefined}
      right={
        <>
          <Sparkline values={activity.days} />
          <span className="ov-num">{t.inDays(activity.total, activity.days.length)}</span>
        </>
      }
    >
      {activity.recent.length === 0 ? (
        <Empty>{t.none}</Empty>
      ) : (
        activity.recent.map((a) => {
          const link = a.link;
          return (
            <Row key={a.id} className="ov-act" open={link ? () => ctx.openItem(link.kind, link.id, link.label) : openLog}>
              <span className="ov-trunc">
                <b>{a.actorLabel}</b> {actionText(a.action)}
                {a.entityLabel && ` · ${a.entityLabel}`}
              </span>
              <span className="ov-nowrap ov-muted">{formatDateTime(a.at)}</span>
            </Row>
          );
        })
      )}
    </Panel>
  );
}
