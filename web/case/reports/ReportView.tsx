import { useQuery } from "@tanstack/react-query";
import { AppWindow, Minus, Plus } from "lucide-react";
import { useEffect, useState } from "react";
import type { Report } from "../../api/reports";
import { backendKind } from "../../shell/backendChoice";
import { downloadToFile, printWindow, saveBytesFile, saveTextFile } from "../../shell/commands";
import { isApiError } from "../../shell/errors";
import type { ItemViewProps } from "../../shell/frame/viewContext";
import { Pill } from "../../shell/kit/bars";
import { matterQueries } from "../../shell/queries";
import { toast } from "../../shell/stores/toasts";
import { reportFilePath } from "./calls";
import { isWide, reportBySlug, type CatalogueEntry } from "./catalogue";
import { reportCsv } from "./csv";
import { reportFileName } from "./fileNames";
import { reportsQueries } from "./queries";
import { ReportPages } from "./ReportPages";
import { reportTexts as t } from "./texts";
import { nextZoom } from "./zoom";

// One report as an item: a paged, printable preview with its toolbar of
// zoom, Print and the file formats.

type Format = "docx" | "xlsx" | "csv";

function State({ text, pill }: { text: string; pill?: string }) {
  return (
    <div className="empty reports-state" role="status">
      <div className="t">{text}</div>
      {pill && <Pill>{pill}</Pill>}
    </div>
  );
}

export function ReportView({ ctx, id, mode }: ItemViewProps) {
  const entry = reportBySlug(id);
  const available = useQuery(reportsQueries.available());
  if (!entry) return <State text={t.noSuch} />;
  if (!ctx.can(entry.capability)) return <State text={t.noRole} />;
  if (!available.data) return <State text={t.assembling} />;
  if (!available.data(entry.slug)) return <State text={entry.title} pill={t.liveOnly} />;
  return <LoadedReport ctx={ctx} entry={entry} mode={mode} />;
}

function LoadedReport({ ctx, entry, mode }: { ctx: ItemViewProps["ctx"]; entry: CatalogueEntry; mode: ItemViewProps["mode"] }) {
  const report = useQuery(reportsQueries.report(ctx.matterId, entry));
  const matter = useQuery(matterQueries.detail(ctx.matterId));
  const [zoom, setZoom] = useState(mode === "compact" ? 0.7 : 1);
  const [saving, setSaving] = useState<Format | null>(null);
  // each press of Print asks once, in the orientation of that moment; the print layer stays until the print is over
  const [printRequest, setPrintRequest] = useState<{ orientation: "portrait" | "landscape" } | null>(null);
  const [printing, setPrinting] = useState(false);
  useEffect(() => {
    if (!printRequest) return;
    const over = () => setPrinting(false);
    window.addEventListener("afterprint", over, { once: true });
    printWindow(printRequest.orientation).catch(() => {
      over();
      toast(t.notPrinted, { tone: "error" });
    });
    return () => window.removeEventListener("afterprint", over);
  }, [printRequest]);
  if (!report.data) {
    if (report.isError) return <State text={isApiError(report.error) && report.error.status === 404 ? t.notForCase : t.cannotOpen} />;
    return <State text={t.assembling} />;
  }
  const data: Report = report.data;
  const caption = matter.data?.caption ?? "";
  const live = backendKind() === "live";

  const save = async (format: Format) => {
    const name = reportFileName(matter.data?.name ?? ctx.matterId, data.slug, format);
    setSaving(format);
    try {
      let saved: string | null;
      if (live) saved = await downloadToFile(reportFilePath(ctx.matterId, data.slug, format), name);
      else if (format === "csv") saved = await saveTextFile(reportCsv(data), name, "csv");
      else {
        const { reportDocx } = await import("./docx");
        saved = await saveBytesFile(await reportDocx(data, caption), name, "docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document");
      }
      if (saved) toast(t.saved(name));
    } catch {
      toast(t.notSaved, { tone: "error" });
    } finally {
      setSaving(null);
    }
  };
  const formats: [Format, string][] = live ? [["docx", t.word], ["xlsx", t.excel], ["csv", t.csv]] : [["docx", t.word], ["csv", t.csv]];

  return (
    <div className="reports-view">
      {mode !== "compact" && (
        <div className="toolbar">
          <span className="h">{data.title}</span>
          {data.workProduct ? <Pill tone="violet">{t.workProduct}</Pill> : <Pill tone="green">{t.producible}</Pill>}
          <span className="spacer" />
          <button type="button" className="icon-btn" aria-label={t.zoomOut} title={t.zoomOut} disabled={zoom <= 0.5} onClick={() => setZoom(nextZoom(zoom, -1))}>
            <Minus className="i" />
          </button>
          <span className="reports-zoom" role="status" aria-label="Zoom">
            {Math.round(zoom * 100)}%
          </span>
          <button type="button" className="icon-btn" aria-label={t.zoomIn} title={t.zoomIn} disabled={zoom >= 2} onClick={() => setZoom(nextZoom(zoom, 1))}>
            <Plus className="i" />
          </button>
          <button
            type="button"
            className="btn secondary"
            onClick={() => {
              setPrinting(true);
              setPrintRequest({ orientation: isWide(data) ? "landscape" : "portrait" });
            }}
          >
            {t.print}
          </button>
          {formats.map(([format, label]) => (
            <button key={format} type="button" className="btn secondary" disabled={saving !== null} onClick={() => void save(format)}>
              {saving === format ? t.saving : label}
            </button>
          ))}
          {mode === "tab" && (
            <button type="button" className="icon-btn" aria-label={t.newWindow} title={t.newWindow} onClick={() => ctx.openWindow("report", data.slug, data.title)}>
              <AppWindow className="i" />
            </button>
          )}
        </div>
      )}
      <ReportPages report={data} caption={caption} zoom={zoom} printing={printing} />
    </div>
  );
}
