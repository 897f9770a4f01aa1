import { ChevronDown, ChevronUp, ExternalLink } from "lucide-react";
import { Fragment, useEffect, useMemo, useRef, useState, type KeyboardEvent, type ReactNode } from "react";
import type { AuthorityDetail, Opinion } from "../../api/authority";
import type { ItemViewProps } from "../../shell/frame/viewContext";
import { formatDate } from "../../shell/kit/format";
import { useAuthority } from "../../shell/research/queries";
import type { Passage } from "./actions";
import { AuthorityCard } from "./AuthorityCard";
import { opinionKindLabel } from "./format";
import { cleanSelection, findMatches, passagePage, stepMatch } from "./passage";
import { ItemState, SamplePill } from "./pieces";
import { researchRights } from "./rights";
import { SaveSheet } from "./sheets";
import { researchTexts } from "./texts";
import "./authority.css";

// A decision to read: its opinions with their page markers, find in the
// opinion, headnotes that lead to their paragraphs, and passages saved to a
// folder from a selection.

const flashMs = 1400;

export const opinionTabLabel = (o: Pick<Opinion, "kind" | "perCuriam" | "author">): string =>
  opinionKindLabel(o.kind) + (o.perCuriam ? " (per curiam)" : o.author ? ` · ${o.author}` : "");

/** A paragraph's text with its page markers at their offsets and the find text highlighted. */
function ParagraphText({ text, markers, find }: { text: string; markers: readonly [number, string][]; find: string }) {
  const pieces: ReactNode[] = [];
  const cuts = [...markers].sort((a, b) => a[0] - b[0]);
  let from = 0;
  const highlight = (segment: string, key: string) => {
    const needle = find.trim().toLowerCase();
    if (!needle) return <Fragment key={key}>{segment}</Fragment>;
    const out: ReactNode[] = [];
    let at = 0;
    const lower = segment.toLowerCase();
    for (let i = lower.indexOf(needle); i >= 0; i = lower.indexOf(needle, at)) {
      out.push(segment.slice(at, i), <mark key={`${key}-${i}`}>{segment.slice(i, i + needle.length)}</mark>);
      at = i + needle.length;
    }
    out.push(segment.slice(at));
    return <Fragment key={key}>{out}</Fragment>;
  };
  cuts.forEach(([offset, page], i) => {
    const to = Math.max(from, Math.min(offset, text.length));
    pieces.push(highlight(text.slice(from, to), `t${i}`));
    pieces.push(
      <span key={`p${i}`} className="page-marker" title={`Page ${page} begins here`}>
        *{page}
      </span>,
    );
    from = to;
  });
  pieces.push(highlight(text.slice(from), "end"));
  return <>{pieces}</>;
}

export function DecisionReader({ ctx, id, mode }: ItemViewProps) {
  const { data, error } = useAuthority(ctx.matterId, id);
  if (!data) return <ItemState error={error ?? undefined} cantOpen={researchTexts.cantOpenDecision} />;
  return <Reader key={data.id} ctx={ctx} decision={data} mode={mode} />;
}

function Reader({ ctx, decision: d, mode }: { ctx: ItemViewProps["ctx"]; decision: AuthorityDetail; mode: ItemViewProps["mode"] }) {
  const compact = mode === "compact";
  const rights = researchRights(ctx);
  const [opinionIndex, setOpinionIndex] = useState(0);
  const [find, setFind] = useState("");
  const [current, setCurrent] = useState<number | null>(null);
  const [flash, setFlash] = useState<number | null>(null);
  const [floating, setFloating] = useState<{ x: number; y: number; passage: Passage } | null>(null);
  const [saving, setSaving] = useState<Passage | null>(null);
  const page = useRef<HTMLDivElement>(null);
  const opinion = d.opinions[opinionIndex] ?? d.opinions[0];
  const matches = useMemo(() => findMatches(opinion?.paragraphs ?? [], find), [opinion, find]);
  const { setStatus } = ctx;
  useEffect(() => setStatus(null), [setStatus]);
  useEffect(() => setCurrent(null), [find, opinionIndex]);

  const goTo = (paragraph: number) => {
    const el = page.current?.querySelector<HTMLElement>(`[data-paragraph="${paragraph}"]`);
    el?.scrollIntoView({ behavior: "smooth", block: "center" });
    setFlash(paragraph);
    setTimeout(() => setFlash((f) => (f === paragraph ? null : f)), flashMs);
  };
  const step = (dir: 1 | -1) => {
    const next = stepMatch(current, matches.length, dir);
    setCurrent(next);
    if (next !== null) goTo(matches[next]!);
  };
  const onFindKey = (e: KeyboardEvent<HTMLInputElement>) => {
    if (e.key !== "Enter") return;
    e.preventDefault();
    step(e.shiftKey ? -1 : 1);
  };

  // A selection of at least 3 characters inside one paragraph offers to save it as a passage.
  const onRelease = (shiftKey: boolean | null) => {
    if (!rights.folders || compact || !opinion || shiftKey === false) return;
    const selection = window.getSelection();
    if (!selection || selection.rangeCount === 0) return setFloating(null);
    const range = selection.getRangeAt(0);
    // the page markers are drawn into the text: the passage is the opinion's words alone,
    // which is also what its page is looked up by
    const words = range.cloneContents();
    words.querySelectorAll(".page-marker").forEach((marker) => marker.remove());
    const text = cleanSelection(words.textContent ?? "");
    if ([...text].length < 3) return setFloating(null);
    const start = (range.startContainer.parentElement ?? null)?.closest<HTMLElement>("[data-paragraph]");
    const end = (range.endContainer.parentElement ?? null)?.closest<HTMLElement>("[data-paragraph]");
    if (!start || start !== end) return setFloating(null);
    const paragraph = Number(start.dataset.paragraph);
    const box = range.getBoundingClientRect();
    const host = page.current!.getBoundingClientRect();
    setFloating({
      x: box.left + box.width / 2 - host.left,
      y: box.top - host.top + page.current!.scrollTop - 8,
      passage: { opinionId: opinion.id, paragraph, text: [...text].slice(0, 5000).join(""), page: passagePage(opinion, paragraph, text, d.citations) },
    });
  };

  const findStatus = find.trim() === "" ? null : matches.length === 0 ? researchTexts.notFoundFind : `${current === null ? 0 : current + 1} of ${matches.length}`;
  const keyPassages = new Set(d.keyPassages ?? []);

  return (
    <div className="authority-reader">
      <div className="toolbar">
        <i className="h">{d.title}</i>
        {d.sample && <SamplePill />}
        <span className="spacer" />
        <label className="field" style={{ width: 210 }}>
          <input value={find} placeholder={researchTexts.findPlaceholder} aria-label={researchTexts.findPlaceholder} onChange={(e) => setFind(e.target.value)} onKeyDown={onFindKey} />
        </label>
        {/* always in the page, empty until a find: a screen reader speaks the changes of a live region it knows already */}
        <span className="muted" aria-live="polite">
          {findStatus}
        </span>
        {!compact && (
          <>
            <button type="button" className="icon-btn" aria-label="Previous match" title="Previous match" onClick={() => step(-1)}>
              <ChevronUp className="i" />
            </button>
            <button type="button" className="icon-btn" aria-label="Next match" title="Next match" onClick={() => step(1)}>
              <ChevronDown className="i" />
            </button>
          </>
        )}
        {mode === "tab" && (
          <button type="button" className="icon-btn" aria-label="Open in New Window" title="Open in New Window" onClick={() => ctx.openWindow("authority", d.id, d.title)}>
            <ExternalLink className="i" />
          </button>
        )}
      </div>
      {d.opinions.length > 1 && (
        <div className="subtabs" role="tablist">
          {d.opinions.map((o, i) => (
            <button key={o.id} type="button" role="tab" aria-selected={i === opinionIndex} className={i === opinionIndex ? "on" : undefined} onClick={() => setOpinionIndex(i)}>
              {opinionTabLabel(o)}
            </button>
          ))}
        </div>
      )}
      <div className="split">
        <div className="authority-page selectable" ref={page} onMouseUp={() => onRelease(null)} onKeyUp={(e) => onRelease(e.shiftKey)} onScroll={() => setFloating(null)}>
          <div className="authority-court">{d.court}</div>
          <h1>{d.title}</h1>
          {d.fullTitle && <div className="muted">{d.fullTitle}</div>}
          <div className="mono">{d.citation}</div>
          {d.docketNumber && <div>No. {d.docketNumber}</div>}
          {d.decidedAt && <div>Decided {formatDate(d.decidedAt)}</div>}
          {d.sample && <SamplePill />}
          {opinionIndex === 0 && (d.headnotes?.length ?? 0) > 0 && (
            <section className="authority-headnotes">
              <h2>Headnotes</h2>
              <ol>
                {d.headnotes!.map((h, i) => (
                  <li key={i}>
                    <button type="button" className="linklike" onClick={() => goTo(h.paragraph)}>
                      {h.text}
                    </button>
                  </li>
                ))}
              </ol>
            </section>
          )}
          {opinion && (
            <>
              <h2>{opinionTabLabel(opinion)}</h2>
              {opinion.paragraphs.map((p, i) => (
                <p
                  key={i}
                  data-paragraph={i}
                  className={[opinionIndex === 0 && keyPassages.has(i) ? "key" : "", flash === i ? "flash" : "", current !== null && matches[current] === i ? "current" : ""].filter(Boolean).join(" ") || undefined}
                >
                  <ParagraphText text={p.t} markers={p.p ?? []} find={find} />
                </p>
              ))}
            </>
          )}
          {floating && (
            <button type="button" className="btn authority-float" style={{ left: floating.x, top: floating.y }} onMouseDown={(e) => e.preventDefault()} onClick={() => (setSaving(floating.passage), setFloating(null))}>
              {researchTexts.savePassage}
            </button>
          )}
        </div>
        {!compact && <AuthorityCard ctx={ctx} id={d.id} />}
      </div>
      {saving && <SaveSheet ctx={ctx} authority={d} passage={saving} close={() => setSaving(null)} />}
    </div>
  );
}
