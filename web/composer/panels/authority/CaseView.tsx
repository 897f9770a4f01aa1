import type { Editor } from "@tiptap/core";
import { useMemo, useState } from "react";
import { useAuthority } from "../../../shell/research/queries";
import { formatAuthority } from "../../citations/authority";
import { italicRuns } from "../../citations/forms";
import { insertAuthority } from "../editorActions";
import { panelTexts } from "../texts";
import { authoritySnapshot, opinionLabel, paragraphPin, quoteIn, quotePin } from "./caseRules";
import { standingTones } from "./standing";

const texts = panelTexts.authority;

interface Chosen {
  paragraph: number;
  quote: string | null;
}

/** One case read beside the document: its citation preview, opinions and paragraphs, and the insert buttons. */
export function CaseView({
  matterId,
  authorityId,
  editor,
  canInsert,
  back,
  openInAuthority,
}: {
  matterId: string;
  authorityId: string;
  editor: Editor | null;
  canInsert: boolean;
  back: () => void;
  openInAuthority: (title: string) => void;
}) {
  const authority = useAuthority(matterId, authorityId);
  const [opinionIndex, setOpinionIndex] = useState(0);
  const [chosen, setChosen] = useState<Chosen | null>(null);
  const detail = authority.data?.id === authorityId ? authority.data : undefined;
  const snapshot = useMemo(() => (detail ? authoritySnapshot(detail) : null), [detail]);
  const opinion = detail?.opinions[opinionIndex] ?? detail?.opinions[0];
  const firstPage = detail?.citations[0]?.page ?? null;
  const pin = chosen && opinion ? paragraphPin(firstPage, opinion.paragraphs, chosen.paragraph) : null;
  const preview = snapshot ? formatAuthority(snapshot, { form: "full", pin }) : null;

  const bar = (
    <div className="composer-case-bar">
      <button type="button" className="btn secondary" onClick={back}>
        {texts.back}
      </button>
      <span className="h">{texts.case}</span>
      <span className="spacer" />
      <button type="button" className="btn secondary" onClick={() => openInAuthority(detail?.shortTitle ?? detail?.title ?? texts.case)}>
        {texts.openInAuthority}
      </button>
    </div>
  );
  if (!detail || !snapshot || !preview) {
    return (
      <>
        {bar}
        <p className="muted">{authority.isPending || authority.isFetching ? texts.opening : texts.notFound}</p>
      </>
    );
  }
  const year = detail.decidedAt?.slice(0, 4);
  // A quotation is pinned to the page it begins on, which may lie past a page break inside the paragraph.
  const insert = (quote: string | null) =>
    editor &&
    insertAuthority(
      editor,
      { id: detail.id, snapshot },
      {
        opinionId: opinion?.id ?? null,
        paragraph: chosen?.paragraph ?? null,
        pin: quote && chosen && opinion ? quotePin(firstPage, opinion.paragraphs, chosen.paragraph, quote) : pin,
        quote,
      },
    );
  const pick = (index: number, text: string) => {
    const selected = window.getSelection()?.toString() ?? "";
    setChosen({ paragraph: index, quote: quoteIn(text, selected) });
  };

  return (
    <>
      {bar}
      <div className="composer-case">
        <h3 className="composer-case-title">
          <i>{detail.title}</i>
        </h3>
        <div className="composer-card-meta">
          <span className="muted">{[detail.court, year].filter(Boolean).join(" · ")}</span>
          <span className={`pill ${standingTones[detail.standing.weight]}`}>{detail.standing.label}</span>
          {detail.sample && <span className="pill amber">{texts.sample}</span>}
        </div>
        <p className="composer-citation-preview">
          {italicRuns(preview.text, preview.name ? [[preview.name.start, preview.name.end]] : []).map((run, index) =>
            run.italic ? <i key={index}>{run.text}</i> : <span key={index}>{run.text}</span>,
          )}
        </p>
        {preview.missing.length > 0 && <p className="composer-warning">{texts.missing(preview.missing)}</p>}
        {canInsert && editor && (
          <div className="composer-card-actions">
            <button type="button" className="btn" onClick={() => insert(null)}>
              {texts.insertCitation}
            </button>
            {chosen?.quote && (
              <button type="button" className="btn secondary" onClick={() => insert(chosen.quote)}>
                {texts.insertQuotation}
              </button>
            )}
          </div>
        )}
        {detail.opinions.length > 1 && (
          <div className="composer-switch" role="radiogroup" aria-label={texts.opinions}>
            {detail.opinions.map((each, index) => (
              <button
                key={each.id}
                type="button"
                role="radio"
                aria-checked={index === opinionIndex}
                className={index === opinionIndex ? "on" : undefined}
                onClick={() => {
                  setOpinionIndex(index);
                  setChosen(null);
                }}
              >
                {opinionLabel(each.kind)}
              </button>
            ))}
          </div>
        )}
        <div className="composer-opinion">
          {opinion?.paragraphs.map((paragraph, index) => (
            <p
              key={index}
              className={chosen?.paragraph === index ? "is-chosen" : undefined}
              onMouseUp={() => pick(index, paragraph.t)}
            >
              {paragraph.p?.[0] && <span className="composer-page-marker">*{paragraph.p[0][1]} </span>}
              {paragraph.t}
            </p>
          ))}
        </div>
      </div>
    </>
  );
}
