import { useQuery } from "@tanstack/react-query";
import { TriangleExclamationPoint } from "lucide-react";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { formatDate } from "../../../shell/kit/format";
import { EmptyInspector, Inspector, InspectorHead, InspectorSection, KeyValueList, LinkRow, Prose } from "../../../shell/kit/inspector";
import type { IssueDetailView } from "../data/model";
import { claimsQueries } from "../data/reads";
import { issueKindLabels, severityLabels, workStatusLabels } from "../data/vocabulary";
import { LabelPill } from "../pieces/pills";
import { allowed } from "../pieces/permissions";
import { concerningTarget, isOpenIssue } from "./issueDisplay";
import { IssueStatusButton } from "./IssueStatusButton";

// The inspector of one issue.

export const resolvedText = (i: IssueDetailView): string | null => (!isOpenIssue(i) && i.resolvedBy ? `${i.resolvedBy} · ${formatDate(i.resolvedAt)}` : null);

export function IssueInspector({ ctx, id, onResolve }: { ctx: ViewContext; id: string; onResolve: (issue: IssueDetailView) => void }) {
  const issue = useQuery(claimsQueries.issue(ctx.matterId, id));
  // while the next issue loads, the one shown stays, busy (kit Inspector)
  const detail = issue.data;
  if (!detail) return <EmptyInspector />;
  const kind = issueKindLabels[detail.kind];
  const open = concerningTarget(detail, ctx);
  return (
    <Inspector busy={issue.isPlaceholderData}>
      <div className="claims-head-actions">
        <InspectorHead icon={TriangleExclamationPoint} title={detail.title} sub={detail.code ? `${detail.code} · ${kind}` : kind} />
        {allowed(ctx, "flag.resolve") && (
          <div className="claims-actions">
            <IssueStatusButton matterId={ctx.matterId} issue={detail} onResolve={() => onResolve(detail)} />
          </div>
        )}
      </div>
      <KeyValueList
        rows={[
          ["Severity", <LabelPill of={severityLabels[detail.severity]} />],
          ["Status", <LabelPill of={workStatusLabels[detail.status]} />],
          ["Raised by", detail.raisedBy],
          ["Raised", formatDate(detail.createdAt)],
          ["Resolved", resolvedText(detail)],
        ]}
      />
      <InspectorSection title="Note">
        <Prose>{detail.note}</Prose>
      </InspectorSection>
      {detail.entityLabel && (
        <InspectorSection title="Concerning">
          <LinkRow icon={TriangleExclamationPoint} label={detail.entityLabel} click={open ?? undefined} />
        </InspectorSection>
      )}
      {detail.resolution && (
        <InspectorSection title="Resolution">
          <Prose>{detail.resolution}</Prose>
        </InspectorSection>
      )}
    </Inspector>
  );
}
