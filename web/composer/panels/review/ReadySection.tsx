import { useQuery } from "@tanstack/react-query";
import { Check, Circle, TriangleAlert } from "lucide-react";
import { useMemo } from "react";
import { readySummary, readyToFile } from "../../checks/ready";
import { composerQueries } from "../../data/queries";
import type { PanelHost } from "../host";
import { PanelSection } from "../PanelSection";
import { scrollToBlock } from "../editorActions";
import { panelTexts } from "../texts";

const severityTones = { high: "red", medium: "amber", low: "slate" } as const;
const stateIcons = { ok: Check, warn: TriangleAlert, none: Circle } as const;

/** Readiness for filing: the rows of the checks before filing and the findings no row shows. */
export function ReadySection({ host, openComments }: { host: PanelHost; openComments: number }) {
  const { ctx, documentId, doc, meta, caseData, format, editor } = host;
  const document = useQuery(composerQueries.document(ctx.matterId, documentId));
  const exhibits = useQuery(composerQueries.exhibits(ctx.matterId, documentId));
  const evidenceNow = document.data?.evidenceNow;
  const filed = exhibits.data?.items;
  const ready = useMemo(
    () => readyToFile(doc, meta, caseData, format, { evidenceNow: evidenceNow ?? {}, exhibits: filed ?? [], openComments }),
    [doc, meta, caseData, format, evidenceNow, filed, openComments],
  );
  const warnings = ready.rows.filter((row) => row.state === "warn").length;
  const go = (blockId: string | undefined) => editor && scrollToBlock(editor, blockId);
  return (
    <PanelSection title={readySummary.title} count={warnings} tip={readySummary.tip}>
      <ul className="composer-ready">
        {ready.rows.map((row) => {
          const Icon = stateIcons[row.state];
          return (
            <li key={row.key} className={`composer-ready-row ${row.state}`} title={row.hint}>
              <button type="button" onClick={() => go(row.blockId)}>
                <Icon className="i" aria-label={row.state} />
                <span className="label">{row.label}</span>
                <span className="value">{row.value}</span>
              </button>
            </li>
          );
        })}
      </ul>
      {ready.other.length > 0 && (
        <ul className="composer-ready other" aria-label={panelTexts.review.other}>
          {ready.other.map((finding) => (
            <li key={finding.key} title={finding.detail}>
              <button type="button" onClick={() => go(finding.blockId)}>
                <span className={`pill ${severityTones[finding.severity]}`}>{panelTexts.review.severity[finding.severity]}</span>
                <span className="label">{finding.title}</span>
              </button>
            </li>
          ))}
        </ul>
      )}
    </PanelSection>
  );
}
