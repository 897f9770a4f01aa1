import { useQuery } from "@tanstack/react-query";
import { Check, ScrollText, User } from "lucide-react";
import type { AffidavitDetail } from "../../../api/people";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { formatDateTime, missing } from "../../../shell/kit/format";
import { EmptyInspector, Inspector, InspectorHead, InspectorSection, KeyValueList, LinkRow } from "../../../shell/kit/inspector";
import { LabelPill } from "../../claims/pieces/pills";
import { affidavitStatusLabels } from "../data/vocabulary";
import { affidavitQueries } from "../queries";
import { affidavitTexts, witnessTexts } from "../texts";
import { ReviewButtons } from "./ReviewButtons";
import type { ReviewSheetState } from "./ReviewSheets";
import { shortHash } from "./review";

// The details of one statement: its review, signature and fingerprint.

export function AffidavitInspector({ ctx, id, openSheet }: { ctx: ViewContext; id: string; openSheet: (sheet: ReviewSheetState) => void }) {
  const detail = useQuery(affidavitQueries.item(ctx.matterId, id));
  // while the next statement loads, the one shown stays, busy (kit Inspector)
  const a = detail.data;
  if (!a) return <EmptyInspector />;
  return <AffidavitDetails ctx={ctx} a={a} busy={detail.isPlaceholderData} openSheet={openSheet} />;
}

export function AffidavitDetails({ ctx, a, busy = false, openSheet }: { ctx: ViewContext; a: AffidavitDetail; busy?: boolean; openSheet: (sheet: ReviewSheetState) => void }) {
  const reviewed = a.reviewedAt ? `${a.reviewedBy ?? missing} · ${formatDateTime(a.reviewedAt)}` : witnessTexts.notYet;
  const witnessId = a.witnessId;
  return (
    <Inspector busy={busy}>
      <InspectorHead icon={ScrollText} title={a.title} sub={affidavitTexts.words(a.words)} />
      <ReviewButtons ctx={ctx} a={a} openSheet={openSheet} />
      <KeyValueList
        rows={[
          ["Status", <LabelPill of={affidavitStatusLabels[a.status]} />],
          ["Account", a.authorEmail],
          ["Submitted", a.submittedAt ? formatDateTime(a.submittedAt) : witnessTexts.notYet],
          ["Reviewed", reviewed],
          ["Signed", a.signedAt ? formatDateTime(a.signedAt) : affidavitTexts.notSigned],
          ["Place", a.signedPlace],
          [
            "Fingerprint",
            a.signedHash && (
              <span className="people-yes" title={a.signedHash}>
                <Check className="i" aria-hidden />
                {shortHash(a.signedHash)}
              </span>
            ),
          ],
          ["Review note", a.reviewNote],
        ]}
      />
      {witnessId && (
        <InspectorSection title="Witness">
          <LinkRow icon={User} label={a.witnessName} click={() => ctx.openItem("witness", witnessId, a.witnessName)} />
        </InspectorSection>
      )}
    </Inspector>
  );
}
