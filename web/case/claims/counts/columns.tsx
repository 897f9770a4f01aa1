import { toRoman } from "../../../api/count-numerals";
import type { Column } from "../../../shell/kit/DataGrid";
import type { MenuEntry } from "../../../shell/kit/ContextMenu";
import { Pill } from "../../../shell/kit/bars";
import { missing } from "../../../shell/kit/format";
import type { CountSummaryView, ElementView } from "../data/model";
import { elementRef } from "../data/numbering";
import { elementStatusLabels } from "../data/vocabulary";
import { copyText } from "../pieces/copy";
import { LabelPill, SupportMeter } from "../pieces/pills";
import { countTexts } from "../texts";

// The grids of the counts section and the count's element matrix.

/** How far a count is supported, for sorting: 3 of 12 is 0.25; no elements is 0. */
export const supportRatio = (count: Pick<CountSummaryView, "elementsSupported" | "elementCount">): number =>
  count.elementsSupported / Math.max(1, count.elementCount);

const assessmentPill = (status: CountSummaryView["assessment"]) => (status ? <LabelPill of={elementStatusLabels[status]} /> : missing);

export const countColumns: readonly Column<CountSummaryView>[] = [
  { key: "number", label: "Count", width: "64px", className: "mono", render: (c) => toRoman(c.number), sort: (c) => c.number },
  { key: "title", label: "Claim", width: "minmax(200px,1.3fr)", render: (c) => <strong>{c.title}</strong>, sort: (c) => c.title },
  {
    key: "against",
    label: "Against",
    width: "minmax(140px,1fr)",
    className: "muted",
    render: (c) => c.assertedAgainst.join("; "),
    sort: (c) => c.assertedAgainst.join("; "),
  },
  { key: "elements", label: "Elements", width: "76px", align: "right", render: (c) => c.elementCount, sort: (c) => c.elementCount },
  { key: "support", label: "Support", width: "120px", align: "right", render: (c) => countTexts.supported(c.elementsSupported, c.elementCount), sort: supportRatio },
  { key: "gaps", label: "Gaps", width: "84px", render: (c) => (c.openGaps > 0 ? <Pill tone="amber">{countTexts.openGaps(c.openGaps)}</Pill> : missing), sort: (c) => c.openGaps },
  { key: "assessment", label: "Assessment", width: "150px", render: (c) => assessmentPill(c.assessment), sort: (c) => c.assessment },
];

export const elementColumns: readonly Column<ElementView>[] = [
  { key: "count", label: "Count", width: "60px", className: "mono", render: (e) => toRoman(e.countNumber), sort: (e) => e.countNumber * 100 + e.ordinal },
  { key: "ordinal", label: "#", width: "40px", align: "right", render: (e) => e.ordinal, sort: (e) => e.ordinal },
  { key: "title", label: "Element", width: "minmax(160px,1fr)", render: (e) => e.title, sort: (e) => e.title },
  { key: "statement", label: "What must be established", width: "minmax(160px,1.2fr)", className: "muted", render: (e) => e.statement },
  { key: "allegations", label: "Allegations", width: "80px", align: "right", render: (e) => e.allegationCount, sort: (e) => e.allegationCount },
  { key: "facts", label: "Facts", width: "56px", align: "right", render: (e) => e.factCount, sort: (e) => e.factCount },
  { key: "evidence", label: "Evidence", width: "68px", align: "right", render: (e) => e.evidenceCount, sort: (e) => e.evidenceCount },
  { key: "witnesses", label: "Witnesses", width: "78px", align: "right", render: (e) => e.witnessCount, sort: (e) => e.witnessCount },
  { key: "gaps", label: "Gaps", width: "52px", align: "right", render: (e) => (e.gapCount > 0 ? e.gapCount : missing), sort: (e) => e.gapCount },
  { key: "support", label: "Support", width: "92px", render: (e) => <SupportMeter level={e.supportLevel} status={e.status} />, sort: (e) => e.supportLevel ?? -1 },
  { key: "status", label: "Assessment", width: "150px", render: (e) => <LabelPill of={elementStatusLabels[e.status]} />, sort: (e) => e.status },
];

/** The element grid of one count: the ref, the counts, support and assessment. */
export const matrixColumns: readonly Column<ElementView>[] = [
  { key: "ref", label: "#", width: "56px", className: "mono", render: (e) => elementRef(e.countNumber, e.ordinal), sort: (e) => e.ordinal },
  ...elementColumns.filter((c) => ["title", "allegations", "facts", "evidence", "witnesses", "support", "status"].includes(c.key)),
];

export const elementLine = (e: ElementView): string => `${elementRef(e.countNumber, e.ordinal)} ${e.title}: ${e.statement}`;

/** The element grids' menu: assess (with the permission, one row) and copy (one row). */
export function elementMenu(picked: readonly ElementView[], onAssess: ((element: ElementView) => void) | null): MenuEntry[] {
  const one = picked.length === 1 ? picked[0]! : null;
  const entries: MenuEntry[] = [];
  if (onAssess && one) entries.push({ label: countTexts.assessElement, onSelect: () => onAssess(one) }, "sep");
  entries.push({ label: countTexts.copyElement, disabled: !one, onSelect: () => one && copyText(elementLine(one)) });
  return entries;
}
