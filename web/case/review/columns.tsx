import type { Column } from "../../shell/kit/DataGrid";
import { Pill } from "../../shell/kit/bars";
import { formatDate } from "../../shell/kit/format";
import { agentName } from "../assistant/agents";
import { kindLabel, type ReviewRecord } from "./model";
import { reviewTexts as t } from "./texts";

// The review queue's columns.

export const reviewColumns: readonly Column<ReviewRecord>[] = [
  { key: "title", label: t.suggestion, width: "minmax(220px,1fr)", render: (s) => s.title, sort: (s) => s.title },
  { key: "kind", label: t.kind, width: "130px", render: (s) => <Pill tone="violet">{kindLabel(s.kind)}</Pill>, sort: (s) => s.kind },
  { key: "agent", label: t.from, width: "150px", className: "muted", render: (s) => agentName(s.agent), sort: (s) => s.agent },
  { key: "held", label: t.held, width: "70px", render: (s) => (s.hold ? <Pill tone="amber">{t.held}</Pill> : null), sort: (s) => (s.hold ? 1 : 0) },
  { key: "proposed", label: t.proposed, width: "110px", align: "right", render: (s) => formatDate(s.createdAt), sort: (s) => s.createdAt },
];
