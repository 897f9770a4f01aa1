import type { DraftingItem } from "../../api/overview";
import type { ViewContext } from "../../shell/frame/viewContext";
import { formatDate } from "../../shell/kit/format";
import { Empty, Mini, Panel, Row } from "./pieces";
import { overviewTexts } from "./texts";

// The documents being drafted, most recently updated first.

const t = overviewTexts.drafting;

export function DraftingPanel({ drafting, ctx }: { drafting: readonly DraftingItem[]; ctx: ViewContext }) {
  return (
    <Panel title={t.title} open={() => ctx.openArea("composer")}>
      {drafting.length === 0 ? (
        <Empty>{t.none}</Empty>
      ) : (
        drafting.map((doc) => (
          <Row key={doc.id} className="ov-draft" open={() => ctx.openItem("document", doc.id, doc.title)}>
            <span className="ov-trunc ov-doc">{doc.title}</span>
            {doc.status === "ATTORNEY_REVIEW" && <Mini tone="amber">{t.inReview}</Mini>}
            <span className="ov-nowrap ov-muted">{formatDate(doc.updatedAt)}</span>
          </Row>
        ))
      )}
    </Panel>
  );
}
