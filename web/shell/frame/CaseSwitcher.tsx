import { Check, Search } from "lucide-react";
import { useId, useRef, useState } from "react";
import { createPortal } from "react-dom";
import type { MatterSummary } from "../../api/matters";
import { Pill } from "../kit/bars";
import { roleLabels } from "../kit/labels";
import { scrimPress, useModalFocus } from "../kit/focusTrap";
import { itemId } from "../kit/itemIds";
import { comboboxFor, listboxWhile, useHighlight } from "../kit/listbox";
import { pickKeys } from "./pickKeys";
import { switcherRows } from "./switcher";
import { switcherTexts as t } from "./texts";

interface Props {
  matters: readonly MatterSummary[];
  currentId: string;
  close: () => void;
  /** Called after the dialog closed, for another matter than the current one. */
  open: (matter: MatterSummary) => void;
  allCases: () => void;
}

/** The title bar's "Switch case": another matter, or the case list. */
export function CaseSwitcher({ matters, currentId, close, open, allCases }: Props) {
  const [filter, setFilter] = useState("");
  const { at, steered, point, steer, restart } = useHighlight();
  const box = useRef<HTMLDivElement>(null);
  useModalFocus(box);
  const list = useId();
  const rows = switcherRows(matters, filter);
  const highlighted = rows[at];
  const choose = (i: number) => {
    const matter = rows[i];
    if (!matter) return;
    close();
    if (matter.id !== currentId) open(matter);
  };

  return createPortal(
    <div className="modal-scrim" onMouseDown={scrimPress(close)}>
      <div ref={box} className="modal" role="dialog" aria-modal aria-label={t.title} tabIndex={-1} style={{ width: 600 }}>
        <div className="modal-head">{t.title}</div>
        <div className="modal-search">
          <Search className="i" aria-hidden />
          <input
            autoFocus
            value={filter}
            placeholder={t.filter}
            aria-label={t.filter}
            spellCheck={false}
            {...comboboxFor(list, rows.length > 0, steered, highlighted && itemId(list, highlighted.id))}
            onChange={(e) => {
              setFilter(e.target.value);
              restart();
            }}
            onKeyDown={(e) => pickKeys(e, { at, count: rows.length, setAt: steer, choose, close })}
          />
        </div>
        <div id={list} className="case-list" {...listboxWhile(rows.length > 0, t.title)}>
          {rows.map((m, i) => (
            <div key={m.id} id={itemId(list, m.id)} role="option" aria-selected={i === at} className={i === at ? "pick-row on" : "pick-row"} onMouseEnter={() => point(i)} onClick={() => choose(i)}>
              <span className="check">{m.id === currentId && <Check className="i" aria-label="Current case" />}</span>
              <span className="grow">
                <span className="name">
                  {m.name}
                  {m.closedAt !== null && <Pill tone="amber">{t.closed}</Pill>}
                </span>
                <span className="sub">{[m.caseNumber, m.court].filter(Boolean).join(" · ")}</span>
              </span>
              <span className="role">{roleLabels[m.role]}</span>
            </div>
          ))}
          {rows.length === 0 && <div className="empty none">{t.none}</div>}
        </div>
        <div className="modal-foot">
          <button
            type="button"
            className="btn secondary"
            onClick={() => {
              close();
              allCases();
            }}
          >
            {t.allCases}
          </button>
          <span className="grow" />
          <button type="button" className="btn secondary" onClick={close}>
            {t.cancel}
          </button>
          <button type="button" className="btn" disabled={rows.length === 0} onClick={() => choose(at)}>
            {t.open}
          </button>
        </div>
      </div>
    </div>,
    document.body,
  );
}
