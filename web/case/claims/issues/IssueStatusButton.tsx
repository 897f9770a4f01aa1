import { useClaimsActions } from "../data/actions";
import type { IssueDetailView } from "../data/model";
import { issueTexts } from "../texts";
import { isOpenIssue } from "./issueDisplay";

/** "Resolve" for an open issue; "Reopen" otherwise, keeping the old resolution for undo. */
export function IssueStatusButton({ matterId, issue, onResolve }: { matterId: string; issue: IssueDetailView; onResolve: () => void }) {
  const actions = useClaimsActions(matterId);
  if (isOpenIssue(issue)) {
    return (
      <button type="button" className="btn" onClick={onResolve}>
        {issueTexts.resolve}
      </button>
    );
  }
  return (
    <button
      type="button"
      className="btn secondary"
      onClick={() => void actions.setIssueStatus([issue], { status: "OPEN", resolution: null }, { [issue.id]: issue.resolution })}
    >
      {issueTexts.reopen}
    </button>
  );
}
