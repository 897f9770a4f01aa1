import { NodeViewWrapper, type ReactNodeViewProps, useEditorState } from "@tiptap/react";
import { useEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";
import { Sheet } from "../../../shell/kit/Sheet";
import { formatAuthority } from "../../citations/authority";
import { citationDrift, evidenceCitation, evidenceFootnoteText, exhibitCitation } from "../../citations/evidence";
import { italicRuns, withSignal } from "../../citations/forms";
import type { AuthoritySnapshot, EvidenceSnapshot } from "../../model/tree";
import { type ComposerContextValue, useComposerContext } from "./context";
import { propositionLine, useHoverCard } from "./hoverCard";
import { footnoteNumber, hoverCardPlace, hoverCardWidth } from "./lines";
import { viewTexts } from "./texts";

// The inline atoms: evidence cites, footnotes and authority cites.

interface EvidenceAttrs {
  evidenceId: string | null;
  page: number | null;
  pinCite: string | null;
  snapshot: EvidenceSnapshot | null;
  origin: string | null;
}

function evidenceState(context: ComposerContextValue | null, attrs: EvidenceAttrs) {
  const now = attrs.evidenceId ? context?.evidenceNow[attrs.evidenceId] : undefined;
  const restricted = context?.restricted === true || now?.state === "restricted";
  const drift = citationDrift(attrs.snapshot, now);
  const level = drift.some((finding) => finding.severity === "high") ? "high" : drift.length ? "medium" : null;
  const tip = drift.length ? drift.map((finding) => finding.message).join(" ") : (attrs.snapshot?.title ?? viewTexts.citationTip);
  const exhibit = attrs.evidenceId ? context?.exhibitLabels.get(attrs.evidenceId) : undefined;
  return { restricted, level, tip, exhibit };
}

// A dialog a view opens is portalled out of the cite, but React still bubbles its
// events here: only presses on the cite itself open it.
const onTheCite = (event: React.SyntheticEvent) => event.currentTarget.contains(event.target as Node);

const openOnPress = (open: () => void) => ({
  onMouseDown: (event: React.MouseEvent) => {
    if (!onTheCite(event)) return;
    event.preventDefault();
    open();
  },
  onKeyDown: (event: React.KeyboardEvent) => {
    if (event.key === "Enter" && onTheCite(event)) open();
  },
});

export function EvidenceCiteView({ node }: ReactNodeViewProps) {
  const context = useComposerContext();
  const attrs = node.attrs as EvidenceAttrs;
  const { restricted, level, tip, exhibit } = evidenceState(context, attrs);
  const text = restricted
    ? viewTexts.restricted
    : exhibit
      ? exhibitCitation(exhibit, attrs.page, attrs.pinCite)
      : attrs.snapshot
        ? evidenceCitation(attrs.snapshot, attrs.page, attrs.pinCite)
        : viewTexts.citation;
  const classes = ["composer-cite", level && `drift-${level}`, attrs.origin === "AI" && "is-ai"].filter(Boolean).join(" ");
  const open = () => !restricted && attrs.evidenceId && context?.openEvidence(attrs.evidenceId);
  return (
    <NodeViewWrapper as="span" className={classes} data-evidence-cite="" title={tip} tabIndex={0} {...openOnPress(() => void open())}>
      {text}
    </NodeViewWrapper>
  );
}

function FootnoteDialog({ number, text, editable, save, remove, close }: { number: number; text: string; editable: boolean; save: (text: string) => void; remove: () => void; close: () => void }) {
  const [value, setValue] = useState(text);
  return (
    <Sheet title={viewTexts.footnoteTitle(number)} cancel={close} submit={() => save(value.trim())} submitLabel={viewTexts.saveFootnote} canSubmit={editable}>
      <textarea className="input" rows={5} placeholder={viewTexts.footnotePlaceholder} value={value} readOnly={!editable} onChange={(event) => setValue(event.target.value)} />
      {editable && (
        <button type="button" className="btn danger" onClick={remove}>
          {viewTexts.removeFootnote}
        </button>
      )}
    </Sheet>
  );
}

export function FootnoteView({ node, editor, getPos, updateAttributes, deleteNode }: ReactNodeViewProps) {
  const context = useComposerContext();
  const number = useEditorState({ editor, selector: ({ editor: current }) => footnoteNumber(current.state.doc, getPos() ?? 0) });
  const attrs = node.attrs as EvidenceAttrs & { text: string };
  const { restricted, level, exhibit } = evidenceState(context, attrs);
  const fresh = !attrs.text && !attrs.evidenceId;
  const [open, setOpen] = useState(fresh && editor.isEditable);
  const tip = attrs.evidenceId
    ? restricted
      ? viewTexts.restricted
      : attrs.snapshot
        ? evidenceFootnoteText(attrs.snapshot, attrs.page, attrs.pinCite, exhibit)
        : viewTexts.citation
    : attrs.text || viewTexts.emptyFootnote;
  const press = () => {
    if (attrs.evidenceId) {
      if (!restricted) context?.openEvidence(attrs.evidenceId);
    } else setOpen(true);
  };
  const classes = ["composer-footnote", fresh && "composer-missing", level && `drift-${level}`].filter(Boolean).join(" ");
  return (
    <NodeViewWrapper as="sup" className={classes} data-footnote="" title={tip} tabIndex={0} {...openOnPress(press)}>
      {number}
      {open && (
        <FootnoteDialog
          number={number}
          text={attrs.text}
          editable={editor.isEditable}
          close={() => setOpen(false)}
          save={(text) => {
            updateAttributes({ text });
            setOpen(false);
          }}
          remove={() => {
            setOpen(false);
            deleteNode();
          }}
        />
      )}
    </NodeViewWrapper>
  );
}

interface AuthorityAttrs {
  authorityId: string | null;
  opinionId: string | null;
  paragraph: number | null;
  id: string | null;
  pin: string | null;
  parenthetical: string | null;
  signal: string | null;
  name: string | null;
  form: string | null;
  snapshot: AuthoritySnapshot | null;
}

const hoverDelayMs = 450;

export function AuthorityCiteView({ node }: ReactNodeViewProps) {
  const context = useComposerContext();
  const attrs = node.attrs as AuthorityAttrs;
  const anchor = useRef<HTMLElement | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const [showing, setShowing] = useState(false);
  const card = useHoverCard(attrs.authorityId, attrs.paragraph, attrs.opinionId, showing);
  useEffect(() => () => clearTimeout(timer.current), []);
  const form = attrs.form && attrs.form !== "auto" ? attrs.form : (attrs.id && context?.citationForms.get(attrs.id)) || "full";
  const citation = attrs.snapshot
    ? formatAuthority(attrs.snapshot, { form: form as "full" | "short" | "id", pin: attrs.pin, parenthetical: attrs.parenthetical, name: attrs.name })
    : null;
  const signed = citation ? withSignal(citation, attrs.signal) : null;
  const missing = citation?.missing ?? [];
  const place = showing && anchor.current ? hoverCardPlace(anchor.current.getBoundingClientRect(), { width: window.innerWidth, height: window.innerHeight }) : null;
  const hide = () => {
    clearTimeout(timer.current);
    setShowing(false);
  };
  return (
    <NodeViewWrapper
      as="span"
      ref={anchor}
      className={missing.length ? "composer-authority is-incomplete" : "composer-authority"}
      data-authority-cite=""
      title={missing.length ? viewTexts.checkBeforeFiling(missing) : undefined}
      onMouseEnter={() => {
        clearTimeout(timer.current);
        if (attrs.authorityId) timer.current = setTimeout(() => setShowing(true), hoverDelayMs);
      }}
      onMouseLeave={hide}
      {...openOnPress(() => {
        hide();
        if (attrs.authorityId) context?.openAuthority(attrs.authorityId);
      })}
    >
      {signed ? italicRuns(signed.text, signed.italic).map((run, index) => (run.italic ? <i key={index}>{run.text}</i> : <span key={index}>{run.text}</span>)) : viewTexts.caseCitation}
      {card &&
        place &&
        createPortal(
          <div className="composer-hover-card" style={{ left: place.left, top: place.top, width: hoverCardWidth }}>
            <div className="composer-hover-title">
              <i>{card.title}</i>
            </div>
            <div className="muted">
              {[card.court, card.year].filter(Boolean).join(", ")}
              {card.standing && ` · ${card.standing.label}`}
            </div>
            {card.propositions.map((proposition) => (
              <div key={proposition.id}>
                {propositionLine(proposition)} ({proposition.standing.toLowerCase()})
              </div>
            ))}
            <div className="muted">{viewTexts.dataOf(card.dataAsOf)}</div>
          </div>,
          document.body,
        )}
    </NodeViewWrapper>
  );
}
