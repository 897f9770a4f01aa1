import { useQuery } from "@tanstack/react-query";
import { useEffect, useMemo, useRef, useState, type KeyboardEvent } from "react";
import type { ItemViewProps, ViewContext } from "../../../shell/frame/viewContext";
import { formatDate, matchesFilter, missing } from "../../../shell/kit/format";
import { useItemIds } from "../../../shell/kit/itemIds";
import { OpenWindowButton } from "../../claims/pieces/OpenWindowButton";
import { ItemState } from "../../claims/pieces/states";
import { LabelPill } from "../../claims/pieces/pills";
import { discoveryQueries } from "../queries";
import { answerOf } from "./adapt";
import type { ParagraphView, PleadingDetailView } from "./model";
import { ParagraphInspector } from "./ParagraphInspector";
import { PleadingInspector } from "./PleadingsSection";
import { nextParagraph } from "./readerKeys";
import { pleadingTexts as t } from "./texts";
import { responseKinds } from "./vocabulary";
import { shownItem } from "../../../shell/frame/shownItem";

// One pleading as a document: its caption, then its numbered paragraphs in a
// serif face, each with the response it met. The paragraph list takes the keyboard.

export function PleadingView({ ctx, id, mode }: ItemViewProps) {
  const query = useQuery(discoveryQueries.pleading(ctx.matterId, id));
  const pleading = shownItem(query, (found) => found.id === id);
  if (!pleading) return <ItemState error={query.isError ? query.error : undefined} what="pleading" />;
  return <Reader ctx={ctx} pleading={pleading} mode={mode} />;
}

function Reader({ ctx, pleading, mode }: { ctx: ViewContext; pleading: PleadingDetailView; mode: ItemViewProps["mode"] }) {
  const pleadings = useQuery(discoveryQueries.pleadings(ctx.matterId));
  const answer = useMemo(() => answerOf(pleadings.data?.items ?? [], pleading.id), [pleadings.data, pleading.id]);
  const [filter, setFilter] = useState("");
  const [selected, setSelected] = useState<string | null>(null);
  const list = useRef<HTMLOListElement>(null);
  const optionId = useItemIds();
  const shown = pleading.paragraphList.filter((p) => matchesFilter(filter, p.number, p.text, p.heading));
  const index = selected === null ? null : shown.findIndex((p) => p.id === selected);
  const current = shown.find((p) => p.id === selected) ?? null;

  useEffect(() => {
    if (selected) list.current?.querySelector(`[data-id="${CSS.escape(selected)}"]`)?.scrollIntoView({ block: "nearest" });
  }, [selected]);

  const onKey = (event: KeyboardEvent) => {
    const next = nextParagraph(event.key, index === -1 ? null : index, shown.length);
    if (next === undefined) return;
    event.preventDefault();
    setSelected(next === null ? null : shown[next]!.id);
  };

  const caption = [pleading.court, pleading.docketNo && t.caseNo(pleading.docketNo)].filter(Boolean).join(" · ") || missing;
  const filed = [pleading.filedAt && formatDate(pleading.filedAt), pleading.filedBy].filter(Boolean).join(" · ");
  const allegations = pleading.paragraphList.filter((p) => p.type === "ALLEGATION").length;

  return (
    <div className="discovery-item">
      <div className="item-head">
        <div className="claims-ph-title">
          <h1>{pleading.title}</h1>
          <div className="claims-ph-actions">
            {mode !== "compact" && <input className="input discovery-filter" type="search" placeholder="Filter" aria-label="Filter" value={filter} onChange={(e) => setFilter(e.target.value)} />}
            {mode === "tab" && <OpenWindowButton open={() => ctx.openWindow("pleading", pleading.id, pleading.title)} />}
          </div>
        </div>
      </div>
      <div className="split">
        <div className="item-body discovery-document">
          <div className="discovery-caption">
            <div className="muted">{caption}</div>
            <div className="discovery-caption-title">{pleading.title}</div>
            {filed && (
              <div className="muted">
                {t.filed} {filed}
              </div>
            )}
          </div>
          {shown.length === 0 ? (
            <div className="empty">{filter.trim() ? t.noMatches : t.noParagraphs}</div>
          ) : (
            <ol className="discovery-paragraphs" ref={list} tabIndex={0} role="listbox" aria-label={t.pleadings} aria-activedescendant={current ? optionId(current.id) : undefined} onKeyDown={onKey}>
              {shown.map((p, i) => (
                <Paragraph key={p.id} id={optionId(p.id)} paragraph={p} heading={p.heading !== null && p.heading !== shown[i - 1]?.heading ? p.heading : null} on={p.id === selected} select={() => setSelected(p.id)} />
              ))}
            </ol>
          )}
        </div>
        {ctx.inspector &&
          mode !== "compact" &&
          (current ? <ParagraphInspector ctx={ctx} pleading={pleading} paragraph={current} answer={answer} /> : <PleadingInspector pleading={pleading} allegations={allegations} />)}
      </div>
    </div>
  );
}

function Paragraph({ id, paragraph: p, heading, on, select }: { id: string; paragraph: ParagraphView; heading: string | null; on: boolean; select: () => void }) {
  return (
    <>
      {heading && <li className="discovery-heading" aria-hidden>{heading}</li>}
      <li id={id} className={on ? "discovery-paragraph on" : "discovery-paragraph"} data-id={p.id} role="option" aria-selected={on} onClick={select}>
        <span className="discovery-pnum">{p.number.replace(/^Counterclaim /, "")}.</span>
        <span className="discovery-ptext">{p.text}</span>
        <span>{p.response && <LabelPill of={responseKinds[p.response.kind]} />}</span>
      </li>
    </>
  );
}
