import { AlertTriangle, Building2, User } from "lucide-react";
import { useEffect, useRef } from "react";
import { Pill } from "../kit/bars";
import { scrollArea } from "../kit/scrollArea";
import "./newcase.css";
import { normalName, type ReadingModel } from "./reading";
import type { CaseFields } from "./requests";
import { clockText, readingViewTexts as t } from "./texts";
import { reducedMotion } from "./useReading";

// A reading as it happens: the pleading with its cursor on the left, and on
// the right the board of what the reading has found so far.

const smooth = (): ScrollBehavior => (reducedMotion() ? "auto" : "smooth");

const paragraphsText = (ps: readonly number[]) => ps.slice(0, 3).map((n) => `¶${n}`).join(" ");

export function ReadingView({ reading, fields, title }: { reading: ReadingModel; fields: CaseFields | null; title: string | null }) {
  const s = reading.state;
  const sheet = useRef<HTMLDivElement>(null);
  const board = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const box = sheet.current;
    const el = box?.querySelector<HTMLElement>(`[data-key="p:${s.focus}"]`);
    if (box && el) box.scrollTo({ top: el.offsetTop - box.clientHeight * 0.32, behavior: smooth() });
  }, [s.focus]);
  useEffect(() => {
    if (s.latest) board.current?.querySelector(`[data-key="${CSS.escape(s.latest)}"]`)?.scrollIntoView({ block: "nearest", behavior: smooth() });
  }, [s.latest]);

  const stopped = reading.error !== null;
  return (
    <div className="nc-reading">
      <div className="nc-reading-bar" role="status">
        {stopped ? <AlertTriangle className="nc-alert" aria-hidden /> : <span className="spin" aria-hidden />}
        <span className="grow">{stopped ? t.stopped : s.status}</span>
        <span className="nc-meter" role="progressbar" aria-label={t.progress} aria-valuemin={0} aria-valuemax={100} aria-valuenow={Math.round(s.progress * 100)}>
          <span style={{ width: `${Math.round(s.progress * 100)}%` }} />
        </span>
        <span className="nc-clock mono">{clockText(reading.elapsed)}</span>
      </div>
      {stopped ? (
        <p className="nc-problem nc-reading-error">{reading.error}</p>
      ) : (
        <div className="nc-reading-body">
          <div className="nc-sheet" ref={sheet} {...scrollArea(t.sheet)}>
            <div className="nc-caption-block" data-key="caption">
              {fields && (
                <>
                  <div>{fields.court}</div>
                  <div className="mono">{fields.caseNumber}</div>
                  <div>{fields.plaintiffs}</div>
                  <div>v.</div>
                  <div>{fields.defendants}</div>
                </>
              )}
              {title && <div className="nc-caption-title">{title}</div>}
            </div>
            {s.paragraphs.length === 0 ? (
              <div className="nc-waiting">
                <span className="spin" aria-hidden /> {s.status}
              </div>
            ) : (
              s.paragraphs.map((p, i) => {
                const focusAt = s.focus === null ? -1 : s.paragraphs.findIndex((q) => q.n === s.focus);
                const state = p.n === s.flash ? "flash" : p.n === s.focus ? "focus" : i < focusAt ? "past" : "";
                return (
                  <p key={p.n} className={`nc-para ${state}`} data-key={`p:${p.n}`}>
                    <span className="nc-para-n">{p.n}.</span>
                    <span>{p.text}</span>
                  </p>
                );
              })
            )}
          </div>
          <div className="nc-board" ref={board} {...scrollArea(t.board)}>
            <section>
              <h2>
                {t.claims} <span className="n">{s.claims.length}</span>
                <span className="grow" />
                {s.claims.some((c) => !c.pending) && <Pill tone="amber">{t.needsReview}</Pill>}
              </h2>
              {s.claims.map((c) => (
                <div key={c.key} className={c.ai === null ? "nc-claim pending" : "nc-claim"} data-key={`c:${c.key}`}>
                  <div className="nc-claim-head">
                    <span className="muted">{t.count(c.number)}</span> <b>{c.title}</b> {c.pending && <Pill>{t.heading}</Pill>}
                    <span className="muted"> · {t.elements(c.elements.length)}</span>
                  </div>
                  {c.against.length > 0 && (
                    <div className="muted">
                      {t.against} {c.against.join(", ")}
                    </div>
                  )}
                  {c.elements.map((e) => (
                    <div key={e.title} className="nc-element" data-key={`e:${c.ai}:${e.title}`}>
                      <span>{e.title}</span> {e.paragraphs.length > 0 ? <span className="muted">{paragraphsText(e.paragraphs)}</span> : <Pill tone="red">{t.noParagraph}</Pill>}
                    </div>
                  ))}
                </div>
              ))}
            </section>
            <section>
              <h2>{t.cast}</h2>
              {s.cast.map((c) => (
                <div key={c.name} className="nc-person" data-key={`w:${normalName(c.name)}`}>
                  {c.org ? <Building2 aria-hidden /> : <User aria-hidden />} {c.name} <span className="muted">{c.role}</span>
                </div>
              ))}
            </section>
            <section>
              <h2>
                {t.sums} <span className="grow" /> <Pill>{t.byRule}</Pill>
              </h2>
              {s.money.map((m, i) => (
                <div key={i} className="nc-row" data-key={`m:${i}`}>
                  {m.amount} <span className="muted">¶{m.paragraph}</span>
                </div>
              ))}
            </section>
            <section>
              <h2 title={t.datesHint}>
                {t.dates} <span className="grow" /> <Pill tone="amber">{t.needsReview}</Pill>
              </h2>
              {s.dates.map((d) => (
                <div key={d.title} className="nc-date" data-key={`d:${d.title}`}>
                  <span className="nc-date-day">{d.display}</span> {d.title}
                </div>
              ))}
            </section>
            <section>
              <h2>
                {t.allegations} <span className="n">{s.allegations}</span>
              </h2>
            </section>
          </div>
        </div>
      )}
    </div>
  );
}
