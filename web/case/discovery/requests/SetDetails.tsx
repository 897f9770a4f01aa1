import { Package } from "lucide-react";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { formatDate } from "../../../shell/kit/format";
import { KeyValueList, LinkRow } from "../../../shell/kit/inspector";
import { LabelPill } from "../../claims/pieces/pills";
import type { RequestSet } from "../model";
import { requestTexts } from "../texts";
import { setKinds, setStatuses } from "../vocabulary";
import { otherPartyLabel, servedText } from "./setDisplay";

// The rows that describe a set, shared by its inspector and its item view.

export function SetDetails({ ctx, set }: { ctx: Pick<ViewContext, "openItem">; set: RequestSet }) {
  return (
    <>
      <KeyValueList
        rows={[
          ["Status", <LabelPill of={setStatuses[set.status]} />],
          ["Kind", setKinds[set.kind].label],
          [otherPartyLabel(set.direction), set.otherParty],
          ["Served", servedText(set)],
          ["Due", set.dueAt ? formatDate(set.dueAt) : null],
          ["Response", set.respondedAt ? formatDate(set.respondedAt) : null],
          ["Requests", String(set.itemCount)],
          ["Answered", String(set.answeredCount)],
          ["Objections", String(set.objectedCount)],
        ]}
      />
      {set.production && (
        <LinkRow icon={Package} label={set.production.label} detail={requestTexts.production} click={() => ctx.openItem("production", set.production!.id, set.production!.label)} />
      )}
    </>
  );
}
