import { useState } from "react";
import type { Gap } from "../../../api/claims";
import type { Column } from "../../../shell/kit/DataGrid";
import { DataGrid } from "../../../shell/kit/DataGrid";
import type { MenuEntry } from "../../../shell/kit/ContextMenu";
import { Pill } from "../../../shell/kit/bars";
import { missing } from "../../../shell/kit/format";
import { useClaimsActions } from "../data/actions";
import type { CountDetailView } from "../data/model";
import { elementRefOf } from "../data/numbering";
import { gapKindLabels, severityLabels, severityRank, workStatusLabels } from "../data/vocabulary";
import { copyText } from "../pieces/copy";
import { LabelPill } from "../pieces/pills";
import { claimsTexts, countTexts } from "../texts";
import { gapStatusChange, gapStatusItems } from "./gapStatus";

// The count's gaps, which counsel moves through their statuses.

interface Props {
  matterId: string;
  count: CountDetailView;
  select: (elementId: string | null) => void;
  canChange: boolean;
}

export function GapsTab({ matterId, count, select, canChange }: Props) {
  const actions = useClaimsActions(matterId);
  const [selection, setSelection] = useState<string[]>([]);
  const elements = new Map(count.elements.map((e) => [e.id, e]));
  const columns: Column<Gap>[] = [
    { key: "severity", label: "Severity", width: "84px", render: (g) => <LabelPill of={severityLabels[g.severity]} />, sort: (g) => severityRank(g.severity) },
    { key: "title", label: "Gap", width: "minmax(200px,1.6fr)", render: (g) => g.title, sort: (g) => g.title },
    { key: "kind", label: "Kind", width: "140px", render: (g) => gapKindLabels[g.kind], sort: (g) => gapKindLabels[g.kind] },
    { key: "element", label: "Element", width: "64px", className: "mono", render: (g) => (g.elementId ? elementRefOf(g.elementId, elements) : missing) },
    { key: "next", label: "Next step", width: "minmax(160px,1fr)", className: "muted", render: (g) => g.suggestedAction ?? missing },
    {
      key: "source",
      label: "Source",
      width: "112px",
      render: (g) => (g.aiGenerated ? <Pill tone="violet">{claimsTexts.needsReview}</Pill> : <Pill>{claimsTexts.counsel}</Pill>),
    },
    { key: "status", label: "Status", width: "100px", render: (g) => <LabelPill of={workStatusLabels[g.status]} />, sort: (g) => g.status },
  ];

  const menu = (picked: Gap[]): MenuEntry[] => {
    const entries: MenuEntry[] = [];
    if (canChange) {
      for (const item of gapStatusItems) {
        const change = gapStatusChange(picked, item.status);
        entries.push({ label: item.label, disabled: change === null, onSelect: () => change && void actions.setGapStatus(change.gaps, item.status, change.label) });
      }
      entries.push("sep");
    }
    entries.push({ label: "Copy Gap", onSelect: () => copyText(picked.map((g) => g.title).join("\n")) });
    return entries;
  };

  return (
    <DataGrid
      rows={count.gaps}
      getId={(g) => g.id}
      selection={selection}
      onSelection={(ids) => {
        setSelection(ids);
        const gap = count.gaps.find((g) => g.id === ids.at(-1));
        if (gap?.elementId) select(gap.elementId);
      }}
      columns={columns}
      defaultSort={{ key: "severity", dir: "asc" }}
      label="Gaps"
      minWidth={900}
      empty={countTexts.noGaps}
      menu={menu}
    />
  );
}
