import { FileText } from "lucide-react";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { formatDate } from "../../../shell/kit/format";
import { InspectorSection, KeyValueList, LinkRow } from "../../../shell/kit/inspector";
import type { ProductionRow } from "./adapt";
import { productionTexts as t } from "./texts";

// The rows that describe a production, in the list's inspector and its own view.

export function ProductionDetails({ ctx, production: p }: { ctx: Pick<ViewContext, "openItem">; production: ProductionRow }) {
  return (
    <>
      <KeyValueList
        rows={[
          ["Produced by", p.producedBy],
          ["To", p.recipient],
          ["Produced", p.producedAt ? formatDate(p.producedAt) : t.open],
          ["Documents", String(p.documents)],
          ["Pages", String(p.pages)],
          ["Withheld", t.onLog(p.withheld)],
        ]}
      />
      {p.respondsTo && (
        <InspectorSection title="Responds to">
          <LinkRow icon={FileText} label={p.respondsTo.label} click={() => ctx.openItem("request", p.respondsTo!.id, p.respondsTo!.label)} />
        </InspectorSection>
      )}
    </>
  );
}
