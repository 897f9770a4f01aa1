import { useQuery } from "@tanstack/react-query";
import { ChevronLeft, ChevronRight, ExternalLink, FileQuestion, LoaderCircle, Minus, Plus } from "lucide-react";
import { useState } from "react";
import type { ItemViewProps } from "../../../shell/frame/viewContext";
import { isApiError } from "../../../shell/errors";
import { Inspector } from "../../../shell/kit/inspector";
import { readInAvailable } from "../../../shell/stores/readIn";
import { useStore } from "../../../shell/stores/store";
import { evidenceQueries } from "../data";
import { EvidenceDetails } from "../EvidenceDetails";
import { EvidenceEditSheet } from "../EvidenceEditSheet";
import { evidencePermissions } from "../permissions";
import type { EvidenceRecord } from "../records";
import { viewerTexts } from "../texts";
import { DriveFile } from "./DriveFile";
import { evidenceFileKind } from "./fileKind";
import { ServiceFile } from "./ServiceFile";
import { goToPage, initialView, pagesOf, zoomBy, type ViewState } from "./viewState";

// The item view of evidence: one item's file with page and zoom controls,
// its page thumbnails and its details, in a tab, an item window or the quick look.

function Toolbar({ record, view, pages, setView, openWindow }: { record: EvidenceRecord; view: ViewState; pages: number; setView: (v: ViewState) => void; openWindow?: () => void }) {
  return (
    <div className="ev-tools">
      <span className="mono">{record.code}</span>
      <span className="ev-title ellipsis" title={record.title}>
        {record.title}
      </span>
      {pages > 1 && (
        <span className="ev-pager">
          <button type="button" className="icon-btn" aria-label={viewerTexts.previousPage} title={viewerTexts.previousPage} disabled={view.page <= 1} onClick={() => setView(goToPage(view, view.page - 1, pages))}>
            <ChevronLeft className="i" />
          </button>
          <span className="num" aria-live="polite">
            {view.page} of {pages}
          </span>
          <button type="button" className="icon-btn" aria-label={viewerTexts.nextPage} title={viewerTexts.nextPage} disabled={view.page >= pages} onClick={() => setView(goToPage(view, view.page + 1, pages))}>
            <ChevronRight className="i" />
          </button>
        </span>
      )}
      <span className="ev-zoom">
        <button type="button" className="icon-btn" aria-label={viewerTexts.zoomOut} title={viewerTexts.zoomOut} onClick={() => setView(zoomBy(view, -1))}>
          <Minus className="i" />
        </button>
        <span className="num" aria-live="polite">
          {view.zoom}%
        </span>
        <button type="button" className="icon-btn" aria-label={viewerTexts.zoomIn} title={viewerTexts.zoomIn} onClick={() => setView(zoomBy(view, 1))}>
          <Plus className="i" />
        </button>
      </span>
      {openWindow && (
        <button type="button" className="btn secondary" onClick={openWindow}>
          <ExternalLink className="i" aria-hidden />
          {viewerTexts.openWindow}
        </button>
      )}
    </div>
  );
}

function Thumbs({ pages, page, go }: { pages: number; page: number; go: (page: number) => void }) {
  return (
    <nav className="thumbs" aria-label="Pages">
      {Array.from({ length: pages }, (_, i) => i + 1).map((n) => (
        <button key={n} type="button" className={n === page ? "th on" : "th"} aria-label={`Page ${n}`} aria-current={n === page ? "page" : undefined} onClick={() => go(n)}>
          <span className="lines" aria-hidden />
        </button>
      ))}
    </nav>
  );
}

function Failed({ error }: { error: unknown }) {
  const notFound = isApiError(error) && error.status === 404;
  return (
    <div className="empty ev-viewer-state">
      <FileQuestion className="i" aria-hidden />
      <div className="t">{notFound ? viewerTexts.notFound : viewerTexts.cantOpen}</div>
    </div>
  );
}

export function EvidenceViewer({ ctx, id, mode }: ItemViewProps) {
  const item = useQuery(evidenceQueries.item(ctx.matterId, id));
  const readIn = useStore(readInAvailable);
  const [view, setView] = useState(initialView);
  const [editing, setEditing] = useState(false);
  const record = item.data?.id === id ? item.data : undefined;

  if (item.isError) return <Failed error={item.error} />;
  if (!record) {
    return (
      <div className="empty ev-viewer-state">
        <LoaderCircle className="i" aria-hidden />
        {viewerTexts.opening}
      </div>
    );
  }

  const can = evidencePermissions(ctx, readIn);
  const pages = pagesOf(record.pageCount);
  const kind = evidenceFileKind(record.mimeType, record.previewable);
  const compact = mode === "compact";
  const File = record.location === "FIRM_DRIVE" ? DriveFile : ServiceFile;

  return (
    <div className={compact ? "ev-viewer compact" : "ev-viewer"}>
      <Toolbar
        record={record}
        view={view}
        pages={pages}
        setView={setView}
        openWindow={mode === "window" ? undefined : () => ctx.openWindow("evidence", record.id, `${record.code} · ${record.title}`)}
      />
      <div className="ev-body">
        {!compact && pages > 1 && <Thumbs pages={pages} page={view.page} go={(page) => setView(goToPage(view, page, pages))} />}
        <div className="desk">
          <File matterId={ctx.matterId} record={record} kind={kind} view={view} />
        </div>
        {!compact && (
          <Inspector label={viewerTexts.details}>
            <EvidenceDetails record={record} ctx={ctx} can={can} onEdit={() => setEditing(true)} />
          </Inspector>
        )}
      </div>
      {editing && <EvidenceEditSheet matterId={ctx.matterId} record={record} can={can} close={() => setEditing(false)} />}
    </div>
  );
}
