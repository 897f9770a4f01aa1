import { useState } from "react";
import type { WorkStatus } from "../../../api/enums";
import { FormField, FormGrid, SelectInput, TextArea, type SelectOption } from "../../../shell/kit/fields";
import { Sheet } from "../../../shell/kit/Sheet";
import { useSheetSave } from "../pieces/useSheetSave";
import { useClaimsActions } from "../data/actions";
import type { IssueView } from "../data/model";

// Resolving or closing one or several issues.

const outcomes: readonly SelectOption<WorkStatus>[] = [
  { value: "RESOLVED", label: "Resolved" },
  { value: "WONT_FIX", label: "Won’t fix" },
];

type Resolvable = IssueView & { resolution?: string | null };

export const resolveTitle = (issues: readonly Pick<IssueView, "code" | "title">[]): string =>
  issues.length === 1 ? `Resolve ${issues[0]!.code || issues[0]!.title}` : `Resolve ${issues.length} issues`;

export function ResolveIssuesSheet({ matterId, issues, close }: { matterId: string; issues: readonly Resolvable[]; close: () => void }) {
  const actions = useClaimsActions(matterId);
  const [status, setStatus] = useState<WorkStatus>("RESOLVED");
  const [resolution, setResolution] = useState("");
  const { busy, save } = useSheetSave(close);
  const old = Object.fromEntries(issues.map((i) => [i.id, i.resolution ?? null]));
  const resolve = () => save(() => actions.setIssueStatus(issues, { status, resolution: resolution.trim() || null }, old));

  return (
    <Sheet title={resolveTitle(issues)} submitLabel="Resolve" width={480} cancel={close} submit={() => void resolve()} busy={busy}>
      <FormGrid>
        <FormField label="Outcome" wide>
          <SelectInput value={status} change={setStatus} options={outcomes} />
        </FormField>
        <FormField label="Resolution" wide>
          <TextArea value={resolution} change={setResolution} rows={3} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}
