import type { Editor } from "@tiptap/core";
import { EditorContent } from "@tiptap/react";
import { type MouseEvent, useLayoutEffect, useRef, useState } from "react";
import type { CourtFormat } from "../model/tree";
import {
  type PageBox,
  compactZoom,
  numberedLinesPerPage,
  currentPage,
  pageBox,
  pageCount,
  pageSeparators,
  paperFont,
  paperHeight,
  pleadingLines,
  rulerTicks,
} from "./geometry";

// The grey desk with the paper on it, laid out as the court format says,
// and the ruler above it.

export function ComposerRuler({ format, zoom }: { format: CourtFormat; zoom: number }) {
  const box = pageBox(format);
  const ticks = rulerTicks(format.page.widthIn);
  return (
    <div className="composer-ruler" style={{ width: box.widthPx * zoom }} aria-hidden>
      <div className="composer-ruler-margin" style={{ left: 0, width: box.leftPx * zoom }} />
      <div className="composer-ruler-margin" style={{ right: 0, width: box.rightPx * zoom }} />
      {ticks.map((tick) => (
        <span key={tick.xPx} className="composer-ruler-tick" style={{ left: tick.xPx * zoom, height: tick.heightPx }}>
          {tick.label && <span className="composer-ruler-label">{tick.label}</span>}
        </span>
      ))}
      <span className="composer-ruler-stop" style={{ left: box.leftPx * zoom }} />
      <span className="composer-ruler-stop" style={{ left: (box.widthPx - box.rightPx) * zoom }} />
    </div>
  );
}

function PleadingNumbers({ box, pages, linesPerPage, lineHeightPx }: { box: PageBox; pages: number; linesPerPage: number; lineHeightPx: number }) {
  const lines = pleadingLines(box, linesPerPage);
  return (
    <div className="composer-pleading" aria-hidden>
      {Array.from({ length: pages }, (_, page) =>
        lines.map((line) => (
          <span
            key={`${page}-${line.number}`}
            className="composer-pleading-number"
            style={{ top: box.topPx + page * box.usablePx + line.offsetPx, height: lineHeightPx, lineHeight: `${lineHeightPx}px` }}
          >
            {line.number}
          </span>
        )),
      )}
    </div>
  );
}

interface DeskProps {
  editor: Editor;
  format: CourtFormat;
  zoom: number;
  compact: boolean;
  editable: boolean;
  /** Hears the page count and the current page as the content or the scroll position change. */
  onPages: (page: number, pages: number) => void;
  /** The quick look's zoom follows the desk's width. */
  onCompactZoom: (zoom: number) => void;
}

export function Desk({ editor, format, zoom, compact, editable, onPages, onCompactZoom }: DeskProps) {
  const desk = useRef<HTMLDivElement>(null);
  const paper = useRef<HTMLDivElement>(null);
  const content = useRef<HTMLDivElement>(null);
  const [pages, setPages] = useState(1);
  const box = pageBox(format);
  const report = useRef(onPages);
  report.current = onPages;
  const fit = useRef(onCompactZoom);
  fit.current = onCompactZoom;

  useLayoutEffect(() => {
    const deskEl = desk.current;
    const contentEl = content.current;
    const paperEl = paper.current;
    if (!deskEl || !contentEl || !paperEl) return undefined;
    let count = 1;
    const measure = () => {
      count = pageCount(contentEl.offsetHeight, box);
      setPages(count);
      const probe = deskEl.getBoundingClientRect().top + deskEl.clientHeight * 0.3;
      report.current(currentPage(probe - paperEl.getBoundingClientRect().top, zoom, box, count), count);
    };
    const resize = () => {
      if (compact) fit.current(compactZoom(deskEl.clientWidth, box));
      measure();
    };
    resize();
    const observer = new ResizeObserver(resize);
    observer.observe(contentEl);
    observer.observe(deskEl);
    deskEl.addEventListener("scroll", measure, { passive: true });
    return () => {
      observer.disconnect();
      deskEl.removeEventListener("scroll", measure);
    };
  }, [box.usablePx, box.topPx, box.widthPx, zoom, compact]); // eslint-disable-line react-hooks/exhaustive-deps

  // A press on the paper outside the text puts the cursor at the nearest text position.
  const onPaperDown = (event: MouseEvent) => {
    if (!editable || editor.isFocused || event.button !== 0 || event.shiftKey) return;
    if (content.current?.contains(event.target as Node) || !editor.state.selection.empty) return;
    const at = editor.view.posAtCoords({ left: event.clientX, top: event.clientY });
    event.preventDefault();
    editor.chain().focus().setTextSelection(at?.pos ?? editor.state.doc.content.size).run();
  };

  const lines = numberedLinesPerPage(format, box);
  // With numbered lines the text keeps to their pitch.
  const pitch = lines ? box.usablePx / lines : null;
  const lineHeight = pitch ? `${pitch}px` : format.bodySpacing * 1.15;
  return (
    <div ref={desk} className={compact ? "composer-desk compact" : "composer-desk"}>
      {!compact && <ComposerRuler format={format} zoom={zoom} />}
      <div className="composer-paper-frame" style={{ width: box.widthPx * zoom, height: paperHeight(box, pages) * zoom }}>
        <div
          ref={paper}
          className={lines ? "composer-paper numbered" : "composer-paper"}
          data-format={format.key}
          onMouseDown={onPaperDown}
          style={{
            width: box.widthPx,
            minHeight: paperHeight(box, pages),
            padding: `${box.topPx}px ${box.rightPx}px ${box.bottomPx}px ${box.leftPx}px`,
            fontFamily: paperFont(format.font.family),
            fontSize: `${format.font.sizePt}pt`,
            lineHeight,
            transform: zoom === 1 ? undefined : `scale(${zoom})`,
          }}
        >
          {lines && <PleadingNumbers box={box} pages={pages} linesPerPage={lines} lineHeightPx={pitch!} />}
          {pageSeparators(box, pages).map((separator) => (
            <div key={separator.page} className="composer-page-separator" style={{ top: separator.topPx }} aria-hidden>
              <span>{separator.page}</span>
            </div>
          ))}
          <div ref={content} className="composer-content">
            <EditorContent editor={editor} />
          </div>
        </div>
      </div>
    </div>
  );
}
