import { useQuery, useQueryClient } from "@tanstack/react-query";
import { Building2, User, X } from "lucide-react";
import { useEffect, useId, useRef, useState } from "react";
import { createPortal } from "react-dom";
import type { EvidenceRow } from "../../api/evidence";
import { backendKind } from "../../shell/backendChoice";
import { pickFile } from "../../shell/commands";
import { isDesktop } from "../../shell/desktop";
import type { ReadInDialogProps } from "../../shell/frame/frameParts";
import { stepHighlight } from "../../shell/frame/palette";
import { Checkbox } from "../../shell/kit/fields";
import { formatIsoDay, matchesFilter } from "../../shell/kit/format";
import { scrimPress, useModalFocus } from "../../shell/kit/focusTrap";
import { itemId } from "../../shell/kit/itemIds";
import { comboboxFor, listboxWhile, useHighlight } from "../../shell/kit/listbox";
import { Pill } from "../../shell/kit/bars";
import { evidenceKeys } from "../../shell/queryKeys";
import { sentPercent, streamReading, uploadPleading } from "../../shell/newcase/calls";
import { entityPattern, readingTexts } from "../../shell/newcase/reading";
import { ReadingView } from "../../shell/newcase/ReadingView";
import { useReading } from "../../shell/newcase/useReading";
import { isPleadingFileType } from "../../shell/stores/readIn";
import { errorText } from "../../shell/stores/toasts";
import { runWithToast } from "../../shell/stores/undo";
import { applyIngestion } from "./calls";
import { fullSelection, picksOf, proposalFromParts, selectionCount, sections, type Proposal, type SectionKey, type Selection } from "./proposal";
import { reportsQueries } from "./queries";
import { readInTexts as t } from "./texts";

// "Read In a Pleading": choose a pleading of the matter (or a file), watch
// it read, then choose what of it to add to the case.

const reviewDelayMs = 700;

interface Review {
  ingestionId: string;
  proposal: Proposal;
  referenced: number;
}

export function ReadInDialog({ ctx, initial, canUpload, onClose }: ReadInDialogProps) {
  const client = useQueryClient();
  const reading = useReading();
  const [stage, setStage] = useState<"choose" | "reading" | "review">(initial ? "reading" : "choose");
  const [title, setTitle] = useState<string | null>(initial?.title ?? null);
  const [review, setReview] = useState<Review | null>(null);
  const [applying, setApplying] = useState(false);
  const sample = backendKind() !== "live";
  const box = useRef<HTMLDivElement>(null);
  useModalFocus(box);

  const start = async (source: { evidenceId: string } | { file: string }) => {
    setStage("reading");
    reading.reset();
    if (sample) {
      const recorded = await import("../../api/sample/new-matter-reading").then((s) => s.sampleReading);
      reading.play(
        recorded.events.filter((e) => e.event !== "stage"),
        (event, data) => (event === "done" ? { ingestionId: "sample", proposal: null, referenced: [] } : data),
      );
      return;
    }
    let evidenceId: string;
    if ("file" in source) {
      reading.status(t.saving);
      try {
        const saved = await uploadPleading(ctx.matterId, source.file, (sent, total) => reading.status(`${t.saving} · ${sentPercent(sent, total)}%`));
        evidenceId = saved.id;
        if (typeof saved.code === "string") setTitle(saved.code);
        void client.invalidateQueries({ queryKey: evidenceKeys.all(ctx.matterId) });
      } catch (error) {
        reading.fail(errorText(error, t.notSaved));
        return;
      }
    } else evidenceId = source.evidenceId;
    reading.status(readingTexts.reading);
    await streamReading(ctx.matterId, evidenceId, "review", (event, data) => reading.push(event, data));
    reading.end();
  };

  const started = useRef(false);
  useEffect(() => {
    if (initial && !started.current) {
      started.current = true;
      void start({ evidenceId: initial.evidenceId });
    }
  });

  const finished = stage === "reading" && reading.isDone && reading.drained;
  useEffect(() => {
    if (!finished) return;
    const timer = window.setTimeout(() => {
      const done = (reading.payload ?? {}) as { ingestionId?: string; proposal?: Proposal | null; referenced?: unknown[] };
      setReview({
        ingestionId: done.ingestionId ?? "",
        proposal: done.proposal ?? proposalFromParts(reading.parts),
        referenced: done.referenced?.length ?? 0,
      });
      setStage("review");
    }, reviewDelayMs);
    return () => window.clearTimeout(timer);
  }, [finished, reading]);

  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (e.key === "Escape" && !applying) {
        e.preventDefault();
        onClose();
      }
    };
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  }, [applying, onClose]);

  const apply = async (picks: ReturnType<typeof picksOf>, count: number) => {
    if (!review) return;
    setApplying(true);
    const done = await runWithToast(t.added(count, title), () => applyIngestion(ctx.matterId, review.ingestionId, picks), () => void client.invalidateQueries());
    setApplying(false);
    if (done) onClose();
  };

  return createPortal(
    <div className="modal-scrim" onMouseDown={scrimPress(() => stage === "choose" && onClose())}>
      <div ref={box} className="modal nc-readin" role="dialog" aria-modal aria-label={t.title} tabIndex={-1}>
        <div className="sheet-title">
          <span className="grow">{title ? `${t.title} — ${title}` : t.title}</span>
          <button type="button" className="icon-btn" aria-label="Close" title="Close" disabled={applying} onClick={onClose}>
            <X className="i" />
          </button>
        </div>
        {stage === "choose" && (
          <PleadingPicker
            matterId={ctx.matterId}
            canChooseFile={canUpload && isDesktop && !sample}
            pick={(row) => {
              setTitle(`${row.code} · ${row.title}`);
              void start({ evidenceId: row.id });
            }}
            pickFile={(file) => void start({ file })}
            cancel={onClose}
          />
        )}
        {stage === "reading" && (
          <>
            <ReadingView reading={reading} fields={null} title={title} />
            <div className="nc-footer">
              {sample && <Pill tone="violet">{t.sample}</Pill>}
              <span className="grow" />
              <button type="button" className="btn secondary" onClick={onClose}>
                {t.cancel}
              </button>
              <button type="button" className="btn" disabled>
                {t.review}
              </button>
            </div>
          </>
        )}
        {stage === "review" && review && (
          <ProposalReview review={review} paragraphs={reading.state.paragraphs.length} busy={applying} cancel={onClose} apply={apply} />
        )}
      </div>
    </div>,
    document.body,
  );
}

function PleadingPicker({ matterId, canChooseFile, pick, pickFile: chosen, cancel }: { matterId: string; canChooseFile: boolean; pick: (row: EvidenceRow) => void; pickFile: (file: string) => void; cancel: () => void }) {
  const evidence = useQuery(reportsQueries.evidenceRows(matterId));
  const [filter, setFilter] = useState("");
  const { at, steered, steer, restart } = useHighlight();
  const rows = (evidence.data?.items ?? []).filter((r) => isPleadingFileType(r.mimeType) && matchesFilter(filter, r.code, r.title));
  const current = Math.min(at, Math.max(0, rows.length - 1));
  const list = useId();
  return (
    <>
      <div className="nc-picker">
        <input
          className="input"
          autoFocus
          value={filter}
          placeholder={t.filter}
          {...comboboxFor(list, rows.length > 0, steered, rows[current] && itemId(list, rows[current].id))}
          onChange={(e) => {
            setFilter(e.target.value);
            restart();
          }}
          onKeyDown={(e) => {
            if (e.key === "ArrowDown" || e.key === "ArrowUp") {
              e.preventDefault();
              steer(stepHighlight(current, rows.length, e.key === "ArrowDown" ? 1 : -1));
            } else if (e.key === "Enter" && rows[current]) pick(rows[current]);
          }}
        />
        <div id={list} className="nc-picker-rows" {...listboxWhile(rows.length > 0, t.title)}>
          {rows.length === 0 && <div className="empty">{t.noDocuments}</div>}
          {rows.map((r, i) => (
            <div key={r.id} id={itemId(list, r.id)} role="option" aria-selected={i === current} className={i === current ? "nc-pick on" : "nc-pick"} onClick={() => pick(r)}>
              <span className="mono">{r.code}</span>
              <span className="grow">{r.title}</span>
              <span className="muted">{formatIsoDay(r.dateCreated)}</span>
            </div>
          ))}
        </div>
      </div>
      <div className="nc-footer">
        {canChooseFile && (
          <button type="button" className="btn secondary" onClick={() => void pickFile(t.pleadingFilter, ["pdf", "docx", "doc"]).then((f) => f && chosen(f))}>
            {t.chooseFile}
          </button>
        )}
        <span className="grow" />
        <button type="button" className="btn secondary" onClick={cancel}>
          {t.cancel}
        </button>
      </div>
    </>
  );
}

const sectionLabels: Readonly<Record<SectionKey, string>> = { counts: "Claims", facts: "Allegations", parties: "Parties", people: "People", dates: "Dates" };
const sectionHints: Partial<Record<SectionKey, string>> = { facts: t.allegationsHint, dates: t.datesHint };

function itemsOf(proposal: Proposal, key: SectionKey): { label: string; detail: string; org?: boolean }[] {
  switch (key) {
    case "counts":
      return proposal.counts.map((c) => ({ label: `Count ${c.number} · ${c.title}`, detail: c.elements.map((e) => e.title).join("; ") }));
    case "facts":
      return proposal.facts.map((f) => ({ label: f.statement, detail: f.paragraphs.slice(0, 4).map((n) => `¶${n}`).join(" ") }));
    case "parties":
      return proposal.parties.map((p) => ({ label: p.name, detail: p.role, org: p.kind === "ENTITY" || entityPattern.test(p.name) }));
    case "people":
      return proposal.people.map((p) => ({ label: p.fullName, detail: p.role ?? "" }));
    case "dates":
      return proposal.dates.map((d) => ({ label: d.title, detail: d.display }));
  }
}

function ProposalReview({ review, paragraphs, busy, cancel, apply }: { review: Review; paragraphs: number; busy: boolean; cancel: () => void; apply: (picks: ReturnType<typeof picksOf>, count: number) => void }) {
  const [s, setS] = useState<Selection>(() => fullSelection(review.proposal, paragraphs));
  const count = selectionCount(s, review.referenced);
  const toggle = (key: SectionKey, i: number) => {
    const next = new Set(s[key]);
    if (next.has(i)) next.delete(i);
    else next.add(i);
    setS({ ...s, [key]: next });
  };
  return (
    <>
      <div className="nc-review">
        <section className="nc-panel">
          <h2>{t.thePleading}</h2>
          <Checkbox label={t.caseDetails} checked={s.caseDetails} change={(caseDetails) => setS({ ...s, caseDetails })} />
          <label className="checkbox">
            <input type="checkbox" checked={s.pleading} disabled={paragraphs === 0} onChange={(e) => setS({ ...s, pleading: e.target.checked })} />
            {t.filedText(paragraphs)}
          </label>
          {review.referenced > 0 && (
            <label className="checkbox">
              <input type="checkbox" checked={s.referenced} disabled={!s.pleading} onChange={(e) => setS({ ...s, referenced: e.target.checked })} />
              {t.referenced(review.referenced)}
            </label>
          )}
        </section>
        {sections.map((key) => {
          const items = itemsOf(review.proposal, key);
          const picked = s[key];
          return (
            <section key={key} className="nc-panel" title={sectionHints[key]}>
              <h2>
                <input
                  type="checkbox"
                  aria-label={sectionLabels[key]}
                  checked={items.length > 0 && picked.size === items.length}
                  ref={(el) => {
                    if (el) el.indeterminate = picked.size > 0 && picked.size < items.length;
                  }}
                  disabled={items.length === 0}
                  onChange={(e) => setS({ ...s, [key]: e.target.checked ? new Set(items.map((_, i) => i)) : new Set() })}
                />
                {`${sectionLabels[key]} · ${picked.size} of ${items.length}`}
              </h2>
              {items.length === 0 && <div className="muted">{t.none}</div>}
              {items.map((item, i) => (
                <label key={i} className="checkbox nc-review-item">
                  <input type="checkbox" checked={picked.has(i)} onChange={() => toggle(key, i)} />
                  {key === "parties" && (item.org ? <Building2 className="i" aria-hidden /> : <User className="i" aria-hidden />)}
                  <span className="grow">{item.label}</span>
                  <span className="muted">{item.detail}</span>
                </label>
              ))}
            </section>
          );
        })}
      </div>
      <div className="nc-footer">
        <span className="muted">{t.selected(count)}</span>
        <span className="grow" />
        <button type="button" className="btn secondary" disabled={busy} onClick={cancel}>
          {t.cancel}
        </button>
        <button type="button" className="btn" disabled={busy || count === 0} onClick={() => apply(picksOf(review.proposal, s), count)}>
          {busy ? t.adding : t.addToCase}
        </button>
      </div>
    </>
  );
}
