import { useQuery } from "@tanstack/react-query";
import { TriangleExclamationPoint } from "lucide-react";
import { useState } from "react";
import type { ItemViewProps } from "../../../shell/frame/viewContext";
import { Pill } from "../../../shell/kit/bars";
import { formatDate, missing } from "../../../shell/kit/format";
import { KeyValueList } from "../../../shell/kit/inspector";
import type { IssueDetailView } from "../data/model";
import { claimsQueries } from "../data/reads";
import { issueKindLabels, severityLabels, workStatusLabels } from "../data/vocabulary";
import { LabelPill } from "../pieces/pills";
import { allowed } from "../pieces/permissions";
import { OpenWindowButton } from "../pieces/OpenWindowButton";
import { ItemState } from "../pieces/states";
import { issueTexts } from "../texts";
import { resolvedText } from "./IssueInspector";
import { concerningTarget, isOpenIssue, issueWindowTitle } from "./issueDisplay";
import { IssueStatusButton } from "./IssueStatusButton";
import { ResolveIssuesSheet } from "./ResolveIssuesSheet";
import { shownItem } from "../../../shell/frame/shownItem";

// One issue: its note, what it concerns and its record.

export function IssueView({ ctx, id, mode }: ItemViewProps) {
  const issue = useQuery(claimsQueries.issue(ctx.matterId, id));
  const detail = shownItem(issue, (found) => found.id === id);
  if (!detail) return <ItemState error={issue.isError ? issue.error : undefined} what="issue" />;
  return <LoadedIssue ctx={ctx} issue={detail} mode={mode} />;
}

function LoadedIssue({ ctx, issue, mode }: { ctx: ItemViewProps["ctx"]; issue: IssueDetailView; mode: ItemViewProps["mode"] }) {
  const [resolving, setResolving] = useState(false);
  const canResolve = mode !== "compact" && allowed(ctx, "flag.resolve");
  const open = concerningTarget(issue, ctx);
  const resolution = issue.resolution ?? (isOpenIssue(issue) ? issueTexts.open : missing);
  return (
    <div className="claims-item">
      <div className="item-head">
        <div className="claims-ph-title">
          <h1>{issue.title}</h1>
          <div className="claims-ph-actions">
            {mode === "tab" && (
              <OpenWindowButton open={() => ctx.openWindow("issue", issue.id, issueWindowTitle(issue))} />
            )}
            {canResolve && <IssueStatusButton matterId={ctx.matterId} issue={issue} onResolve={() => setResolving(true)} />}
          </div>
        </div>
        <div className="meta">
          {issue.code && <Pill>{issue.code}</Pill>}
          <LabelPill of={severityLabels[issue.severity]} />
          <LabelPill of={workStatusLabels[issue.status]} />
          <Pill>{issueKindLabels[issue.kind]}</Pill>
        </div>
      </div>
      <div className="item-body">
        <section className="panel">
          <div className="ph">Note</div>
          <div className="pr claims-stmt">{issue.note}</div>
        </section>
        <div className="claims-split2">
          <section className="panel">
            <div className="ph">Concerning</div>
            <div className="pr">
              {issue.entityLabel ? (
                open ? (
                  <button type="button" className="claims-link-btn" onClick={open}>
                    <TriangleExclamationPoint className="i" aria-hidden />
                    {issue.entityLabel}
                  </button>
                ) : (
                  <span className="claims-link-btn">
                    <TriangleExclamationPoint className="i" aria-hidden />
                    {issue.entityLabel}
                  </span>
                )
              ) : (
                missing
              )}
            </div>
          </section>
          <section className="panel">
            <div className="ph">Record</div>
            <KeyValueList
              rows={[
                ["Raised by", issue.raisedBy],
                ["Raised", formatDate(issue.createdAt)],
                ["Resolved", resolvedText(issue)],
                ["Resolution", resolution],
              ]}
            />
          </section>
        </div>
      </div>
      {resolving && <ResolveIssuesSheet matterId={ctx.matterId} issues={[issue]} close={() => setResolving(false)} />}
    </div>
  );
}
