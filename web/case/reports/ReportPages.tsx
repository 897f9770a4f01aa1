import { Fragment, useEffect, useLayoutEffect, useRef, useState, type ReactNode } from "react";
import { createPortal } from "react-dom";
import type { Report, ReportTable } from "../../api/reports";
import { scrollArea } from "../../shell/kit/scrollArea";
import { isWide } from "./catalogue";
import { paginate, type MeasuredTable, type PagePart } from "./pagination";
import { reportTexts as t } from "./texts";
import { cellText, columnWidths } from "./widths";

// A report as printed pages: every part is rendered once, hidden, at the
// page's content width and measured; the parts are then laid on US-letter
// pages (96 px an inch, 72 px margins), landscape for a wide report. The
// same pages fill a print-only layer whose page rule names the orientation.

export const pagePx = { short: 816, long: 1056, margin: 72 };

export const pageSize = (wide: boolean) => (wide ? { width: pagePx.long, height: pagePx.short } : { width: pagePx.short, height: pagePx.long });

function Head({ report, caption }: { report: Report; caption: string }) {
  return (
    <div className="reports-head">
      <div className="reports-title">{report.title}</div>
      <div className="reports-caption">{caption}</div>
      {report.workProduct && <div className="reports-legend">{t.legend}</div>}
    </div>
  );
}

function Rows({ table, from, to }: { table: ReportTable; from: number; to: number }) {
  const widths = columnWidths(table.columns, table.rows);
  return (
    <table className="reports-table">
      <colgroup>
        {widths.map((w, i) => (
          <col key={i} style={{ width: `${w}%` }} />
        ))}
      </colgroup>
      <thead>
        <tr>
          {table.columns.map((c, i) => (
            <th key={i}>{c}</th>
          ))}
        </tr>
      </thead>
      <tbody>
        {table.rows.slice(from, to).map((row, r) => (
          <tr key={from + r}>
            {table.columns.map((_, i) => (
              <td key={i}>{cellText(row[i] ?? null)}</td>
            ))}
          </tr>
        ))}
      </tbody>
    </table>
  );
}

function Part({ part, report, caption }: { part: PagePart; report: Report; caption: string }) {
  if (part.kind === "head") return <Head report={report} caption={caption} />;
  const table = report.tables[part.table]!;
  switch (part.kind) {
    case "caption":
      return <div className="reports-table-caption">{table.caption}</div>;
    case "empty":
      return <div className="reports-empty">{t.noRecords}</div>;
    case "rows":
      return <Rows table={table} from={part.from} to={part.to} />;
    case "note":
      return <div className="reports-note">{table.note}</div>;
  }
}

const height = (el: Element | null | undefined) => (el ? el.getBoundingClientRect().height : 0);

/** Renders every part once and answers their heights. */
function useMeasured(report: Report, caption: string, width: number) {
  const layer = useRef<HTMLDivElement>(null);
  const [measured, setMeasured] = useState<{ head: number; tables: MeasuredTable[] } | null>(null);
  const [fontsLoaded, setFontsLoaded] = useState(0);
  useEffect(() => {
    let live = true;
    void document.fonts?.ready.then(() => live && setFontsLoaded((n) => n + 1));
    return () => {
      live = false;
    };
  }, []);
  useLayoutEffect(() => {
    const root = layer.current;
    if (!root) return;
    const tables = report.tables.map((table, i): MeasuredTable => {
      const block = root.querySelector(`[data-table="${i}"]`);
      return {
        caption: table.caption ? height(block?.querySelector(".reports-table-caption")) : null,
        header: height(block?.querySelector("thead tr")),
        rows: Array.from(block?.querySelectorAll("tbody tr") ?? [], height),
        empty: height(block?.querySelector(".reports-empty")),
        note: table.note ? height(block?.querySelector(".reports-note")) : null,
      };
    });
    setMeasured({ head: height(root.querySelector(".reports-head")), tables });
  }, [report, caption, width, fontsLoaded]);
  const measure = (
    <div ref={layer} className="reports-measure" style={{ width }} aria-hidden>
      <Head report={report} caption={caption} />
      {report.tables.map((table, i) => (
        <div key={i} data-table={i}>
          {table.caption && <div className="reports-table-caption">{table.caption}</div>}
          {table.rows.length > 0 ? <Rows table={table} from={0} to={table.rows.length} /> : <div className="reports-empty">{t.noRecords}</div>}
          {table.note && <div className="reports-note">{table.note}</div>}
        </div>
      ))}
    </div>
  );
  return { measure, measured };
}

function Page({ children, n, total, report, caption, size }: { children: ReactNode; n: number; total: number; report: Report; caption: string; size: { width: number; height: number } }) {
  return (
    <div className="reports-page" style={size} role="group" aria-label={t.page(n, total)}>
      <div className="reports-running head">
        <span>{caption}</span>
        {report.workProduct && <span>{t.runningWorkProduct}</span>}
      </div>
      <div className="reports-body" style={{ inset: pagePx.margin }}>
        {children}
      </div>
      <div className="reports-running foot">
        <span>{report.title}</span>
        <span>{t.page(n, total)}</span>
      </div>
    </div>
  );
}

/**
 * The paged preview, and its print layer on the page body. The layer takes over the printout only
 * while `printing` (this report's own print is under way), so a report left open in a tab never
 * stands in for what another part of the window prints.
 */
export function ReportPages({ report, caption, zoom, printing }: { report: Report; caption: string; zoom: number; printing: boolean }) {
  const wide = isWide(report);
  const size = pageSize(wide);
  const content = { width: size.width - 2 * pagePx.margin, height: size.height - 2 * pagePx.margin };
  const { measure, measured } = useMeasured(report, caption, content.width);
  const pages = measured ? paginate(content.height, measured.head, measured.tables) : [];
  const stack = () =>
    pages.map((parts, p) => (
      <Page key={p} n={p + 1} total={pages.length} report={report} caption={caption} size={size}>
        {parts.map((part, i) => (
          <Fragment key={i}>
            <Part part={part} report={report} caption={caption} />
          </Fragment>
        ))}
      </Page>
    ));
  return (
    <>
      {measure}
      <div className="reports-desk" data-orientation={wide ? "landscape" : "portrait"} {...scrollArea(report.title)}>
        <div className="reports-stack" style={{ zoom }}>
          {stack()}
        </div>
      </div>
      {createPortal(
        <div className="reports-print" data-printing={printing || undefined}>
          {printing && <style>{`@page { size: letter ${wide ? "landscape" : "portrait"}; margin: 0; }`}</style>}
          {stack()}
        </div>,
        document.body,
      )}
    </>
  );
}
